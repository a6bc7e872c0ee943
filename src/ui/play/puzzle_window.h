#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <array>

#include "ui/game_window.h"
#include "ui/play/spot_label.h"

namespace qm::ui {

// "Quillmere  - Puzzle": the clue strip, the answer grid and the choices.
class PuzzleWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit PuzzleWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnActivate() override;
  void OnMinimised(bool minimised) override;

 private:
  void BuildMenus();
  QLabel* clue_;
  QScrollBar* cscroll_;
  std::array<QLabel*, 5> columns_{};
  std::array<QLabel*, 5> rowCaptions_{};
  std::array<QLabel*, 5> choiceCaptions_{};
  std::array<std::array<SpotLabel*, 5>, 5> answers_{};  // [category][position]
  std::array<std::array<SpotLabel*, 5>, 5> choices_{};  // [category][index]
  std::array<std::array<QCheckBox*, 5>, 5> markers_{};
  SpotLabel* hint_;
  QLabel* hintHelp_;
  QLabel* level_;
  QLineEdit* elapsed_;
};

}  // namespace qm::ui
