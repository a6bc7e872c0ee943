/*
 * Maps the game's data files to RecordFile objects in the data folder and sends each file failure
 * to the player as a stop box. Reads and writes go through ReadRecord and WriteRecords, which
 * report failures through ReportFileError. SetAsideIfDamaged and KeepAside check a file's size and
 * move a bad file aside. RemoveLeftovers runs at start-up and deletes temporary copies of the
 * files named here.
 */
#include "core/game/data_files.h"

#include "core/game/file_names.h"
#include "core/game/text_tables.h"
#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/records/saved_game_rec.h"

namespace qm {

namespace fs = std::filesystem;
using records::RecordFile;

namespace {

// A file's name in the data folder, its record size in bytes and the most records it may hold.
struct Kind {
  const char* name;
  std::size_t slot;
  int maxRecords;
};

// Logic.dat's record 1 belongs to no puzzle.
constexpr Kind kKinds[] = {
    {kPlayerFile, records::PlayerRec::kSlot, records::PlayerRec::kMaxRecords},
    {kFameFile, records::FameRec::kSlot, records::FameRec::kRecords},
    {kPuzzlesFile, records::PuzzleSetRec::kSlot, records::kMaxPuzzles},
    {kCluesFile, records::ClueRec::kSlot, records::kMaxPuzzles * 16},
    {kLogicFile, records::LogicRec::kSlot, records::kMaxPuzzles * 12 + 1},
};

RecordFile FileOfKind(const Game& g, const Kind& k) {
  return RecordFile(g.folders.data / k.name, k.slot, k.maxRecords);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

RecordFile PlayerFile(const Game& g) { return FileOfKind(g, kKinds[0]); }
RecordFile FameFile(const Game& g) { return FileOfKind(g, kKinds[1]); }
RecordFile PuzzlesFile(const Game& g) { return FileOfKind(g, kKinds[2]); }

RecordFile SavedGameFile(const fs::path& folder, const std::string& name) {
  return RecordFile(ExistingPathIn(folder, name), records::SavedGameRec::kSlot,
                    records::SavedGameRec::kRecords);
}

std::optional<RecordFile> DataFileNamed(const Game& g, const std::string& name) {
  for (const Kind& k : kKinds) {
    // The name must match exactly, including case.
    if (name == k.name) return FileOfKind(g, k);
  }
  return std::nullopt;
}

void ReportFileError(Game& g, const std::string& fileName, const std::string& action,
                     const std::string& error) {
  Say(g, "Could not " + action + " the file " + fileName + ": " + error + ".", Icon::Stop);
}

bool ReadRecord(Game& g, const RecordFile& file, int n, records::Bytes& out) {
  const auto st = file.Read(n, out);
  if (!st.ok) ReportFileError(g, file.Name(), "read", st.error);
  return st.ok;
}

bool WriteRecord(Game& g, const RecordFile& file, int n, const records::Bytes& record) {
  // A single record goes through the same multi-record write and the same error report.
  return WriteRecords(g, file, {{n, record}});
}

bool WriteRecords(Game& g, const RecordFile& file,
                  const std::vector<std::pair<int, records::Bytes>>& records) {
  const auto st = file.WriteMany(records);
  if (!st.ok) {
    ReportFileError(g, file.Name(), "write", st.error + ". The file was left as it was");
  }
  return st.ok;
}

bool SetAsideIfDamaged(Game& g, const RecordFile& file, const std::string& what,
                       bool wholeRecords) {
  records::FileStatus st;
  const auto size = file.Size(&st);
  if (!size) {
    ReportFileError(g, file.Name(), "use", st.error + "; it was left as it is");
    return false;
  }
  std::string why;
  // An oversized file is reported before the record check. For example, with 100-byte slots and
  // wholeRecords set, a file of 250 bytes is moved aside because 250 % 100 is not 0.
  if (*size > file.MaxBytes()) {
    why = "it is larger than a file of its kind can be: " + std::to_string(*size) + " bytes";
  } else if (wholeRecords && *size % file.Slot() != 0) {
    why = "its size, " + std::to_string(*size) + " bytes, is not a whole number of " +
          std::to_string(file.Slot()) + "-byte records";
  } else {
    // A sound file is left untouched and nothing is said.
    return true;
  }
  return KeepAside(g, file, what, why);
}

bool KeepAside(Game& g, const RecordFile& file, const std::string& what, const std::string& why,
               const std::string& outcome) {
  const std::string damaged = "The file " + file.Name() + " is damaged or is not " + what +
                              (why.empty() ? std::string() : " (" + why + ")");
  const auto keptAs = file.SetAside();
  if (!keptAs) {
    Say(g, damaged + ", and it could not be moved aside.", Icon::Stop);
    return false;
  }
  Say(g,
      damaged + ". It was kept as " + *keptAs + ". " +
          (outcome.empty() ? "A new " + file.Name() + " was started." : outcome),
      Icon::Stop);
  return true;
}

void RemoveLeftovers(const Game& g) {
  std::error_code ec;
  // The error_code overloads stop the loop on the first directory error instead of throwing.
  for (fs::directory_iterator it(g.folders.data, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string base = records::TemporaryBase(it->path().filename().string());
    // Names for which TemporaryBase yields nothing are left alone.
    if (base.empty()) continue;
    const bool ours = DataFileNamed(g, base) || base == kJournalFile ||
                      base == kLibraryJournalFile || base == kLessonFile ||
                      EndsWith(base, ".sav");
    if (ours) records::RemoveRegularFile(it->path());
  }
}

}  // namespace qm
