// The logic grid: marking, the move history with undo and go back, and the reasoned hint.
#include <gtest/gtest.h>

#include "core/game/text_tables.h"
#include "core/logicgrid/blocks.h"
#include "core/logicgrid/headings.h"
#include "core/logicgrid/hint.h"
#include "core/logicgrid/marking.h"
#include "core/logicgrid/moves.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

// A generated puzzle (System data) played on the logic grid.
struct OnTheGrid : test::World {
  // Brings a session to a freshly generated puzzle on the logic grid: start-up, the player name,
  // the data and grid options at index 1, then generation. The messages these steps show are
  // cleared so each test sees only its own.
  OnTheGrid() {
    game.logicGridAvailable = true;
    session::StartUp(game);
    game.enterPlayer.box = "Lena";
    session::EnterPlayerOk(game);
    session::OptionsDataClick(game, 1);
    session::OptionsGridClick(game, 1);
    session::OptionsGenerate(game);
    ui.messages.clear();
  }
  const LogicCell& Cell(int n) const { return game.logic.grid.cells[n]; }
  // Each click goes through the session, so it counts as a move and enters the move history; true
  // is the Yes button, false the No button.
  void Yes(int n) { session::LogicClick(game, n, true); }
  void No(int n) { session::LogicClick(game, n, false); }
  // The cell of block (r, c) at row y, column x.
  static int At(int r, int c, int y, int x) { return logicgrid::BlockBase(r, c) + 5 * y + x; }
  // Gives "" when nothing was shown, so a case can expect an empty message to mean that no message
  // appeared at all.
  std::string Last() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

TEST(LogicGrid, GenerationShowsTheGridAndTheClues) {
  OnTheGrid w;
  EXPECT_TRUE(IsVisible(w.game, WindowId::LogicGrid));
  EXPECT_TRUE(IsVisible(w.game, WindowId::CluesWin));
  EXPECT_FALSE(IsVisible(w.game, WindowId::Puzzle));
  // The counter numbers the next move: it starts at 1 and reads k + 1 after k moves.
  EXPECT_EQ(w.game.logic.clickNo, 1);
  // Each clue trimmed and followed by a blank line, the last one too.
  std::string expected;
  // The bound is inclusive, so every clue from 0 to clueMax appears.
  for (int i = 0; i <= w.game.play.clueMax; ++i) {
    std::string clue = w.game.ClueText[i];
    // Only leading spaces go. For a clue made only of spaces, find_first_not_of gives npos and the
    // whole clue is erased.
    clue.erase(0, clue.find_first_not_of(' '));
    expected += clue + "\r\n\r\n";
  }
  EXPECT_EQ(w.game.CluesWinText, expected);
}

TEST(LogicGrid, ClicksCycleThroughTheShades) {
  struct Case {
    bool yes;
    CellState states[3];
  };
  // Either button walks the same three steps: pale, deep, then empty again.
  const Case cases[] = {
      {true, {CellState::PaleYes, CellState::DeepYes, CellState::Empty}},
      {false, {CellState::PaleNo, CellState::DeepNo, CellState::Empty}},
  };
  for (const auto& c : cases) {
    OnTheGrid w;
    const int cell = OnTheGrid::At(0, 1, 1, 1);  // NAMES x WEIGHTS: no answer involved
    for (int k = 0; k < 3; ++k) {
      session::LogicClick(w.game, cell, c.yes);
      EXPECT_EQ(w.Cell(cell).state, c.states[k]) << c.yes << k;
      // Every click is a move, even the one that empties the cell, so the counter reads 2, 3 and 4
      // after the three clicks.
      EXPECT_EQ(w.game.logic.clickNo, k + 2);
    }
    // A full cycle leaves no caption behind.
    EXPECT_EQ(w.Cell(cell).caption, CellMark::None);
  }
}

TEST(LogicGrid, AYesInAPositionBlockWritesTheAnswerAndComputesNos) {
  OnTheGrid w;
  const int cell = OnTheGrid::At(0, 0, 2, 3);  // third name at position 4
  w.Yes(cell);
  // The recorded answer is the row label text, and it is written both to the grid's answers and to
  // the play answers.
  const std::string third = w.game.logic.rowLabels[kNames][2];
  EXPECT_EQ(w.game.logic.grid.answers[kNames][3], third);
  EXPECT_EQ(w.game.play.answers[kNames][3], third);
  // A Yes at row 2, column 3 rules out the other four cells of its row and the other four of its
  // column. That gives 8 computed Nos; the Yes cell itself is skipped.
  int computed = 0;
  for (int x = 0; x < 5; ++x) {
    for (int cellNo : {OnTheGrid::At(0, 0, 2, x), OnTheGrid::At(0, 0, x, 3)}) {
      if (cellNo == cell) continue;
      EXPECT_EQ(w.Cell(cellNo).caption, CellMark::No);
      EXPECT_EQ(w.Cell(cellNo).state, CellState::PaleNo);
      EXPECT_EQ(w.Cell(cellNo).tag, CellTag::Computed);
      ++computed;
    }
  }
  EXPECT_EQ(computed, 8);
  // The clicked Yes keeps the Plain tag; only the derived Nos are tagged Computed.
  EXPECT_EQ(w.Cell(cell).tag, CellTag::Plain);

  // A second Yes in the same row: the first becomes a No, its answer goes, the new one comes.
  const int other = OnTheGrid::At(0, 0, 2, 0);
  w.Yes(other);
  EXPECT_EQ(w.Cell(cell).caption, CellMark::No);
  EXPECT_EQ(w.game.play.answers[kNames][3], "");
  EXPECT_EQ(w.game.play.answers[kNames][0], third);
  EXPECT_EQ(w.Cell(OnTheGrid::At(0, 0, 0, 3)).caption, CellMark::None);  // the old column's Nos go
  // Row 0 of the new column 0 now holds a No computed from the Yes at (2, 0).
  EXPECT_EQ(w.Cell(OnTheGrid::At(0, 0, 0, 0)).caption, CellMark::No);

  // Taking the Yes back (deep, then empty) empties its answer and its computed Nos.
  w.Yes(other);
  w.Yes(other);
  EXPECT_EQ(w.Cell(other).caption, CellMark::None);
  EXPECT_EQ(w.game.play.answers[kNames][0], "");
  // The No computed from the withdrawn Yes goes with it.
  EXPECT_EQ(w.Cell(OnTheGrid::At(0, 0, 0, 0)).caption, CellMark::None);
}

TEST(LogicGrid, AWithdrawnYesKeepsTheNosMarkedByHand) {
  OnTheGrid w;
  const int byHand = OnTheGrid::At(0, 1, 0, 3);
  // A hand-made No, placed before any Yes in its row.
  w.No(byHand);
  const int yes = OnTheGrid::At(0, 1, 0, 1);
  // This Yes shares row 0 with the hand-made No, so its computed Nos cover the rest of row 0 and
  // of column 1.
  w.Yes(yes);
  EXPECT_EQ(w.Cell(OnTheGrid::At(0, 1, 0, 2)).tag, CellTag::Computed);
  w.Yes(yes);  // deep Yes
  w.Yes(yes);  // empty again: its Yes is withdrawn
  EXPECT_EQ(w.Cell(OnTheGrid::At(0, 1, 0, 2)).caption, CellMark::None);
  // The hand-made No survives the withdrawal and keeps its Clicked tag, while the computed No at
  // column 2 is cleared.
  EXPECT_EQ(w.Cell(byHand).caption, CellMark::No);
  EXPECT_EQ(w.Cell(byHand).tag, CellTag::Clicked);
}

TEST(LogicGrid, TheEraserClearsABlockWithoutAMove) {
  OnTheGrid w;
  // Two Yes marks go in block (0, 0) and one in block (1, 0): three moves, so the counter reads 4.
  w.Yes(OnTheGrid::At(0, 0, 0, 0));
  w.Yes(OnTheGrid::At(0, 0, 1, 1));
  w.Yes(OnTheGrid::At(1, 0, 0, 0));
  session::EraseBlock(w.game, OnTheGrid::At(0, 0, 4, 4));  // not shown yet: nothing happens
  // The Yes at row 0, column 0 of block (0, 0) still stands, so the refused erase changed nothing.
  EXPECT_EQ(w.game.play.answers[kNames][0], w.game.logic.rowLabels[kNames][0]);
  session::ShowEraser(w.game);
  // Any cell of a block selects the whole block; here it is the corner cell (4, 4).
  session::EraseBlock(w.game, OnTheGrid::At(0, 0, 4, 4));
  // Cells 0 to 24 are the ones checked for block (0, 0), and every caption there is gone, the
  // computed Nos included.
  for (int k = 0; k < 25; ++k) EXPECT_EQ(w.Cell(k).caption, CellMark::None) << k;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.game.play.answers[kNames][i], "");
  // The block (1, 0) answer is untouched, because the eraser works on one block only.
  EXPECT_EQ(w.game.play.answers[kClothes][0], w.game.logic.rowLabels[kClothes][0]);
  // The counter is still 4: erasing is not a move and adds nothing to the history.
  EXPECT_EQ(w.game.logic.clickNo, 4);
  // Erasing also hides the eraser help.
  EXPECT_FALSE(w.game.logic.eraserHelpVisible);
}

