/*
 * Applies the logic grid's marking rules. Marker wraps one grid and the row labels for a single
 * move and collects every answer it writes. Apply runs one Yes or No through it, and ClearBlock
 * empties a block. Replay rebuilds a grid by applying moves in order from an empty one, and
 * CopyMarks carries that result into a live grid.
 */
#include "core/logicgrid/marking.h"

#include <array>

#include "core/logicgrid/blocks.h"

namespace qm::logicgrid {

namespace {

int CellAt(const CellPlace& p, int row, int column) { return p.base + 5 * row + column; }

bool IsYes(const LogicCell& c) { return c.caption == CellMark::Yes; }

void Empty(LogicCell& c) {
  c.caption = CellMark::None;
  c.state = CellState::Empty;
}

// Every other cell of the cell's row and column inside its block.
std::array<int, 8> RowAndColumn(const CellPlace& p) {
  // Eight cells: the four others of the row, then the four others of the column.
  std::array<int, 8> cells{};
  int n = 0;
  for (int x = 0; x < 5; ++x)
    if (x != p.column) cells[n++] = CellAt(p, p.row, x);
  for (int y = 0; y < 5; ++y)
    if (y != p.row) cells[n++] = CellAt(p, y, p.column);
  return cells;
}

struct Marker {
  Marker(CellGrid& g, const Grid5& labels) : grid(g), rowLabels(labels) {}
  CellGrid& grid;
  const Grid5& rowLabels;
  AnswerChanges changes;

  void SetAnswer(const CellPlace& p, std::string value) {
    grid.answers[p.blockRow][p.column] = value;
    changes.push_back({p.blockRow, p.column, std::move(value)});
  }

  // A Yes taken back: the Nos it computed go, and so does the answer it wrote.
  void WithdrawYes(int w) {
    const CellPlace p = Locate(w);
    for (int cell : RowAndColumn(p)) {
      // Only Nos the grid computed are removed; Nos clicked by hand stay.
      if (grid.cells[cell].tag == CellTag::Computed) Empty(grid.cells[cell]);
    }
    if (p.positionBlock()) SetAnswer(p, std::string());
  }

  // The rest of a Yes cell's row and column become No, computed unless clicked by hand.
  void MarkNos(const CellPlace& p) {
    for (int cell : RowAndColumn(p)) {
      LogicCell& c = grid.cells[cell];
      c.caption = CellMark::No;
      c.state = CellState::PaleNo;
      if (c.tag != CellTag::Clicked) c.tag = CellTag::Computed;
    }
  }

  void Yes(int cell) {
    LogicCell& c = grid.cells[cell];
    const CellPlace p = Locate(cell);
    // The cell is tagged Clicked for the rest of this step, so withdrawing a neighbouring Yes,
    // whose row or column holds this cell, does not empty it.
    c.tag = CellTag::Clicked;
    if (c.state == CellState::DeepYes) WithdrawYes(cell);
    c.caption = CellMark::Yes;
    // A click cycles the shade: empty or No becomes pale Yes, pale Yes becomes deep Yes, and a
    // deep Yes empties (its Yes was withdrawn above).
    switch (c.state) {
      case CellState::DeepYes: Empty(c); break;
      case CellState::PaleYes: c.state = CellState::DeepYes; break;
      default: c.state = CellState::PaleYes; break;
    }
    // The last other Yes in the row and the last in the column are taken back, together with the
    // Nos they computed.
    int rowYes = -1, columnYes = -1;
    for (int x = 0; x < 5; ++x)
      if (x != p.column && IsYes(grid.cells[CellAt(p, p.row, x)])) rowYes = CellAt(p, p.row, x);
    for (int y = 0; y < 5; ++y)
      if (y != p.row && IsYes(grid.cells[CellAt(p, y, p.column)])) columnYes = CellAt(p, y, p.column);
    if (rowYes >= 0) WithdrawYes(rowYes);
    if (columnYes >= 0) WithdrawYes(columnYes);
    if (IsYes(c)) {
      MarkNos(p);
      if (p.positionBlock()) SetAnswer(p, rowLabels[p.blockRow][p.row]);
    }
    // The cell loses its Clicked tag. Every Yes left in the block then marks its Nos again,
    // restoring any No that a withdrawal above emptied but another Yes still needs.
    c.tag = CellTag::Plain;
    for (int k = 0; k < kBlockCells; ++k) {
      if (IsYes(grid.cells[p.base + k])) MarkNos(Locate(p.base + k));
    }
  }

  void No(int cell) {
    LogicCell& c = grid.cells[cell];
    // A No stays tagged Clicked, so no later withdrawal empties it.
    c.tag = CellTag::Clicked;
    if (IsYes(c)) WithdrawYes(cell);
    c.caption = CellMark::No;
    switch (c.state) {
      case CellState::DeepNo: Empty(c); break;
      case CellState::PaleNo: c.state = CellState::DeepNo; break;
      default: c.state = CellState::PaleNo; break;
    }
  }
};

}  // namespace

AnswerChanges Apply(CellGrid& grid, const LogicMove& move, const Grid5& rowLabels) {
  if (!ValidCell(move.cell)) return {};
  Marker m(grid, rowLabels);
  if (move.yes) {
    m.Yes(move.cell);
  } else {
    m.No(move.cell);
  }
  return std::move(m.changes);
}

AnswerChanges ClearBlock(CellGrid& grid, int cell) {
  if (!ValidCell(cell)) return {};
  const CellPlace p = Locate(cell);
  for (int k = 0; k < kBlockCells; ++k) {
    LogicCell& c = grid.cells[p.base + k];
    Empty(c);
    c.tag = CellTag::Plain;
  }
  AnswerChanges changes;
  if (p.positionBlock()) {
    // Every answer of the category is cleared, for all kMaxPositions, and each is reported as
    // emptied.
    for (int i = 0; i < kMaxPositions; ++i) {
      grid.answers[p.blockRow][i].clear();
      changes.push_back({p.blockRow, i, std::string()});
    }
  }
  return changes;
}

CellGrid Replay(const std::vector<LogicMove>& moves, int count, const Grid5& rowLabels) {
  CellGrid grid;
  // Replay stops at `count` or at the end of the moves. The answers each move writes are already
  // in the grid, so the change lists are dropped.
  for (int k = 0; k < count && k < static_cast<int>(moves.size()); ++k) {
    Apply(grid, moves[k], rowLabels);
  }
  return grid;
}

void CopyMarks(const CellGrid& from, CellGrid& to) {
  for (int i = 0; i < kLogicCells; ++i) {
    to.cells[i].caption = from.cells[i].caption;
    to.cells[i].state = from.cells[i].state;
    to.cells[i].tag = from.cells[i].tag;
  }
  to.answers = from.answers;
}

}  // namespace qm::logicgrid
