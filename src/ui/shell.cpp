#include "ui/shell.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTime>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "ui/common/text.h"
#include "core/session/startup.h"
#include "ui/game_window.h"
#include "ui/generator/generate_window.h"
#include "ui/game/new_puzzle_window.h"
#include "ui/logicgrid/clues_window.h"
#include "ui/logicgrid/logic_grid_window.h"
#include "core/play/clock.h"
#include "ui/play/puzzle_window.h"
#include "ui/players/enter_player_window.h"
#include "ui/players/hall_of_fame_window.h"
#include "ui/players/player_options_window.h"
#include "ui/players/statistics_window.h"
#include "ui/library/create_puzzle_window.h"
#include "ui/library/entry_windows.h"
#include "ui/library/export_window.h"
#include "ui/library/import_window.h"
#include "ui/library/rename_window.h"
#include "ui/library/val_array_window.h"
#include "core/session/print_events.h"
#include "ui/help/about_window.h"
#include "ui/help/help_window.h"
#include "ui/printing/choices_window.h"
#include "ui/printing/clue_form_window.h"
#include "ui/printing/page.h"
#include "ui/printing/worksheet_window.h"
#include "ui/savedgames/saved_game_windows.h"

namespace qm::ui {

double SystemClock::Now() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

double SystemClock::Monotonic() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SystemRandom::SystemRandom() { Reseed(); }

double SystemRandom::Next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

void SystemRandom::Reseed() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(now) ^ std::random_device{}());
}

Shell::Shell(Folders folders) : game_(*this, clock_, random_, std::move(folders)) {
  // The timer only shows the time measured: it is set for the moment the next second is due.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &Shell::Tick);
  // The logic grid's windows are registered below, so the options may offer play on it.
  game_.logicGridAvailable = true;
  Register<NewPuzzleWindow>(WindowId::NewPuzzle);
  Register<EnterPlayerWindow>(WindowId::EnterPlayer);
  Register<PlayerOptionsWindow>(WindowId::PlayerOptions);
  Register<GenerateWindow>(WindowId::GenerateForm);
  Register<PuzzleWindow>(WindowId::Puzzle);
  Register<LogicGridWindow>(WindowId::LogicGrid);
  Register<CluesWindow>(WindowId::CluesWin);
  Register<HallOfFameWindow>(WindowId::HallofFame);
  Register<StatisticsWindow>(WindowId::Statistics);
  Register<CreatePuzzleWindow>(WindowId::CreatePuzzle);
  Register<EnterCluesWindow>(WindowId::EnterClues);
  Register<EnterIntroWindow>(WindowId::EnterIntro);
  Register<EnterLogicWindow>(WindowId::EnterLogic);
  Register<ImportWindow>(WindowId::ImportPuzzle);
  Register<ExportWindow>(WindowId::ExportPuzzle);
  Register<RenameWindow>(WindowId::RenamePuzzle);
  Register<ClueFormWindow>(WindowId::ClueForm);
  Register<ChoicesWindow>(WindowId::Choices);
  Register<WorksheetWindow>(WindowId::Worksheet);
  Register<HelpWindow>(WindowId::Help);
  Register<AboutWindow>(WindowId::About);
  Register<ValArrayWindow>(WindowId::ValArray);
  Register<SaveGameWindow>(WindowId::SaveGame);
  Register<RestoreGameWindow>(WindowId::RestoreGame);
}

GameWindow* Shell::Window(WindowId id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(windows_.size())) return nullptr;
  if (!windows_[i] && factories_[i]) {
    windows_[i] = factories_[i]();
    windows_[i]->setEnabled(game_.enabled[i]);
  }
  return windows_[i];
}

Shell::~Shell() {
  quitting_ = true;
  // A window that is a panel of another goes with it.
  std::vector<GameWindow*> windows;
  for (GameWindow* w : windows_) {
    if (w && !w->parentWidget()) windows.push_back(w);
  }
  for (GameWindow* w : windows) delete w;
}

