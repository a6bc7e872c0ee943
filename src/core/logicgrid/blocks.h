#pragma once
// Where the logic grid's cells are: fifteen blocks of 5 x 5 in a staircase. Block row r is
// category r; block column 0 is POSITION and block column c (1..4) is category n - c.
#include "core/game/game_state.h"

namespace qm::logicgrid {

constexpr int kBlockCells = 25;

// The first cell of block (r, c); -1 where the staircase has no block.
int BlockBase(int blockRow, int blockColumn);
// Whether block (r, c) is in play with n categories.
inline bool BlockInPlay(int blockRow, int blockColumn, int numCategories) {
  return BlockBase(blockRow, blockColumn) >= 0 && blockRow + blockColumn < numCategories;
}
// The category of block column c (1..4) with n categories.
inline int ColumnCategory(int blockColumn, int numCategories) {
  return numCategories - blockColumn;
}

// A cell's block and its row and column inside it.
struct CellPlace {
  int base = 0;
  int blockRow = 0;
  int blockColumn = 0;
  int row = 0;
  int column = 0;
  bool positionBlock() const { return blockColumn == 0; }
};
CellPlace Locate(int cell);
inline bool ValidCell(int cell) { return cell >= 0 && cell < kLogicCells; }

}  // namespace qm::logicgrid
