#pragma once
#include <QLabel>
#include <QLineEdit>

#include "ui/game_window.h"

namespace qm::ui {

// "Rename Puzzle": a new name for the puzzle chosen in the options window.
class RenameWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit RenameWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLabel* puzzleName_;
  QLineEdit* newName_;
};

}  // namespace qm::ui
