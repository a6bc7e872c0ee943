// Learn to Solve: every step of a lesson follows from what it names, a player who follows the
// panel finishes with nothing counted, a wrong mark is answered with the clue it breaks, and
// every way out gives the game back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/game/data_files.h"
#include "core/game/lesson_progress.h"
#include "core/game/text_tables.h"
#include "core/help/lessons.h"
#include "core/logicgrid/blocks.h"
#include "core/session/explain_events.h"
#include "core/session/explain_panel.h"
#include "core/session/lessons.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

// The queued No answers the question asked when the name is entered. The lesson file is then
// removed, so the player exists with no lesson record at all.
struct Player : test::World {
  // A player who was there before the lessons were: never offered one.
  explicit Player(const std::string& name = "Rita") {
    game.logicGridAvailable = true;
    session::StartUp(game);
    ui.answers = {Answer::No};
    game.enterPlayer.box = name;
    session::EnterPlayerOk(game);
    std::filesystem::remove(folder.path() / kLessonFile);
    // Messages from setting up are cleared so each test sees only its own.
    ui.messages.clear();
  }
  // at() throws when the selected index lies outside the panel's lines.
  const PanelLine& Line() const { return game.panel.lines.at(game.panel.selected); }
  bool Offers(PanelOffer o) const {
    return std::count(game.panel.offers.begin(), game.panel.offers.end(), o) > 0;
  }
  // The player and fame files are joined into one string. Comparing it before and after shows
  // whether a lesson wrote anything that counts.
  std::string Files() const {
    return test::ReadBytes(folder.path() / kPlayerFile) + test::ReadBytes(folder.path() / kFameFile);
  }
};

// Every arrangement of the lesson's values, as where[category][value] = position.
using Where = std::array<std::array<int, 5>, 5>;
// Each category takes every permutation of positions independently, giving positions! to the power
// categories arrangements. For example, 3 positions and 2 categories give 6×6 = 36. Categories
// past `categories` stay all zero.
std::vector<Where> Arrangements(int positions, int categories) {
  std::vector<int> perm(positions);
  std::iota(perm.begin(), perm.end(), 0);
  std::vector<std::vector<int>> perms;
  // Starting from the sorted sequence 0..n-1, next_permutation yields every permutation exactly
  // once before returning false.
  do perms.push_back(perm);
  while (std::next_permutation(perm.begin(), perm.end()));
  // The list starts with one empty arrangement, and each category multiplies it by the number of
  // permutations.
  std::vector<Where> all{Where{}};
  for (int c = 0; c < categories; ++c) {
    std::vector<Where> more;
    for (const Where& w : all)
      for (const auto& p : perms) {
        Where x = w;
        for (int v = 0; v < positions; ++v) x[c][v] = p[v];
        more.push_back(x);
      }
    all = more;
  }
  return all;
}

// When cell.a is 0 the row side is a position itself; otherwise it is the position of value u in
// category a-1. The mark agrees when yes matches whether both sides land on the same position. For
// example, {0,2,1,3} marked yes agrees when w[0][3] == 2.
bool Agrees(const Where& w, const explain::Mark& m) {
  const int p = m.cell.a == 0 ? m.cell.u : w[m.cell.a - 1][m.cell.u];
  return (p == w[m.cell.b - 1][m.cell.w]) == m.yes;
}

// Fills `where` from w and `at` as its inverse, with -1 in every slot past `positions`.
solver::Arrangement AsArrangement(const Where& w, int positions) {
  solver::Arrangement a;
  a.positions = positions;
  for (auto& row : a.at) row.fill(-1);
  for (auto& row : a.where) row.fill(-1);
  for (int c = 0; c < 5; ++c)
    for (int v = 0; v < positions; ++v) {
      a.where[c][v] = static_cast<std::int8_t>(w[c][v]);
      a.at[c][w[c][v]] = static_cast<std::int8_t>(v);
    }
  return a;
}

// The mark the panel asks for, as the explanations number cells.
explain::Mark MarkAt(const Game& g, int cell, bool yes) {
  // The mark is made on a copy so the game under test keeps its grid. The explanations' numbering
  // of the copy's marks is then searched for the one on that grid cell.
  Game copy = g;
  copy.logic.grid.cells[cell].caption = yes ? CellMark::Yes : CellMark::No;
  for (const explain::Mark& m : session::LogicGridMarks(copy)) {
    if (session::LogicCellOf(g, m.cell) == cell) return m;
  }
  // If no mark maps back to the cell, the test fails and an empty mark is returned.
  ADD_FAILURE() << "cell " << cell << " is none of the puzzle's";
  return {};
}

