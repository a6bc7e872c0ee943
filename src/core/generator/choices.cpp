/*
 * Applies the player's level and grid choices to the Game, keeping the generate entry's caption in
 * step with the grid actually chosen.
 */
#include "core/generator/choices.h"

namespace qm::generator {

namespace {
constexpr int kLogicGridMinTwips = 11000;
}

void SetLevel(Game& g, int level) {
  if (level >= 1 && level <= 10) g.CurLevel = level;
}

void SetGridMenus(Game& g, int grid) {
  // Without the logic grid, grid 0 is forced.
  if (!g.logicGridAvailable) grid = 0;
  g.UseLogicGrid = grid;
  g.captions["GenerateForm.MnuGen"] =
      grid == 1 ? "&Generate Puzzle and Logic Grid" : "&Generate Puzzle (No Logic Grid)";
}

bool LogicGridFits(int screenWidthTwips) { return screenWidthTwips >= kLogicGridMinTwips; }

}  // namespace qm::generator
