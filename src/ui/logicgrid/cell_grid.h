#pragma once
// The 375 cells of the logic grid as one painted widget: fifteen blocks of 5 x 5 in a
// staircase, each cell its mark on its shade. A change repaints only the cells it touched.
// Mouse presses and eraser drops are reported as cell numbers; the cells are also offered
// to assistive tools, named by the values of their row and column.
#include <QWidget>
#include <array>

#include "core/game/game_state.h"

namespace qm::ui {

class CellGridWidget : public QWidget {
  Q_OBJECT
 public:
  explicit CellGridWidget(QWidget* parent);

  int cellSize() const { return cell_; }
  // The size the cells have at the font's own size.
  int naturalCellSize() const { return natural_; }
  // Cells of `size` pixels, their marks written to match.
  void SetCellSize(int size);
  // From one block to the next: five cells and the gap between blocks.
  int pitch() const { return 5 * cell_ + kGap; }
  // Cell n, in the widget's coordinates.
  QRect CellRect(int n) const;
  // The square where block (r, c) stands, or would stand: the corner under the staircase is
  // measured in the same squares.
  QRect BlockArea(int blockRow, int blockColumn) const;
  // The cell in play under a point, or -1.
  int CellAt(const QPoint& at) const;

  // Shows the grid's cells and names them after the labels of their rows and columns;
  // `positionTitle` stands over the position blocks.
  void Show(const LogicGridState& logic, int numCategories, const std::string& positionTitle);
  const LogicCell& cell(int n) const { return cells_[n]; }
  // The cell framed by the keyboard cursor, or -1.
  int cursorCell() const { return cursor_; }
  // The cell an explanation is about, or -1.
  int litCell() const { return lit_; }
  // "NAMES ORLINE, WEIGHTS 40": the category and value of the cell's row, then of its column;
  // values alone repeat, as a height and a weight can be the same number.
  const QString& CellName(int n) const { return names_[n]; }
  // "Y", "N" or "".
  static QString MarkText(CellMark mark);

  // What assistive tools and the mouse do with a cell.
  void Click(int n, bool yes);

  QSize sizeHint() const override;

 signals:
  void clicked(int cell, bool yes);
  void eraserDropped(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static constexpr int kGap = 5;
  void Name(const LogicGridState& logic, int numCategories, const std::string& positionTitle);

  int cell_;
  int natural_;
  std::array<LogicCell, kLogicCells> cells_{};
  std::array<QString, kLogicCells> names_{};
  // The labels the names were made from.
  Grid5 rowLabels_{}, columnLabels_{};
  Row5 positionTexts_{}, categoryTitles_{};
  std::string positionTitle_;
  int numCategories_ = -1;
  // The keyboard cursor's cell, -1 while it is not shown.
  int cursor_ = -1;
  // The answers as last shown, to tell what a mark wrote into them.
  Grid5 answers_{};
  // Drawn for paper: empty cells white, lines black, no cursor.
  bool paper_ = false;
  int lit_ = -1;
};

}  // namespace qm::ui
