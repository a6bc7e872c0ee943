#include "core/game/library_repair.h"

#include "core/game/data_files.h"
#include "core/game/journal.h"
#include "core/game/library_files.h"
#include "core/records/library_recs.h"

namespace qm {

namespace {

using records::Bytes;

constexpr const char* kNotRepaired = "The puzzle library was not repaired";

// The file's records; none when it cannot be read (its readers report that).
std::vector<Bytes> RecordsOf(const records::RecordFile& file) {
  std::vector<Bytes> recs;
  if (!file.ReadAll(recs).ok) recs.clear();
  return recs;
}

// A copy of the file under a name of its own beside it; the name, or empty when none could be
// made (reported).
std::string KeepCopy(Game& g, const records::RecordFile& file) {
  for (int i = 1; i < 100; ++i) {
    const std::string name = file.Name() + ".before-repair" + (i == 1 ? "" : std::to_string(i));
    const records::RecordFile copy(file.Path().parent_path() / name, 1, 1);
    if (copy.Exists()) continue;
    std::string bytes;
    auto st = records::ReadWholeFile(file.Path(), file.MaxBytes(), bytes);
    if (st.ok) st = records::ReplaceFile(copy.Path(), bytes);
    if (!st.ok) ReportFileError(g, name, "write", st.error + ". " + kNotRepaired);
    return st.ok ? name : "";
  }
  ReportFileError(g, file.Name(), "copy",
                  std::string("every name for its copy is taken. ") + kNotRepaired);
  return "";
}

}  // namespace

LibraryRepair RepairLibrary(Game& g) {
  std::vector<bool> used(records::kMaxPuzzles + 1, false);
  for (int n : g.SetRecNos) {
    if (n >= 1 && n <= records::kMaxPuzzles) used[n] = true;
  }
  const auto cluesFile = *DataFileNamed(g, kCluesFile);
  const auto logicFile = *DataFileNamed(g, kLogicFile);
  const std::uintmax_t clueCount = cluesFile.Size().value_or(0) / cluesFile.Slot();
  const std::uintmax_t logicCount = logicFile.Size().value_or(0) / logicFile.Slot();
  // Only records below the ends of the files can hold anything; a library whose free numbers
  // all lie past them (the usual one) is not read.
  auto inside = [&](int p) {
    return static_cast<std::uintmax_t>(records::ClueRecordNo(p, 0)) <= clueCount ||
           static_cast<std::uintmax_t>(records::LogicRecordNo(p, 1)) <= logicCount;
  };
  bool anyInside = false;
  for (int p = 1; p <= records::kMaxPuzzles; ++p) anyInside = anyInside || (!used[p] && inside(p));
  if (!anyInside) return {};
  const std::vector<Bytes> clues = RecordsOf(cluesFile);
  const std::vector<Bytes> logic = RecordsOf(logicFile);

  LibraryRepair out;
  std::vector<std::vector<RecordChange>> perNumber;
  bool cluesChange = false, logicChange = false;
  for (int p = 1; p <= records::kMaxPuzzles; ++p) {
    if (used[p]) continue;
    std::vector<RecordChange> changes;
    for (int k = 0; k < kCluePieces; ++k) {
      const std::size_t r = records::ClueRecordNo(p, k);
      if (r > clues.size() || IsBlankClue(records::ClueRec::Decode(clues[r - 1]))) continue;
      changes.push_back({kCluesFile, static_cast<int>(r), BlankClueRecord(p, k)});
      cluesChange = true;
    }
    for (int c = 1; c <= kSetClues; ++c) {
      const std::size_t r = records::LogicRecordNo(p, c);
      if (r > logic.size()) continue;
      const auto rec = records::LogicRec::Decode(logic[r - 1]);
      if (!HasSnippetRows(rec)) continue;
      changes.push_back({kLogicFile, static_cast<int>(r), BlankRows(rec).Encode()});
      logicChange = true;
    }
    if (changes.empty()) continue;
    out.numbers.push_back(p);
    perNumber.push_back(std::move(changes));
  }
  if (perNumber.empty()) return {};
  for (const auto& [changed, file] :
       {std::pair{cluesChange, cluesFile}, std::pair{logicChange, logicFile}}) {
    if (!changed) continue;
    const std::string kept = KeepCopy(g, file);
    if (kept.empty()) return {};
    out.kept.push_back(kept);
  }
  // Number by number, each one change of the library.
  for (const auto& changes : perNumber) {
    if (!ChangeLibrary(g, changes)) return {};
  }
  return out;
}

}  // namespace qm
