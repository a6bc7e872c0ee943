#pragma once
// The front end's side of the game: message boxes, windows, the clock timer. Every window
// event becomes one core call through Run(), after which the windows show the new state.
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <random>

#include "core/game/game_state.h"

namespace qm::ui {

class GameWindow;

class SystemClock : public Clock {
 public:
  double Now() const override;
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

  template <typename F>
  void Run(F&& f) {
    f(game_);
    Refresh();
  }
  void Refresh();

  GameWindow* Window(WindowId id) const { return windows_[static_cast<int>(id)]; }

  // Tests answer message boxes here instead of on screen.
  std::function<Answer(const std::string& text, const std::string& title, Icon, Buttons)>
      messageHook;

  Answer Message(const std::string& text, const std::string& title, Icon icon,
                 Buttons buttons) override;
  void Beep() override;
  void ShowWindow(WindowId window, bool visible) override;
  void EnableWindow(WindowId window, bool enabled) override;
  void StateChanged() override { Refresh(); }
  int ScreenWidthTwips() const override;
  void Quit() override;

  bool quitting() const { return quitting_; }

 private:
  void Tick();

  SystemClock clock_;
  SystemRandom random_;
  Game game_;
  QTimer timer_;
  std::array<GameWindow*, static_cast<int>(WindowId::kCount)> windows_{};
  bool quitting_ = false;
};

}  // namespace qm::ui
