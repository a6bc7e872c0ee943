#include "ui/logicgrid/grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <utility>
#include <vector>

#include "ui/logicgrid/cell_grid.h"

namespace qm::ui {

namespace {

const QString kNoAction = QStringLiteral("No");

// The mark as a player would say it, shade first, and what the shade means: the first click
// on a cell marks it pale, the second deep; the Nos that a Yes brings are pale.
QString ShadeName(const LogicCell& cell) {
  switch (cell.state) {
    case CellState::DeepNo: return QStringLiteral("deep No, marked twice");
    case CellState::PaleNo:
      return cell.tag == CellTag::Computed ? QStringLiteral("pale No, followed from a Yes")
                                           : QStringLiteral("pale No, marked once");
    case CellState::DeepYes: return QStringLiteral("deep Yes, marked twice");
    case CellState::PaleYes: return QStringLiteral("pale Yes, marked once");
    case CellState::Empty: break;
  }
  return QStringLiteral("empty");
}

// A mark as it is made: the cell's new mark and what followed from it, in one sentence. It
// is a part of its cell that takes the focus, the way a screen reader hears a change that
// the player's key made where the focus is (a new part for each mark, as the focus must
// move to be heard).
class MarkAccessible : public QAccessibleInterface {
 public:
  MarkAccessible(CellGridWidget* grid, int cell, QString said)
      : grid_(grid), cell_(cell), said_(std::move(said)) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? said_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!grid_) return {};
    const QRect r = grid_->CellRect(cell_);
    return {grid_->mapToGlobal(r.topLeft()), r.size()};
  }
  // A part that is read without a word for its kind.
  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State s;
    // Focusable, but never focused but for the moment it is heard.
    s.focusable = true;
    s.readOnly = true;
    return s;
  }

 private:
  QPointer<CellGridWidget> grid_;
  int cell_;
  QString said_;
};

// One cell: named by its row's category and value, then its column's; its mark (with its
// shade) is both its value and its description, which is what a screen reader reads after
// the name, and a Yes is also its checked state. Pressing it marks Yes, its "No" action marks No, as the left and
// right mouse buttons do.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CellAccessible(CellGridWidget* grid, int cell) : grid_(grid), cell_(cell) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return grid_ ? grid_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override;
  int childCount() const override { return child(0) ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child == this->child(0) ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!grid_) return {};
    switch (t) {
      case QAccessible::Name: return grid_->CellName(cell_);
      case QAccessible::Value:
      case QAccessible::Description: return ShadeName(grid_->cell(cell_));
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!grid_) return {};
    const QRect r = grid_->CellRect(cell_);
    return {grid_->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !grid_ || !grid_->isVisible() || !grid_->cell(cell_).shown;
    s.disabled = grid_ && !grid_->isEnabled();
    s.checkable = true;
    s.checked = grid_ && grid_->cell(cell_).caption == CellMark::Yes;
    s.focused = grid_ && grid_->cursorCell() == cell_ && grid_->hasFocus();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), kNoAction}; }
  QString localizedActionDescription(const QString& name) const override {
    return name == kNoAction ? QStringLiteral("Marks No") : QStringLiteral("Marks Yes");
  }
  void doAction(const QString& name) override {
    if (!grid_ || !grid_->cell(cell_).shown) return;
    if (name == pressAction()) grid_->Click(cell_, true);
    if (name == kNoAction) grid_->Click(cell_, false);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<CellGridWidget> grid_;
  int cell_;
};

// The grid: its children are the cells in play, in cell order.
class GridAccessible : public QAccessibleWidget {
 public:
  explicit GridAccessible(CellGridWidget* grid) : QAccessibleWidget(grid, QAccessible::Grouping) {}
  ~GridAccessible() override {
    for (const auto& [cell, id] : children_) QAccessible::deleteAccessibleInterface(id);
    if (mark_) QAccessible::deleteAccessibleInterface(mark_);
  }