// For lessons 1 and 2, every step is checked by brute force. Each arrangement that fits the marks
// made so far and the clues the step names must agree with the asked mark. A step that leans on an
// unnamed clue therefore fails.
TEST(Lesson, EveryStepFollowsFromTheCluesItNamesAndTheMarksBeforeIt) {
  for (int n : {0, 1}) {
    SCOPED_TRACE("lesson " + std::to_string(n + 1));
    Player w;
    const help::Lesson& lesson = help::Lessons()[n];
    const solver::Constraints facts = help::LessonFacts(lesson);
    const auto all = Arrangements(lesson.positions, lesson.categories);
    ASSERT_TRUE(session::StartLesson(w.game, n));
    const std::string files = w.Files();
    std::vector<std::string> seen;
    while (!w.game.lesson->finished) {
      // This bounds the loop if the lesson never reports itself finished.
      ASSERT_LT(seen.size(), lesson.steps.size()) << "the lesson asks for more marks than it has steps";
      const PanelLine line = w.Line();
      seen.push_back(line.text);
      ASSERT_GE(line.cell, 0) << line.text;
      // line.yes is optional; this requires that the line names a mark to make before *line.yes is
      // read.
      ASSERT_TRUE(line.yes) << line.text;
      EXPECT_EQ(w.game.logic.explained, line.cell);
      EXPECT_EQ(w.game.logic.grid.cells[line.cell].caption, CellMark::None) << line.text;
      const explain::Mark asked = MarkAt(w.game, line.cell, *line.yes);
      const explain::Marks marks = session::LogicGridMarks(w.game);
      for (const Where& where : all) {
        const solver::Arrangement a = AsArrangement(where, lesson.positions);
        bool fits = std::all_of(marks.begin(), marks.end(), [&](const auto& m) { return Agrees(where, m); });
        for (const auto& f : facts) {
          // Panel clues are numbered from 1 while a fact's group counts from 0. Only the clues the
          // line names rule arrangements out.
          const bool named = std::count(line.clues.begin(), line.clues.end(), f.group + 1) > 0;
          if (named && !f.holds(a)) fits = false;
        }
        if (fits) {
          ASSERT_TRUE(Agrees(where, asked)) << "does not follow: " << line.text;
        }
      }
      // Making the asked mark moves the lesson on to its next step.
      session::LogicClick(w.game, line.cell, *line.yes);
    }
    EXPECT_EQ(seen.size(), lesson.steps.size());
    EXPECT_TRUE(IsComplete(w.game));
    EXPECT_NE(w.Line().text.find(lesson.learned), std::string::npos);
    EXPECT_TRUE(w.Offers(PanelOffer::NextLesson));
    EXPECT_TRUE(w.Offers(PanelOffer::LevelOneGame));
    // No clock, no penalty, nothing counted, no box on the way.
    EXPECT_FALSE(w.game.timerEnabled);
    // The clock is checked as total seconds, so any run at all shows up.
    EXPECT_EQ(w.game.ClockMinutes * 60 + w.game.ClockSeconds, 0);
    EXPECT_EQ(w.Files(), files);
    EXPECT_TRUE(w.ui.messages.empty());
    // Finishing lesson index n records n+1 finished, even though this world ran no earlier lesson.
    EXPECT_EQ(session::LessonsFinished(w.game), n + 1);
  }
}

// Lesson index 2 is driven entirely by the hint and Show Me. It must finish within kLogicCells
// requests, and it must leave no hint counted and no file changed.
TEST(Lesson, TheWholeGameIsSolvedByAskingForTheNextStepAndShowMe) {
  Player w;
  ASSERT_TRUE(session::StartLesson(w.game, 2));
  const std::string files = w.Files();
  EXPECT_TRUE(w.Offers(PanelOffer::NextStep));
  for (int asked = 0; !w.game.lesson->finished; ++asked) {
    ASSERT_LT(asked, kLogicCells) << w.Line().text;
    session::LogicHint(w.game);  // the menu's hint is the panel's help, for free
    ASSERT_TRUE(w.Line().yes) << w.Line().text;
    ASSERT_TRUE(w.Offers(PanelOffer::ShowMe));
    EXPECT_EQ(w.game.logic.explained, w.Line().cell);
    session::LessonShowMe(w.game);
  }
  EXPECT_EQ(w.game.HintsTaken, 0);
  EXPECT_FALSE(w.game.timerEnabled);
  EXPECT_EQ(w.Files(), files);
  // No NextLesson offer follows lesson index 2, but the level-one game is still offered.
  EXPECT_FALSE(w.Offers(PanelOffer::NextLesson));
  EXPECT_TRUE(w.Offers(PanelOffer::LevelOneGame));
  EXPECT_TRUE(w.ui.messages.empty());
}