void Shell::Start() { Run([](Game& g) { session::StartUp(g); }); }

namespace {

// The windows the game is played or a puzzle made in stand alone, in the task bar; every
// other one is opened from one of them, for a while.
bool SideWindow(WindowId id) {
  switch (id) {
    case WindowId::EnterPlayer: case WindowId::NewPuzzle: case WindowId::GenerateForm:
    case WindowId::Puzzle: case WindowId::LogicGrid: case WindowId::CreatePuzzle:
      return false;
    default:
      return true;
  }
}

}  // namespace

void Shell::Refresh() {
  const std::vector<WindowId> shows = std::move(pendingShows_);
  pendingShows_.clear();
  for (GameWindow* w : windows_) {
    if (!w) continue;
    const bool pending = std::find(shows.begin(), shows.end(), w->id()) != shows.end();
    if (w->isVisible() || pending) w->Render(game_);
  }
  // The last window shown takes the keys, unless it only stands beside another one. Panels
  // come first, so that a window opens with room for them.
  GameWindow* keys = nullptr;
  for (const bool panels : {true, false}) {
    for (WindowId id : shows) {
      GameWindow* w = Window(id);
      if (!w || !game_.visible[static_cast<int>(id)] || w->isWindow() == panels) continue;
      if (w->isWindow() && !w->isVisible()) BelongTo(w, SideWindow(id) ? BoxParent() : nullptr);
      w->KeepOnScreen();
      w->show();
      w->raise();
      if (w->isWindow()) WindowUsed(w);
      if (w->isWindow() && !w->testAttribute(Qt::WA_ShowWithoutActivating)) keys = w;
    }
  }
  if (keys) keys->activateWindow();
  if (game_.timerEnabled) {
    // A little after the second turns, so the tick finds it turned.
    const int due = static_cast<int>(play::SecondsToNextSecond(game_) * 1000) + 5;
    if (!timer_.isActive() || std::abs(timer_.remainingTime() - due) > 20) timer_.start(due);
  } else if (timer_.isActive()) {
    timer_.stop();
  }
}

void Shell::WindowUsed(GameWindow* window) {
  recent_.erase(std::remove(recent_.begin(), recent_.end(), window), recent_.end());
  recent_.push_back(window);
}

void Shell::BelongTo(GameWindow* window, QWidget* owner) {
  // Told which window it belongs to, a compositor puts a side window over or by it rather
  // than anywhere on the screen (it ignores where the game asks it to go).
  window->winId();
  QWindow* above = owner && owner != window ? owner->windowHandle() : nullptr;
  if (window->windowHandle()->transientParent() != above) {
    window->windowHandle()->setTransientParent(above);
  }
}

QWidget* Shell::BoxParent() const {
  for (auto w = recent_.rbegin(); w != recent_.rend(); ++w) {
    if ((*w)->isVisible()) return *w;
  }
  for (GameWindow* w : windows_) {
    if (w && w->isWindow() && w->isVisible()) return w;
  }
  return nullptr;
}

void Shell::Tick() {
  // A tick is an event like any other: under a message box it shows the time too, so that the
  // windows behind the box keep counting. The boxes that stop the clock stopped the timer.
  Run([](Game& g) { play::ClockTick(g); });
}