TEST(Undo, RebuildsTheGridFromTheFirstMoves) {
  OnTheGrid w;
  const int cells[] = {OnTheGrid::At(0, 0, 0, 0), OnTheGrid::At(0, 0, 1, 1), OnTheGrid::At(0, 1, 3, 3)};
  for (int c : cells) w.Yes(c);
  // The reference grid is built before the undo runs, by replaying only the first two recorded
  // moves.
  const CellGrid afterTwo = logicgrid::Replay(w.game.logic.moves, 2, w.game.logic.rowLabels);
  session::UndoLastMove(w.game);
  // Undo takes the counter from 4 back to 3 and rebuilds the grid from the moves that remain.
  EXPECT_EQ(w.game.logic.clickNo, 3);
  EXPECT_EQ(w.Cell(cells[2]).caption, CellMark::None);
  EXPECT_EQ(w.Cell(cells[1]).caption, CellMark::Yes);
  for (int k = 0; k < kLogicCells; ++k) EXPECT_EQ(w.Cell(k).state, afterTwo.cells[k].state) << k;
  // The next move overwrites the undone one.
  w.No(cells[2]);
  // Index 2 holds the third move, so the new No replaces the undone Yes there.
  EXPECT_EQ(w.game.logic.moves[2], (LogicMove{cells[2], false}));
  // Neither the undo nor the new move shows a message.
  EXPECT_TRUE(w.ui.messages.empty());
}

