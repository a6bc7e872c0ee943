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
};

SavedGameRead ReadSavedGame(const records::RecordFile& file);

// The file's records, numbered from 1, ready to be written.
std::vector<std::pair<int, records::Bytes>> EncodeSavedGame(const SavedGame& recs);

// The whole file: each record at the start of its 3000-byte slot, the rest of the slot zeros.
std::string SavedGameBytes(const SavedGame& recs);

}  // namespace qm
