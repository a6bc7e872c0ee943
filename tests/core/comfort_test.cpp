// Play comfort: the keyboard cursors on both grids, the places a dragged value may go and why
// the others refuse it, and the crossed-out clues.
#include <gtest/gtest.h>

#include "core/game/text_tables.h"
#include "core/generator/generate.h"
#include "core/logicgrid/blocks.h"
#include "core/logicgrid/cursor.h"
#include "core/play/clue_marks.h"
#include "core/play/keyboard.h"
#include "core/session/keyboard_play.h"
#include "core/session/logic_events.h"
#include "core/session/new_game.h"
#include "core/session/play_events.h"
#include "standard_game.h"

namespace qm {
namespace {

using S = PlaySpot;
constexpr auto kCell = PlaySpot::AnswerCell;
constexpr auto kBox = PlaySpot::ChoiceBox;

struct Playing : test::World {
  Playing() { test::StartStandardGame(*this, 1); }
  // Walks the cursor to `to` with the arrow keys alone.
  void GoTo(const S& to) {
    for (int guard = 0; guard < 40 && !(game.play.cursor == to); ++guard) {
      const S at = game.play.cursor;
      const int row = at.kind == kBox ? at.category + 5 : at.category;
      const int want = to.kind == kBox ? to.category + 5 : to.category;
      const CursorStep step = row < want            ? CursorStep::Down
                              : row > want          ? CursorStep::Up
                              : at.index < to.index ? CursorStep::Right
                                                    : CursorStep::Left;
      session::PlayCursor(game, step);
    }
    ASSERT_EQ(game.play.cursor, to);
  }
  // The puzzle cut down to `categories` by `positions`, as a smaller set would have it.
  void Resize(int categories, int positions) {
    game.NumCategories = categories;
    game.NumPositions = positions;
    generator::FitPlayWindows(game);
  }
  int BoxHolding(int c, const std::string& value) const {
    for (int j = 0; j < 5; ++j)
      if (game.play.choices[c][j] == value) return j;
    return -1;
  }
  bool Said(const std::string& title) const {
    for (const auto& m : ui.messages)
      if (m.title == title) return true;
    return false;
  }
};

TEST(AnswerGridCursor, StepsOverThePlacesShown) {
  struct Case {
    int categories, positions;
    S from;
    CursorStep step;
    S to;
  };
  const Case cases[] = {
      {5, 5, {kCell, 0, 0}, CursorStep::Left, {kCell, 0, 0}},   // the edge holds it
      {5, 5, {kCell, 0, 0}, CursorStep::Up, {kCell, 0, 0}},
      {5, 5, {kCell, 0, 0}, CursorStep::Right, {kCell, 0, 1}},
      {5, 5, {kCell, 4, 2}, CursorStep::Down, {kBox, 0, 2}},    // from the grid to the choices
      {5, 5, {kBox, 0, 3}, CursorStep::Up, {kCell, 4, 3}},
      {5, 5, {kBox, 4, 4}, CursorStep::Down, {kBox, 4, 4}},
      {3, 4, {kCell, 2, 1}, CursorStep::Down, {kBox, 0, 1}},    // rows out of play are skipped
      {3, 4, {kCell, 0, 3}, CursorStep::Right, {kCell, 0, 3}},  // and columns
      {3, 4, {kBox, 0, 1}, CursorStep::Up, {kCell, 2, 1}},
      {3, 4, {kCell, 4, 4}, CursorStep::Up, {kCell, 0, 0}},     // off the puzzle: back to start
  };
  for (const Case& c : cases) {
    Playing w;
    w.Resize(c.categories, c.positions);
    EXPECT_EQ(play::StepCursor(w.game, c.from, c.step), c.to)
        << c.categories << "x" << c.positions << " " << c.from.kind << c.from.category
        << c.from.index << " step " << int(c.step);
  }
}

// The places lit during a drag are exactly those a drop would take.
TEST(DropFeedback, LegalTargetsAreThePlacesADropTakes) {
  Playing w;
  Game& g = w.game;
  const auto names = [](std::initializer_list<int> cells, std::initializer_list<int> boxes) {
    std::vector<S> v;
    for (int i : cells) v.push_back({kCell, kNames, i});
    for (int j : boxes) v.push_back({kBox, kNames, j});
    return v;
  };
  EXPECT_EQ(play::LegalTargets(g, {kBox, kNames, 0}), names({0, 1, 2, 3, 4}, {}));
  ASSERT_TRUE(session::Drop(g, {kBox, kNames, 0}, {kCell, kNames, 2}));
  EXPECT_EQ(play::LegalTargets(g, {kCell, kNames, 2}), names({0, 1, 3, 4}, {0}));
  EXPECT_EQ(play::LegalTargets(g, {kBox, kNames, 1}), names({0, 1, 3, 4}, {0}));
  EXPECT_TRUE(play::LegalTargets(g, {kBox, kNames, 0}).empty());  // empty: goes nowhere
  EXPECT_TRUE(play::LegalTargets(g, {S::HintKey}).empty());     // no hint taken
  g.play.hintVisible = true;
  EXPECT_EQ(play::LegalTargets(g, {S::HintKey}).size(), 50u);
  // A smaller puzzle lights only what it shows.
  w.Resize(2, 3);
  EXPECT_EQ(play::LegalTargets(g, {S::HintKey}).size(), 12u);
  EXPECT_EQ(play::LegalTargets(g, {kBox, kClothes, 0}).size(), 3u);
}

TEST(DropFeedback, ARefusedDropSaysWhy) {
  Playing w;
  Game& g = w.game;
  ASSERT_TRUE(session::Drop(g, {kBox, kAges, 1}, {kCell, kAges, 0}));
  struct Case {
    S source, target;
    std::string note;
  };
  const Case cases[] = {
      {{kBox, kNames, 0}, {kCell, kClothes, 0}, "A name goes in the " + g.play.rowCaptions[kNames] + " row"},
      {{kBox, kClothes, 0}, {kCell, kNames, 3}, "An item of clothing goes in the " + g.play.rowCaptions[kClothes] + " row"},
      {{kCell, kAges, 0}, {kBox, kWeights, 1}, "An age goes back among its own choices"},
      {{kBox, kAges, 0}, {kCell, kAges, 0}, "That cell is taken: drag its value away first"},
      {{kCell, kAges, 0}, {kBox, kAges, 2}, "That box is taken: drag its value away first"},
      {{kBox, kAges, 1}, {kCell, kAges, 3}, "There is nothing here to move"},
      {{S::HintKey}, {kCell, kAges, 3}, "Take a hint from the Hint menu first"},
      {{kCell, kAges, 0}, {kCell, kAges, 0}, ""},  // put back where it was
      {{kBox, kNames, 0}, {kCell, kNames, 0}, ""},  // taken: nothing to explain
  };
  for (const Case& c : cases) EXPECT_EQ(play::RefusalNote(g, c.source, c.target), c.note) << c.note;
  // A puzzle set's values are of its own categories.
  g.PlayingSet = true;
  g.play.rowCaptions[kNames] = "FRUIT";
  EXPECT_EQ(play::RefusalNote(g, {kBox, kNames, 0}, {kCell, kClothes, 0}),
            "That value goes in the FRUIT row");
}

// The whole puzzle solved with the arrows and Space alone.
TEST(KeyboardPlay, SolvesTheAnswerGridWithTheKeysAlone) {
  Playing w;
  Game& g = w.game;
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < 5; ++i) {
      w.GoTo({kBox, c, w.BoxHolding(c, g.Solution[c][i])});
      EXPECT_EQ(session::PickUpOrPutDown(g), "");
      EXPECT_TRUE(g.play.carried.has_value());
      w.GoTo({kCell, c, i});
      EXPECT_EQ(session::PickUpOrPutDown(g), "");
      EXPECT_FALSE(g.play.carried.has_value());
      EXPECT_EQ(g.play.answers[c][i], g.Solution[c][i]);
    }
  }
  EXPECT_TRUE(w.Said("SUCCESS!"));
  EXPECT_TRUE(g.play.cursorShown);
}

