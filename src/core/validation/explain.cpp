/*
 * Turns a finished validation into remarks for the author. Run replays the recorded course over
 * the starting matrix to recover each cell's final mark and cause, and the last contradiction.
 * Explain then reads that replay according to the outcome, and CauseText names the source of any
 * step. Every outcome also gets a remark for each snippet that no Set step cited.
 */
#include "core/validation/explain.h"

#include "core/game/library_texts.h"

namespace qm::validation {

namespace {

// The matrix as the course leaves it (up to a step), with what gave each cell its value.
struct Replay {
  std::vector<ValMark> cells;
  std::vector<int> causes;
  // The contradiction that ended the validation: its cell, what met it, what the cell held.
  int yellow = -1, yellowCause = kNoCause, heldCause = kNoCause;
  ValMark held = ValMark::Empty;
};

Replay Run(const ValMatrix& start, const std::vector<ValEvent>& course) {
  Replay r{start.cells, std::vector<int>(start.cells.size(), kNoCause)};
  for (const ValEvent& e : course) {
    const auto cell = static_cast<std::size_t>(e.cell);
    // Cells outside the matrix are ignored, and Recolour and Notice events leave the replay as it
    // is. A later contradiction replaces an earlier one, and held keeps what the cell had at that
    // moment.
    if (e.kind == ValEvent::Kind::Set && cell < r.cells.size()) {
      r.cells[cell] = e.mark;
      r.causes[cell] = e.cause;
    } else if (e.kind == ValEvent::Kind::Contradiction && cell < r.cells.size()) {
      r.yellow = e.cell;
      r.yellowCause = e.cause;
      r.held = r.cells[cell];
      r.heldCause = r.causes[cell];
    }
  }
  return r;
}

const std::string& ObjectName(const std::vector<std::string>& objects, int number) {
  // A number outside 1 to the list's size gives a reference to one shared empty string.
  static const std::string none;
  return number >= 1 && number <= static_cast<int>(objects.size()) ? objects[number - 1] : none;
}

}  // namespace

std::string CauseText(int cause, const std::vector<std::string>& snippets) {
  // Causes from 0 upward that fall within the list index the snippet descriptions. The what-if and
  // deduction causes get their own texts, and anything else reads as set from the start.
  if (cause >= 0 && cause < static_cast<int>(snippets.size())) return snippets[cause];
  if (cause == kWhatIf) return text::ValByWhatIf;
  if (cause == kDeduced) return text::ValByDeduction;
  return text::ValFromTheStart;
}

std::vector<std::string> Explain(const ValMatrix& start, const std::vector<ValEvent>& course,
                                 Outcome outcome, const std::vector<std::string>& snippets,
                                 const std::vector<std::string>& objects) {
  std::vector<std::string> out;
  const Replay r = Run(start, course);
  const int P = start.P, C = start.C;
  // Row r, counted from 1, is object P + r, since the first P objects have columns only.
  auto rowName = [&](int row) { return ObjectName(objects, P + row); };
  if (outcome == Outcome::LogicError && r.yellow >= 0) {
    // Cells run row by row over C columns. With C = 15, cell 37 is row 3, column 8, both counted
    // from 1.
    const int row = r.yellow / C + 1, column = r.yellow % C + 1;
    const std::string where = rowName(row) + " / " + ObjectName(objects, column);
    // The remark chosen follows what the cell held when the contradiction came: X, empty, or a
    // mark whose own cause is named beside the one that met it.
    if (r.held == ValMark::X) {
      out.push_back(text::ValYellowInCategory(where, CauseText(r.yellowCause, snippets)));
    } else if (r.held == ValMark::Empty) {
      out.push_back(text::ValYellowOffTheLine(where, CauseText(r.yellowCause, snippets)));
    } else {
      out.push_back(text::ValYellowAgainst(where, CauseText(r.yellowCause, snippets),
                                           CauseText(r.heldCause, snippets)));
    }
  }
  if (outcome == Outcome::Incorrect) {
    for (int row = 1; row <= start.R; ++row) {
      // Only the position columns 1 to P are checked, and each Yes outside the row's expected
      // column is listed with its cause. With P = 5, row 7 expects column 2.
      const int expected = (row - 1) % P + 1;
      for (int c = 1; c <= P; ++c) {
        const auto cell = static_cast<std::size_t>((row - 1) * C + c - 1);
        if (c == expected || r.cells[cell] != ValMark::Yes) continue;
        out.push_back(text::ValMisplaced(rowName(row), ObjectName(objects, c),
                                         CauseText(r.causes[cell], snippets),
                                         ObjectName(objects, expected)));
      }
    }
  }
  if (outcome == Outcome::NotUnique) {
    std::string open;
    // Each row with an empty position cell is named once, since the break moves on to the next
    // row, and the names are joined by commas.
    for (int row = 1; row <= start.R; ++row) {
      for (int c = 1; c <= P; ++c) {
        if (r.cells[static_cast<std::size_t>((row - 1) * C + c - 1)] != ValMark::Empty) continue;
        open += (open.empty() ? "" : ", ") + rowName(row);
        break;
      }
    }
    if (!open.empty()) out.push_back(text::ValStillOpen(open));
  }
  // This list is added whatever the outcome: a snippet that no Set step cited is reported as never
  // used.
  std::vector<bool> used(snippets.size(), false);
  for (const ValEvent& e : course) {
    if (e.kind == ValEvent::Kind::Set && e.cause >= 0 && e.cause < static_cast<int>(used.size())) {
      used[static_cast<std::size_t>(e.cause)] = true;
    }
  }
  for (std::size_t k = 0; k < snippets.size(); ++k) {
    if (!used[k]) out.push_back(text::ValNeverUsed(snippets[k]));
  }
  return out;
}

}  // namespace qm::validation
