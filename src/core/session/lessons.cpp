/*
 * Runs lessons: each sets up its own puzzle or a seeded standard one, borrows the player's
 * settings in a LessonLoan, and drives a one-line panel in the logic grid window. g.lesson is set
 * only once setup succeeds, and EndLesson gives the loan back. ShowPanel rebuilds the line and
 * offers from the lesson and the grid each time, preferring a wrong mark, then completion, then
 * the first step not yet shown, then help from Explain Next Step. Each player's finished count,
 * panel option and lesson offer are read and written through LessonProgress.
 */
#include "core/session/lessons.h"

#include <algorithm>

#include "core/game/lesson_progress.h"
#include "core/game/library_files.h"
#include "core/game/text_tables.h"
#include "core/generator/choices.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/generator/set_play.h"
#include "core/help/lessons.h"
#include "core/logicgrid/headings.h"
#include "core/logicgrid/moves.h"
#include "core/play/clock.h"
#include "core/session/explain_events.h"
#include "core/session/explain_panel.h"
#include "core/session/logic_events.h"
#include "core/session/new_game.h"
#include "core/session/options.h"

namespace qm::session {

namespace {

// The windows of a game in play, hidden when a lesson ends.
constexpr WindowId kGameWindows[] = {WindowId::Puzzle, WindowId::LogicGrid, WindowId::CluesWin};

const help::Lesson& Current(const Game& g) { return help::Lessons()[g.lesson->number]; }

// A game is in play while any of these windows shows and the puzzle is neither complete nor given
// up.
bool GameInPlay(const Game& g) {
  bool shown = false;
  for (WindowId w : kGameWindows) shown = shown || IsVisible(g, w);
  return shown && !IsComplete(g) && !g.GivenUp;
}

// The explanation's cell as the logic grid numbers it.
explain::Cell ExplainCell(const help::NumberedCell& n) {
  // With no other category the cell joins a position to a value; otherwise the lower category
  // comes first, e.g. category 2 value 1 against category 0 value 3 gives {1, 3, 3, 1}.
  if (n.other < 0) return {0, n.otherValue, n.category + 1, n.value};
  if (n.category < n.other) return {n.category + 1, n.value, n.other + 1, n.otherValue};
  return {n.other + 1, n.otherValue, n.category + 1, n.value};
}

int StepCell(const Game& g, const help::LessonStep& step) {
  // -1 when the step's mark has no numbering.
  const auto n = help::Numbered(Current(g), step.mark);
  return n ? LogicCellOf(g, ExplainCell(*n)) : -1;
}

bool Shows(const Game& g, int cell, bool yes) {
  // A negative cell never counts as shown.
  return cell >= 0 && g.logic.grid.cells[cell].caption == (yes ? CellMark::Yes : CellMark::No);
}

// Values are numbered by where they stand in the solution, so a mark is true exactly when
// it joins two values of the same number.
bool AnyWrongMark(const Game& g) {
  // For a position mark u is the position and w the value number, so a Yes joining position 2 to
  // value 2 is right and a No there is wrong.
  for (const explain::Mark& m : LogicGridMarks(g))
    if (m.yes != (m.cell.u == m.cell.w)) return true;
  return false;
}

// The next step as Explain Next Step reasons it, as a line of the panel.
std::optional<PanelLine> Explained(Game& g, bool wrongOnly) {
  const auto puzzle = ExplainedPuzzle(g);
  if (!puzzle) return std::nullopt;
  const explain::Explanation e = explain::Explain(*puzzle, {explain::Grid::Logic, LogicGridMarks(g)});
  // With wrongOnly, nothing unless the reasoning finds a wrong mark.
  if (wrongOnly && e.step != explain::Step::WrongMark) return std::nullopt;
  return ExplanationLine(g, e);
}

// Fills p from the file and returns it, so a caller can read a field in one expression.
LessonProgress& Progress(Game& g, LessonProgress& p) {
  p = ReadLessonProgress(g);
  return p;
}

void Finish(Game& g) {
  LessonState& l = *g.lesson;
  // Runs once per lesson, and the count only rises: finishing lesson 0 after lesson 3 leaves
  // finished at 4.
  if (l.finished) return;
  l.finished = true;
  LessonProgress p;
  Progress(g, p);
  if (p.finished < l.number + 1) {
    p.finished = l.number + 1;
    WriteLessonProgress(g, p);
  }
}

// What the panel says now, from the lesson and the grid alone.
void ShowPanel(Game& g, const std::string& prefix = {}) {
  const help::Lesson& lesson = Current(g);
  LessonState& l = *g.lesson;
  PanelLine line;
  std::vector<PanelOffer> offers;
  const bool wrong = AnyWrongMark(g);
  // A wrong mark's line proves nothing the player should make, so its yes is cleared and ShowMe is
  // not offered; the prefix is not added.
  if (wrong) {
    line = Explained(g, true).value_or(PanelLine{});
    line.yes.reset();
    line.text = text::LessonWrongMark + line.text + text::LessonUndoIt;
    offers = {PanelOffer::Undo, PanelOffer::Leave};
  } else if (IsComplete(g) || l.finished) {
    Finish(g);
    // Another lesson follows when number + 1 is below the count of lessons.
    const bool more = l.number + 1 < static_cast<int>(help::Lessons().size());
    line.text = text::LessonWellDone + lesson.learned + (more ? text::LessonGoOn : text::LessonLastOne);
    if (more) offers.push_back(PanelOffer::NextLesson);
    offers.push_back(PanelOffer::LevelOneGame);
    offers.push_back(PanelOffer::Leave);
  } else if (!lesson.steps.empty()) {
    // The first step whose mark the grid does not yet show; when all are shown, the last.
    auto step = std::find_if(lesson.steps.begin(), lesson.steps.end(), [&](const auto& s) {
      return !Shows(g, StepCell(g, s), s.mark.yes);
    });
    if (step == lesson.steps.end()) step = lesson.steps.end() - 1;
    line = {step->text, step->clues, StepCell(g, *step), step->mark.yes};
    // The intro leads only on the first step, before any move.
    if (step == lesson.steps.begin() && logicgrid::MovesMade(g.logic) == 0) {
      line.text = lesson.intro + "\r\r" + line.text;
    }
    offers = {PanelOffer::ShowMe, PanelOffer::Leave};
  } else if (l.help) {
    line = *l.help;
    // ShowMe is offered only when the help proves a mark.
    if (line.yes) offers.push_back(PanelOffer::ShowMe);
    offers.push_back(PanelOffer::NextStep);
    offers.push_back(PanelOffer::Leave);
  } else {
    line.text = logicgrid::MovesMade(g.logic) == 0 ? lesson.intro : text::LessonKeepGoing;
    offers = {PanelOffer::NextStep, PanelOffer::Leave};
  }
  if (!wrong) line.text = prefix + line.text;
  PanelState& panel = g.panel;
  // The serial changes only when heading, line or offers differ from what was already shown.
  const bool same = panel.shown && panel.heading == lesson.title && panel.lines.size() == 1 &&
                    panel.lines[0] == line && panel.offers == offers;
  panel.shown = true;
  panel.heading = lesson.title;
  panel.lines = {line};
  panel.selected = 0;
  panel.offers = offers;
  if (!same) ++panel.serial;
  // The lit cell follows the panel's line, -1 when it has none.
  g.logic.explained = line.cell;
}

// A lesson puzzle of its own, played as an authored puzzle that no library holds.
bool SetUpOwnPuzzle(Game& g, const help::Lesson& lesson) {
  // The set is built in memory; answers are turned around, since the lesson holds them
  // [category][position] and the record [position][category].
  records::PuzzleSetRec set;
  set.PuzzleName = lesson.title;
  set.RandomFlag = "N";
  set.OrderFlag = "Y";
  set.Level = 1;
  set.NumPos = lesson.positions;
  set.NumCatg = lesson.categories;
  for (int c = 0; c < lesson.categories; ++c) {
    set.Categories[c] = lesson.categoryNames[c];
    for (int p = 0; p < lesson.positions; ++p) set.Answers[p][c] = lesson.answers[c][p];
  }
  CluePieces pieces{};
  for (std::size_t k = 0; k < lesson.clues.size() && k < pieces.size(); ++k) {
    pieces[k] = lesson.clues[k].text;
  }
  // A true return from ChooseSet ends setup with false.
  if (generator::ChooseSet(g, set, pieces, lesson.intro)) return false;
  // 0 names no library entry; the facts set below, made for this solution, let LoadAuthoredFacts
  // return Ready before it would read one, as long as they are not empty.
  g.CurSetRec = 0;
  generator::LoadSetAnswers(g);
  generator::Generate(g);
  logicgrid::FillChoicesAndHeadings(g);
  g.constraints = {g.Solution, help::LessonFacts(lesson)};
  return true;
}

void SetUpStandardPuzzle(Game& g, const help::Lesson& lesson) {
  // A standard lesson uses set 0 and system data at the lesson's level, generated from the
  // lesson's seed.
  ChoosePuzzleSet(g, 0);
  g.entry.fields = generator::SystemData();
  generator::SetLevel(g, lesson.level);
  generator::Generate(g, lesson.seed);
  g.IntroText = lesson.intro;
}

// Puts back the fields, level, grid menus and puzzle set the lesson borrowed.
void GiveBack(Game& g, const LessonLoan& loan) {
  g.entry.fields = loan.fields;
  generator::SetLevel(g, loan.level);
  generator::SetGridMenus(g, loan.grid);
  ChoosePuzzleSet(g, loan.puzzleSet);
}

}  // namespace

int LessonsFinished(Game& g) {
  LessonProgress p;
  return Progress(g, p).finished;
}

bool StartLesson(Game& g, int number) {
  if (number < 0 || number >= static_cast<int>(help::Lessons().size())) return false;
  // Lessons need the logic grid available and allowed at level 1; only a missing grid is told to
  // the player.
  if (!g.logicGridAvailable || AllowedGrid(g, 1) != 1) {
    if (!g.logicGridAvailable) Say(g, text::LessonNeedsGrid, Icon::Exclamation, Buttons::Ok, text::LessonTitle);
    return false;
  }
  LessonLoan loan{g.entry.fields, g.CurLevel, g.UseLogicGrid, g.options.puzzleSet};
  // A lesson replacing another keeps the first loan, so the player's own settings come back, not
  // the previous lesson's.
  if (g.lesson) {
    loan = g.lesson->loan;
    EndLesson(g, LessonExit::Replaced);
  }
  PutAwayGameInPlay(g);
  for (WindowId w : {WindowId::NewPuzzle, WindowId::GenerateForm}) ShowWindow(g, w, false);
  const help::Lesson& lesson = help::Lessons()[number];
  generator::SetGridMenus(g, 1);
  // A lesson with neither steps nor positions plays a standard puzzle.
  if (lesson.steps.empty() && lesson.positions == 0) {
    SetUpStandardPuzzle(g, lesson);
  } else if (!SetUpOwnPuzzle(g, lesson)) {
    // A failed setup gives the settings back and shows the New Puzzle window.
    GiveBack(g, loan);
    ShowWindow(g, WindowId::NewPuzzle, true);
    return false;
  }
  ForgetExplainedCell(g);
  g.logic.elapsedVisible = false;
  g.play.elapsedVisible = false;
  // Set only now, after setup succeeded.
  g.lesson = LessonState{number, false, std::nullopt, loan};
  ShowWindow(g, WindowId::LogicGrid, true);
  ShowWindow(g, WindowId::CluesWin, true);
  ShowPanel(g);
  return true;
}

void LearnToSolve(Game& g) {
  // Leaving a game in play needs the player's Yes; leaving a lesson does not.
  if (!g.lesson && GameInPlay(g) &&
      Say(g, text::LessonLeavesGame, Icon::Question, Buttons::YesNo, text::LessonTitle) != Answer::Yes) {
    return;
  }
  const int finished = LessonsFinished(g);
  // The first lesson not yet finished, e.g. lesson 3 after three are done; with all done, lesson
  // 0.
  StartLesson(g, finished < static_cast<int>(help::Lessons().size()) ? finished : 0);
}

// A fresh record for the player with the lesson offer pending.
void NoteNewPlayer(Game& g) {
  LessonProgress p;
  p.player = g.CurPlayer;
  p.offer = LessonOffer::Pending;
  WriteLessonProgress(g, p);
}

void OfferLessonToNewPlayer(Game& g) {
  LessonProgress p;
  Progress(g, p);
  // Lessons are taught on the logic grid: where it cannot be shown, they are not offered.
  const bool gridFits = g.logicGridAvailable && generator::LogicGridFits(g.ui.ScreenWidthTwips());
  // Offered at most while pending: only when no lesson is finished and the grid fits; a No is
  // saved so it is not asked again.
  if (p.offer != LessonOffer::Pending || p.finished > 0 || !gridFits) return;
  if (Say(g, text::LessonOffer, Icon::Question, Buttons::YesNo, text::LessonTitle) != Answer::Yes) {
    p.offer = LessonOffer::Declined;
    WriteLessonProgress(g, p);
    return;
  }
  StartLesson(g, 0);
}

void LessonGridChanged(Game& g) {
  if (!g.lesson) return;
  // A move makes earlier help stale.
  g.lesson->help.reset();
  ShowPanel(g);
}

void LessonShowMe(Game& g) {
  if (!g.lesson || g.panel.lines.empty()) return;
  // The selected line, or the first when none is selected.
  const PanelLine line = g.panel.lines[g.panel.selected < 0 ? 0 : g.panel.selected];
  // Nothing when the line proves no mark or the grid already shows it.
  if (line.cell < 0 || !line.yes || Shows(g, line.cell, *line.yes)) return;
  LogicClick(g, line.cell, *line.yes);
}

void LessonNextStep(Game& g) {
  if (!g.lesson) return;
  if (IsComplete(g)) {
    ShowPanel(g);
    return;
  }
  const auto line = Explained(g, false);
  // When the reasoning gives nothing the panel stays as it was.
  if (!line) return;
  g.lesson->help = line;
  ShowPanel(g);
}

void LessonNextLesson(Game& g) { EndLesson(g, LessonExit::NextLesson); }

void LessonLevelOneGame(Game& g) { EndLesson(g, LessonExit::LevelOneGame); }

void LeaveLesson(Game& g) { EndLesson(g, LessonExit::Leave); }

bool EndLesson(Game& g, LessonExit how) {
  if (!g.lesson) return false;
  // Copied before the reset, since StartLesson for the next lesson sets g.lesson anew.
  const LessonState ended = *g.lesson;
  g.lesson.reset();
  g.panel.shown = false;
  g.panel.heading = text::ExplanationsHeading;
  g.panel.lines.clear();
  g.panel.offers.clear();
  g.panel.selected = -1;
  ++g.panel.serial;
  ForgetExplainedCell(g);
  for (WindowId w : kGameWindows) ShowWindow(g, w, false);
  GiveBack(g, ended.loan);
  switch (how) {
    case LessonExit::Leave:
    case LessonExit::NewGame: ShowWindow(g, WindowId::NewPuzzle, true); break;
    case LessonExit::NextLesson:
      // When the next lesson cannot start, the New Puzzle window opens instead.
      if (!StartLesson(g, ended.number + 1)) ShowWindow(g, WindowId::NewPuzzle, true);
      break;
    case LessonExit::LevelOneGame:
      // A level-one game from set 0 with system data, level 1 also kept in the options.
      ChoosePuzzleSet(g, 0);
      g.options.level = 1;
      generator::SetLevel(g, 1);
      generator::SetGridMenus(g, AllowedGrid(g, 1));
      generator::LoadSystemData(g);
      Generate(g);
      break;
    // The caller, StartLesson, goes on to set up the new lesson.
    case LessonExit::Replaced: break;
  }
  return true;
}

}  // namespace qm::session