TEST(KeyboardPlay, PickUpPutDownSendBackAndTheHintKey) {
  Playing w;
  Game& g = w.game;
  // Nothing to pick up in an empty cell.
  EXPECT_EQ(session::PickUpOrPutDown(g), text::NothingToMove);
  w.GoTo({kBox, kNames, 0});
  const std::string name = g.play.choices[kNames][0];
  session::PickUpOrPutDown(g);
  // A refused place keeps the value in hand and says why.
  w.GoTo({kCell, kClothes, 0});
  EXPECT_EQ(session::PickUpOrPutDown(g), "A name goes in the " + g.play.rowCaptions[kNames] + " row");
  EXPECT_EQ(g.play.carried, (S{kBox, kNames, 0}));
  w.GoTo({kCell, kNames, 1});
  session::PickUpOrPutDown(g);
  EXPECT_EQ(g.play.answers[kNames][1], name);
  // Picked up and put back where it was: nothing moves.
  session::PickUpOrPutDown(g);
  session::PickUpOrPutDown(g);
  EXPECT_EQ(g.play.answers[kNames][1], name);
  EXPECT_FALSE(g.play.carried);
  // Delete sends it to the first empty box of its choices.
  EXPECT_EQ(session::SendBackToChoices(g), "");
  EXPECT_EQ(g.play.answers[kNames][1], "");
  EXPECT_EQ(g.play.choices[kNames][0], name);
  EXPECT_EQ(g.play.FilledCount, 0);
  // H without a hint taken explains; with one it drops the key on the cursor's cell.
  EXPECT_EQ(session::HintAtCursor(g), text::NoHintKey);
  w.ui.answers = {Answer::Yes};
  session::HintCommand(g);
  EXPECT_EQ(session::HintAtCursor(g), "");
  EXPECT_EQ(g.play.answers[kNames][1], g.Solution[kNames][1]);
  EXPECT_FALSE(g.play.hintVisible);
}

