#pragma once
// The printed clue sheet: the title and one two-line label for each clue.
#include <vector>

#include "ui/printing/sheet_window.h"

namespace qm::ui {

class ClueFormWindow : public SheetWindow {
  Q_OBJECT
 public:
  explicit ClueFormWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;

 private:
  void SetLines(int count);
  std::vector<QLabel*> clues_;
};

}  // namespace qm::ui
