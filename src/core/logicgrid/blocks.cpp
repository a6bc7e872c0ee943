/*
 * Converts between logic-grid cell numbers and their blocks. Each block's base is a multiple of
 * 25, numbered row by row along the staircase. BlockBase reads a base from the table, and Locate
 * reverses it by searching the table.
 */
#include "core/logicgrid/blocks.h"

namespace qm::logicgrid {

namespace {
// Bases by (block row, block column), whatever the number of categories.
constexpr int kBases[5][5] = {{0, 25, 50, 75, 100},
                              {125, 150, 175, 200, -1},
                              {225, 250, 275, -1, -1},
                              {300, 325, -1, -1, -1},
                              {350, -1, -1, -1, -1}};
}  // namespace

int BlockBase(int blockRow, int blockColumn) {
  if (blockRow < 0 || blockRow > 4 || blockColumn < 0 || blockColumn > 4) return -1;
  return kBases[blockRow][blockColumn];
}

CellPlace Locate(int cell) {
  CellPlace p;
  // Cell 163 has base 150, the block at (1, 1); 13 cells in, that is row 2, column 3.
  p.base = cell / kBlockCells * kBlockCells;
  // A base missing from the table, as for cell 375 and above, leaves block row and column at 0.
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      if (kBases[r][c] == p.base) {
        p.blockRow = r;
        p.blockColumn = c;
      }
    }
  }
  p.row = (cell - p.base) / 5;
  p.column = (cell - p.base) % 5;
  return p;
}

}  // namespace qm::logicgrid
