#include "core/game/saved_game_file.h"

namespace qm {

using records::SavedGameRec;

SavedGameRead ReadSavedGame(const records::RecordFile& file) {
  SavedGameRead read;
  if (!file.Exists()) return read;
  std::vector<records::Bytes> raw;
  const auto st = file.ReadAll(raw);
  if (!st.ok) {
    read.result = SavedGameRead::Result::Unreadable;
    read.error = st.error;
    read.damaged = st.damaged;
    return read;
  }
  // A record past the end of a short file reads as zeros, so it fails the version test.
  for (int n = 0; n < SavedGameRec::kRecords; ++n) {
    read.recs[n] = SavedGameRec::Decode(n < static_cast<int>(raw.size()) ? raw[n] : records::Bytes{});
    if (read.recs[n].Version != SavedGameRec::kVersion) {
      read.result = SavedGameRead::Result::NotASavedGame;
      read.badRecord = n + 1;
      return read;
    }
  }
  read.result = SavedGameRead::Result::Read;
  return read;
}

std::vector<std::pair<int, records::Bytes>> EncodeSavedGame(const SavedGame& recs) {
  std::vector<std::pair<int, records::Bytes>> out;
  for (int n = 0; n < SavedGameRec::kRecords; ++n) out.emplace_back(n + 1, recs[n].Encode());
  return out;
}

std::string SavedGameBytes(const SavedGame& recs) {
  std::string bytes(SavedGameRec::kSlot * SavedGameRec::kRecords, '\0');
  for (int n = 0; n < SavedGameRec::kRecords; ++n) {
    const records::Bytes rec = recs[n].Encode();
    std::copy(rec.begin(), rec.end(), bytes.begin() + static_cast<std::ptrdiff_t>(n * SavedGameRec::kSlot));
  }
  return bytes;
}

}  // namespace qm