// Each case marks `value` against `other`, which is either a position written "@n" or another
// value. The panel must answer with the clue given, and Undo must return the lesson to its first
// step.
TEST(Lesson, AWrongMarkIsAnsweredWithTheClueItBreaksAndUndoneToGoOn) {
  struct Case {
    const char* value;
    const char* other;
    bool yes;
    int clue;
  } cases[] = {
      {"ORLINE", "@1", true, 1},   // clue 1 puts OSCAR there
      {"OSCAR", "@1", false, 1},
      {"KESSIA", "A JACKET", true, 3},
      {"GLOVES", "@3", false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " " + c.other);
    Player w;
    ASSERT_TRUE(session::StartLesson(w.game, 0));
    const PanelLine first = w.Line();
    const auto n = help::Numbered(help::Lessons()[0], {c.value, c.other, c.yes});
    ASSERT_TRUE(n);
    // A negative `other` means a position, so the row side is 0 and the value's category goes on
    // the column side. Otherwise the lower category comes first. For example, category 2 value 1
    // against category 0 value 3 gives {1,3,3,1}.
    const explain::Cell cell = n->other < 0 ? explain::Cell{0, n->otherValue, n->category + 1, n->value}
                                            : explain::Cell{std::min(n->category, n->other) + 1,
                                                            n->category < n->other ? n->value : n->otherValue,
                                                            std::max(n->category, n->other) + 1,
                                                            n->category < n->other ? n->otherValue : n->value};
    const int at = session::LogicCellOf(w.game, cell);
    session::LogicClick(w.game, at, c.yes);
    // rfind(..., 0) == 0 tests that the line starts with the wrong-mark text.
    EXPECT_EQ(w.Line().text.rfind(text::LessonWrongMark, 0), 0u) << w.Line().text;
    EXPECT_NE(std::find(w.Line().clues.begin(), w.Line().clues.end(), c.clue), w.Line().clues.end())
        << w.Line().text;
    EXPECT_EQ(w.game.logic.explained, at);
    EXPECT_TRUE(w.Offers(PanelOffer::Undo));
    EXPECT_FALSE(w.Offers(PanelOffer::ShowMe));
    session::UndoLastMove(w.game);
    EXPECT_EQ(w.Line().text, first.text);
    EXPECT_EQ(w.game.logic.explained, first.cell);
  }
}

