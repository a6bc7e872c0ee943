/*
 * Shows the puzzle's clues as wrapped text blocks, each followed by a blank line, and reports a
 * clue chosen by click, Space or Enter through clueClicked. Show rebuilds the model only when the
 * clue texts change, and otherwise only updates the crossed-out marks. Mark and Highlight set the
 * item roles the delegate paints from (font, foreground, background) and keep the text a screen
 * reader hears in step with both. Gap and ClueRect leave the blank line out of a clue's area, so a
 * click on it chooses nothing.
 */
#include "ui/common/clue_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/common/text.h"

namespace qm::ui {

namespace {

// Room between a clue's text and the list's edges.
constexpr int kPad = 4;
// Grey ink for a crossed-out clue, set as the item's foreground role by Mark.
const QColor kCrossedColour(0x90, 0x90, 0x90);
// The colour of the logic grid's lit cell.
const QColor kLitColour(0xFF, 0xE0, 0x40);

// Draws a clue wrapped to the list's width with a blank line under it, as one block of
// text; the current clue is lit only while the list has the keys, so a glance tells where
// they are.
class ClueDelegate : public QStyledItemDelegate {
 public:
  explicit ClueDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The width comes from the viewport, not the option, so items rewrap as the list is resized;
    // the floor of 2 * kPad + 1 leaves at least one pixel for text before the list has a width.
    const int width = std::max(2 * kPad + 1, view_->viewport()->width());
    const QFontMetrics metrics(option.font);
    // A height of 1 << 20 lets the text wrap into as many lines as it needs; for example, three
    // wrapped lines at 15 px spacing, plus the blank line, give a hint about 60 px tall.
    const QRect text = metrics.boundingRect(QRect(0, 0, width - 2 * kPad, 1 << 20),
                                            Qt::TextWordWrap, index.data().toString());
    return {width, text.height() + metrics.lineSpacing()};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    // The bottom lineSpacing is the blank line under the clue, left unpainted so that lit
    // backgrounds of neighbouring clues stay apart.
    const QRect text = o.rect.adjusted(kPad, 0, -kPad, -QFontMetrics(o.font).lineSpacing());
    painter->save();
    QColor ink = o.palette.color(QPalette::Text);
    if (const QVariant colour = index.data(Qt::ForegroundRole); colour.isValid()) {
      ink = colour.value<QColor>();
    }
    // Order matters here: a lit background turns even grey crossed ink black, and focus, painted
    // last, wins over both.
    if (const QVariant lit = index.data(Qt::BackgroundRole); lit.isValid()) {
      painter->fillRect(text.adjusted(-kPad, 0, kPad, 0), lit.value<QColor>());
      ink = Qt::black;
    }
    if (o.state & QStyle::State_HasFocus) {
      painter->fillRect(text.adjusted(-kPad, 0, kPad, 0), o.palette.highlight());
      ink = o.palette.color(QPalette::HighlightedText);
    }
    painter->setPen(ink);
    painter->setFont(o.font);
    painter->drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, o.text);
    painter->restore();
  }

 private:
  QListView* view_;
};

}  // namespace

