#pragma once
// The logic grid's reasoned hint: one sentence from the player's grid, by four checks in
// order (a wrong answer, a wrong Yes, the next deduction, the next missing answer).
#include <optional>
#include <string>

#include "core/game/game_state.h"

namespace qm::logicgrid {

struct HintPuzzle {
  const Grid5& solution;
  int numCategories = 5;
  int numPositions = 5;
  bool authored = false;  // an authored puzzle gets sentences that name no kind of value
  // A puzzle without positions: its key category and values stand where positions would.
  std::string keyName{};
  Row5 keyValues{};
};

// The sentence the hint shows, or nothing when no check finds anything.
std::optional<std::string> Hint(const LogicGridState& logic, const HintPuzzle& puzzle);

}  // namespace qm::logicgrid