  int childCount() const override { return static_cast<int>(InPlay().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<int> cells = InPlay();
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return Cell(cells[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<int> cells = InPlay();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      const auto found = children_.find(cells[i]);
      if (found != children_.end() && QAccessible::accessibleInterface(found->second) == child) {
        return i;
      }
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int n = grid()->CellAt(grid()->mapFromGlobal(QPoint(x, y)));
    return n < 0 ? nullptr : Cell(n);
  }
  QAccessibleInterface* focusChild() const override {
    const int n = grid()->cursorCell();
    return n < 0 ? nullptr : Cell(n);
  }
  // Made when first asked for and kept by Qt's registry until the grid goes.
  QAccessibleInterface* Cell(int n) const {
    const auto found = children_.find(n);
    if (found != children_.end()) return QAccessible::accessibleInterface(found->second);
    auto* cell = new CellAccessible(grid(), n);
    children_[n] = QAccessible::registerAccessibleInterface(cell);
    return cell;
  }
  // The latest mark made, as a part of its cell; it replaces the one before.
  QAccessibleInterface* Mark(int n) const {
    return mark_ && markCell_ == n ? QAccessible::accessibleInterface(mark_) : nullptr;
  }
  void DropMark() {
    if (mark_) QAccessible::deleteAccessibleInterface(mark_);
    mark_ = 0;
    markCell_ = -1;
  }
  QAccessibleInterface* NewMark(int n, const QString& said) {
    DropMark();
    auto* mark = new MarkAccessible(grid(), n, said);
    mark_ = QAccessible::registerAccessibleInterface(mark);
    markCell_ = n;
    return mark;
  }

 private:
  CellGridWidget* grid() const { return static_cast<CellGridWidget*>(widget()); }
  std::vector<int> InPlay() const {
    std::vector<int> cells;
    for (int n = 0; n < kLogicCells; ++n) {
      if (grid()->cell(n).shown) cells.push_back(n);
    }
    return cells;
  }
  mutable std::map<int, QAccessible::Id> children_;
  QAccessible::Id mark_ = 0;
  int markCell_ = -1;
};

GridAccessible* GridOf(CellGridWidget* grid) {
  return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

QAccessibleInterface* CellAccessible::child(int index) const {
  if (index != 0 || !grid_) return nullptr;
  GridAccessible* g = GridOf(grid_.data());
  return g ? g->Mark(cell_) : nullptr;
}

QAccessibleInterface* MarkAccessible::parent() const {
  if (!grid_) return nullptr;
  GridAccessible* g = GridOf(grid_.data());
  return g ? g->Cell(cell_) : nullptr;
}

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
  if (auto* grid = qobject_cast<CellGridWidget*>(object)) return new GridAccessible(grid);
  return nullptr;
}

}  // namespace

void AnnounceCellChange(CellGridWidget* grid, int cell, const LogicCell& was, bool heardAsMark) {
  if (!QAccessible::isActive()) return;
  auto* gridInterface = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
  if (!gridInterface) return;
  QAccessibleInterface* cellInterface = gridInterface->Cell(cell);
  const LogicCell& now = grid->cell(cell);
  if (was.shown != now.shown) {
    QAccessibleEvent shown(cellInterface, now.shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shown);
  }
  if (was.state != now.state || was.caption != now.caption) {
    QAccessibleEvent mark(cellInterface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&mark);
  }
  // A mark made at the cursor is heard whole: its checked state would be read again.
  if (!heardAsMark && (was.caption == CellMark::Yes) != (now.caption == CellMark::Yes)) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent yes(cellInterface, changed);
    QAccessible::updateAccessibility(&yes);
  }
}

void AnnounceMark(CellGridWidget* grid, int cell, const QString& followed) {
  if (!QAccessible::isActive() || cell < 0 || !grid->isActiveWindow()) return;
  GridAccessible* gridInterface = GridOf(grid);
  if (!gridInterface) return;
  QString said = ShadeName(grid->cell(cell));
  said[0] = said[0].toUpper();
  if (!followed.isEmpty()) said += QStringLiteral(". ") + followed;
  QAccessibleEvent focus(gridInterface->NewMark(cell, said), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void AnnounceCursor(CellGridWidget* grid, int cell) {
  if (!QAccessible::isActive() || cell < 0 || !grid->isActiveWindow()) return;
  GridAccessible* gridInterface = GridOf(grid);
  if (!gridInterface) return;
  gridInterface->DropMark();
  QAccessibleEvent focus(gridInterface->Cell(cell), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void InstallCellAccessibility(CellGridWidget* grid) {
  static const bool installed = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)installed;
  // The grid may already have been given a plain interface while it was being built: Qt
  // can make one for its first event and keep it, also with no screen reader listening (as
  // on the platform the tests run on). Drop it, so that the next question makes the grid's
  // own.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(grid);
  if (made && !dynamic_cast<GridAccessible*>(made)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

}  // namespace qm::ui
