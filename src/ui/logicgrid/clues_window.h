#pragma once
#include <string>

#include "ui/common/clue_list.h"
#include "ui/game_window.h"
#include "ui/logicgrid/frame_placer.h"

namespace qm::ui {

// "QUILLMERE - CLUES": every clue of the puzzle in one scrolling box, beside the logic grid;
// a click on a clue crosses it out.
class CluesWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit CluesWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnMinimised(bool minimised) override;
  void showEvent(QShowEvent* event) override;

 private:
  // To the right of the logic grid window, near the top, as wide as the screen leaves.
  void PlaceBesideGrid();
  // The frame of the window beside a grid window with frame `grid`.
  QRect Beside(const QRect& grid) const;

  ClueListView* clue_;
  std::string shownText_;
  bool placeOnShow_ = true;
  FramePlacer placer_{this};
};

}  // namespace qm::ui
