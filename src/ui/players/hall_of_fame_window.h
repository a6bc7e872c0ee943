#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/game_window.h"

namespace qm::ui {

// "Hall of Fame": the top five of the current level, or the fastest of every level.
class HallOfFameWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit HallOfFameWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLabel* levelCap_;
  QLabel* levelHeader_;
  std::array<QLabel*, 11> rowLabels_{};
  std::array<QLineEdit*, 11> who_{};
  std::array<QLineEdit*, 11> best_{};
  QPushButton* view_;
};

}  // namespace qm::ui
