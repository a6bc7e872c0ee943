#pragma once
// Drag and drop on the play window: values between answer cells and choice boxes, and the
// hint key.
#include "core/game/game_state.h"
#include "core/play/answer_check.h"

namespace qm::play {

using Spot = PlaySpot;

// The colour that tells a category's cells and boxes apart, as 0xRRGGBB.
int CategoryColour(int category);

// What a spot holds ("" for the hint key).
const std::string& SpotText(const Game& g, const Spot& spot);

// Whether dropping `source` on `target` would be accepted (the cursor shows it).
bool CanDrop(const Game& g, const Spot& source, const Spot& target);
// Drops `source` on `target`: whether anything was accepted, and what the answer check made
// of the change.
struct DropResult {
  bool accepted = false;
  CheckOutcome check = CheckOutcome::Nothing;
};
DropResult Drop(Game& g, const Spot& source, const Spot& target);

// The hint key is shown, for a minute on the clock and a hint.
void ShowHintKey(Game& g);

}  // namespace qm::play