// Each way out ends the lesson without quitting and hides the panel. Five of them return to the
// new-puzzle window with the names, level and grid choice from before. The level-one game instead
// opens the grid at level 1 with the clock running.
TEST(Lesson, EveryWayOutEndsItAndGivesTheGameBack) {
  struct Way {
    const char* name;
    void (*leave)(Game&);
    bool optionsShown;
  } ways[] = {
      {"Exit or a close box", session::ExitGame, true},
      {"New Game", session::LogicNewGame, true},
      {"Leave", session::LeaveLesson, true},
      {"another player", [](Game& g) {
         g.enterPlayer.box = "Tom";
         session::EnterPlayerOk(g);
       }, true},
      {"a restored game", [](Game& g) {
         g.restoreWin.filename = "none";
         session::RestoreInProgress(g);
       }, true},
      {"the level-1 game", session::LessonLevelOneGame, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Player w;
    // A name and a level are set beforehand so their return can be checked after the lesson.
    w.game.entry.fields[kNames][0] = "ZOE";
    w.game.options.level = 7;
    session::OptionsLevelChoice(w.game, 7);
    const int level = w.game.CurLevel;
    const int grid = w.game.UseLogicGrid;
    ASSERT_TRUE(session::StartLesson(w.game, 0));
    // One mark is made so the lesson holds state to undo.
    session::LogicClick(w.game, w.Line().cell, *w.Line().yes);
    way.leave(w.game);
    EXPECT_FALSE(w.game.lesson);
    EXPECT_FALSE(w.ui.quit);
    EXPECT_FALSE(w.game.panel.shown);
    EXPECT_EQ(IsVisible(w.game, WindowId::NewPuzzle), way.optionsShown);
    if (!way.optionsShown) {
      EXPECT_TRUE(IsVisible(w.game, WindowId::LogicGrid));
      EXPECT_EQ(w.game.CurLevel, 1);
      EXPECT_TRUE(w.game.timerEnabled);
      continue;
    }
    EXPECT_FALSE(IsVisible(w.game, WindowId::LogicGrid));
    EXPECT_EQ(w.game.entry.fields[kNames][0], "ZOE");
    EXPECT_EQ(w.game.CurLevel, level);
    EXPECT_EQ(w.game.UseLogicGrid, grid);
    EXPECT_EQ(w.game.NumPositions, 5);
    EXPECT_FALSE(w.game.PlayingSet);
    // A second end finds no lesson and reports false.
    EXPECT_FALSE(session::EndLesson(w.game, LessonExit::Leave));
  }
}

// Pause, the hint, Save and Give Up each leave the clock, the hint count and the files alone. Save
// and Give Up each answer with one message, in that order.
TEST(Lesson, NothingInALessonRunsTheClockCostsAHintOrIsSaved) {
  Player w;
  ASSERT_TRUE(session::StartLesson(w.game, 1));
  session::LogicPause(w.game);
  EXPECT_FALSE(w.game.timerEnabled);
  session::ExplainNextStep(w.game, true);
  EXPECT_EQ(w.game.HintsTaken, 0);
  w.ui.messages.clear();
  session::ShowSaveGame(w.game);
  EXPECT_FALSE(IsVisible(w.game, WindowId::SaveGame));
  session::LogicGiveUp(w.game);
  EXPECT_FALSE(w.game.GivenUp);
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::LessonNotSaved, text::LessonNoGiveUp}));
  // Replay starts the lesson again from its first step.
  const std::string first = w.Line().text;
  session::LessonShowMe(w.game);
  EXPECT_NE(w.Line().text, first);
  // Replay goes back to the text of the first step and keeps the clock off.
  session::ReplayLogicGrid(w.game);
  EXPECT_EQ(w.Line().text, first);
  EXPECT_FALSE(w.game.timerEnabled);
}

// Each enter() call counts how often the lesson offer was shown for that one entry of a name.
TEST(LessonOffer, ANewPlayerIsAskedOnceAndNeverAgainOnceDeclinedOrFinished) {
  Player w;
  const auto enter = [&](const std::string& name, Answer answer) {
    w.ui.messages.clear();
    w.ui.answers = {answer};
    w.game.enterPlayer.box = name;
    session::EnterPlayerOk(w.game);
    return std::count_if(w.ui.messages.begin(), w.ui.messages.end(),
                         [](const test::Shown& m) { return m.text == text::LessonOffer; });
  };
  EXPECT_EQ(enter("Rita", Answer::Yes), 0) << "a player from before the lessons";
  // The guest is never offered a lesson.
  EXPECT_EQ(enter(text::GuestName, Answer::Yes), 0);
  EXPECT_EQ(enter("Dora", Answer::No), 1);
  EXPECT_FALSE(w.game.lesson);
  // Dora declined once, so she is not asked again.
  EXPECT_EQ(enter("Dora", Answer::Yes), 0);
  // A screen 640×15 twips wide gets no logic grid, so no lesson is offered; a 1024×15 width brings
  // the offer back.
  w.ui.screenTwips = 640 * 15;
  EXPECT_EQ(enter("Gus", Answer::Yes), 0) << "no logic grid on this screen, so no lesson";
  w.ui.screenTwips = 1024 * 15;
  EXPECT_EQ(enter("Finn", Answer::Yes), 1);
  ASSERT_TRUE(w.game.lesson);
  EXPECT_EQ(w.game.lesson->number, 0);
  EXPECT_FALSE(IsVisible(w.game, WindowId::NewPuzzle));
  while (!w.game.lesson->finished) session::LessonShowMe(w.game);
  session::LeaveLesson(w.game);
  EXPECT_EQ(enter("Finn", Answer::Yes), 0);
  EXPECT_EQ(session::LessonsFinished(w.game), 1);
  // Learn to Solve goes on with the first lesson not finished.
  session::LearnToSolve(w.game);
  ASSERT_TRUE(w.game.lesson);
  EXPECT_EQ(w.game.lesson->number, 1);
}

