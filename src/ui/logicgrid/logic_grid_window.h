#pragma once
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <array>
#include <utility>
#include <vector>

#include "ui/game_window.h"
#include "ui/logicgrid/cell_grid.h"
#include "ui/logicgrid/eraser.h"
#include "ui/logicgrid/explain_panel_view.h"
#include "ui/logicgrid/frame_placer.h"
#include "ui/logicgrid/turned_label.h"

namespace qm::ui {

// "QUILLMERE - LOGIC GRID": the staircase of blocks with the values of their rows and
// columns, the small answer grid in the corner under it, the move counter, the level, the
// clock and the eraser.
class LogicGridWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit LogicGridWindow(Shell& shell);

  CellGridWidget* grid() const { return grid_; }
  // The whole board goes on paper, also where the window shows only part of it.
  QWidget* PrintedContents() override { return board_; }
  // A panel of the window beside the board (the clues, say), under the panels added before
  // it; the player may float it and put it elsewhere. The window makes room for it.
  QDockWidget* AddPanel(QWidget* contents, const QString& name);
  // The window takes the size of the board and its panels again (a panel was shown).
  void Refit();

 protected:
  void Refresh(const Game& g) override;
  void OnMinimised(bool minimised) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMenus();
  void BuildCorner(QWidget* board);
  void ShowOnPaper(bool paper);
  // The keys go to the panel that holds the clues, or back to the board.
  void SwitchKeys();
  // Puts every part of the board in its place around the grid, sized for the texts shown.
  void Place();
  // The window as large as the board and its panels, within the screen; the cells shrink
  // (down to a size still read easily) or grow so that the whole board shows without
  // scrolling, and the panels beside it take the width left, up to their share.
  void FitToScreen();
  // The panels standing in the window (not floating), shown or about to be.
  std::vector<QDockWidget*> DockedPanels() const;
  // Cells of `cell` pixels, the board's texts in proportion (within readable bounds).
  void Scale(int cell);

  QScrollArea* scroll_;
  QWidget* board_;
  CellGridWidget* grid_;
  std::array<TurnedLabel*, 5> rowTitles_{};                 // [block row]
  std::array<std::array<QLabel*, 5>, 5> rowLabels_{};       // [block row][row]
  std::array<QLabel*, 5> columnTitles_{};                   // [block column]
  std::array<std::array<TurnedLabel*, 5>, 5> columnLabels_{};  // [block column][column]
  std::array<QLabel*, 5> positions_{};                      // upright over the position blocks
  std::array<QLabel*, 5> answerTitles_{};                   // [category]
  std::array<QLabel*, 5> answerPositions_{};                // [position]
  std::array<std::array<QLineEdit*, 5>, 5> answers_{};      // [category][position]
  QLabel* moveLabel_;
  QLineEdit* clickNo_;
  QLabel* level_;
  QLabel* code_ = nullptr;
  QLineEdit* elapsed_;
  QAction* redo_;
  EraserLabel* eraser_;
  QLabel* clearHelp_;
  QFont answerFont_;
  QFont baseAnswerFont_;
  // The fonts the board's parts have at the cells' natural size.
  std::vector<std::pair<QWidget*, QFont>> baseFonts_;
  QSize fitted_;  // the board size the window was last fitted to
  FramePlacer placer_{this};
  bool placedOnScreen_ = false;
  std::vector<QDockWidget*> panels_;
  // The lesson's panel, which also keeps the game's explanations when the player asks.
  ExplainPanelView* explainPanel_ = nullptr;
  QDockWidget* explainDock_ = nullptr;
  QAction* panelOption_ = nullptr;
};

}  // namespace qm::ui
