#include "ui/library/val_array_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "core/session/validation.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {

// Square, and wide enough for a column label of three characters.
constexpr int kCellSize = 26;

QString MarkText(ValMark mark) {
  switch (mark) {
    case ValMark::X: return QStringLiteral("X");
    case ValMark::Yes: return QStringLiteral("Y");
    case ValMark::No: return QStringLiteral("N");
    case ValMark::Empty: break;
  }
  return {};
}

void Paint(QLineEdit* cell, const QColor& colour) {
  QPalette p = cell->palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Text, Qt::black);
  cell->setPalette(p);
}

}  // namespace

QColor ValArrayWindow::CellColour(ValMark mark, bool yellow) {
  if (yellow) return {0xFF, 0xFF, 0x00};
  switch (mark) {
    case ValMark::X: return {0xC0, 0xC0, 0xC0};
    case ValMark::Yes: return {0xC0, 0xFF, 0xC0};
    case ValMark::No: return {0xFF, 0xC0, 0xC0};
    case ValMark::Empty: break;
  }
  return {0xFF, 0xFF, 0xFF};
}

ValArrayWindow::ValArrayWindow(Shell& shell) : GameWindow(shell, WindowId::ValArray, "ValArray") {
  CloseByEscape();
  setObjectName(QStringLiteral("ValArray"));
  auto* layout = Body(Qt::white);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(centralWidget());
  scroll_->setAccessibleName(QStringLiteral("Validation array"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  layout->addWidget(scroll_, 1);
  // Why the verdict is what it is, once it is in.
  remarks_ = new QLabel(centralWidget());
  remarks_->setObjectName(QStringLiteral("Remarks"));
  remarks_->setWordWrap(true);
  remarks_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  remarks_->setContentsMargins(6, 4, 6, 6);
  remarks_->hide();
  layout->addWidget(remarks_);
  // The steps are shown a few at a time, so that the author sees the matrix fill.
  timer_.setInterval(15);
  connect(&timer_, &QTimer::timeout, this, &ValArrayWindow::Step);
}

void ValArrayWindow::Step() {
  // A notice's box runs its own event loop; ticks meanwhile wait for it.
  if (stepping_) return;
  stepping_ = true;
  shell_.Run(session::ValArrayTick);
  stepping_ = false;
}

void ValArrayWindow::Rebuild(const ValArrayState& v) {
  cells_.clear();
  shown_.clear();
  notesShown_ = false;
  grid_ = new QWidget;
  SetBackground(grid_, kDarkGrey);
  auto* grid = new QGridLayout(grid_);
  grid->setSpacing(1);
  grid->setContentsMargins(1, 1, 1, 1);
  QFont small = font();
  small.setPointSize(8);
  auto* corner = new QLabel(grid_);
  SetBackground(corner, Qt::white);
  grid->addWidget(corner, 0, 0);
  for (int c = 1; c <= v.columns; ++c) {
    auto* label = new QLabel(Q(v.columnLabels[c - 1]), grid_);
    label->setObjectName(QStringLiteral("Clbl_%1").arg(c));
    label->setToolTip(Q(v.columnTexts[c - 1]));
    label->setFont(small);
    label->setAlignment(Qt::AlignCenter);
    SetBackground(label, Qt::white);
    label->setFixedWidth(kCellSize);
    grid->addWidget(label, 0, c);
  }
  for (int r = 1; r <= v.rows; ++r) {
    auto* label = new QLabel(Q(v.rowLabels[r - 1]), grid_);
    label->setObjectName(QStringLiteral("Rlbl_%1").arg(r));
    label->setFont(small);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(4, 0, 4, 0);
    SetBackground(label, Qt::white);
    grid->addWidget(label, r, 0);
    for (int c = 1; c <= v.columns; ++c) {
      const int number = (r - 1) * v.columns + c;
      auto* cell = new QLineEdit(grid_);
      cell->setObjectName(QStringLiteral("Logval_%1").arg(number));
      cell->setAccessibleName(Q(v.rowLabels[r - 1] + " / " + v.columnTexts[c - 1]));
      cell->setFixedSize(kCellSize, kCellSize);
      cell->setFrame(false);
      cell->setFont(small);
      cell->setAlignment(Qt::AlignCenter);
      // Room for a second letter, so that typing over a value replaces it.
      cell->setMaxLength(2);
      cell->setAutoFillBackground(true);
      grid->addWidget(cell, r, c);
      connect(cell, &QLineEdit::textEdited, this, [this, number, cell](const QString& text) {
        const int at = cell->cursorPosition() - 1;
        const std::string typed = L1(at >= 0 ? text.mid(at, 1) : QString());
        shell_.Run([number, typed](Game& g) { session::ValArraySetCell(g, number - 1, typed); });
      });
      cell->setReadOnly(readOnly_);
      cells_.push_back(cell);
      shown_.push_back({ValMark::Empty, true});  // forces the first paint
    }
  }
  grid_->adjustSize();
  // The old grid is still in use by the rendering that called us (its signals are blocked
  // for the length of it): it goes once control is back in the event loop.
  if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
  scroll_->setWidget(grid_);
  // The whole matrix when the screen allows.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize want = grid_->sizeHint() + QSize(scroll_->verticalScrollBar()->sizeHint().width() + 4,
                                               scroll_->horizontalScrollBar()->sizeHint().height() + 4);
  resize(std::min(want.width(), screen.width() - 40), std::min(want.height(), screen.height() - 80));
}

void ValArrayWindow::Refresh(const Game& g) {
  const ValArrayState& v = g.valArray;
  if (v.serial != serial_) {
    serial_ = v.serial;
    Rebuild(v);
  }
  for (std::size_t i = 0; i < cells_.size() && i < v.cells.size(); ++i) {
    QLineEdit* cell = cells_[i];
    const Shown now{v.cells[i], v.yellow[i]};
    if (now.mark != shown_[i].mark || now.yellow != shown_[i].yellow ||
        cell->text() != MarkText(now.mark)) {
      if (cell->text() != MarkText(now.mark)) cell->setText(MarkText(now.mark));
      Paint(cell, CellColour(now.mark, now.yellow));
      shown_[i] = now;
      if (notesShown_) cell->setToolTip(Q(session::ValCellNote(g, static_cast<int>(i))));
    }
  }
  // A box shown before the course starts (the snippets left out) finds it not playing yet:
  // the notes are due again once it has played.
  if (v.playing) notesShown_ = false;
  if (!v.playing && !notesShown_) {
    notesShown_ = true;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      cells_[i]->setToolTip(Q(session::ValCellNote(g, static_cast<int>(i))));
    }
    QStringList lines;
    for (const std::string& r : v.remarks) lines << Q(r);
    remarks_->setText(lines.join(QLatin1Char('\n')));
    remarks_->setVisible(!lines.isEmpty());
    // The remarks come under the whole matrix, not over its last rows: the window grows by
    // their height, as far as the screen allows.
    if (!lines.isEmpty()) {
      const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
      const int grow = remarks_->heightForWidth(remarks_->width() > 0 ? remarks_->width() : width());
      resize(width(), std::min(height() + std::max(grow, 0), screen.height() - 80));
    }
  }
  if (v.playing && remarks_->isVisible()) remarks_->hide();
  if (readOnly_ != v.playing) {
    readOnly_ = v.playing;
    for (QLineEdit* cell : cells_) cell->setReadOnly(readOnly_);
  }
  if (v.playing && !timer_.isActive()) timer_.start();
  if (!v.playing && timer_.isActive()) timer_.stop();
}

void ValArrayWindow::OnClose() { shell_.Run(session::ValArrayClose); }

}  // namespace qm::ui
