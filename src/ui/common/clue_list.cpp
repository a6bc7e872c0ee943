#include "ui/common/clue_list.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/common/text.h"

namespace qm::ui {

ClueListView::ClueListView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTabChangesFocus(true);
  setAccessibleName(QStringLiteral("Clues"));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The lines wrap at the box's width: there is nothing to scroll across.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  viewport()->setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setPointSize(10);
  setFont(f);
}

void ClueListView::Show(const std::vector<std::string>& clues,
                        const std::array<bool, kClueSlots>& crossed) {
  if (clues != clues_) {
    clues_ = clues;
    crossed_ = {};
    firstBlock_.clear();
    QString text;
    int block = 0;
    for (const std::string& clue : clues_) {
      const QString shown = MessageText(clue);
      firstBlock_.push_back(block);
      block += static_cast<int>(shown.count(QLatin1Char('\n'))) + 2;
      text += shown + QStringLiteral("\n\n");
    }
    firstBlock_.push_back(block);
    setPlainText(text);
  }
  for (int slot = 0; slot < static_cast<int>(clues_.size()) && slot < kClueSlots; ++slot) {
    if (crossed[slot] != crossed_[slot]) Mark(slot, crossed[slot]);
  }
}

void ClueListView::Mark(int slot, bool crossed) {
  crossed_[slot] = crossed;
  QTextDocument* doc = document();
  QTextCursor cursor(doc->findBlockByNumber(firstBlock_[slot]));
  // The clue's own lines, without the blank line after it.
  const QTextBlock last = doc->findBlockByNumber(firstBlock_[slot + 1] - 2);
  cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setFontStrikeOut(crossed);
  format.setForeground(crossed ? QColor(0x90, 0x90, 0x90) : palette().color(QPalette::Text));
  cursor.mergeCharFormat(format);
}

int ClueListView::ClueAt(const QPoint& at) const {
  const int block = cursorForPosition(at).blockNumber();
  for (int slot = 0; slot + 1 < static_cast<int>(firstBlock_.size()); ++slot) {
    if (block >= firstBlock_[slot] && block < firstBlock_[slot + 1] - 1) return slot;
  }
  return -1;
}

bool ClueListView::CrossedOut(int slot) const {
  return slot >= 0 && slot < kClueSlots && crossed_[slot];
}

void ClueListView::mousePressEvent(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
  QPlainTextEdit::mousePressEvent(event);
}

void ClueListView::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // A click, not the end of a selection drag.
  if (event->button() != Qt::LeftButton || textCursor().hasSelection() ||
      (event->position().toPoint() - pressedAt_).manhattanLength() > 4) {
    return;
  }
  const int slot = ClueAt(event->position().toPoint());
  if (slot >= 0) emit clueClicked(slot);
}

}  // namespace qm::ui
