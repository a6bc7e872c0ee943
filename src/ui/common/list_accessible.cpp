#include "ui/common/list_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <map>

namespace qm::ui {

namespace {

class ListAccessible;

// One entry of a list that cannot be typed in. The entry shown takes the focus as the arrow
// keys bring it, so that each new value is read.
class EntryAccessible : public QAccessibleInterface {
 public:
  EntryAccessible(QComboBox* box, int index) : box_(box), index_(index) {}

  bool isValid() const override { return box_ && index_ < box_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return box_ ? QAccessible::queryAccessibleInterface(box_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? box_->itemText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return box_ ? QRect(box_->mapToGlobal(QPoint(0, 0)), box_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const bool shown = isValid() && box_->currentIndex() == index_;
    s.invisible = !shown;
    s.selectable = true;
    s.selected = shown;
    // Focusable, and given the focus as its value is chosen; never focused for good, as the
    // list keeps the focus itself.
    s.focusable = true;
    return s;
  }

 private:
  QPointer<QComboBox> box_;
  int index_;
};

// A list: named by its own name or its label (Qt's own interface names a list by its value
// on this platform, and a screen reader then says the value where the label belongs), with
// the value as its text, which is what a screen reader reads after the name.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ListAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box](int index) {
      if (!QAccessible::isActive() || !box->hasFocus() || box->view()->isVisible()) return;
      auto* list = dynamic_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(box));
      if (!list || box->isEditable() || index < 0) return;
      QAccessibleEvent focus(list->Entry(index), QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    });
  }
  ~ListAccessible() override {
    for (const auto& [index, id] : entries_) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.editable = box()->isEditable();
    return s;
  }
  // A list that takes typing has its text box inside; one that does not, its entries.
  int childCount() const override {
    return box()->isEditable() ? QAccessibleWidget::childCount() : box()->count();
  }
  QAccessibleInterface* child(int index) const override {
    if (box()->isEditable()) return QAccessibleWidget::child(index);
    return index >= 0 && index < box()->count() ? Entry(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (box()->isEditable()) return QAccessibleWidget::indexOfChild(child);
    for (const auto& [index, id] : entries_) {
      if (QAccessible::accessibleInterface(id) == child) return index < box()->count() ? index : -1;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (box()->isEditable() || !box()->hasFocus() || box()->currentIndex() < 0) return nullptr;
    return Entry(box()->currentIndex());
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && !box()->isEditable()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      box()->showPopup();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

  // The value as read-only text.
  QString text(int start, int end) const override { return box()->currentText().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(box()->currentText().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  QAccessibleInterface* Entry(int index) const {
    const auto found = entries_.find(index);
    if (found != entries_.end()) return QAccessible::accessibleInterface(found->second);
    auto* entry = new EntryAccessible(box(), index);
    entries_[index] = QAccessible::registerAccessibleInterface(entry);
    return entry;
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
  mutable std::map<int, QAccessible::Id> entries_;
};

// A titled frame of option buttons. Its title labels each button, and a screen reader says
// it as the group's name as it enters the group; a frame read as a panel of its own would
// be named a second time just before. As a plain part, it is heard once, with the buttons.
class OptionFrameAccessible : public QAccessibleWidget {
 public:
  explicit OptionFrameAccessible(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Client) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<QGroupBox*>(widget())->title().remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* ListFactory(const QString&, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  if (auto* box = qobject_cast<QComboBox*>(object)) return new ListAccessible(box);
  auto* frame = qobject_cast<QGroupBox*>(object);
  if (frame && !frame->isCheckable() && !frame->title().isEmpty() &&
      !frame->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty()) {
    return new OptionFrameAccessible(frame);
  }
  return nullptr;
}

}  // namespace

void InstallListAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ListFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace qm::ui
