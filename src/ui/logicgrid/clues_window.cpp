#include "ui/logicgrid/clues_window.h"

#include <QScreen>
#include <algorithm>

#include "core/play/clue_marks.h"
#include "core/session/keyboard_play.h"
#include "core/session/logic_events.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {
// The grid window's share of the screen; the clues window takes the rest.
constexpr int kGridWindowTwips = 9500;
// Narrower than this, a line of the box holds too few words to read a clue by; it is what
// an 800-pixel screen leaves beside the grid.
constexpr int kNarrowest = 160;
}  // namespace

CluesWindow::CluesWindow(Shell& shell) : GameWindow(shell, WindowId::CluesWin, "CluesWin") {
  setObjectName(QStringLiteral("CluesWin"));
  // Shown beside the logic grid, it leaves the keys with the grid: the arrows and Y/N there.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = Body(kDarkGrey);
  // The box keeps 200 twips to each side and 120 above and below.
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
}

void CluesWindow::Refresh(const Game& g) {
  clue_->Show(play::ClueList(g), g.cluesCrossedOut);
  if (g.CluesWinText == shownText_) return;
  shownText_ = g.CluesWinText;
  // The width is the screen's share left to the clues, set whenever they are filled in.
  placeOnShow_ = true;
  if (isVisible()) PlaceBesideGrid();
}

QRect CluesWindow::Beside(const QRect& grid) const {
  const QRect screenArea = screen()->availableGeometry();
  int width = static_cast<int>((shell_.ScreenWidthTwips() - kGridWindowTwips) *
                               screen()->logicalDotsPerInchX() / 1440.0);
  // Beside the grid window when there is room for a readable box; over its edge when not.
  const int room = screenArea.right() - grid.right();
  if (room >= kNarrowest) width = std::min(width, room);
  width = std::clamp(width, kNarrowest, screenArea.width());
  const int left =
      std::max(screenArea.left(), std::min(grid.right() + 1, screenArea.right() + 1 - width));
  const int height = std::clamp(grid.height(), kNarrowest, screenArea.height());
  return {left, screenArea.top(), width, height};
}

void CluesWindow::PlaceBesideGrid() {
  placeOnShow_ = false;
  const QWidget* grid = shell_.Window(WindowId::LogicGrid);
  const QRect frame = Beside(grid->frameGeometry());
  // The frame's edges and title bar are the window manager's: the inside is what is left.
  const QSize edges = frameGeometry().size() - size();
  resize(frame.size() - edges);
  placer_.Place([this, grid] { return Beside(grid->frameGeometry()).topLeft(); });
}

void CluesWindow::showEvent(QShowEvent* event) {
  if (placeOnShow_) PlaceBesideGrid();
  GameWindow::showEvent(event);
}

void CluesWindow::OnMinimised(bool minimised) {
  shell_.Run([minimised](Game& g) {
    session::LogicWindowResized(g, WindowId::CluesWin, minimised);
  });
}

}  // namespace qm::ui
