/*
 * Pushes the game's texts and lists into Qt boxes only when they differ, so a box being typed in
 * is not reset under the author. The file also restricts what multi-line and editable boxes
 * accept, and moves focus on request.
 */
#include "ui/library/library_widgets.h"

#include <QTimer>
#include <algorithm>

#include "ui/common/text.h"
#include "ui/common/widgets.h"

namespace qm::ui {

// Compares the whole list and refills it only on a difference. An editable box gets back the text
// it showed, because clear() would have emptied it.
void SyncItems(QComboBox* box, const QStringList& items) {
  QStringList current;
  for (int i = 0; i < box->count(); ++i) current << box->itemText(i);
  if (current == items) return;
  const QString text = box->currentText();
  box->clear();
  box->addItems(items);
  if (box->isEditable()) box->setEditText(text);
}

void SyncItems(QComboBox* box, const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << Q(item);
  SyncItems(box, list);
}

namespace {

// A text put into a box shows from its start, as it reads: the cursor a text leaves at its
// end would scroll a long one, or one that keeps the blanks of its field, out of sight. A
// box being typed in keeps its cursor.
void ShowFromStart(QLineEdit* box, const QWidget* owner) {
  // For a combo box the focus may sit on the combo rather than on its line edit, so both are
  // checked.
  if (!box->hasFocus() && !owner->hasFocus()) box->setCursorPosition(0);
}

}  // namespace

void SyncText(QLineEdit* box, const std::string& text) {
  if (L1(box->text()) == text) return;
  box->setText(Q(text));
  ShowFromStart(box, box);
}

void SyncText(QComboBox* box, const std::string& text) {
  if (L1(box->currentText()) == text) return;
  box->setEditText(Q(text));
  if (box->lineEdit()) ShowFromStart(box->lineEdit(), box);
}

void SyncText(QPlainTextEdit* box, const std::string& text) {
  if (L1(box->toPlainText()) != text) box->setPlainText(Q(text));
}

void LimitLength(QPlainTextEdit* box, int limit) {
  // On each change, characters that StorableCharacter rejects are dropped, and the cursor steps
  // back once for each one dropped before it; then the text is cut to the limit. For example,
  // "abXc" with X rejected and the cursor at 4 becomes "abc" with the cursor at 3.
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, limit] {
    const QString text = box->toPlainText();
    int at = box->textCursor().position();
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (StorableCharacter(text[i])) {
        kept += text[i];
      } else if (i < at) {
        --at;
      }
    }
    if (kept.size() > limit) kept.truncate(limit);
    // setPlainText below emits textChanged again; the second pass finds nothing to drop and
    // returns here, which ends the recursion.
    if (kept == text) return;
    box->setPlainText(kept);
    QTextCursor cursor = box->textCursor();
    // Clamped because truncation can cut the text short of the cursor.
    cursor.setPosition(std::min(at, static_cast<int>(kept.size())));
    box->setTextCursor(cursor);
  });
}

void FollowFocus(QWidget* window, int& seen, int serial, const std::string& control) {
  // Each new serial moves the focus once, so later refreshes with the same serial leave the
  // player's focus alone.
  if (serial == seen) return;
  seen = serial;
  QWidget* target = window->findChild<QWidget*>(QString::fromStdString(control));
  // Deferred so that the focus is set after the events already queued, such as the window being
  // shown.
  if (target) QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
}

QComboBox* EditableList(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(true);
  // With NoInsert, pressing Return does not add the typed text to the list.
  box->setInsertPolicy(QComboBox::NoInsert);
  StorableCharactersOnly(box->lineEdit());
  SuggestOnly(box);
  return box;
}

}  // namespace qm::ui