// A line that does not read is skipped, and the good lines after it are still read.
TEST(LessonFile, EachPlayersLineIsKeptAndAnyLineThatDoesNotReadIsLeftOut) {
  const LessonProgress dora{PlayerName15("Dora"), LessonOffer::Declined, 0, false};
  const LessonProgress finn{PlayerName15("Finn"), LessonOffer::Pending, 2, true};
  const std::string good = EncodeLessonFile({dora, finn});
  EXPECT_EQ(DecodeLessonFile(good), (std::vector<LessonProgress>{dora, finn}));
  // The bad lines are a name not in PlayerName15 form, a missing field, a non-numeric count, a
  // two-letter offer code and a line of stray bytes.
  for (const std::string& bad : std::vector<std::string>{"Dora\tD\t0\tN\n", PlayerName15("Dora") + "\tD\t0\n",
                                PlayerName15("Dora") + "\tD\tx\tN\n",
                                PlayerName15("Dora") + "\tDD\t0\tN\n", std::string("\xff\xfe\t\n")}) {
    EXPECT_EQ(DecodeLessonFile(bad + good), (std::vector<LessonProgress>{dora, finn})) << bad;
  }
  Player w;
  test::WriteBytes(w.folder.path() / kLessonFile, good);
  w.game.CurPlayer = PlayerName15("Rita");
  // Writing Rita's progress adds her line after the lines already in the file and keeps theirs as
  // they were.
  WriteLessonProgress(w.game, {w.game.CurPlayer, LessonOffer::Never, 1, true});
  const auto all = DecodeLessonFile(test::ReadBytes(w.folder.path() / kLessonFile));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], dora);
  EXPECT_EQ(all[1], finn);
  EXPECT_EQ(ReadLessonProgress(w.game).finished, 1);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// With explanations in the panel, the first hint still asks its question, answered Yes here. The
// two hints count as usual. Each panel line keeps the clues it mentions and a cell to highlight.
TEST(ExplanationsPanel, KeepEachExplanationWithItsCluesAndCellWhileTheHintRulesStay) {
  Player w;
  session::SetExplanationsInPanel(w.game, true);
  session::OptionsDataClick(w.game, 1);
  session::OptionsGridClick(w.game, 1);
  w.game.options.level = 1;
  session::OptionsGenerate(w.game);
  w.ui.messages.clear();
  w.ui.answers = {Answer::Yes};  // the first hint's question, as always
  session::ExplainNextStep(w.game, true);
  session::ExplainNextStep(w.game, true);
  EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::MsgText[3]});
  EXPECT_EQ(w.game.HintsTaken, 2);
  ASSERT_EQ(w.game.panel.lines.size(), 2u);
  for (const PanelLine& line : w.game.panel.lines) {
    EXPECT_FALSE(line.clues.empty()) << line.text;
    // "lue " matches both "Clue n" and "clue n" in the text.
    for (int n : line.clues) EXPECT_NE(line.text.find("lue " + std::to_string(n)), std::string::npos) << line.text;
    EXPECT_GE(line.cell, 0);
  }
  // The newest explanation is selected, and selecting another line moves the highlight to its
  // cell.
  EXPECT_EQ(w.game.panel.selected, 1);
  EXPECT_EQ(w.game.logic.explained, w.game.panel.lines[1].cell);
  session::SelectPanelLine(w.game, 0);
  EXPECT_EQ(w.game.logic.explained, w.game.panel.lines[0].cell);
  // The option is the player's: kept for the next time, another player's own.
  w.game.enterPlayer.box = "Tom";
  session::EnterPlayerOk(w.game);
  EXPECT_FALSE(w.game.panel.option);
  w.game.enterPlayer.box = "Rita";
  session::EnterPlayerOk(w.game);
  EXPECT_TRUE(w.game.panel.option);
  // A new game starts with no explanations of the last.
  session::OptionsGenerate(w.game);
  EXPECT_TRUE(w.game.panel.lines.empty());
}

}  // namespace
}  // namespace qm