// Undone moves wait for redo, which makes them again with the same marking, answers and move
// counter as the clicks; a new move drops the rest.
TEST(Redo, MakesUndoneMovesAgainUntilANewMove) {
  OnTheGrid w;
  const int cells[] = {OnTheGrid::At(0, 0, 0, 0), OnTheGrid::At(0, 1, 1, 1),
                       OnTheGrid::At(0, 0, 2, 2), OnTheGrid::At(1, 0, 3, 3),
                       OnTheGrid::At(0, 0, 0, 1)};  // the last one withdraws the first Yes
  for (int c : cells) w.Yes(c);
  // A sixth move, so the counter reads 7 before the undo.
  w.No(OnTheGrid::At(2, 1, 0, 0));
  const CellGrid full = w.game.logic.grid;
  const Grid5 answers = w.game.play.answers;
  // The queued input answers the question of how many moves to undo.
  w.ui.inputs = {"3"};
  session::UndoMultipleMoves(w.game);
  // 7 - 3 = 4: three moves are undone, and all three are kept for redo.
  ASSERT_EQ(w.game.logic.clickNo, 4);
  EXPECT_EQ(logicgrid::MovesKept(w.game.logic), 3);

  session::RedoMove(w.game);
  // Two redos bring the counter from 4 to 6, the same as after five clicks.
  session::RedoMove(w.game);
  EXPECT_EQ(w.game.logic.clickNo, 6);
  const CellGrid five = logicgrid::Replay(w.game.logic.moves, 5, w.game.logic.rowLabels);
  for (int k = 0; k < kLogicCells; ++k) {
    EXPECT_EQ(w.Cell(k).caption, five.cells[k].caption) << k;
    EXPECT_EQ(w.Cell(k).state, five.cells[k].state) << k;
  }
  // Redone moves write answers as well as captions, into both copies of the answers.
  EXPECT_EQ(w.game.play.answers, five.answers);
  EXPECT_EQ(w.game.logic.grid.answers, five.answers);
  session::RedoMove(w.game);
  for (int k = 0; k < kLogicCells; ++k) EXPECT_EQ(w.Cell(k).state, full.cells[k].state) << k;
  EXPECT_EQ(w.game.play.answers, answers);
  session::RedoMove(w.game);  // nothing kept: nothing happens
  // The counter is still 7 after the fourth redo.
  EXPECT_EQ(w.game.logic.clickNo, 7);

  // Back two, then a new move: the two undone ones are gone for good.
  session::UndoLastMove(w.game);
  session::UndoLastMove(w.game);
  // After two undos the counter is 5. This No becomes the fifth move, so moves holds five entries,
  // the counter reads 6, and the two undone moves are dropped.
  w.No(OnTheGrid::At(3, 1, 4, 4));
  EXPECT_EQ(w.game.logic.clickNo, 6);
  EXPECT_EQ(logicgrid::MovesKept(w.game.logic), 0);
  ASSERT_EQ(w.game.logic.moves.size(), 5u);
  EXPECT_EQ(w.game.logic.moves.back(), (LogicMove{OnTheGrid::At(3, 1, 4, 4), false}));
  // Nothing is kept for redo, so this redo leaves the counter at 6.
  session::RedoMove(w.game);
  EXPECT_EQ(w.game.logic.clickNo, 6);
  // Redo, undo and the new move all run without a message.
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(Redo, IsRefusedAfterGivingUpAndForgottenByAReplay) {
  OnTheGrid w;
  w.Yes(OnTheGrid::At(0, 0, 0, 0));
  // The undone Yes is kept for redo.
  session::UndoLastMove(w.game);
  // Confirms the give-up question.
  w.ui.answers = {Answer::Yes};
  session::LogicGiveUp(w.game);
  session::RedoMove(w.game);
  EXPECT_EQ(w.Last(), "Sorry, you already gave-up");
  // The refused redo leaves the counter at 1, with the kept move unused.
  EXPECT_EQ(w.game.logic.clickNo, 1);
  session::ReplayLogicGrid(w.game);
  // A replay empties the redo store as well as the grid.
  EXPECT_EQ(logicgrid::MovesKept(w.game.logic), 0);
}

TEST(Undo, CountsAndMoveNumbersOutsideTheMovesMadeAreRefused) {
  struct Case {
    const char* command;
    std::string answer;
    int clickNoAfter;  // 0: refused with `message`
    const char* message;
  };
  // Ten moves are made before each case, so the counter reads 11. An undo count above 10, a
  // negative one or a fractional one is refused, an empty answer cancels silently, and "3 moves"
  // is read as 3. A move number of 0 or 11 is refused, and an empty answer is refused for go back
  // too.
  const Case cases[] = {
      {"undo", "10", 1, ""},
      {"undo", "11", 0, "Can't go back that many moves"},
      {"undo", "-2", 0, "Can't go back that many moves"},
      {"undo", "2.5", 0, "Can't go back that many moves"},
      {"undo", "", 11, ""},  // cancelled: nothing undone
      {"undo", "3 moves", 8, ""},
      {"goto", "4", 4, ""},
      {"goto", "11", 0, "Not a valid move"},
      {"goto", "0", 0, "Not a valid move"},
      {"goto", "", 0, "Not a valid move"},
      {"goto", "1.5", 0, "Not a valid move"},
  };
  for (const auto& c : cases) {
    OnTheGrid w;
    // k / 5 and k % 5 spread the ten Nos over rows 0 and 1 of block (0, 1), columns 0 to 4; for
    // example, k = 7 lands at row 1, column 2.
    for (int k = 0; k < 10; ++k) w.No(OnTheGrid::At(0, 1, k / 5, k % 5));
    ASSERT_EQ(w.game.logic.clickNo, 11);
    w.ui.inputs = {c.answer};
    if (std::string(c.command) == "undo") {
      session::UndoMultipleMoves(w.game);
    } else {
      session::GoBackToMove(w.game);
    }
    // A refused command must leave all ten moves in place.
    const int expected = c.clickNoAfter == 0 ? 11 : c.clickNoAfter;
    EXPECT_EQ(w.game.logic.clickNo, expected) << c.command << " " << c.answer;
    // Last() is "" when nothing was shown, since the fixture cleared the messages.
    EXPECT_EQ(w.Last(), c.message) << c.command << " " << c.answer;
  }
  OnTheGrid fresh;
  session::UndoLastMove(fresh.game);  // no move made: nothing, silently
  EXPECT_EQ(fresh.game.logic.clickNo, 1);
  EXPECT_TRUE(fresh.ui.messages.empty());
}

TEST(Undo, ANoOnCellZeroIsReplayedAsANo) {
  OnTheGrid w;
  // Cell 0 is row 0, column 0 of block (0, 0); the No goes in as move 1.
  w.No(0);
  w.No(OnTheGrid::At(0, 1, 0, 0));
  session::UndoLastMove(w.game);
  // Rebuilding from move 1 alone keeps cell 0 a No and writes no answer for the first position.
  EXPECT_EQ(w.Cell(0).caption, CellMark::No);
  EXPECT_EQ(w.game.play.answers[kNames][0], "");
}

TEST(Undo, RefusedAfterGivingUpButNotAfterASolve) {
  OnTheGrid w;
  w.Yes(OnTheGrid::At(0, 1, 0, 0));
  // Confirms the give-up question.
  w.ui.answers = {Answer::Yes};
  session::LogicGiveUp(w.game);
  // Giving up fills the grid's answers with the solution.
  EXPECT_EQ(w.game.logic.grid.answers, w.game.Solution);
  // Each of the three undo commands is refused with a single message titled HINTS and asks for no
  // input first.
  for (auto undo : {session::UndoLastMove, session::UndoMultipleMoves, session::GoBackToMove}) {
    w.ui.messages.clear();
    undo(w.game);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.Last(), "Sorry, you already gave-up");
    EXPECT_EQ(w.ui.messages[0].title, "HINTS");
  }
  // The one Yes is the only move: giving up adds none, and the refused undos take none back.
  EXPECT_EQ(w.game.logic.clickNo, 2);
}

