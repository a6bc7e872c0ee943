/*
 * Declares the puzzle editor window and the widgets it keeps: the name list, three text boxes,
 * five setting lists and the 5 by 5 answer grid with its category boxes. The constructor builds
 * them in four steps, and Refresh keeps them in step with the game's editor state.
 */
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/game_window.h"

namespace qm::ui {

// "Quillmere - Create Puzzle": the puzzle editor.
class CreatePuzzleWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit CreatePuzzleWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;
  void OnActivate() override;
  // Watches the positions and categories lists for the player leaving them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFields(QWidget* central, class QVBoxLayout* layout);
  void BuildGrid(QWidget* central, class QVBoxLayout* layout);
  void BuildButtons(QWidget* central, class QVBoxLayout* layout);
  void BuildMenus();

  QComboBox* name_;
  QLineEdit *author_, *email_, *website_;
  QComboBox *level_, *random_, *positions_, *categories_, *order_;
  std::array<QLabel*, 5> posLabels_{};
  std::array<QLineEdit*, 5> categoryBoxes_{};
  std::array<std::array<QLineEdit*, 5>, 5> answers_{};  // [category][position]
  QAction* export_;
  // The last focus request from the session that Refresh has already followed.
  int focusSerial_ = 0;
};

}  // namespace qm::ui
