#include "ui/game_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "ui/common/contrast.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/game/code_texts.h"
#include "core/session/help_events.h"
#include "core/session/lessons.h"
#include "core/session/options.h"
#include "core/session/saved_games.h"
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
  TabToChosenOptions();
  NameInnerParts(children);
  // Labels show the players' own values (names, clothes, an author's texts), which are never
  // markup: "<b>Bo</b>" is a name as typed.
  for (QWidget* w : children) {
    if (auto* label = qobject_cast<QLabel*>(w); label && label->textFormat() != Qt::PlainText) {
      label->setTextFormat(Qt::PlainText);
    }
  }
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

QAction* GameWindow::Command(const std::string& name, void (*operation)(Game&),
                             const QKeySequence& key) {
  QAction* action = captions_.Action(this, name, key);
  Connect(action, operation);
  return action;
}

void GameWindow::AddCursorKeys(QMenu* menu, void (*step)(Game&, CursorStep)) {
  const struct {
    const char* name;
    Qt::Key key;
    CursorStep step;
  } keys[] = {{"MnuCurLeft", Qt::Key_Left, CursorStep::Left},
              {"MnuCurRight", Qt::Key_Right, CursorStep::Right},
              {"MnuCurUp", Qt::Key_Up, CursorStep::Up},
              {"MnuCurDown", Qt::Key_Down, CursorStep::Down}};
  for (const auto& k : keys) {
    QAction* action = captions_.Action(this, k.name, k.key);
    connect(action, &QAction::triggered, this, [this, step, direction = k.step] {
      shell_.Run([step, direction](Game& g) { step(g, direction); });
    });
    menu->addAction(action);
  }
  menu->addSeparator();
}

QAction* GameWindow::AddPlayFileMenu(const PlayCommands& commands,
                                     std::initializer_list<PrintEntry> printEntries) {
  QMenu* file = captions_.Menu(menuBar(), "MnuFile");
  QAction* switched = Command("MnuLogic", commands.switchedReplay);
  QAction* save = captions_.Action(this, "MnuSave");
  file->addAction(Command("MnuNew", commands.newGame, Qt::Key_F2));
  file->addAction(Command("MnuReplay", commands.replay));
  file->addAction(switched);
  file->addSeparator();
  file->addAction(Command("MnuGiveup", commands.giveUp));
  file->addAction(save);
  copyCode_ = captions_.Action(this, "MnuCopyCode");
  connect(copyCode_, &QAction::triggered, this, [this] {
    QGuiApplication::clipboard()->setText(Q(shell_.game().PuzzleCodeText));
  });
  file->addAction(copyCode_);
  QMenu* print = captions_.SubMenu(file, "MnuPrint");
  for (const PrintEntry& entry : printEntries) print->addAction(Command(entry.name, entry.operation));
  file->addSeparator();
  file->addAction(Command("MnuExit", session::ExitGame));
  Connect(save, session::ShowSaveGame);
  return switched;
}

QLabel* GameWindow::PuzzleCodeLabel(QWidget* parent) {
  codeLabel_ = new QLabel(parent);
  codeLabel_->setObjectName(QStringLiteral("PuzzleCode"));
  codeLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  codeLabel_->hide();
  return codeLabel_;
}

void GameWindow::ShowPuzzleCode(const Game& g) {
  const bool coded = !g.PuzzleCodeText.empty();
  if (codeLabel_) {
    codeLabel_->setText(Q(text::CodeCaption + g.PuzzleCodeText));
    codeLabel_->setAccessibleName(Q(text::CodeTitle + " " + g.PuzzleCodeText));
    codeLabel_->setVisible(coded);
  }
  if (copyCode_) copyCode_->setEnabled(coded);
}

void GameWindow::AddScoreMenu(const std::string& menu, QAction* first) {
  QMenu* scores = captions_.Menu(menuBar(), menu);
  if (first) scores->addAction(first);
  scores->addAction(Command("MnuFame", session::ShowHallOfFame));
  scores->addAction(Command("MnuStat", session::ShowStatistics));
}

void GameWindow::AddHelpMenu(const std::string& menu, const std::string& how,
                             const std::string& about, std::initializer_list<QAction*> extras) {
  QMenu* help = captions_.Menu(menuBar(), menu);
  QAction* howTo = captions_.Action(this, how, Qt::Key_F1);
  QAction* tutor = captions_.Action(this, "MnuTutor");
  QAction* aboutBox = captions_.Action(this, about);
  help->addAction(howTo);
  help->addAction(tutor);
  QAction* learn = captions_.Action(this, "MnuLearn");
  help->addAction(learn);
  Connect(learn, session::LearnToSolve);
  for (QAction* extra : extras) help->addAction(extra);
  help->addSeparator();
  // A choice of this computer's player, not of the game: it is kept outside the records.
  QAction* contrast = captions_.Action(this, "MnuContrast");
  contrast->setCheckable(true);
  contrast->setChecked(HighContrast());
  connect(contrast, &QAction::toggled, this, [](bool on) { SetHighContrast(on); });
  help->addAction(contrast);
  help->addSeparator();
  help->addAction(aboutBox);
  Connect(howTo, session::ShowHelp);
  Connect(tutor, session::ShowTutorial);
  Connect(aboutBox, session::ShowAbout);
}

