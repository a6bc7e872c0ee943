#include "ui/game_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QSignalBlocker>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/session/help_events.h"
#include "core/session/options.h"
#include "core/session/scores.h"
#include "ui/shell.h"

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

QVBoxLayout* GameWindow::Body(const QColor& colour) {
  auto* central = new QWidget(this);
  SetBackground(central, colour);
  setCentralWidget(central);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setSpacing(8);
  return layout;
}

void GameWindow::Connect(QAction* action, void (*operation)(Game&)) {
  connect(action, &QAction::triggered, this, [this, operation] { shell_.Run(operation); });
}

void GameWindow::AddScoreMenu(const std::string& menu, QAction* first) {
  QMenu* scores = captions_.Menu(menuBar(), menu);
  if (first) scores->addAction(first);
  QAction* fame = captions_.Action(this, "MnuFame");
  QAction* stat = captions_.Action(this, "MnuStat");
  scores->addAction(fame);
  scores->addAction(stat);
  Connect(fame, session::ShowHallOfFame);
  Connect(stat, session::ShowStatistics);
}

void GameWindow::AddHelpMenu(const std::string& menu, const std::string& how,
                             const std::string& about, QAction* extra) {
  QMenu* help = captions_.Menu(menuBar(), menu);
  QAction* howTo = captions_.Action(this, how, Qt::Key_F1);
  QAction* tutor = captions_.Action(this, "MnuTutor");
  QAction* aboutBox = captions_.Action(this, about);
  help->addAction(howTo);
  help->addAction(tutor);
  if (extra) help->addAction(extra);
  help->addSeparator();
  help->addAction(aboutBox);
  Connect(howTo, session::ShowHelp);
  Connect(tutor, session::ShowTutorial);
  Connect(aboutBox, session::ShowAbout);
}

void GameWindow::OnClose() { shell_.Run([](Game& g) { session::ExitGame(g); }); }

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
