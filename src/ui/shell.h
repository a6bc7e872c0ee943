#pragma once
// The front end's side of the game: message boxes, windows, the clock timer. Every window
// event becomes one core call through Run(), after which the windows show the new state.
#include <QObject>
#include <QPicture>
#include <QTimer>
#include <array>
#include <utility>
#include <functional>
#include <random>
#include <vector>

#include "core/game/game_state.h"
#include "ui/printing/printer_module.h"

namespace qm::ui {

class GameWindow;

class SystemClock : public Clock {
 public:
  double Now() const override;
  double Monotonic() const override;
};

class SystemRandom : public Random {
 public:
  SystemRandom();
  double Next() override;
  void Reseed() override;

 private:
  std::mt19937_64 engine_;
};

class Shell : public QObject, public Ui {
  Q_OBJECT
 public:
  explicit Shell(Folders folders);
  ~Shell() override;

  Game& game() { return game_; }
  // Loads the options window: the whole start-up.
  void Start();

  // One core call for one window event; the windows show its outcome once it returns.
  template <typename F>
  void Run(F&& f) {
    ++running_;
    f(game_);
    --running_;
    Refresh();
    if (running_ == 0) RunPendingPrints();
  }
  // Renders every visible window, shows the windows the core asked for, and runs or stops
  // the clock timer as the core says.
  void Refresh();

  // The window, built when it is first needed: start-up builds only the first one shown.
  GameWindow* Window(WindowId id);

  // Tests answer message boxes here instead of on screen.
  std::function<Answer(const std::string& text, const std::string& title, Icon, Buttons)>
      messageHook;

  Answer Message(const std::string& text, const std::string& title, Icon icon,
                 Buttons buttons) override;
  std::string Input(const std::string& prompt, const std::string& title,
                    const std::string& text) override;
  // Tests answer input boxes here instead of on screen.
  std::function<std::string(const std::string& prompt, const std::string& title)> inputHook;
  void Beep() override;
  void ShowWindow(WindowId window, bool visible) override;
  void EnableWindow(WindowId window, bool enabled) override;
  // Records the window's contents now; the print preview and dialog come once the core call
  // has returned, so that the clock ticks on while they are open.
  void PrintWindow(WindowId window) override;
  // The printing module's file, loaded at the first print.
  void SetPrinterModule(const QString& path) { printer_.SetPath(path); }
  // Tests stand in for the print preview and dialog here: they set the printer up (a PDF
  // file, say) and say whether to print.
  PrinterSetUp printHook;
  void StateChanged() override { Refresh(); }
  int ScreenWidthTwips() const override;
  void Quit() override;

  bool quitting() const { return quitting_; }
  // The player turned to the window (it became the active one).
  void WindowUsed(GameWindow* window);
  // The window a box opens over: the one the player turned to or the game showed last,
  // that is still on the screen. Never the "active window", which a compositor may not have
  // handed over yet when the box opens.
  QWidget* BoxParent() const;

 private:
  void Tick();
  void RunPendingPrints();
  // Marks `window` as belonging to `owner` (none when null) for the window manager.
  void BelongTo(GameWindow* window, QWidget* owner);

  SystemClock clock_;
  SystemRandom random_;
  Game game_;
  QTimer timer_;
  template <typename W>
  void Register(WindowId id) {
    factories_[static_cast<int>(id)] = [this] { return new W(*this); };
  }
  std::array<GameWindow*, static_cast<int>(WindowId::kCount)> windows_{};
  std::array<std::function<GameWindow*()>, static_cast<int>(WindowId::kCount)> factories_{};
  bool quitting_ = false;
  // Core calls on the stack; the pages they record are printed once none is.
  int running_ = 0;
  // Windows the core showed during the current call, in order; they appear when it ends
  // (or when a message box opens), already showing the state it reached.
  std::vector<WindowId> pendingShows_;
  // Pages recorded during the current call with their windows' titles, printed in order once
  // it has returned.
  std::vector<std::pair<QPicture, QString>> pendingPrints_;
  bool printing_ = false;
  // Windows by the order the player turned to them or the game showed them, the latest last.
  std::vector<GameWindow*> recent_;
  PrinterModule printer_;
};

}  // namespace qm::ui
