/*
 * Keeps the logic grid panel's explanation lines and the per-player option that sends explanations
 * there. Each change bumps panel.serial; the option lives in the lesson progress record and is
 * rewritten only when it changes.
 */
#include "core/session/explain_panel.h"

#include "core/game/lesson_progress.h"
#include "core/game/text_tables.h"
#include "core/session/explain_events.h"

namespace qm::session {

PanelLine ExplanationLine(const Game& g, const explain::Explanation& e) {
  PanelLine line{e.sentence, e.clues, -1, std::nullopt};
  if (e.fact) {
    line.cell = LogicCellOf(g, e.fact->cell);
    // Only these steps prove their mark; for any other step yes stays empty, so the line offers no
    // mark to make.
    const bool proved = e.step == explain::Step::OneClue || e.step == explain::Step::TwoClues ||
                        e.step == explain::Step::Bookkeeping;
    if (proved) line.yes = e.fact->yes;
  }
  return line;
}

void SetExplanationsInPanel(Game& g, bool on) {
  g.panel.option = on;
  if (!g.lesson) g.panel.heading = text::ExplanationsHeading;
  ++g.panel.serial;
  LessonProgress p = ReadLessonProgress(g);
  // The record is written only when the stored option differs.
  if (p.panel == on) return;
  p.panel = on;
  WriteLessonProgress(g, p);
}

void LoadPanelOption(Game& g) {
  g.panel.option = ReadLessonProgress(g).panel;
  if (!g.lesson) g.panel.heading = text::ExplanationsHeading;
  ++g.panel.serial;
}

void AddExplanation(Game& g, const PanelLine& line) {
  g.panel.lines.push_back(line);
  SelectPanelLine(g, static_cast<int>(g.panel.lines.size()) - 1);
}

void SelectPanelLine(Game& g, int line) {
  // A selection outside the lines is ignored, leaving the lit cell as it was.
  if (line < 0 || line >= static_cast<int>(g.panel.lines.size())) return;
  g.panel.selected = line;
  g.logic.explained = g.panel.lines[line].cell;
  ++g.panel.serial;
}

}  // namespace qm::session
