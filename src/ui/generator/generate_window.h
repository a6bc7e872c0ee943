#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "ui/game_window.h"

namespace qm::ui {

// "QUILLMERE - GENERATE PUZZLE": the data of five people.
class GenerateWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit GenerateWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QWidget* FieldWidget(int category, int row) const;
  // The field or drop-down a watched object belongs to: category and row, or -1.
  std::pair<int, int> Locate(QObject* watched) const;

  QLabel* instruct_;
  QLabel* level_;
  std::array<std::array<QLineEdit*, 5>, 5> boxes_{};  // [category][row]; clothes unused
  std::array<QComboBox*, 5> clothes_{};
  std::array<std::array<QScrollBar*, 5>, 5> scrolls_{};  // ages, heights, weights
  QPushButton* generate_;
  QAction *menuGenerate_, *savePersonal_, *save_;
  std::array<QAction*, 10> levels_{};
  std::array<QAction*, 2> grids_{};
  int focusSerial_ = 0;
  bool refreshing_ = false;  // the boxes are being filled from the game, not by the player
};

}  // namespace qm::ui