namespace {

// A scroll bar whose arrow is held when a box opens never sees the button come up, for the
// box takes it: left stepping, it would go on choosing behind the box, a step and a box at a
// time. The box ends the press as letting go would (a bar not pressed ignores it).
void LetGoOfHeldScrollBars() {
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  for (QWidget* w : QApplication::allWidgets()) {
    auto* bar = qobject_cast<QScrollBar*>(w);
    if (!bar) continue;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), bar->mapToGlobal(QPointF(-1, -1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
  }
}

}  // namespace

Answer Shell::Message(const std::string& text, const std::string& title, Icon icon,
                      Buttons buttons) {
  LetGoOfHeldScrollBars();
  // The windows behind the box show what the operation has done so far.
  Refresh();
  if (messageHook) return messageHook(text, title, icon, buttons);
  QMessageBox::Icon qicon = QMessageBox::NoIcon;
  switch (icon) {
    case Icon::Information: qicon = QMessageBox::Information; break;
    case Icon::Exclamation: qicon = QMessageBox::Warning; break;
    case Icon::Question: qicon = QMessageBox::Question; break;
    case Icon::Stop: qicon = QMessageBox::Critical; break;
    case Icon::None: break;
  }
  QMessageBox::StandardButtons qbuttons = QMessageBox::Ok;
  if (buttons == Buttons::OkCancel) qbuttons = QMessageBox::Ok | QMessageBox::Cancel;
  if (buttons == Buttons::YesNo) qbuttons = QMessageBox::Yes | QMessageBox::No;
  QMessageBox box(qicon, Q(title), MessageText(text), qbuttons, BoxParent());
  box.setObjectName(QStringLiteral("MessageBox"));
  // A message can quote a player's value, which is never markup.
  box.setTextFormat(Qt::PlainText);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
  }
}

std::string Shell::Input(const std::string& prompt, const std::string& title,
                         const std::string& text) {
  LetGoOfHeldScrollBars();
  Refresh();
  if (inputHook) return inputHook(prompt, title);
  QInputDialog box(BoxParent());
  box.setWindowTitle(Q(title));
  box.setLabelText(Q(prompt));
  box.setTextValue(Q(text));
  // Typing replaces the text given back, and the arrow keys reach into it to mend it.
  if (auto* line = box.findChild<QLineEdit*>()) line->selectAll();
  return box.exec() == QDialog::Accepted ? L1(box.textValue()) : std::string();
}

void Shell::Beep() { QApplication::beep(); }

void Shell::ShowWindow(WindowId id, bool visible) {
  // A window never shown need not be built to be hidden.
  GameWindow* w = visible ? Window(id) : windows_[static_cast<int>(id)];
  if (!w) return;
  pendingShows_.erase(std::remove(pendingShows_.begin(), pendingShows_.end(), id),
                      pendingShows_.end());
  if (visible) {
    pendingShows_.push_back(id);
  } else {
    w->hide();
  }
}

void Shell::EnableWindow(WindowId id, bool enabled) {
  // An unbuilt window takes the game's enabling when it is built.
  if (GameWindow* w = windows_[static_cast<int>(id)]) w->setEnabled(enabled);
}

void Shell::PrintWindow(WindowId id) {
  GameWindow* w = Window(id);
  if (!w) return;
  // The window shows what the call has done so far, shown on the screen or not.
  w->Render(game_);
  pendingPrints_.emplace_back(RecordPage(w->PrintedContents()),
                              QStringLiteral("Quillmere - ") + w->windowTitle());
}

void Shell::RunPendingPrints() {
  // A clock tick while a print dialog is open lands here too: one print at a time.
  if (printing_) return;
  printing_ = true;
  while (!pendingPrints_.empty() && !quitting_) {
    const auto [page, title] = pendingPrints_.front();
    pendingPrints_.erase(pendingPrints_.begin());
    const PrintResult result = printer_.Print(page, title, BoxParent(),
                                              printHook ? &printHook : nullptr);
    if (result == PrintResult::Failed) Run([](Game& g) { session::PrintFailed(g); });
  }
  printing_ = false;
}

int Shell::ScreenWidthTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  return static_cast<int>(screen->geometry().width() * 1440.0 / screen->logicalDotsPerInchX());
}

void Shell::Quit() {
  quitting_ = true;
  pendingShows_.clear();
  pendingPrints_.clear();
  timer_.stop();
  for (GameWindow* w : windows_) {
    if (w) w->hide();
  }
  QApplication::quit();
}

}  // namespace qm::ui
