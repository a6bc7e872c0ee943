#include "ui/logicgrid/grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <vector>

#include "ui/logicgrid/cell_grid.h"

namespace qm::ui {

namespace {

const QString kNoAction = QStringLiteral("No");

// The mark as a player would say it, shade first: "pale Yes", "deep No", "empty".
QString ShadeName(CellState state) {
  switch (state) {
    case CellState::DeepNo: return QStringLiteral("deep No");
    case CellState::PaleNo: return QStringLiteral("pale No");
    case CellState::DeepYes: return QStringLiteral("deep Yes");
    case CellState::PaleYes: return QStringLiteral("pale Yes");
    case CellState::Empty: break;
  }
  return QStringLiteral("empty");
}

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
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!grid_) return {};
    switch (t) {
      case QAccessible::Name: return grid_->CellName(cell_);
      case QAccessible::Value:
      case QAccessible::Description: return ShadeName(grid_->cell(cell_).state);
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
    s.focused = grid_ && grid_->cursorCell() == cell_;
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
};

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
  if (auto* grid = qobject_cast<CellGridWidget*>(object)) return new GridAccessible(grid);
  return nullptr;
}

}  // namespace

void AnnounceCellChange(CellGridWidget* grid, int cell, const LogicCell& was) {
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
  if ((was.caption == CellMark::Yes) != (now.caption == CellMark::Yes)) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent yes(cellInterface, changed);
    QAccessible::updateAccessibility(&yes);
  }
}

void AnnounceCursor(CellGridWidget* grid, int cell) {
  if (!QAccessible::isActive() || cell < 0 || !grid->isActiveWindow()) return;
  auto* gridInterface = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(grid));
  if (!gridInterface) return;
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
