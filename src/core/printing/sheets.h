#pragma once
// What the three printed sheets show: the clues, the answer choices and an empty answer
// grid, each taken from the game state as it stands when the sheet is drawn.
#include <string>
#include <vector>

#include "core/game/game_state.h"

namespace qm::printing {

// The clue sheet always has room for ten clues.
constexpr int kClueLines = 10;

struct ClueSheet {
  // Line i holds the clue of display slot i, "" when the puzzle has no such clue. A library
  // puzzle with more than ten clues gets a line for each, rather than losing its last ones.
  std::vector<std::string> clues;
};

// `clueCount` is the puzzle's number of clues; slots past it are never printed, whatever
// they hold.
ClueSheet CluesOf(const std::array<std::string, kClueSlots>& clueText, int clueCount);
ClueSheet CluesOf(const Game& g);

// The people and categories in play; the sheets show nothing of the rest.
struct SheetShape {
  int positions = kMaxPositions;
  int categories = kMaxCategories;
};

struct ChoiceSheet {
  SheetShape shape;
  Row5 categories;  // the row labels
  Grid5 values;     // [category][column]: the data as it was entered, not the solution's order
};
ChoiceSheet ChoicesOf(const Game& g);

struct GridSheet {
  SheetShape shape;
  Row5 positions;   // the column headings: "1".."5", or the key values of a puzzle without
                    // positions
  Row5 categories;  // the row headings
};
GridSheet WorksheetOf(const Game& g);

}  // namespace qm::printing