// Escape puts the value picked up back: it stays where it was, and the next Space picks up
// whatever is under the cursor.
TEST(KeyboardPlay, EscapePutsTheValueBack) {
  Playing w;
  Game& g = w.game;
  w.GoTo({kBox, kNames, 2});
  const std::string name = g.play.choices[kNames][2];
  session::PickUpOrPutDown(g);
  ASSERT_EQ(g.play.carried, (S{kBox, kNames, 2}));
  w.GoTo({kCell, kNames, 0});
  session::PutBack(g);
  EXPECT_FALSE(g.play.carried);
  EXPECT_EQ(g.play.choices[kNames][2], name);
  EXPECT_EQ(g.play.answers[kNames][0], "");
  EXPECT_EQ(session::PickUpOrPutDown(g), text::NothingToMove);
}

// Every game starts with both keyboard cursors shown on the first cell, wherever a key had
// left them in the game before: the first arrow moves them from a place the player sees.
TEST(KeyboardPlay, EveryGameShowsTheCursorsOnTheFirstCell) {
  Playing w;
  Game& g = w.game;
  g.logicGridAvailable = true;
  EXPECT_TRUE(g.play.cursorShown);
  EXPECT_EQ(g.play.cursor, (S{kCell, kNames, 0}));
  EXPECT_TRUE(g.logic.cursorShown);
  EXPECT_EQ(g.logic.cursor, 0);
  const struct {
    const char* way;
    void (*start)(Game&);
  } ways[] = {
      {"replay", session::ReplaySamePuzzle},
      {"replay on the logic grid", session::ReplayWithLogicGrid},
      {"logic grid replay", session::ReplayLogicGrid},
      {"replay off the logic grid", session::ReplayWithoutLogicGrid},
      {"new game", [](Game& game) {
         session::NewGameFromPuzzle(game);
         session::OptionsGenerate(game);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    w.GoTo({kBox, kAges, 3});
    session::LogicCursor(g, CursorStep::Down);
    session::LogicCursor(g, CursorStep::Right);
    way.start(g);
    EXPECT_TRUE(g.play.cursorShown);
    EXPECT_EQ(g.play.cursor, (S{kCell, kNames, 0}));
    EXPECT_TRUE(g.logic.cursorShown);
    EXPECT_EQ(g.logic.cursor, 0);
    session::PlayCursor(g, CursorStep::Right);
    EXPECT_EQ(g.play.cursor, (S{kCell, kNames, 1}));
  }
}

TEST(LogicGridCursor, JumpsTheGapsAndStaysOnTheStaircase) {
  using logicgrid::BlockBase;
  const auto at = [](int r, int c, int y, int x) { return BlockBase(r, c) + 5 * y + x; };
  struct Case {
    int categories, positions;
    int from;
    CursorStep step;
    int to;
  };
  const Case cases[] = {
      {5, 5, at(0, 0, 2, 4), CursorStep::Right, at(0, 1, 2, 0)},  // over the gap
      {5, 5, at(0, 1, 2, 0), CursorStep::Left, at(0, 0, 2, 4)},
      {5, 5, at(0, 4, 3, 4), CursorStep::Right, at(0, 4, 3, 4)},  // the end of a block row
      {5, 5, at(0, 2, 4, 1), CursorStep::Down, at(1, 2, 0, 1)},
      {5, 5, at(1, 3, 4, 0), CursorStep::Down, at(1, 3, 4, 0)},   // no block below
      {5, 5, at(4, 0, 0, 0), CursorStep::Up, at(3, 0, 4, 0)},
      {5, 5, 0, CursorStep::Up, 0},
      {5, 4, at(0, 0, 1, 3), CursorStep::Right, at(0, 1, 1, 0)},  // the fifth column is out
      {5, 4, at(0, 0, 3, 0), CursorStep::Down, at(1, 0, 0, 0)},
      {3, 5, at(0, 2, 0, 4), CursorStep::Right, at(0, 2, 0, 4)},  // block (0, 3) is out
      {3, 5, at(1, 1, 4, 0), CursorStep::Down, at(1, 1, 4, 0)},
      {3, 5, at(3, 0, 0, 0), CursorStep::Right, 0},               // out of play: to the start
  };
  for (const Case& c : cases) {
    Playing w;
    w.Resize(c.categories, c.positions);
    EXPECT_EQ(logicgrid::StepCursor(w.game, c.from, c.step), c.to)
        << c.categories << "x" << c.positions << " from " << c.from << " step " << int(c.step);
  }
}

// A logic-grid puzzle solved with the arrows, Y and N alone.
TEST(KeyboardPlay, SolvesTheLogicGridWithTheKeysAlone) {
  test::World w;
  w.game.logicGridAvailable = true;
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Lena";
  session::EnterPlayerOk(w.game);
  session::OptionsDataClick(w.game, 1);
  session::OptionsGridClick(w.game, 1);
  session::OptionsGenerate(w.game);
  Game& g = w.game;
  // A No first, taken back by a second and third N.
  session::LogicMarkAtCursor(g, false);
  EXPECT_EQ(g.logic.grid.cells[0].caption, CellMark::No);
  session::LogicMarkAtCursor(g, false);
  session::LogicMarkAtCursor(g, false);
  EXPECT_EQ(g.logic.grid.cells[0].caption, CellMark::None);
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < 5; ++i) {
      int row = 0;
      while (g.logic.rowLabels[c][row] != g.Solution[c][i]) ++row;
      const int want = logicgrid::BlockBase(c, 0) + 5 * row + i;
      for (int guard = 0; guard < 60 && g.logic.cursor != want; ++guard) {
        const logicgrid::CellPlace here = logicgrid::Locate(g.logic.cursor);
        const int y = here.blockRow * 5 + here.row, x = here.blockColumn * 5 + here.column;
        const int wy = c * 5 + row, wx = i;
        session::LogicCursor(g, y < wy ? CursorStep::Down : y > wy ? CursorStep::Up
                                : x < wx ? CursorStep::Right : CursorStep::Left);
      }
      ASSERT_EQ(g.logic.cursor, want);
      session::LogicMarkAtCursor(g, true);
    }
  }
  EXPECT_EQ(g.CorrectCount, 25);
  EXPECT_EQ(g.logic.clickNo, 29);
  EXPECT_TRUE(g.logic.cursorShown);
}

