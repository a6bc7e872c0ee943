/*
 * Builds the puzzle and the player's marks in the form the reasoning reads, runs it, and turns its
 * answer into a sentence, a hint charge and a lit cell. ExplainedPuzzle loads an authored puzzle's
 * facts when needed and groups the constraint list by the game's clue order. LogicGridMarks and
 * AnswerGridMarks number each marked value by its place in the row the constraints were made for
 * (constraints.madeFor), matching texts with spaces dropped. LogicCellOf goes the other way, from
 * a reasoning cell back to a logic-grid cell index. ExplainNextStep ties these together, clearing
 * both lit cells through ForgetExplainedCell before it lights a new one.
 */
#include "core/session/explain_events.h"

#include <algorithm>

#include "core/game/text_tables.h"
#include "core/game/library_texts.h"
#include "core/logicgrid/blocks.h"
#include "core/play/clock.h"
#include "core/records/fields.h"
#include "core/session/explain_authored.h"
#include "core/session/explain_panel.h"
#include "core/session/lessons.h"

namespace qm::session {

namespace {

// Spaces are dropped and every other character goes through records::UpperLetter, so two texts
// that differ only in spaces compare equal.
std::string Folded(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += records::UpperLetter(c);
  return out;
}

// The number the clues' meanings give a value: its place in the row they were made for. It
// says nothing about where the value stands.
int ValueNumber(const Game& g, int category, const std::string& text) {
  const Row5& values = g.constraints.madeFor[category];
  // An empty text matches no value, so an empty cell or label gives -1 even when the row holds an
  // empty value; with two equal folded values the first place wins.
  for (int v = 0; v < g.NumPositions; ++v)
    if (Folded(values[v]) == Folded(text) && !Folded(text).empty()) return v;
  return -1;
}

// The logic grid's column labels for a category as they stand on screen, whose order need not be
// that of madeFor.
const Row5& ColumnValues(const Game& g, int category) {
  return g.logic.columnLabels[category];
}

}  // namespace

std::optional<explain::Puzzle> ExplainedPuzzle(Game& g) {
  if (LoadAuthoredFacts(g) != AuthoredFacts::Ready) return std::nullopt;
  // Meanings made for another solution number the values otherwise: they say nothing here.
  if (g.constraints.list.empty() || g.constraints.madeFor != g.Solution) return std::nullopt;
  explain::Puzzle p;
  // Row 0 of values is the position row: an authored set that is not ordered shows its key values
  // there, otherwise positions are numbered from 1, e.g. "1".."5".
  p.wording = g.PlayingSet ? explain::Wording::Authored : explain::Wording::Standard;
  p.shape = {g.NumPositions, g.NumCategories};
  // The clue order and texts are copied into vectors for GroupClues; no group at all leaves
  // nothing to reason from.
  std::vector<int> order(g.ClueOrder.begin(), g.ClueOrder.end());
  std::vector<std::string> texts(g.ClueText.begin(), g.ClueText.end());
  p.clues = explain::GroupClues(g.constraints.list, order, texts);
  if (p.clues.empty()) return std::nullopt;
  for (int q = 0; q < g.NumPositions; ++q) {
    p.values[0][q] = g.PlayingSet && !g.SetOrdered ? g.KeyValues[q] : std::to_string(q + 1);
  }
  for (int c = 0; c < g.NumCategories; ++c) {
    // Category c is row c + 1 of the reasoning's values, since row 0 holds the positions.
    for (int v = 0; v < g.NumPositions; ++v) p.values[c + 1][v] = g.constraints.madeFor[c][v];
    p.categoryNames[c] = g.CategoryNames[c];
  }
  return p;
}

explain::Marks LogicGridMarks(const Game& g) {
  explain::Marks marks;
  for (int cell = 0; cell < kLogicCells; ++cell) {
    const LogicCell& lc = g.logic.grid.cells[cell];
    if (lc.caption == CellMark::None) continue;
    const logicgrid::CellPlace at = logicgrid::Locate(cell);
    if (!logicgrid::BlockInPlay(at.blockRow, at.blockColumn, g.NumCategories) ||
        at.row >= g.NumPositions || at.column >= g.NumPositions) {
      continue;
    }
    const int u = ValueNumber(g, at.blockRow, g.logic.rowLabels[at.blockRow][at.row]);
    if (u < 0) continue;
    // A position block's cell joins position at.column to value u of the row's category, written
    // as {0, position, category + 1, value}.
    explain::Mark m{{0, at.column, at.blockRow + 1, u}, lc.caption == CellMark::Yes};
    // Any other block joins two categories; a mark whose column label matches no value of madeFor
    // is dropped like one whose row label does not.
    if (!at.positionBlock()) {
      const int other = logicgrid::ColumnCategory(at.blockColumn, g.NumCategories);
      const int w = ValueNumber(g, other, ColumnValues(g, other)[at.column]);
      if (w < 0) continue;
      m.cell = {at.blockRow + 1, u, other + 1, w};
    }
    marks.push_back(m);
  }
  return marks;
}

explain::Marks AnswerGridMarks(const Game& g) {
  explain::Marks marks;
  for (int c = 0; c < g.NumCategories; ++c) {
    for (int q = 0; q < g.NumPositions; ++q) {
      // Each filled cell whose text matches madeFor becomes a Yes joining position q to that
      // value; empty or unmatched cells give no mark.
      const int v = ValueNumber(g, c, g.play.answers[c][q]);
      if (v >= 0) marks.push_back({{0, q, c + 1, v}, true});
    }
  }
  return marks;
}

// The inverse of the mark numbering: with a == 0 the cell joins position u to value w of category
// b - 1, which sits on the rows; otherwise category a - 1 is on the rows and b - 1 on the columns.
int LogicCellOf(const Game& g, const explain::Cell& c) {
  const int rowCategory = c.a == 0 ? c.b - 1 : c.a - 1;
  const int rowValue = c.a == 0 ? c.w : c.u;
  const auto& labels = g.logic.rowLabels[rowCategory];
  int row = -1;
  // The row is found by matching folded labels against madeFor's text; with duplicate labels the
  // last match wins.
  for (int y = 0; y < g.NumPositions; ++y)
    if (Folded(labels[y]) == Folded(g.constraints.madeFor[rowCategory][rowValue])) row = y;
  int blockColumn = 0, column = c.u;
  if (c.a != 0) {
    const int other = c.b - 1;
    // Block column 0 is the position block, where the column is the position itself; with 4
    // categories, category 1 on the columns is block column 3.
    blockColumn = g.NumCategories - other;
    column = -1;
    for (int x = 0; x < g.NumPositions; ++x)
      if (Folded(ColumnValues(g, other)[x]) == Folded(g.constraints.madeFor[other][c.w])) column = x;
  }
  const int base = logicgrid::BlockBase(rowCategory, blockColumn);
  // -1 when a label is not found or BlockBase gives no block.
  if (row < 0 || column < 0 || base < 0) return -1;
  // A block's cells run in rows of 5, so row 2, column 3 is base + 13.
  return base + 5 * row + column;
}

void ForgetExplainedCell(Game& g) {
  g.logic.explained = -1;
  g.play.explained.reset();
}

void ExplainNextStep(Game& g, bool logicGrid) {
  // A lesson helps for free, in its panel.
  if (g.lesson) {
    LessonNextStep(g);
    return;
  }
  // A complete puzzle has nothing left to explain and charges nothing.
  if (IsComplete(g)) {
    Say(g, "I Don't Have Any Hints", Icon::Exclamation, Buttons::Ok, "HINTS");
    return;
  }
  const AuthoredFacts facts = LoadAuthoredFacts(g);
  // The library failure was already reported to the player.
  if (facts == AuthoredFacts::FileFailed) return;
  const auto puzzle = ExplainedPuzzle(g);
  if (!puzzle) {
    // The reason shown depends on whether the snippets contradict the answers or are missing.
    Say(g, facts == AuthoredFacts::DoesNotFit ? text::ExplainLogicDoesNotFit : text::ExplainNeedsLogic,
        Icon::Exclamation, Buttons::Ok, "HINTS");
    return;
  }
  const explain::Board board{logicGrid ? explain::Grid::Logic : explain::Grid::Answers,
                             logicGrid ? LogicGridMarks(g) : AnswerGridMarks(g)};
  const explain::Explanation e = explain::Explain(*puzzle, board);
  // What the grid's own rules settle is bookkeeping the player could do unaided: it costs no
  // hint.
  if (e.step != explain::Step::Bookkeeping) {
    // Before the first paid hint the player is asked; answering No leaves the game untouched, with
    // no penalty and no explanation.
    if (g.HintsTaken == 0 &&
        Say(g, text::MsgText[3], Icon::Question, Buttons::YesNo, text::MsgText[12]) != Answer::Yes) {
      return;
    }
    play::AddHintPenalty(g);
  }
  // Earlier lit cells go out first; on the answer grid a fact lights a cell only when it joins a
  // position to a value (a == 0).
  ForgetExplainedCell(g);
  if (e.fact) {
    const explain::Cell& c = e.fact->cell;
    if (logicGrid) {
      g.logic.explained = LogicCellOf(g, c);
    } else if (c.a == 0) {
      // Stored as [category][position].
      g.play.explained = std::array<int, 2>{c.b - 1, c.u};
    }
  }
  // The logic grid's panel keeps the explanations where the player asked for it.
  if (logicGrid && g.panel.option) {
    AddExplanation(g, ExplanationLine(g, e));
    return;
  }
  Say(g, e.sentence, Icon::None, Buttons::Ok, "Explain Next Step");
}

}  // namespace qm::session
