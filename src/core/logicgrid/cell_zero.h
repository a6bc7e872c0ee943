#pragma once
// A saved game writes a click on cell 0 as 0 whether it was a Yes or a No (a No is stored as
// the cell's number made negative, and 0 has no sign). The grid the file shows tells them apart.
#include <vector>

#include "core/game/game_state.h"

namespace qm::logicgrid {

// The first `count` moves with each move on cell 0 read as the Yes or No that, replayed from
// an empty grid, gives back `shown` (or comes nearest to it: a cleared block is no move). When
// both readings give the same grid, Yes is kept.
std::vector<LogicMove> SettleCellZero(std::vector<LogicMove> moves, int count,
                                      const CellGrid& shown, const Grid5& rowLabels);

}  // namespace qm::logicgrid
