/*
 * Reads, writes and sets up the hall of fame file, one FameRec per record. Errors go through the
 * data_files helpers. SetUpHallOfFame must run before the rest: it moves a foreign file aside,
 * writes a fresh set of records when needed, and loads the last player's name from record 1.
 * SetLastPlayer stores that name back in the same place. FameChange only builds a change with the
 * encoded bytes for a caller to apply.
 */
#include "core/game/fame_file.h"

#include "core/game/data_files.h"

namespace qm {

using records::FameRec;

bool ReadFame(Game& g, int recNo, FameRec& out) {
  records::Bytes bytes;
  if (!ReadRecord(g, FameFile(g), recNo, bytes)) return false;
  out = FameRec::Decode(bytes);
  return true;
}

bool WriteFame(Game& g, int recNo, const FameRec& rec) {
  return WriteRecord(g, FameFile(g), recNo, rec.Encode());
}

RecordChange FameChange(int recNo, const FameRec& rec) { return {kFameFile, recNo, rec.Encode()}; }

std::vector<FameRec> ReadAllFame(Game& g) {
  const auto file = FameFile(g);
  std::vector<records::Bytes> raw;
  // On a failed read the error is reported, and whatever records did arrive are still decoded.
  const auto st = file.ReadAll(raw);
  if (!st.ok) ReportFileError(g, file.Name(), "read", st.error);
  std::vector<FameRec> out;
  for (const auto& bytes : raw) out.push_back(FameRec::Decode(bytes));
  return out;
}

void SetUpHallOfFame(Game& g) {
  const auto file = FameFile(g);
  if (!SetAsideIfDamaged(g, file, "a hall of fame file", false)) return;
  records::Bytes bytes;
  const auto st = file.Read(2, bytes);
  if (!st.ok) {
    ReportFileError(g, file.Name(), "read", st.error);
    return;
  }
  // Fresh records get RecIndex n - 1, so a file of ours has RecIndex 1 in record 2; any other
  // value means the file is not set up.
  if (FameRec::Decode(bytes).RecIndex != 1) {
    // A file with something in it that is not our hall of fame is kept aside, not overwritten.
    if (file.Size().value_or(0) > 0 && !KeepAside(g, file, "a hall of fame file", "")) return;
    std::vector<std::pair<int, records::Bytes>> fresh;
    for (int n = 1; n <= FameRec::kRecords; ++n) {
      FameRec r;
      r.RecIndex = n - 1;
      fresh.emplace_back(n, r.Encode());
    }
    WriteRecords(g, file, fresh);
  }
  FameRec first;
  // Record 1's first name slot holds the last player; SetLastPlayer writes it there.
  if (ReadFame(g, 1, first)) g.CurPlayer = PlayerName15(first.FameNames[0]);
}

void SetLastPlayer(Game& g, const std::string& name15) {
  FameRec r;
  if (!ReadFame(g, 1, r)) return;
  // Only that one name changes; the rest of record 1 is written back as read.
  r.FameNames[0] = name15;
  WriteFame(g, 1, r);
}

}  // namespace qm
