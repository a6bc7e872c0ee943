/*
 * Builds the answer grid once in the constructor: five position headings across the top, five
 * category headings down the left and a five-by-five block of bordered cells, all placed in whole
 * pixels from Cell. Refresh writes the game's worksheet into the headings and shows only the rows
 * and columns the puzzle's shape uses. Labels outside the shape are hidden, never deleted, so a
 * later puzzle with more rows or columns shows them again.
 */
#include "ui/printing/worksheet_window.h"

#include "core/printing/sheets.h"
#include "ui/common/text.h"

namespace qm::ui {

namespace {
// Inches on the page; each becomes pixels through Px.
constexpr double kWorksheetWidth = 6.0;
constexpr double kGridLeft = 1.3;
constexpr double kHeadingsTop = 0.72;
constexpr double kGridTop = 1.0;
constexpr double kGridCellWidth = 0.9;
constexpr double kGridCellHeight = 0.4;
constexpr double kRowHeadingLeft = 0.15;
}  // namespace

// The grid is laid out in whole pixels from its corner, so that rounding never opens a gap
// between two headings or doubles the line between two cells.
QRect WorksheetWindow::Cell(int category, int position) {
  // Width and height are rounded once, then multiplied, so every cell is equally wide. At 96 dpi w
  // = 86 and h = 38, with the corner at (125, 96), so Cell(2, 3) starts at (383, 172).
  const int w = Px(kGridCellWidth);
  const int h = Px(kGridCellHeight);
  return {Px(kGridLeft) + position * w, Px(kGridTop) + category * h, w, h};
}

WorksheetWindow::WorksheetWindow(Shell& shell)
    : SheetWindow(shell, WindowId::Worksheet, "Worksheet") {
  setObjectName(QStringLiteral("Worksheet"));
  AddTitle(kWorksheetWidth, 0.15);
  const int headingsTop = Px(kHeadingsTop);
  for (int i = 0; i < 5; ++i) {
    // Given an empty rectangle, then pixel geometry taken from Cell just below.
    positions_[i] = NewLabel(QStringLiteral("vlabel_%1").arg(i), HeavySheetFont(9), Qt::AlignCenter,
                             QRectF());
    // Each heading runs from headingsTop down to the first row's top, in its column's left and
    // width; at 96 dpi that is 69 to 96, 27 pixels tall.
    const QRect below = Cell(0, i);
    positions_[i]->setGeometry(below.left(), headingsTop, below.width(),
                               below.top() - headingsTop);
    positions_[i]->setStyleSheet(QStringLiteral("color: black; background: #E0E0E0;"));
  }
  for (int c = 0; c < 5; ++c) {
    categories_[c] = NewLabel(QStringLiteral("hlabel_%1").arg(c), HeavySheetFont(9.75),
                              Qt::AlignCenter, QRectF());
    const QRect beside = Cell(c, 0);
    // From 0.15 inch to 0.1 inch short of the grid: at 96 dpi left 14 and width 125 - 10 - 14 =
    // 101.
    const int left = Px(kRowHeadingLeft);
    categories_[c]->setGeometry(left, beside.top(), beside.left() - Px(0.1) - left,
                                beside.height());
    categories_[c]->setStyleSheet(QStringLiteral("color: black; background: #C0C0C0;"));
    for (int i = 0; i < 5; ++i) {
      QLabel* cell = NewLabel(QStringLiteral("Label12_%1").arg(5 * c + i), SheetFont(9.75),
                              Qt::AlignCenter, QRectF());
      // Neighbours overlap by a pixel: they share a single line.
      cell->setGeometry(Cell(c, i).adjusted(0, 0, 1, 1));
      cell->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
      cells_[c][i] = cell;
    }
  }
  // Sized after every label exists on the page.
  SetPageSize(kWorksheetWidth, 3.4);
}

// All five texts are written even where hidden. Visibility follows the shape's counts: 4 positions
// hide column 4's heading and its cells in every row, and counts above 5 show them all.
void WorksheetWindow::Refresh(const Game& g) {
  const printing::GridSheet sheet = printing::WorksheetOf(g);
  for (int i = 0; i < 5; ++i) {
    positions_[i]->setText(Q(sheet.positions[i]));
    positions_[i]->setVisible(i < sheet.shape.positions);
  }
  for (int c = 0; c < 5; ++c) {
    categories_[c]->setText(Q(sheet.categories[c]));
    categories_[c]->setVisible(c < sheet.shape.categories);
    for (int i = 0; i < 5; ++i) {
      cells_[c][i]->setVisible(c < sheet.shape.categories && i < sheet.shape.positions);
    }
  }
}

}  // namespace qm::ui
