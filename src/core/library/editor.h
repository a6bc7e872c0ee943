#pragma once
// The puzzle editor's rules: its layout, the checks of a save, and the puzzle as a library
// record and back.
#include <optional>
#include <string>
#include <vector>

#include "core/game/game_state.h"
#include "core/game/library_files.h"

namespace qm::library {

constexpr std::size_t kNameLength = 25;
constexpr int kMaxPuzzles = records::kMaxPuzzles;

// The editor as "Create New Puzzle" leaves it: a document of no library puzzle, empty fields,
// 5 positions by 5 categories, level 5, not random, answers in a set order.
void ClearEditor(EditorState& e);

// The answer columns of the positions and the rows of the categories in use; hidden boxes
// keep their text.
void Layout(EditorState& e);

// A library puzzle in the editor: its texts trimmed, answers beyond its size emptied.
void LoadEditor(EditorState& e, const records::PuzzleSetRec& rec, const CluePieces& pieces);

// The first category (column by column, row by row) with an answer but no name.
std::optional<int> UnlabelledCategory(const PuzzleDocument& e);

// What a save warns about: an answer missing in a named category in use, no first category.
std::vector<std::string> SaveWarnings(const PuzzleDocument& e);

// The puzzle as its library record under its own name (every box, hidden ones included).
records::PuzzleSetRec RecordOf(const PuzzleDocument& e);

// The editor's clues and introduction as the library's sixteen pieces.
CluePieces PiecesOf(const PuzzleDocument& e);

// The objects the clue-logic rows offer: positions (with a set order) and the answers of each
// category in use, for the second object; the first object offers the answers alone, without
// the first category's when it stands for the positions.
void FillObjectLists(EditorState& e);
// The second object's list alone, for a puzzle's answers ([category][position]).
std::vector<std::string> SecondObjects(const Grid5& answers, int positions, int categories,
                                       bool ordered);

}  // namespace qm::library
