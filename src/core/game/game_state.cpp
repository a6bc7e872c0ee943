#include "core/game/game_state.h"

#include "core/game/text_tables.h"
#include "core/records/fields.h"

namespace qm {

void ForgetPlayMarks(Game& g) {
  g.cluesCrossedOut.fill(false);
  g.play.carried.reset();
  // The keyboard cursors stand on the first cell from the start, so the first key moves
  // them from a place the player sees.
  g.play.cursor = PlaySpot{};
  g.play.cursorShown = true;
  g.logic.cursor = 0;
  g.logic.cursorShown = true;
  // The explanations kept in the panel were about the game left.
  g.panel.lines.clear();
  g.panel.selected = -1;
  ++g.panel.serial;
}

void ClearCellGrid(CellGrid& grid) {
  for (LogicCell& c : grid.cells) {
    c.caption = CellMark::None;
    c.state = CellState::Empty;
    c.tag = CellTag::Plain;
  }
  for (auto& row : grid.answers) row.fill("");
}

namespace {
// The player selection window, and the windows that only stand beside a game (help, About,
// the printed sheets), do not make the run a game: closing the first player window still
// ends it.
bool CountsAsGameWindow(WindowId w) {
  switch (w) {
    case WindowId::EnterPlayer:
    case WindowId::ClueForm:
    case WindowId::Choices:
    case WindowId::Worksheet:
    case WindowId::Help:
    case WindowId::About:
      return false;
    default:
      return true;
  }
}
}  // namespace

void ShowWindow(Game& g, WindowId w, bool visible) {
  g.visible[static_cast<int>(w)] = visible;
  if (visible && CountsAsGameWindow(w)) g.gameWindowShown = true;
  g.ui.ShowWindow(w, visible);
}

void EnableWindow(Game& g, WindowId w, bool enabled) {
  g.enabled[static_cast<int>(w)] = enabled;
  g.ui.EnableWindow(w, enabled);
}

Answer Say(Game& g, const std::string& text, Icon icon, Buttons buttons, const std::string& title) {
  return g.ui.Message(text, title.empty() ? text::AppTitle : title, icon, buttons);
}

void Say(Game& g, const Notices& notices) {
  for (const Notice& n : notices) Say(g, n.text, n.icon, Buttons::Ok, n.title);
}

const std::string& Caption(const Game& g, const std::string& key) {
  static const std::string kNone;
  const auto it = g.captions.find(key);
  return it == g.captions.end() ? kNone : it->second;
}

std::string PlayerName15(const std::string& name) {
  std::string out = records::FitText(name, 15);
  for (char& c : out) {
    if (c == '\0') c = ' ';
  }
  return out;
}

}  // namespace qm
