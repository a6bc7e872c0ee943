/*
 * Paints the logic grid's cells and turns pointer input into cell numbers. Show compares each new
 * LogicGridState with the copies the widget keeps (labels, cells, paper mode, cursor, explained
 * cell) and repaints only the rectangles that differ; it renames the cells through Name only when
 * a label, a title or the category count changed. CellRect, CellAt and BlockArea all measure from
 * cell_ and pitch(), so SetCellSize moves painting and hit-testing together. Clicks and eraser
 * drops leave as the clicked and eraserDropped signals, and each changed cell is passed on to the
 * accessibility layer.
 */
#include "ui/logicgrid/cell_grid.h"

#include <QDragEnterEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "core/logicgrid/blocks.h"
#include "ui/common/contrast.h"
#include "ui/common/text.h"
#include "ui/logicgrid/eraser.h"
#include "ui/logicgrid/grid_accessible.h"

namespace qm::ui {

namespace {

// Deep shades are the stronger red and green, pale the lighter; an empty cell falls out of the
// switch and is white on paper, grey on screen.
QColor Shade(CellState state, bool paper) {
  switch (state) {
    case CellState::DeepNo: return QColor(0xFF, 0x80, 0x80);
    case CellState::PaleNo: return QColor(0xFF, 0xC0, 0xC0);
    case CellState::DeepYes: return QColor(0x80, 0xFF, 0x80);
    case CellState::PaleYes: return QColor(0xC0, 0xFF, 0xC0);
    case CellState::Empty: break;
  }
  return paper ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0);
}

// Only the deep states get the black frame and heavy letter that high contrast adds in paintEvent.
bool Deep(CellState state) { return state == CellState::DeepNo || state == CellState::DeepYes; }

// Only the fields that change how a cell looks: Show repaints and announces a cell only when one
// of these differs.
bool LooksDifferent(const LogicCell& a, const LogicCell& b) {
  return a.caption != b.caption || a.state != b.state || a.shown != b.shown;
}

}  // namespace

CellGridWidget::CellGridWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("YN"));
  QFont f = font();
  f.setPointSize(9);
  f.setBold(true);
  setFont(f);
  // A mark must stand in its cell with room to spare, whatever the font.
  natural_ = cell_ = std::max(18, fontMetrics().height() + 5);
  // The fixed size holds the grid against its layout; only SetCellSize changes it afterwards.
  setFixedSize(sizeHint());
  setAcceptDrops(true);
  setAccessibleName(QStringLiteral("Logic grid"));
  InstallCellAccessibility(this);
}

void CellGridWidget::SetCellSize(int size) {
  // An unchanged size skips the new font, the resize and the full repaint.
  if (size == cell_) return;
  QFont f = font();
  // Marks take three fifths of the cell in pixels, never under 7: a 20 pixel cell gets 12, a 10
  // pixel cell would get 6 and is held at 7.
  f.setPixelSize(std::max(7, size * 3 / 5));
  setFont(f);
  cell_ = size;
  setFixedSize(sizeHint());
  update();
}

// Five blocks each way, less the gap after the last: with cell_ 20, pitch is 105 and each side is
// 5 * 105 - 5 = 520.
QSize CellGridWidget::sizeHint() const { return {5 * pitch() - kGap, 5 * pitch() - kGap}; }

QRect CellGridWidget::CellRect(int n) const {
  const logicgrid::CellPlace p = logicgrid::Locate(n);
  // The block's offset counts in pitches, the place inside the block in plain cells.
  return {p.blockColumn * pitch() + p.column * cell_, p.blockRow * pitch() + p.row * cell_, cell_,
          cell_};
}

QRect CellGridWidget::BlockArea(int blockRow, int blockColumn) const {
  return {blockColumn * pitch(), blockRow * pitch(), 5 * cell_, 5 * cell_};
}

