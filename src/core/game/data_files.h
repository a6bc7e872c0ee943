#pragma once
// The game's data files in the working folder, and how their failures reach the player.
#include <optional>
#include <string>

#include "core/game/game_state.h"
#include "core/records/record_file.h"

namespace qm {

inline constexpr const char* kPlayerFile = "PLAYER.TXT";
inline constexpr const char* kFameFile = "HOF.TXT";
inline constexpr const char* kPuzzlesFile = "Puzzles.dat";
inline constexpr const char* kCluesFile = "Clues.dat";
inline constexpr const char* kLogicFile = "Logic.dat";
// Beside the data files: the lock that keeps a second game out of the folder, the journal of a
// result being recorded and that of a change of the puzzle library.
inline constexpr const char* kLockFile = "quillmere.lock";
inline constexpr const char* kJournalFile = "quillmere.journal";
inline constexpr const char* kLibraryJournalFile = "library.journal";
// Each player's progress in Learn to Solve, and the panel option: a file of its own, so that
// no record layout of the other files changes.
inline constexpr const char* kLessonFile = "LESSONS.TXT";

// Each file with its record slot and the most records a file of its kind can hold.
records::RecordFile PlayerFile(const Game& g);
records::RecordFile FameFile(const Game& g);
records::RecordFile PuzzlesFile(const Game& g);
records::RecordFile SavedGameFile(const std::filesystem::path& folder, const std::string& name);
// The record file of one of the names above; nullopt for any other name.
std::optional<records::RecordFile> DataFileNamed(const Game& g, const std::string& name);

// A stop box naming the file and what went wrong; the game goes on.
void ReportFileError(Game& g, const std::string& fileName, const std::string& action,
                     const std::string& error);

// Reads / writes one record, reporting a failure; returns whether it worked.
bool ReadRecord(Game& g, const records::RecordFile& file, int n, records::Bytes& out);
bool WriteRecord(Game& g, const records::RecordFile& file, int n, const records::Bytes& record);
bool WriteRecords(Game& g, const records::RecordFile& file,
                  const std::vector<std::pair<int, records::Bytes>>& records);

// A file larger than its kind can be, or (with `wholeRecords`) whose size is not a whole
// number of records, is not one of ours or was cut short: it is moved aside, the player is
// told, and the game starts a fresh one. Returns false when the file cannot be used at all
// (it is not a regular file, or cannot be examined or moved aside); it is then left alone.
bool SetAsideIfDamaged(Game& g, const records::RecordFile& file, const std::string& what,
                       bool wholeRecords);

// Moves a file that is not `what` aside, telling the player `why` (when known) and what
// follows (by default, that a new file was started); false when it could not be moved.
bool KeepAside(Game& g, const records::RecordFile& file, const std::string& what,
               const std::string& why, const std::string& outcome = "");

// Start-up: removes the temporary copies that a game stopped in the middle of a write left
// behind. Only regular files named as the game names its copies of its own files go.
void RemoveLeftovers(const Game& g);

}  // namespace qm
