#pragma once
// A saved game file as a whole: its 20 records, read and checked for the version tag every
// record carries. The personal quick-start file is a file of the same kind.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/records/record_file.h"
#include "core/records/saved_game_rec.h"

namespace qm {

using SavedGame = std::array<records::SavedGameRec, records::SavedGameRec::kRecords>;

struct SavedGameRead {
  enum class Result {
    Missing,        // nothing at that name
    Unreadable,     // something is there but it cannot be read (`error` says why)
    NotASavedGame,  // record `badRecord` lacks the version tag: another kind of file, or cut short
    Read
  };
  Result result = Result::Missing;
  std::string error;
  bool damaged = false;  // unreadable because it is larger than a saved game can be
  int badRecord = 0;
  SavedGame recs{};
  std::string note;  // what the first slot holds after its record, up to the first zero byte
};

SavedGameRead ReadSavedGame(const records::RecordFile& file);

// The file's records, numbered from 1, ready to be written.
std::vector<std::pair<int, records::Bytes>> EncodeSavedGame(const SavedGame& recs);

// The whole file: each record at the start of its 3000-byte slot, the rest of the slot zeros.
// A `note` (at most kNoteRoom bytes, no zero byte) goes into the room after the first record,
// which every reader passes over: the records stay byte for byte as they would be without it.
std::string SavedGameBytes(const SavedGame& recs, const std::string& note = {});
constexpr std::size_t kNoteRoom = records::SavedGameRec::kSlot - records::SavedGameRec::kSize;

}  // namespace qm
