#include "ui/common/widgets.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCompleter>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QPalette>
#include <QScrollBar>
#include <QValidator>
#include <algorithm>

#include "ui/common/contrast.h"
#include "ui/common/text.h"

namespace qm::ui {

void SetBackground(QWidget* w, const QColor& colour) {
  // Kept so that a change to high contrast can draw the window again.
  w->setProperty(kDesignedBackground, colour);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ShownBackground(colour));
  // Disabled captions must stay readable on the grey windows.
  const QColor disabled = DisabledText(colour);
  p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
  p.setColor(QPalette::Disabled, QPalette::Text, disabled);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, int pointSize) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  if (pointSize > 0) {
    QFont f = box->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    box->setFont(f);
  }
  return box;
}

QFrame* Line(QWidget* parent, bool horizontal, bool thick, const QColor& colour) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::NoFrame);
  line->setAutoFillBackground(true);
  QPalette p = line->palette();
  p.setColor(QPalette::Window, colour);
  line->setPalette(p);
  const int width = thick ? 3 : 1;
  if (horizontal) {
    line->setFixedHeight(width);
  } else {
    line->setFixedWidth(width);
  }
  return line;
}

QLabel* SizedLabel(QWidget* parent, int pointSize) {
  auto* label = new QLabel(parent);
  QFont f = label->font();
  f.setPointSize(pointSize);
  label->setFont(f);
  return label;
}

QLabel* BoldLabel(QWidget* parent, int pointSize) {
  QLabel* label = SizedLabel(parent, pointSize);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

namespace {

// The entries that start with the text typed, in letter case as typed. A text that already is
// the only such entry is offered nothing: a list of one entry equal to the text would only
// stand in the way.
class Suggestions : public QCompleter {
 public:
  using QCompleter::QCompleter;

  QStringList splitPath(const QString& path) const override {
    int starting = 0;
    bool equal = false;
    const QAbstractItemModel* m = model();
    for (int row = 0; m && row < m->rowCount(); ++row) {
      const QString entry = m->index(row, completionColumn()).data(completionRole()).toString();
      if (!entry.startsWith(path, Qt::CaseSensitive)) continue;
      ++starting;
      // Player names are listed as the file keeps them, padded with blanks.
      equal = equal || entry.trimmed() == path.trimmed();
    }
    // No entry starts with a text that ends in a character no entry holds.
    if (equal && starting == 1) return {path + QChar(QChar::Null)};
    return {path};
  }
};

// A click outside an open list of suggestions closes the list and goes on to what was
// clicked, as if the list had not been there: the player clicking the next box finds that
// box taking the keys, not the one the list belonged to.
class ClickThrough : public QObject {
 public:
  using QObject::QObject;

 protected:
  // What lies under the point: the window the list belongs to (the active one, since a list
  // takes no activation) first, above any other window there.
  static QWidget* At(const QPoint& global) {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && active->geometry().contains(global)) {
      QWidget* child = active->childAt(active->mapFromGlobal(global));
      return child ? child : active;
    }
    return QApplication::widgetAt(global);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
      return false;
    }
    auto* popup = static_cast<QWidget*>(watched);
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint global = press->globalPosition().toPoint();
    if (popup->rect().contains(popup->mapFromGlobal(global))) return false;
    popup->hide();
    QWidget* target = At(global);
    if (!target || !target->isEnabled()) return true;
    QWidget* window = target->window();
    // A window kept behind a modal one takes no click.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && window != modal) return true;
    if (!window->isActiveWindow()) window->activateWindow();
    // The focus goes where a click would put it: to the first widget from the one clicked up
    // that takes the focus from a click.
    for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
      if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
        w->setFocus(Qt::MouseFocusReason);
        break;
      }
    }
    if (QWindow* handle = window->windowHandle()) {
      const QPointF local = handle->mapFromGlobal(global);
      QMouseEvent again(QEvent::MouseButtonPress, local, local, press->globalPosition(),
                        press->button(), press->buttons(), press->modifiers());
      QCoreApplication::sendEvent(handle, &again);
    }
    return true;
  }
};

// Return in an open list of suggestions closes it and goes on to the box, as if the list had
// not been there: one Return does what it does in the box, on the text the box shows (an
// entry the arrow keys went to is already in the box).
class ReturnThrough : public QObject {
 public:
  explicit ReturnThrough(QCompleter* completer) : QObject(completer), completer_(completer) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    completer_->popup()->hide();
    if (QWidget* box = completer_->widget()) {
      QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
      QCoreApplication::sendEvent(box, &again);
    }
    return true;
  }

 private:
  QCompleter* completer_;
};

}  // namespace

bool StorableCharacter(QChar c) { return c.unicode() <= 0xFF; }

namespace {
class StorableOnly : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return std::all_of(input.begin(), input.end(), StorableCharacter) ? Acceptable : Invalid;
  }
};
}  // namespace

void StorableCharactersOnly(QLineEdit* box) { box->setValidator(new StorableOnly(box)); }

void SuggestOnly(QComboBox* box) {
  // An editable drop-down completes inline by default, so that "Bob" silently becomes the
  // "Bobby" listed first. Matching must also respect letter case: with a case-blind
  // completer the drop-down swaps a typed "gloves" for the listed "GLOVES" when the box
  // loses the focus, and names that differ in case are different players.
  auto* completer = new Suggestions(box->model(), box);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setCaseSensitivity(Qt::CaseSensitive);
  box->setCompleter(completer);
  // The click that closes the list is passed on here, and only here.
  QWidget* popup = completer->popup();
  popup->setAttribute(Qt::WA_NoMouseReplay);
  popup->installEventFilter(new ClickThrough(popup));
  popup->installEventFilter(new ReturnThrough(completer));
}

void NameInnerParts(const QList<QWidget*>& widgets) {
  auto name = [](QWidget* part, const QString& owner) {
    if (part && !owner.isEmpty() && part->accessibleName().isEmpty()) part->setAccessibleName(owner);
  };
  for (QWidget* w : widgets) {
    if (auto* list = qobject_cast<QComboBox*>(w); list && list->isEditable()) {
      name(list->lineEdit(), list->accessibleName());
    } else if (auto* view = qobject_cast<QAbstractScrollArea*>(w)) {
      name(view->verticalScrollBar(), view->accessibleName());
      name(view->horizontalScrollBar(), view->accessibleName());
    }
  }
}

QString AnswerBoxName(const std::string& category, const std::string& position) {
  const QString at = Q(position).trimmed();
  bool number = false;
  at.toInt(&number);
  return Q(category).trimmed() + QStringLiteral(", ") +
         (number ? QStringLiteral("position ") + at : at);
}

}  // namespace qm::ui
