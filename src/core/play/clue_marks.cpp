/*
 * Builds the clue strings for display, limited to the slots up to clueMax and below kClueSlots,
 * and toggles each slot's crossed-out flag.
 */
#include "core/play/clue_marks.h"

#include "core/records/fields.h"

namespace qm::play {

std::vector<std::string> ClueList(const Game& g) {
  std::vector<std::string> clues;
  for (int i = 0; i <= g.play.clueMax && i < kClueSlots; ++i) {
    clues.push_back(records::Trim(g.ClueText[i]));
  }
  return clues;
}

void ToggleClue(Game& g, int slot) {
  if (slot < 0 || slot > g.play.clueMax || slot >= kClueSlots) return;
  g.cluesCrossedOut[slot] = !g.cluesCrossedOut[slot];
}

}  // namespace qm::play
