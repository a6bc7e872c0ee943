/*
 * Keeps the move history. clickNo is one more than the moves made, and any moves in the list
 * beyond that count are the ones undone and kept for redo. keptMoves, when not negative, bounds
 * what a restored game can rebuild.
 */
#include "core/logicgrid/moves.h"

#include "core/logicgrid/blocks.h"

namespace qm::logicgrid {

void RecordMove(LogicGridState& logic, const LogicMove& move) {
  const std::size_t index = static_cast<std::size_t>(MovesMade(logic));
  // Drops the moves kept for redo before the new one is added.
  logic.moves.resize(index);
  logic.moves.push_back(move);
  ++logic.clickNo;
}

void ForgetUnkept(LogicGridState& logic) {
  if (logic.keptMoves < 0) return;
  if (static_cast<int>(logic.moves.size()) > logic.keptMoves) logic.moves.resize(logic.keptMoves);
  logic.keptMoves = -1;
}

int MovesKept(const LogicGridState& logic) {
  const int kept = static_cast<int>(logic.moves.size()) - MovesMade(logic);
  // A clickNo below 1 counts nothing as kept.
  return kept > 0 && MovesMade(logic) >= 0 ? kept : 0;
}

std::optional<LogicMove> TakeRedo(LogicGridState& logic) {
  if (MovesKept(logic) == 0) return std::nullopt;
  const LogicMove move = logic.moves[static_cast<std::size_t>(MovesMade(logic))];
  ++logic.clickNo;
  return move;
}

std::optional<int> LeadingCount(const std::string& answer) {
  std::size_t i = answer.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  if (answer[i] == '-' || answer[i] == '+') return std::nullopt;
  long value = 0;
  std::size_t digits = 0;
  // Digits are read up to the first non-digit, and a value past 1000000 is refused. For example, "
  // 12 moves" gives 12 and "3." gives 3, while "3.5" and "-2" give nullopt and "abc" gives 0.
  for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (answer[i] - '0');
    if (value > 1000000) return std::nullopt;
  }
  if (i < answer.size() && (answer[i] == '.' || answer[i] == ',') && i + 1 < answer.size() &&
      answer[i + 1] >= '0' && answer[i + 1] <= '9') {
    return std::nullopt;
  }
  return digits == 0 ? 0 : static_cast<int>(value);
}

bool CellInPlay(const Game& g, int cell) {
  if (!ValidCell(cell)) return false;
  const CellPlace p = Locate(cell);
  return BlockInPlay(p.blockRow, p.blockColumn, g.NumCategories) && p.row < g.NumPositions &&
         p.column < g.NumPositions;
}

}  // namespace qm::logicgrid
