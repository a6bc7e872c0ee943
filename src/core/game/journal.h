#pragma once
// A result changes records in more than one file: the hall of fame's all-games record, its
// level record and the player's record. So that a game stopped between two of those writes
// never keeps half a result, the changes go to a journal first, then to their files, and the
// journal is removed once every one is in place. The next start finishes what a journal left
// behind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_state.h"
#include "core/records/fields.h"

namespace qm {

// One record's new content in one of the data files.
struct RecordChange {
  std::string file;
  int recNo = 0;
  records::Bytes record;
};

// What the journal holds for each change: the record's slot before and after.
struct JournalEntry {
  std::string file;
  int recNo = 0;
  records::Bytes before, after;
  bool operator==(const JournalEntry&) const = default;
};

std::string EncodeJournal(const std::vector<JournalEntry>& entries);
// nullopt for anything the game did not write whole.
std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view bytes);

// Writes every change in place under the journal, or none: a change that fails in the middle is
// undone at once and reported; one that cannot even be undone is finished at the next start.
bool WriteAllOrNone(Game& g, const std::vector<RecordChange>& changes);

// Start-up: finishes the changes of a journal that a stopped game left behind, then removes
// it. A record that no longer holds what the journal found there (it was written again since)
// is left as it is, so finishing twice changes nothing more.
void FinishInterruptedChanges(Game& g);

// A change of the puzzle library (a puzzle saved, installed or deleted) touches its three
// files. Its records are written in place under a journal of their own that holds each
// record's new and old content, flushed to the disk before any file is touched: a game stopped
// at any point leaves either no journal and the files as they were, or a whole journal that
// the next start writes through again. A change that fails in the middle is undone.
bool ChangeLibrary(Game& g, const std::vector<RecordChange>& changes);

// Start-up: writes through the change of a library journal that a stopped game left behind,
// then removes it. Writing it through again changes nothing more.
void FinishLibraryChange(Game& g);

}  // namespace qm
