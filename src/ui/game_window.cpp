#include "game_window.h"

#include <QCloseEvent>
#include <QSignalBlocker>

#include "common/text.h"
#include "game/options.h"
#include "shell.h"

namespace qm::ui {

GameWindow::GameWindow(Shell& shell, WindowId id, const std::string& captionKey)
    : shell_(shell), captions_(captionKey), id_(id), captionKey_(captionKey) {}

void GameWindow::Render(const Game& g) {
  if (rendering_) return;
  rendering_ = true;
  setWindowTitle(Q(Caption(g, captionKey_)));
  captions_.Apply(g);
  const auto children = findChildren<QWidget*>();
  std::vector<std::unique_ptr<QSignalBlocker>> blockers;
  blockers.reserve(children.size());
  for (QWidget* w : children) blockers.push_back(std::make_unique<QSignalBlocker>(w));
  Refresh(g);
  rendering_ = false;
}

void GameWindow::OnClose() { shell_.Run([](Game& g) { ExitGame(g); }); }

void GameWindow::closeEvent(QCloseEvent* event) {
  if (shell_.quitting()) {
    event->accept();
    return;
  }
  event->ignore();
  OnClose();
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivate();
  if (event->type() == QEvent::WindowStateChange) OnMinimised(isMinimized());
  QMainWindow::changeEvent(event);
}

}  // namespace qm::ui
