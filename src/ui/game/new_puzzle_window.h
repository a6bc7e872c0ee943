#pragma once
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/game_window.h"

namespace qm::ui {

// "QUILLMERE - New Puzzle": the start window and the home between games.
class NewPuzzleWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit NewPuzzleWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnActivate() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QLineEdit* player_;
  QComboBox* puzzleSet_;
  QComboBox* level_;
  QLineEdit* levelRO_;
  QWidget* setInfo_;
  QLineEdit *author_, *email_, *website_;
  QWidget* dataFrame_;
  QButtonGroup* data_;
  QButtonGroup* grid_;
  QAction *rename_, *remove_;
  QPushButton* generate_;
  // Shown since it was last active: its next activation is the player arriving at it.
  bool arriving_ = true;
  // Its size before a library puzzle's author rows grew it.
  QSize sizeWithoutAuthor_;
};

}  // namespace qm::ui
