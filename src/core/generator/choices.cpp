#include "core/generator/choices.h"

#include "core/game/text_tables.h"

namespace qm::generator {

namespace {
constexpr int kLogicGridMinTwips = 11000;
}

void SetLevel(Game& g, int level) {
  g.entry.checkedLevel = level - 1;
  g.CurLevel = level;
  const std::string caption = "Level " + std::to_string(level);
  g.entry.levelCaption = caption;
  g.play.levelCaption = caption;
  g.logic.levelCaption = caption;
}

void SetGridMenus(Game& g, int grid) {
  if (!g.logicGridAvailable) grid = 0;
  g.entry.checkedGrid = grid;
  g.play.checkedGrid = grid;
  g.UseLogicGrid = grid;
  g.captions["GenerateForm.MnuGen"] =
      grid == 1 ? "&Generate Puzzle and Logic Grid" : "&Generate Puzzle (No Logic Grid)";
}

int CheckLogicGridScreen(Game& g, int option) {
  if (option == 1 && !g.logicGridAvailable) return 0;
  if (option == 1 && g.ui.ScreenWidthTwips() < kLogicGridMinTwips) {
    Say(g, text::LogicGridScreenTooSmall);
    return 0;
  }
  return option;
}

int ChooseGrid(Game& g, int option) {
  const int grid = CheckLogicGridScreen(g, option);
  SetGridMenus(g, grid);
  return grid;
}

}  // namespace qm::generator