ClueListView::ClueListView(QWidget* parent)
    : QListView(parent), model_(new QStandardItemModel(this)) {
  setModel(model_);
  setItemDelegate(new ClueDelegate(this));
  setAccessibleName(QStringLiteral("Clues"));
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  // Adjust lays the items out again on every resize, which makes sizeHint run again at the new
  // width.
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(false);
  setWordWrap(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The lines wrap at the list's width: there is nothing to scroll across.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::PointingHandCursor);
  QFont f = font();
  f.setPointSize(10);
  setFont(f);
}

void ClueListView::Show(const std::vector<std::string>& clues,
                        const std::array<bool, kClueSlots>& crossed) {
  // The same texts keep the current clue and the highlight; new texts also reset crossed_, so
  // every crossed slot is marked again by the loop below.
  if (clues != clues_) {
    clues_ = clues;
    crossed_ = {};
    highlighted_.clear();
    model_->clear();
    for (const std::string& clue : clues_) {
      auto* item = new QStandardItem(MessageText(clue));
      item->setEditable(false);
      item->setData(item->text(), Qt::AccessibleTextRole);
      model_->appendRow(item);
    }
    if (model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
  }
  // Only slots whose mark differs are touched; the kClueSlots bound keeps a longer list from
  // reading past the arrays.
  for (int slot = 0; slot < Count() && slot < kClueSlots; ++slot) {
    if (crossed[slot] != crossed_[slot]) Mark(slot, crossed[slot]);
  }
}

void ClueListView::Mark(int slot, bool crossed) {
  crossed_[slot] = crossed;
  QStandardItem* item = model_->item(slot);
  QFont f = font();
  f.setStrikeOut(crossed);
  item->setData(crossed ? QVariant(f) : QVariant(), Qt::FontRole);
  item->setData(crossed ? QVariant(kCrossedColour) : QVariant(), Qt::ForegroundRole);
  // Heard as well as seen.
  const QString heard = crossed ? item->text() + QStringLiteral(" (crossed out)") : item->text();
  // Keeps " (used now)" on a lit clue, so crossing it out does not drop what Highlight added to
  // the heard text.
  item->setData(Highlighted(slot) ? heard + QStringLiteral(" (used now)") : heard,
                Qt::AccessibleTextRole);
}

void ClueListView::Highlight(const std::vector<int>& used) {
  // An unchanged list returns early, which also keeps the scroll below from pulling the view back
  // at every refresh.
  if (used == highlighted_) return;
  highlighted_ = used;
  for (int slot = 0; slot < Count(); ++slot) {
    QStandardItem* item = model_->item(slot);
    const bool lit = Highlighted(slot);
    item->setData(lit ? QVariant(kLitColour) : QVariant(), Qt::BackgroundRole);
    const QString heard = crossed_[slot] ? item->text() + QStringLiteral(" (crossed out)") : item->text();
    item->setData(lit ? heard + QStringLiteral(" (used now)") : heard, Qt::AccessibleTextRole);
  }
  // Scrolls to the first slot in range, in the order given; slots out of range are ignored.
  for (int slot : used) {
    if (slot >= 0 && slot < Count()) {
      scrollTo(model_->index(slot, 0));
      break;
    }
  }
}

bool ClueListView::Highlighted(int slot) const {
  return std::find(highlighted_.begin(), highlighted_.end(), slot) != highlighted_.end();
}

int ClueListView::Gap() const { return fontMetrics().lineSpacing(); }

int ClueListView::Count() const { return model_->rowCount(); }

QString ClueListView::ClueText(int slot) const {
  return slot >= 0 && slot < Count() ? model_->item(slot)->text() : QString();
}

QRect ClueListView::ClueRect(int slot) const {
  if (slot < 0 || slot >= Count()) return {};
  // Takes the blank line off the bottom of the item's rect, matching the area the delegate paints.
  return visualRect(model_->index(slot, 0)).adjusted(0, 0, 0, -Gap());
}

int ClueListView::ClueAt(const QPoint& at) const {
  const QModelIndex index = indexAt(at);
  if (!index.isValid()) return -1;
  // A point in the blank gap under a clue still finds the item, but lies outside ClueRect and so
  // gives -1.
  return ClueRect(index.row()).contains(at) ? index.row() : -1;
}

bool ClueListView::CrossedOut(int slot) const {
  return slot >= 0 && slot < kClueSlots && crossed_[slot];
}

bool ClueListView::event(QEvent* e) {
  // The keys that step through the clues or cross one out belong to the list while it has
  // them, before any shortcut of its window (the grid's cursor keys, its Space and Y).
  if (e->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(e);
    // The keypad bit is dropped, so keypad arrows and keypad Enter count as plain keys.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
      case Qt::Key_Home: case Qt::Key_End: case Qt::Key_Space: case Qt::Key_Return:
      case Qt::Key_Enter: case Qt::Key_Left: case Qt::Key_Right:
        if (modifiers == Qt::NoModifier) {
          // Accepting the override delivers the key here as a key press instead of firing the
          // window's shortcut; with any modifier held, the key goes on to the shortcuts.
          e->accept();
          return true;
        }
        break;
      default: break;
    }
  }
  return QListView::event(e);
}

void ClueListView::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    // Space and Enter act like a click on the current clue.
    if (currentIndex().isValid()) emit clueClicked(currentIndex().row());
    return;
  }
  // Across there is nowhere to go; the keys stay with the list.
  if (plain && (key == Qt::Key_Left || key == Qt::Key_Right)) return;
  QListView::keyPressEvent(event);
}

void ClueListView::focusInEvent(QFocusEvent* event) {
  // Tabbing into a list with no current clue starts at the first one, so the keys have a clue to
  // act on.
  if (!currentIndex().isValid() && Count() > 0) setCurrentIndex(model_->index(0, 0));
  QListView::focusInEvent(event);
}

void ClueListView::mousePressEvent(QMouseEvent* event) {
  pressedAt_ = event->position().toPoint();
  QListView::mousePressEvent(event);
}

void ClueListView::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  // A click, not the end of a drag.
  if (event->button() != Qt::LeftButton ||
      (event->position().toPoint() - pressedAt_).manhattanLength() > 4) {
    return;
  }
  const int slot = ClueAt(event->position().toPoint());
  if (slot >= 0) emit clueClicked(slot);
}

}  // namespace qm::ui