int CellGridWidget::CellAt(const QPoint& at) const {
  // Negative points are turned away first, as division truncates toward zero and a point just left
  // of or above the grid would land on a cell of the first block.
  if (at.x() < 0 || at.y() < 0) return -1;
  const int blockColumn = at.x() / pitch();
  const int blockRow = at.y() / pitch();
  const int x = at.x() % pitch();
  const int y = at.y() % pitch();
  // With cell_ 20 (pitch 105), x 230 gives block column 2 and 20 into it, so column 1; x 205 is
  // 100 into block 1, past 5 * 20, so a gap.
  if (x >= 5 * cell_ || y >= 5 * cell_) return -1;  // in a gap between blocks
  const int base = logicgrid::BlockBase(blockRow, blockColumn);
  // A negative base means that block position holds no cells.
  if (base < 0) return -1;
  const int n = base + 5 * (y / cell_) + x / cell_;
  // A hidden cell is not in play, so a hit on it counts as none.
  return cells_[n].shown ? n : -1;
}

QString CellGridWidget::MarkText(CellMark mark) {
  switch (mark) {
    case CellMark::Yes: return QStringLiteral("Y");
    case CellMark::No: return QStringLiteral("N");
    case CellMark::None: break;
  }
  return {};
}

void CellGridWidget::Show(const LogicGridState& logic, int numCategories,
                          const std::string& positionTitle) {
  // numCategories_ starts at -1, so the first Show always names the cells.
  if (numCategories != numCategories_ || logic.rowLabels != rowLabels_ ||
      logic.columnLabels != columnLabels_ || logic.positionTexts != positionTexts_ ||
      logic.categoryTitles != categoryTitles_ || positionTitle != positionTitle_) {
    Name(logic, numCategories, positionTitle);
  }
  for (int n = 0; n < kLogicCells; ++n) {
    const LogicCell& now = logic.grid.cells[n];
    if (!LooksDifferent(cells_[n], now)) {
      // A cell that looks the same is still copied, so fields outside LooksDifferent stay current
      // without a repaint.
      cells_[n] = now;
      continue;
    }
    update(CellRect(n));
    // The old copy is kept before the overwrite, as AnnounceCellChange compares it with the grid's
    // new cell.
    const LogicCell was = cells_[n];
    cells_[n] = now;
    AnnounceCellChange(this, n, was);
  }
  if (logic.onPaper != paper_) {
    paper_ = logic.onPaper;
    // Paper changes the look of every empty cell and of every line, so the whole widget is
    // repainted.
    update();
  }
  const int cursor =
      logic.cursorShown && !paper_ && logicgrid::ValidCell(logic.cursor) ? logic.cursor : -1;
  if (cursor != cursor_) {
    // Both the old and the new rectangle are repainted, so the old frame is wiped and the new one
    // drawn.
    if (cursor_ >= 0) update(CellRect(cursor_));
    if (cursor >= 0) update(CellRect(cursor));
    cursor_ = cursor;
    AnnounceCursor(this, cursor);
  }
  const int lit = logicgrid::ValidCell(logic.explained) ? logic.explained : -1;
  if (lit != lit_) {
    if (lit_ >= 0) update(CellRect(lit_));
    if (lit >= 0) update(CellRect(lit));
    lit_ = lit;
  }
}

void CellGridWidget::Name(const LogicGridState& logic, int numCategories,
                          const std::string& positionTitle) {
  rowLabels_ = logic.rowLabels;
  columnLabels_ = logic.columnLabels;
  positionTexts_ = logic.positionTexts;
  categoryTitles_ = logic.categoryTitles;
  positionTitle_ = positionTitle;
  numCategories_ = numCategories;
  // "HEIGHTS 40", as the headings beside and over the cells read.
  auto said = [](const std::string& title, const std::string& value) {
    // trimmed drops the joining space when the title or the value is empty.
    return (Q(title) + QLatin1Char(' ') + Q(value)).trimmed();
  };
  for (int n = 0; n < kLogicCells; ++n) {
    const logicgrid::CellPlace p = logicgrid::Locate(n);
    const int category = logicgrid::ColumnCategory(p.blockColumn, numCategories);
    QString column;
    // Position blocks take their column's text from positionTexts under positionTitle rather than
    // from a category.
    if (p.positionBlock()) {
      column = said(positionTitle, logic.positionTexts[p.column]);
    } else if (category >= 0 && category < kMaxCategories) {
      column = said(logic.categoryTitles[category], logic.columnLabels[category][p.column]);
    }
    names_[n] = said(logic.categoryTitles[p.blockRow], logic.rowLabels[p.blockRow][p.row]) +
                QStringLiteral(", ") + column;
  }
}