TEST(ClueMarks, CrossedOutUntilAReplayOrANewGame) {
  Playing w;
  Game& g = w.game;
  g.logicGridAvailable = true;
  const int last = g.play.clueMax;
  session::ToggleClueMark(g, 0);
  session::ToggleClueMark(g, last);
  session::ToggleClueMark(g, last + 1);  // no clue there
  session::ToggleClueMark(g, -1);
  EXPECT_TRUE(g.cluesCrossedOut[0]);
  EXPECT_TRUE(g.cluesCrossedOut[last]);
  EXPECT_FALSE(g.cluesCrossedOut[last + 1]);
  session::ToggleClueMark(g, 0);
  EXPECT_FALSE(g.cluesCrossedOut[0]);
  EXPECT_EQ(play::ClueList(g).size(), static_cast<std::size_t>(last + 1));

  const auto cleared = [&](void (*leave)(Game&)) {
    session::ToggleClueMark(g, 1);
    g.play.carried = S{kBox, kNames, 0};
    leave(g);
    return !g.cluesCrossedOut[1] && !g.play.carried;
  };
  EXPECT_TRUE(cleared(session::ReplaySamePuzzle));
  EXPECT_TRUE(cleared(session::ReplayWithLogicGrid));
  EXPECT_TRUE(cleared(session::ReplayLogicGrid));
  EXPECT_TRUE(cleared(session::ReplayWithoutLogicGrid));
  EXPECT_TRUE(cleared([](Game& game) {
    session::NewGameFromPuzzle(game);
    session::OptionsGenerate(game);
  }));
}

}  // namespace
}  // namespace qm
