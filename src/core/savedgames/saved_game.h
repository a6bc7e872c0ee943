#pragma once
// A game as its saved file holds it: the records a save writes, the checks a file must pass
// before it is restored, and the restore of its parts into the game state.
#include <optional>
#include <string>

#include "core/game/game_state.h"
#include "core/game/saved_game_file.h"

namespace qm::savedgames {

// The most moves a saved game keeps.
constexpr int kKeptMoves = records::SavedGameRec::kMoves - 1;

// A game in play: its data, choices, answers, solution, clues, clock and logic grid.
// `listIndex` is the entry of the options window's puzzle list the game was chosen from.
SavedGame FullSave(const Game& g, int listIndex);
// Only the typed data, the category names and the puzzle choice.
SavedGame DataOnlySave(const Game& g, int listIndex);

// The note a full save keeps after its first record, what the records have no field for, a
// line each: "PUZZLE CODE " and the code of a puzzle dealt from one, and "GIVEN UP" for a game
// the player gave up. Empty for any other game.
std::string SaveNote(const Game& g);
// The code a note names; empty when it names none.
std::string NotedCode(const std::string& note);
// Whether the note says the game was given up.
bool NotedGivenUp(const std::string& note);

enum class RestoreMode {
  InProgress,  // where the game stood
  Replay       // the same puzzle from the start
};

// The file holds a game (and not only typed data): its first clue is not empty.
bool HoldsGame(const SavedGame& recs);
// The options window's list entry the game was chosen from.
inline int ListIndex(const SavedGame& recs) { return recs[5].Level; }

// What the file holds that a saved game cannot (a cell state other than "0".."4", a move that
// names no cell, a clock or level out of range ...), in the fields a restore of this kind
// uses; nullopt when there is nothing.
std::optional<std::string> Damage(const SavedGame& recs, RestoreMode mode);

// The category names, whether the answers have a set order, and the number of categories.
void ApplyCategories(Game& g, const SavedGame& recs);
// The data entry rows, and the logic grid's labels made from them.
void ApplyData(Game& g, const SavedGame& recs);
// The game itself: clues, solution, level, choices, answers, clock and (in progress, on the
// logic grid) the grid and its moves. The file must have passed Damage().
void ApplyGame(Game& g, const SavedGame& recs, RestoreMode mode);

// Whether the file's game was played on this library puzzle: the same category names and
// order, as many people, and the same values in each category.
bool SamePuzzle(const SavedGame& recs, const records::PuzzleSetRec& set);

}  // namespace qm::savedgames
