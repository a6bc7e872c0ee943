#pragma once
// The About window: the game's icon, name and version, its credits and how to reach its
// makers. It stands beside the window it was opened from, out of the task bar.
#include "ui/game_window.h"

namespace qm::ui {

class AboutWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit AboutWindow(Shell& shell);

 protected:
  void Refresh(const Game&) override;
  void OnClose() override;

 private:
  QLabel* contact_ = nullptr;
};

}  // namespace qm::ui
