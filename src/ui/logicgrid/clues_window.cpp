#include "ui/logicgrid/clues_window.h"

#include "core/play/clue_marks.h"
#include "core/session/keyboard_play.h"
#include "ui/common/widgets.h"
#include "ui/logicgrid/logic_grid_window.h"
#include "ui/shell.h"

namespace qm::ui {

CluesWindow::CluesWindow(Shell& shell) : GameWindow(shell, WindowId::CluesWin, "CluesWin") {
  setObjectName(QStringLiteral("CluesWin"));
  auto* layout = Body(kDarkGrey);
  // The list keeps 200 twips to each side and 120 above and below.
  const double perTwip = logicalDpiX() / 1440.0;
  const int side = static_cast<int>(200 * perTwip);
  const int end = static_cast<int>(120 * perTwip);
  layout->setContentsMargins(side, end, side, end);
  clue_ = new ClueListView(centralWidget());
  clue_->setObjectName(QStringLiteral("Clue"));
  layout->addWidget(clue_);
  connect(clue_, &ClueListView::clueClicked, this, [this](int slot) {
    shell_.Run([slot](Game& g) { session::ToggleClueMark(g, slot); });
  });
  auto* grid = static_cast<LogicGridWindow*>(shell_.Window(WindowId::LogicGrid));
  panel_ = grid->AddPanel(this, QStringLiteral("CluesPanel"));
  // Inside the panel the list alone takes the keys: Tab goes from the board to the clues.
  setFocusProxy(clue_);
}

void CluesWindow::setVisible(bool visible) {
  GameWindow::setVisible(visible);
  if (!panel_ || panel_->isHidden() != visible) return;
  panel_->setVisible(visible);
  if (visible) static_cast<LogicGridWindow*>(shell_.Window(WindowId::LogicGrid))->Refit();
}

void CluesWindow::Refresh(const Game& g) {
  panel_->setWindowTitle(windowTitle());
  clue_->Show(play::ClueList(g), g.cluesCrossedOut);
  // The clues of the explanation the panel shows stand out; clue n is in slot n - 1.
  std::vector<int> used;
  if (g.panel.selected >= 0 && g.panel.selected < static_cast<int>(g.panel.lines.size())) {
    for (int n : g.panel.lines[g.panel.selected].clues) used.push_back(n - 1);
  }
  clue_->Highlight(used);
}

}  // namespace qm::ui
