/*
 * Reads a saved game file whole and checks every record for the version tag, and builds the bytes
 * or the numbered records used to write one. The reader returns at its first failure and puts the
 * reason in SavedGameRead. The note after the first record is picked up only once every record has
 * passed.
 */
#include "core/game/saved_game_file.h"

#include <algorithm>

namespace qm {

using records::SavedGameRec;

SavedGameRead ReadSavedGame(const records::RecordFile& file) {
  SavedGameRead read;
  // A missing file is not an error: the result left as it is already says Missing.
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
  if (!raw.empty()) {
    const records::Bytes& first = raw[0];
    // The note starts just after the record's kSize bytes and ends at the first zero byte or at
    // the end of the slot as it was read.
    for (std::size_t i = SavedGameRec::kSize; i < first.size() && first[i] != 0; ++i) {
      read.note += static_cast<char>(first[i]);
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

std::string SavedGameBytes(const SavedGame& recs, const std::string& note) {
  // The buffer starts as all zeros, so the part of each slot after its record stays zero.
  std::string bytes(SavedGameRec::kSlot * SavedGameRec::kRecords, '\0');
  for (int n = 0; n < SavedGameRec::kRecords; ++n) {
    const records::Bytes rec = recs[n].Encode();
    std::copy(rec.begin(), rec.end(), bytes.begin() + static_cast<std::ptrdiff_t>(n * SavedGameRec::kSlot));
  }
  // The note is cut at its first zero byte and at kNoteRoom bytes, so it ends inside the first
  // slot. A note of 5000 bytes keeps only its first kNoteRoom bytes.
  const std::string kept = note.substr(0, std::min(note.find('\0'), kNoteRoom));
  std::copy(kept.begin(), kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(SavedGameRec::kSize));
  return bytes;
}

}  // namespace qm
