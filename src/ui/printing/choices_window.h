#pragma once
// The printed answer choices: one row per category, the values in the order they were
// entered.
#include <array>

#include "ui/printing/sheet_window.h"

namespace qm::ui {

class ChoicesWindow : public SheetWindow {
  Q_OBJECT
 public:
  explicit ChoicesWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;

 private:
  std::array<QLabel*, 5> categories_{};
  std::array<std::array<QLabel*, 5>, 5> values_{};  // [category][column]
};

}  // namespace qm::ui
