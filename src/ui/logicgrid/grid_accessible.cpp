#include "ui/logicgrid/grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <vector>

#include "ui/logicgrid/cell_grid.h"

namespace qm::ui {

namespace {

const QString kNoAction = QStringLiteral("No");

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

// One cell: named "row value / column value", valued by its mark; pressing it marks Yes,
// its "No" action marks No, as the left and right mouse buttons do.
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
      case QAccessible::Value: return CellGridWidget::MarkText(grid_->cell(cell_).caption);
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

 private:
  CellGridWidget* grid() const { return static_cast<CellGridWidget*>(widget()); }
  std::vector<int> InPlay() const {
    std::vector<int> cells;
    for (int n = 0; n < kLogicCells; ++n) {
      if (grid()->cell(n).shown) cells.push_back(n);
    }
    return cells;
  }
  // Made when first asked for and kept by Qt's registry until the grid goes.
  QAccessibleInterface* Cell(int n) const {
    const auto found = children_.find(n);
    if (found != children_.end()) return QAccessible::accessibleInterface(found->second);
    auto* cell = new CellAccessible(grid(), n);
    children_[n] = QAccessible::registerAccessibleInterface(cell);
    return cell;
  }
  mutable std::map<int, QAccessible::Id> children_;
};

QAccessibleInterface* GridFactory(const QString&, QObject* object) {
  if (auto* grid = qobject_cast<CellGridWidget*>(object)) return new GridAccessible(grid);
  return nullptr;
}

}  // namespace

void InstallCellAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace qm::ui
