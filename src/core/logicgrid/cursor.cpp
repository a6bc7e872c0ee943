/*
 * Moves the keyboard cursor by laying the blocks out as one 25 x 25 square and walking from its
 * place, one step at a time, until a cell in play turns up.
 */
#include "core/logicgrid/cursor.h"

#include "core/logicgrid/blocks.h"
#include "core/logicgrid/moves.h"

namespace qm::logicgrid {

namespace {
// The cells as one square of 25 x 25 places, blocks side by side.
constexpr int kSide = 25;
}  // namespace

int StepCursor(const Game& g, int cell, CursorStep step) {
  if (!CellInPlay(g, cell)) return 0;
  const CellPlace p = Locate(cell);
  const int dx = step == CursorStep::Left ? -1 : step == CursorStep::Right ? 1 : 0;
  const int dy = step == CursorStep::Up ? -1 : step == CursorStep::Down ? 1 : 0;
  int x = p.blockColumn * 5 + p.column + dx;
  int y = p.blockRow * 5 + p.row + dy;
  for (; x >= 0 && x < kSide && y >= 0 && y < kSide; x += dx, y += dy) {
    const int base = BlockBase(y / 5, x / 5);
    // No block stands here (negative base), so the walk crosses the gap.
    if (base < 0) continue;
    const int next = base + 5 * (y % 5) + x % 5;
    if (CellInPlay(g, next)) return next;
  }
  return cell;
}

}  // namespace qm::logicgrid
