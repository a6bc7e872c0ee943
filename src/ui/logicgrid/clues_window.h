#pragma once
#include <QDockWidget>
#include <string>

#include "ui/common/clue_list.h"
#include "ui/game_window.h"

namespace qm::ui {

// "QUILLMERE - CLUES": every clue of the puzzle in one scrolling list, a panel of the logic
// grid window beside the board (the player may float it and move it); a click on a clue
// crosses it out. Being part of the grid's window, it stands beside the board and leaves the
// keys with the grid on every desktop, whatever a window manager does with placements.
class CluesWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit CluesWindow(Shell& shell);

  // Shown and hidden with its panel.
  void setVisible(bool visible) override;
  QDockWidget* panel() const { return panel_; }

 protected:
  void Refresh(const Game& g) override;

 private:
  ClueListView* clue_;
  QDockWidget* panel_ = nullptr;
};

}  // namespace qm::ui