// Solves the puzzle on the position blocks alone: each value at its solution position.
void SolveOnPositionBlocks(OnTheGrid& w) {
  for (int r = 0; r < 5; ++r) {
    for (int y = 0; y < 5; ++y) {
      // Row labels are in heading order, not solution order, so each value's position p is looked
      // up in the solution. That makes 25 Yes clicks in all.
      const std::string& value = w.game.logic.rowLabels[r][y];
      for (int p = 0; p < 5; ++p) {
        if (w.game.Solution[r][p] == value) w.Yes(OnTheGrid::At(r, 0, y, p));
      }
    }
  }
}

TEST(LogicGrid, SolvingOnTheGridIsCongratulatedAndRecorded) {
  OnTheGrid w;
  SolveOnPositionBlocks(w);
  // All 25 answers count as correct once the position blocks are done.
  EXPECT_EQ(w.game.CorrectCount, 25);
  EXPECT_FALSE(w.game.timerEnabled);
  ASSERT_FALSE(w.ui.messages.empty());
  EXPECT_EQ(w.ui.messages[0].title, "SUCCESS!");
  EXPECT_TRUE(IsVisible(w.game, WindowId::HallofFame));
  // After 25 Yes moves the counter reads 26.
  EXPECT_EQ(w.game.logic.clickNo, 26);
  // Undo after the solve is allowed and reports nothing again.
  w.ui.messages.clear();
  session::UndoLastMove(w.game);
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(Undo, AReplayThroughAFullWrongGridSaysNothing) {
  OnTheGrid w;
  // Every name one place along: a full grid, all wrong.
  for (int r = 0; r < 5; ++r) {
    for (int y = 0; y < 5; ++y) {
      for (int p = 0; p < 5; ++p) {
        // Only names (r == 0) are shifted. The name put at position p is the solution's name for
        // position p + 1, and position 4 takes the name for position 0; every other category is
        // right.
        if (w.game.Solution[r][(p + (r == 0 ? 1 : 0)) % 5] == w.game.logic.rowLabels[r][y]) {
          w.Yes(OnTheGrid::At(r, 0, y, p));
        }
      }
    }
  }
  // The full, wrong grid is reported.
  EXPECT_EQ(w.Last(), "Sorry, this is not the correct answer.");
  const int beeps = w.ui.beeps;
  w.ui.messages.clear();
  // One more move in block (0, 1), so the undo must replay every move that filled the grid.
  w.Yes(OnTheGrid::At(0, 1, 4, 4));
  session::UndoLastMove(w.game);
  // Replaying through the full wrong grid shows no message and adds no beep.
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(w.ui.beeps, beeps);
}

TEST(Undo, MovesPastFiveHundredArePlayedAndUndone) {
  OnTheGrid w;
  const int cell = OnTheGrid::At(0, 1, 2, 2);
  // Each No moves the cell one step along pale, deep, empty.
  for (int k = 0; k < 502; ++k) w.No(cell);
  EXPECT_EQ(w.game.logic.clickNo, 503);
  EXPECT_EQ(w.Cell(cell).state, CellState::PaleNo);  // 502 = 3 x 167 + 1
  // 501 = 3 x 167 moves remain, so the cell is empty again and the counter reads 502.
  session::UndoLastMove(w.game);
  EXPECT_EQ(w.Cell(cell).caption, CellMark::None);
  EXPECT_EQ(w.game.logic.clickNo, 502);
}

TEST(LogicGrid, ReplaysEmptyTheGridAndRestartTheClock) {
  OnTheGrid w;
  w.Yes(OnTheGrid::At(0, 0, 0, 0));
  // A running time, so the replay has something to reset.
  w.game.ClockMinutes = 4;
  session::ReplayLogicGrid(w.game);
  EXPECT_EQ(w.Cell(0).caption, CellMark::None);
  EXPECT_EQ(w.game.play.answers[kNames][0], "");
  EXPECT_EQ(w.game.logic.clickNo, 1);
  EXPECT_EQ(w.game.logic.elapsed, "00:00");
  EXPECT_TRUE(w.game.timerEnabled);
  // The intro texts are joined with two carriage returns.
  EXPECT_EQ(w.ui.messages.back().text, text::ShuffledText + "\r\r" + text::LogicHelpText + "\r\r" + text::LogicKeysText);

  // The same puzzle can be replayed without the grid, in the puzzle window, and then with it
  // again.
  session::ReplayWithoutLogicGrid(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_FALSE(IsVisible(w.game, WindowId::LogicGrid));
  EXPECT_FALSE(IsVisible(w.game, WindowId::CluesWin));
  session::ReplayWithLogicGrid(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::LogicGrid));
  EXPECT_TRUE(IsVisible(w.game, WindowId::CluesWin));
}

TEST(LogicGrid, ScoreCheckCountsTheGridsAnswerBoxesAndAlwaysCosts) {
  OnTheGrid w;
  // The Yes answers the score check's question.
  w.ui.answers = {Answer::Yes};
  SolveOnPositionBlocks(w);
  w.ui.messages.clear();
  session::LogicScoreCheck(w.game);
  EXPECT_EQ(w.Last(), "All your answers are correct so far");
  // The check costs 30 seconds even on a grid that is already complete.
  EXPECT_EQ(w.game.ClockSeconds, 30);  // taken on a complete grid too
  // The check counts as a hint taken.
  EXPECT_EQ(w.game.HintsTaken, 1);
}

// The hint on hand-made grids: solution person i stands at position i + 1.
struct HintCase : ::testing::Test {
  Grid5 solution{};
  LogicGridState logic;
  HintCase() {
    solution[kNames] = {"ANN", "BOB", "CY", "DOT", "ED"};
    solution[kClothes] = {"A HAT", "SHORTS", "JEANS", "A COAT", "GLOVES"};
    solution[kAges] = {"10", "20", "30", "40", "50"};
    solution[kHeights] = {"50", "55", "60", "65", "70"};
    solution[kWeights] = {"100", "110", "120", "130", "140"};
    // Rows, columns and column texts all equal the solution, so index i of any label row is
    // solution person i, and a Yes with y == x is a right pairing.
    logic.rowLabels = solution;
    logic.columnLabels = solution;
    logic.columnTexts = solution;
  }
  // "(none)" stands for no hint at all. The tests vary n and authored to see how they change the
  // wording and which answer comes next.
  std::string HintOf(int n = 5, bool authored = false) {
    return logicgrid::Hint(logic, {solution, n, 5, authored}).value_or("(none)");
  }
  // Writes only the caption. Unlike a click, it changes no state, tag or answer.
  void Yes(int r, int c, int y, int x) {
    logic.grid.cells[logicgrid::BlockBase(r, c) + 5 * y + x].caption = CellMark::Yes;
  }
};

TEST_F(HintCase, WrongAnswersComePositionByPosition) {
  // Two wrong answers: ED at position 2 and JEANS at position 1.
  logic.grid.answers[kNames][1] = "ED";
  logic.grid.answers[kClothes][0] = "JEANS";
  // Position 1 is reported first even though clothes come after names.
  EXPECT_EQ(HintOf(), "The person wearing JEANS is not in position 1");
  logic.grid.answers[kClothes][0] = "A HAT";
  // With the clothes answer right, the wrong name at position 2 comes next, worded the same
  // whether authored or not.
  EXPECT_EQ(HintOf(), "ED is not in position 2");
  EXPECT_EQ(HintOf(5, true), "ED is not in position 2");
}

TEST_F(HintCase, AWrongPairingIsNamedEvenWithRightAnswers) {
  Yes(kNames, 1, 0, 1);  // ANN with the weight of BOB
  // The same wrong pairing is worded by category without authored, and as a shared position with
  // it.
  EXPECT_EQ(HintOf(), "ANN, does not weigh 110 pounds.");
  EXPECT_EQ(HintOf(5, true), "ANN is not in the same position as 110");
  // Column texts in capitals still find their values.
  logic.grid.cells[logicgrid::BlockBase(kNames, 1) + 1].caption = CellMark::None;
  // The solution value is in small letters while the column text is in capitals, and the match is
  // still found.
  solution[kClothes][2] = "jeans";
  logic.columnTexts[kClothes][2] = "JEANS";
  Yes(kNames, 4, 2, 2);  // CY with jeans: right
  // With no wrong pairing and no deduction pending, the first answer is revealed.
  EXPECT_EQ(HintOf(), "ANN is standing in position 1");
}

TEST_F(HintCase, TheNextDeductionFollowsThePlayersOwnYes) {
  Yes(kNames, 0, 2, 2);  // CY at position 3
  Yes(kNames, 1, 2, 2);  // CY weighs 120
  // From CY at position 3 and CY at 120, the hint deduces that 120 sits at position 3.
  EXPECT_EQ(HintOf(), "Since CY is in position 3 and you indicated that CY is 120 pounds, then "
                      "120 pounds is in position 3");
  Yes(kWeights, 0, 2, 2);  // 120 at position 3: nothing left to deduce, so an answer is revealed
  EXPECT_EQ(HintOf(), "ANN is standing in position 1");
  Yes(kClothes, 0, 1, 1);
  Yes(kClothes, 2, 1, 1);  // SHORTS with 55 inches, two blanks in this sentence
  EXPECT_EQ(HintOf(), "Since the person wearing SHORTS is in position 2 and you indicated that "
                      "the person wearing  SHORTS is 55 inches tall, then 55 inches is in position 2");
}

TEST_F(HintCase, TheNextAnswerFollowsTheCategoriesInPlay) {
  // Every name is answered, as are clothes and ages at position 1.
  for (int i = 0; i < 5; ++i) logic.grid.answers[kNames][i] = solution[kNames][i];
  logic.grid.answers[kClothes][0] = "A HAT";
  logic.grid.answers[kAges][0] = "10";
  // Which category supplies the next answer depends on n and authored: (4, true) gives the heights
  // value for position 1, and (5, false) gives the weights value.
  EXPECT_EQ(HintOf(4, true), "50 is in position 1");
  EXPECT_EQ(HintOf(5, false), "The person who weighs 100 pounds is standing in position 1");
}

TEST(LogicHint, CostsAMinuteAndAsksOnlyOnce) {
  OnTheGrid w;
  w.ui.answers = {Answer::Yes};
  // The Yes answers the hint question.
  session::LogicHint(w.game);
  // The question comes first, then the hint.
  ASSERT_EQ(w.ui.messages.size(), 2u);
  EXPECT_EQ(w.ui.messages[0].title, text::MsgText[12]);
  // On an empty grid, the hint reveals the name at the first position.
  EXPECT_EQ(w.Last(), w.game.Solution[kNames][0] + " is standing in position 1");
  session::LogicHint(w.game);
  // The second hint asks nothing and adds one message only.
  EXPECT_EQ(w.ui.messages.size(), 3u);
  EXPECT_EQ(w.game.HintsTaken, 2);
  // Two hints at a minute each.
  EXPECT_EQ(w.game.ClockMinutes, 2);
}

TEST(Headings, ValuesAreSortedAsTextWhateverTheirCase) {
  test::World w;
  Game& g = w.game;
  // With SetOrdered, the columns are numbered positions.
  g.SetOrdered = true;
  g.entry.fields[kNames] = {"bea", "Al", "cy", "Bo", "AB"};
  g.entry.fields[kClothes] = {"hat", "Coat", "belt", "Apron", "dress"};
  g.entry.fields[kWeights] = {"95", "100", "120", "8", "99"};
  logicgrid::FillChoicesAndHeadings(g);
  // Sorted as text without regard to case: "AB" < "Al" < "bea" < "Bo" < "cy".
  EXPECT_EQ(g.logic.rowLabels[kNames], (Row5{"AB", "Al", "bea", "Bo", "cy"}));
  // Numbers sort as text too, so "8" comes after "120" because '8' > '1'.
  EXPECT_EQ(g.play.choices[kWeights], (Row5{"100", "120", "8", "95", "99"}));
  // The entry fields themselves are reordered.
  EXPECT_EQ(g.entry.fields[kClothes], (Row5{"Apron", "belt", "Coat", "dress", "hat"}));
  EXPECT_EQ(g.logic.columnLabels[kClothes][1], "belt");
  // Column texts are the column labels in capitals.
  EXPECT_EQ(g.logic.columnTexts[kClothes][1], "BELT");
  // Position headings count from 1, so column 4 is headed "5".
  EXPECT_EQ(g.play.columnHeadings[4], "5");

  g.SetOrdered = false;  // no positions: the key category's values head the columns
  // Only NumPositions (3) key values are given; the last two are empty.
  g.KeyValues = {"red", "Blue", "green", "", ""};
  g.NumPositions = 3;
  logicgrid::FillChoicesAndHeadings(g);
  EXPECT_EQ(g.play.columnHeadings[1], "Blue");
  // The position text is the key value in capitals.
  EXPECT_EQ(g.logic.positionTexts[1], "BLUE");
  EXPECT_FALSE(g.logic.positionsShown);
}

}  // namespace
}  // namespace qm
