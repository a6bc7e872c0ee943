#pragma once
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "ui/game_window.h"

namespace qm::ui {

// "Quillmere Statistics": everyone's results beside the current player's.
class StatisticsWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit StatisticsWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLabel* personal_;
  std::array<QLabel*, 8> headers_{};  // Best, Avg, Played, Won: overall, then personal
  // Columns: Besto, avgo, playo, wono, bestp, avgp, playp, wonp; rows 0..11.
  std::array<std::array<QLineEdit*, 12>, 8> boxes_{};
};

}  // namespace qm::ui
