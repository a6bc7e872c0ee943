#include "core/game/fame_file.h"

#include "core/game/data_files.h"

namespace qm {

using records::FameRec;

namespace {
records::RecordFile FameFile(const Game& g) { return DataFile(g, kFameFile, FameRec::kSlot); }
}  // namespace

bool ReadFame(Game& g, int recNo, FameRec& out) {
  records::Bytes bytes;
  if (!ReadRecord(g, FameFile(g), recNo, bytes)) return false;
  out = FameRec::Decode(bytes);
  return true;
}

bool WriteFame(Game& g, int recNo, const FameRec& rec) {
  return WriteRecord(g, FameFile(g), recNo, rec.Encode());
}

std::vector<FameRec> ReadAllFame(Game& g) {
  const auto file = FameFile(g);
  std::vector<records::Bytes> raw;
  const auto st = file.ReadAll(raw);
  if (!st.ok) ReportFileError(g, file.Name(), "read", st.error);
  std::vector<FameRec> out;
  for (const auto& bytes : raw) out.push_back(FameRec::Decode(bytes));
  return out;
}

void SetUpHallOfFame(Game& g) {
  const auto file = FameFile(g);
  records::Bytes bytes;
  const auto size = file.Size();
  if (!size) {
    ReportFileError(g, file.Name(), "examine", "it cannot be read");
    return;
  }
  const auto st = file.Read(2, bytes);
  if (!st.ok) {
    ReportFileError(g, file.Name(), "read", st.error);
    return;
  }
  if (FameRec::Decode(bytes).RecIndex != 1) {
    // A file with something in it that is not our hall of fame is kept aside, not overwritten.
    if (*size > 0) {
      const auto keptAs = file.SetAside();
      if (!keptAs) {
        ReportFileError(g, file.Name(), "set up",
                        "it is not a hall of fame file and could not be moved aside");
        return;
      }
      Say(g,
          "The file " + file.Name() + " is damaged or is not a hall of fame file. It was kept as " +
              *keptAs + " and a new " + file.Name() + " was started.",
          Icon::Stop);
    }
    std::vector<std::pair<int, records::Bytes>> fresh;
    for (int n = 1; n <= FameRec::kRecords; ++n) {
      FameRec r;
      r.RecIndex = n - 1;
      fresh.emplace_back(n, r.Encode());
    }
    const auto wst = file.WriteMany(fresh);
    if (!wst.ok) ReportFileError(g, file.Name(), "write", wst.error);
  }
  FameRec first;
  if (ReadFame(g, 1, first)) g.CurPlayer = PlayerName15(first.FameNames[0]);
}

void SetLastPlayer(Game& g, const std::string& name15) {
  FameRec r;
  if (!ReadFame(g, 1, r)) return;
  r.FameNames[0] = name15;
  WriteFame(g, 1, r);
}

}  // namespace qm