void GameWindow::TabToChosenOptions() {
  // Tab enters a group of option buttons at its chosen one. Qt settles that only when one of
  // the buttons takes the focus, so a choice the game made (a player's preference, say) would
  // leave Tab landing on the first button.
  for (QButtonGroup* group : findChildren<QButtonGroup*>()) {
    const QAbstractButton* chosen = group->checkedButton();
    const bool onlyChosen = chosen && chosen->isEnabled();
    for (QAbstractButton* b : group->buttons()) {
      const bool tab = !onlyChosen || b == chosen;
      const int policy = tab ? b->focusPolicy() | Qt::TabFocus : b->focusPolicy() & ~Qt::TabFocus;
      b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
  }
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QPushButton* target = focused && focused->window() == this ? focused : nullptr;
    for (QPushButton* b : findChildren<QPushButton*>()) {
      if (!target && b->isDefault() && b->isVisible()) target = b;
    }
    if (target) {
      if (target->isEnabled()) target->click();
      return;
    }
  }
  if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && closeByEscape_) {
    OnClose();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void GameWindow::OnClose() { shell_.Run([](Game& g) { session::ExitGame(g); }); }

void GameWindow::KeepOnScreen() {
  const QScreen* s = screen();
  // A panel of another window stands where that window has it.
  if (!s || !isWindow()) return;
  const QRect area = s->availableGeometry();
  // Room for the frame and title bar the window manager adds, until the window has them.
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(16, 48);
  const QSize room = area.size() - frame;
  ScrollWhenTooBig(room);
  // A menu bar narrower than its menus hides the last ones behind its extension button.
  if (const QWidget* menus = menuWidget(); menus && width() < menus->sizeHint().width()) {
    resize(std::min(menus->sizeHint().width(), room.width()), height());
  }
  if (width() > room.width() || height() > room.height()) {
    resize(size().boundedTo(room));
  }
  if (!testAttribute(Qt::WA_Moved)) return;  // the window manager places it
  const QSize whole = size() + frame;
  const int x = std::clamp(pos().x(), area.left(), std::max(area.left(), area.right() + 1 - whole.width()));
  const int y = std::clamp(pos().y(), area.top(), std::max(area.top(), area.bottom() + 1 - whole.height()));
  if (QPoint(x, y) != pos()) move(x, y);
}

void GameWindow::SettleLayout() {
  // Every size a layout keeps of its parts is asked again, the hidden ones left out.
  for (QWidget* part : findChildren<QWidget*>()) part->updateGeometry();
  for (QLayout* part : findChildren<QLayout*>()) part->invalidate();
  if (layout()) layout()->activate();
}

QWidget* GameWindow::Contents() const { return scroll_ ? scroll_->widget() : centralWidget(); }

void GameWindow::ScrollWhenTooBig(const QSize& room) {
  if (scroll_ || !centralWidget()) return;
  const QSize needs = minimumSizeHint().expandedTo(minimumSize());
  const bool tooWide = needs.width() > room.width();
  const bool tooHigh = needs.height() > room.height();
  if (!tooWide && !tooHigh) return;
  // The window keeps its arrangement at its own size; only what the screen cannot hold is
  // scrolled to, and Tab brings the control it reaches into sight.
  // Not yet sized, a window would open at its contents' size, which only a scroll area
  // can now ask for.
  const QSize was = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
  const QSize most = maximumSize();
  QWidget* contents = takeCentralWidget();
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("WindowScroll"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setAccessibleName(windowTitle());
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(contents);
  setCentralWidget(scroll_);
  // A bar across takes height, a bar down takes width: the window grows by them where the
  // screen has room, and no longer holds its least size.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const QSize bars(tooHigh ? bar : 0, tooWide ? bar : 0);
  setMinimumSize(0, 0);
  setMaximumSize(std::min(most.width() + bar, QWIDGETSIZE_MAX),
                 std::min(most.height() + bar, QWIDGETSIZE_MAX));
  resize((was + bars).boundedTo(room));
}

bool GameWindow::focusNextPrevChild(bool next) {
  const bool moved = QMainWindow::focusNextPrevChild(next);
  // The scroll area brings a control into sight when Tab moves to it; the only control of a
  // window keeps the focus, and must be brought there as well.
  QWidget* focus = focusWidget();
  if (scroll_ && focus && scroll_->widget()->isAncestorOf(focus)) {
    scroll_->ensureWidgetVisible(focus);
  }
  return moved;
}

void GameWindow::closeEvent(QCloseEvent* event) {
  if (shell_.quitting()) {
    event->accept();
    return;
  }
  event->ignore();
  OnClose();
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && isWindow()) {
    shell_.WindowUsed(this);
    OnActivate();
  }
  if (event->type() == QEvent::WindowStateChange) OnMinimised(isMinimized());
  QMainWindow::changeEvent(event);
}

}  // namespace qm::ui
