/*
 * Runs the editor's validation and plays it back in the Validation Array window. Validate builds
 * the empty matrix, reads the stored snippets, records every step of the validator into
 * valArray.course and works out the remarks. The window then replays that course a slice per
 * ValArrayTick, through ShowStep and Apply, pausing at each notice. ValArraySetCell and
 * ValCellNote act on the same valArray cells once playback is over, and ValArrayClose tells any
 * notices still due before hiding the window.
 */
#include "core/session/validation.h"

#include <array>

#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/library/editor.h"
#include "core/session/editor.h"
#include "core/validation/explain.h"
#include "core/validation/matrix.h"
#include "core/validation/snippets.h"
#include "core/validation/solver.h"

namespace qm::session {

namespace {

// The whole course is shown in about this many ticks, however long it is.
constexpr std::size_t kTicksPerCourse = 120;

// NotUnique, and any value outside the listed cases, falls through to the no-unique-solution text.
const std::string& NoticeText(ValNotice n) {
  switch (n) {
    case ValNotice::WhatIf: return text::WhatIfAnalysis;
    case ValNotice::Correct: return text::CorrectSolution;
    case ValNotice::Incorrect: return text::IncorrectSolution;
    case ValNotice::LogicError: return text::LogicError;
    case ValNotice::NotUnique: break;
  }
  return text::NoUniqueSolution;
}

// A fresh window: the labels and the empty matrix with its "X" blocks.
void OpenWindow(Game& g, const ValMatrix& m, const std::vector<std::string>& objects) {
  // The serial is carried over the reset and raised by one, so each opening of the window gets a
  // new number; every other field starts from its default.
  ValArrayState& v = g.valArray;
  const int serial = v.serial + 1;
  v = ValArrayState{};
  v.serial = serial;
  v.rows = m.R;
  v.columns = m.C;
  v.rowLabels = validation::RowLabels(objects, m.P);
  v.columnLabels = validation::ColumnLabels(objects, m.P, g.editor.ordered);
  v.columnTexts = objects;
  v.cells = m.cells;
  // yellow and causes run parallel to cells, one entry per cell, so Apply and ValCellNote index
  // all three by the same cell number.
  v.yellow.assign(m.cells.size(), false);
  v.causes.assign(m.cells.size(), kNoCause);
  ShowWindow(g, WindowId::ValArray, true);
}

// Set replaces a cell's mark and cause and clears its highlight. Contradiction only highlights the
// cell, and Recolour clears every highlight. A notice leaves the matrix alone, because ShowStep
// tells it separately.
void Apply(ValArrayState& v, const ValEvent& e) {
  const auto cell = static_cast<std::size_t>(e.cell);
  switch (e.kind) {
    case ValEvent::Kind::Set:
      v.cells[cell] = e.mark;
      v.yellow[cell] = false;
      v.causes[cell] = e.cause;
      break;
    case ValEvent::Kind::Contradiction: v.yellow[cell] = true; break;
    case ValEvent::Kind::Recolour: v.yellow.assign(v.yellow.size(), false); break;
    case ValEvent::Kind::Notice: break;
  }
}

}  // namespace

void Validate(Game& g) {
  // Declining to save returns before any window opens.
  if (!AskToSaveSnippets(g)) return;
  library::FillObjectLists(g.editor);
  const std::vector<std::string> objects = g.editor.objectsB;
  const int positions = g.editor.positions;
  ValMatrix m = validation::BuildMatrix(positions, static_cast<int>(objects.size()));
  OpenWindow(g, m, objects);

  // The clues stay default-filled when the editor has no puzzle number above 0. A failed read of
  // any clue closes the window just opened.
  std::array<records::LogicRec, kSetClues> clues{};
  if (const int number = EditorPuzzleNumber(g); number > 0) {
    for (int c = 0; c < kSetClues; ++c) {
      if (!ReadLogic(g, number, c + 1, clues[c])) {
        ValArrayClose(g);
        return;
      }
    }
  }
  validation::SnippetReading reading = validation::ReadSnippets(clues, objects, positions);
  if (!reading.faults.empty()) {
    std::string report = text::SnippetsLeftOut + "\n";
    for (const std::string& f : reading.faults) report += "\n" + f;
    Say(g, report, Icon::Exclamation);
  }
  if (reading.table.empty()) {
    Say(g, text::NoSnippets);
    ValArrayClose(g);
    return;
  }

  ValArrayState& v = g.valArray;
  // Snippet k's description sits at index k, in the same order as the table given to
  // validation::Validate, which is how CauseText finds a step's snippet.
  for (const validation::Snippet& s : reading.table) v.snippets.push_back(validation::Describe(clues, s));
  // start keeps the matrix as built, before validation::Validate works on m, because Explain
  // replays the recorded course from it.
  const ValMatrix start = m;
  const validation::Outcome outcome =
      validation::Validate(m, reading.table, [&v](const ValEvent& e) { v.course.push_back(e); });
  v.remarks = validation::Explain(start, v.course, outcome, v.snippets, objects);
  // The snippets left out are part of why: the message about them is gone once closed.
  if (!reading.faults.empty()) {
    v.remarks.push_back(text::SnippetsLeftOut);
    v.remarks.insert(v.remarks.end(), reading.faults.begin(), reading.faults.end());
  }
  // Steps per tick is the course length divided by kTicksPerCourse, rounded up and at least 1. For
  // example, 250 events give 3 per tick, about 84 ticks, and 50 events give 1.
  v.stepsPerTick = static_cast<int>(std::max<std::size_t>(
      1, (v.course.size() + kTicksPerCourse - 1) / kTicksPerCourse));
  v.playing = true;
}

namespace {

// Shows the next step; true when it was a notice, which is told at once.
bool ShowStep(Game& g) {
  // Each call moves shown on by one and stops playing after the last event, so the loops in
  // ValArrayTick and ValArrayClose end by themselves.
  ValArrayState& v = g.valArray;
  if (v.shown >= v.course.size()) {
    v.playing = false;
    return false;
  }
  const ValEvent e = v.course[v.shown++];
  Apply(v, e);
  if (v.shown == v.course.size()) v.playing = false;
  if (e.kind != ValEvent::Kind::Notice) return false;
  // The matrix is shown as it stood when the notice came.
  Say(g, NoticeText(e.notice));
  return true;
}

}  // namespace

void ValArrayTick(Game& g) {
  ValArrayState& v = g.valArray;
  // A tick shows up to stepsPerTick events but stops right after a notice, so the next tick
  // resumes from the event after it.
  for (int n = 0; n < v.stepsPerTick && v.playing; ++n) {
    if (ShowStep(g)) break;
  }
}

void ValArraySetCell(Game& g, int cell, const std::string& text) {
  ValArrayState& v = g.valArray;
  // Edits are refused while the course is still playing, since later Set events would overwrite
  // them. Cell numbers outside the matrix are also refused.
  if (v.playing || cell < 0 || cell >= static_cast<int>(v.cells.size())) return;
  ValMark mark = ValMark::Empty;
  if (text == "Y" || text == "y") mark = ValMark::Yes;
  if (text == "N" || text == "n") mark = ValMark::No;
  if (text == "X" || text == "x") mark = ValMark::X;
  v.cells[static_cast<std::size_t>(cell)] = mark;
  v.yellow[static_cast<std::size_t>(cell)] = false;
  // Clearing the cause makes ValCellNote give nothing for a cell the author set by hand.
  v.causes[static_cast<std::size_t>(cell)] = kNoCause;
}

std::string ValCellNote(const Game& g, int cell) {
  const ValArrayState& v = g.valArray;
  // A matrix with no columns returns empty before the division below.
  if (cell < 0 || cell >= static_cast<int>(v.cells.size()) || v.columns <= 0) return "";
  const auto at = static_cast<std::size_t>(cell);
  // Empty and X cells have no note. Neither do cells that still hold their starting value or were
  // set by hand, since their cause is kNoCause.
  if (v.cells[at] == ValMark::Empty || v.cells[at] == ValMark::X || v.causes[at] == kNoCause) return "";
  // Cells run row by row. With 15 columns, cell 37 is row 2, column 7, both counted from 0, which
  // names rowLabels[2] and columnTexts[7].
  const int row = cell / v.columns, column = cell % v.columns;
  return v.rowLabels[static_cast<std::size_t>(row)] + " / " + v.columnTexts[static_cast<std::size_t>(column)] +
         ": " + validation::CauseText(v.causes[at], v.snippets);
}

void ValArrayClose(Game& g) {
  ValArrayState& v = g.valArray;
  // The verdict is the point of a validation: closing early skips the showing, not the
  // notices still due.
  while (v.playing) ShowStep(g);
  // Clearing the course and the count leaves nothing for a later tick or close to replay.
  v.course.clear();
  v.shown = 0;
  ShowWindow(g, WindowId::ValArray, false);
}

}  // namespace qm::session
