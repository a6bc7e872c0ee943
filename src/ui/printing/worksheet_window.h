#pragma once
// The printed answer grid: the position and category headings and an empty cell for each
// answer.
#include <array>

#include "ui/printing/sheet_window.h"

namespace qm::ui {

class WorksheetWindow : public SheetWindow {
  Q_OBJECT
 public:
  explicit WorksheetWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;

 private:
  // The cell of `category` at `position`, in the page's pixels.
  static QRect Cell(int category, int position);

  std::array<QLabel*, 5> positions_{};
  std::array<QLabel*, 5> categories_{};
  std::array<std::array<QLabel*, 5>, 5> cells_{};  // [category][position]
};

}  // namespace qm::ui
