#include "core/game/data_files.h"

#include "core/game/text_tables.h"

namespace qm {

records::RecordFile DataFile(const Game& g, const std::string& name, std::size_t slot) {
  return records::RecordFile(g.folders.data / name, slot);
}

void ReportFileError(Game& g, const std::string& fileName, const std::string& action,
                     const std::string& error) {
  Say(g, "Could not " + action + " the file " + fileName + ": " + error + ".", Icon::Stop);
}

bool ReadRecord(Game& g, const records::RecordFile& file, int n, records::Bytes& out) {
  const auto st = file.Read(n, out);
  if (!st.ok) ReportFileError(g, file.Name(), "read", st.error);
  return st.ok;
}

bool WriteRecord(Game& g, const records::RecordFile& file, int n, const records::Bytes& record) {
  const auto st = file.Write(n, record);
  if (!st.ok) {
    ReportFileError(g, file.Name(), "write", st.error + ". The file was left as it was");
  }
  return st.ok;
}

bool SetAsideIfDamaged(Game& g, const records::RecordFile& file, const std::string& what) {
  records::FileStatus st;
  const auto size = file.Size(&st);
  if (!size) {
    ReportFileError(g, file.Name(), "examine", st.error);
    return false;
  }
  if (*size % file.Slot() == 0) return true;
  const auto keptAs = file.SetAside();
  if (!keptAs) {
    Say(g,
        "The file " + file.Name() + " is damaged or is not " + what + " (its size, " +
            std::to_string(*size) + " bytes, is not a whole number of " +
            std::to_string(file.Slot()) + "-byte records), and it could not be moved aside.",
        Icon::Stop);
    return false;
  }
  Say(g,
      "The file " + file.Name() + " is damaged or is not " + what + " (its size, " +
          std::to_string(*size) + " bytes, is not a whole number of " +
          std::to_string(file.Slot()) + "-byte records). It was kept as " + *keptAs +
          " and a new " + file.Name() + " was started.",
      Icon::Stop);
  return true;
}

}  // namespace qm