// The one way to the clicked signal, shared by the mouse and the cells' accessibility actions.
void CellGridWidget::Click(int n, bool yes) { emit clicked(n, yes); }

void CellGridWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // In high contrast the deep shade is told by more than its colour: a heavier letter in a
  // black frame. Paper has black lines too.
  const bool contrast = HighContrast();
  // Lines are black in high contrast or on paper, dark grey otherwise.
  const QPen line(contrast || paper_ ? QColor(Qt::black) : QColor(0x60, 0x60, 0x60));
  const QPen mark(Qt::black);
  QFont heavy = font();
  heavy.setWeight(QFont::Black);
  // The heavy letter is three quarters of the cell, at least 8 pixels: a 20 pixel cell gets 15.
  heavy.setPixelSize(std::max(8, cell_ * 3 / 4));
  for (int n = 0; n < kLogicCells; ++n) {
    if (!cells_[n].shown) continue;
    const QRect r = CellRect(n);
    // Cells outside the damaged region are skipped, so the small updates Show asks for stay cheap.
    if (!event->region().intersects(r)) continue;
    p.fillRect(r, Shade(cells_[n].state, paper_));
    // The cell an explanation is about glows until the next move; its mark stays readable.
    // Paper leaves it out, as it leaves out the cursor.
    if (n == lit_ && !paper_ && cells_[n].caption == CellMark::None) {
      p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0xFF, 0xE0, 0x40));
    }
    p.setPen(line);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const bool deep = contrast && Deep(cells_[n].state);
    if (deep) {
      p.setPen(QPen(Qt::black, 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(2, 2, -2, -2));
    }
    if (cells_[n].caption != CellMark::None) {
      p.setPen(mark);
      p.setFont(deep ? heavy : font());
      p.drawText(r, Qt::AlignCenter, MarkText(cells_[n].caption));
    }
    // The lit cell is often the cursor's too (the player has just clicked the mark an
    // explanation says cannot stand): then the two frames sit one inside the other, the
    // light outside, so that neither hides the other.
    const bool lit = n == lit_ && !paper_;
    const bool both = lit && n == cursor_;
    p.setBrush(Qt::NoBrush);
    const QColor light(0xE0, 0x80, 0x00), cursor(0x20, 0x20, 0xA0);
    if (both) {
      p.setPen(QPen(light, 2));
      p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
      p.setPen(QPen(cursor, 2));
      p.drawRect(QRectF(r).adjusted(4, 4, -4, -4));
    } else if (lit) {
      p.setPen(QPen(light, 3));
      p.drawRect(r.adjusted(1, 1, -1, -1));
    } else if (n == cursor_) {
      p.setPen(QPen(cursor, 3));
      p.drawRect(r.adjusted(2, 2, -2, -2));
    }
  }
}

void CellGridWidget::mousePressEvent(QMouseEvent* event) {
  const int n = CellAt(event->position().toPoint());
  if (n < 0) return;
  // Any button but the right one marks Yes, so a middle press marks Yes too.
  Click(n, event->button() != Qt::RightButton);
}

void CellGridWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Entry accepts any eraser drag, even over a gap; dragMoveEvent then refuses each point with no
  // cell in play.
  if (CarriesEraser(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void CellGridWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (CarriesEraser(event->mimeData()) && CellAt(event->position().toPoint()) >= 0) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void CellGridWidget::dropEvent(QDropEvent* event) {
  const int n = CellAt(event->position().toPoint());
  // The drop checks both the payload and the point again, as the drop may come where the last move
  // was refused.
  if (!CarriesEraser(event->mimeData()) || n < 0) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit eraserDropped(n);
}

}  // namespace qm::ui
