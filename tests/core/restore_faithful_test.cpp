// A restored game is the game that was saved: what its rules read (constraints, flags, the
// moves behind the grid) and what its windows show, for every kind of game; and a file whose
// puzzle is no longer where it was is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <type_traits>

#include "core/game/text_tables.h"
#include "core/logicgrid/blocks.h"
#include "core/logicgrid/marking.h"
#include "core/logicgrid/moves.h"
#include "core/play/clock.h"
#include "core/session/keyboard_play.h"
#include "core/session/library_ops.h"
#include "core/session/play_events.h"
#include "saves_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The choice box of category c that holds v; -1 when none does.
int ChoiceOf(const Game& g, int c, const std::string& v) {
  for (int i = 0; i < kMaxPositions; ++i)
    if (g.play.choices[c][i] == v && !v.empty()) return i;
  return -1;
}

// Drags the solution's values into the answer grid, person p's values to position order[p].
void FillAnswers(Game& g, const std::array<int, 5>& order) {
  for (int c = 0; c < g.NumCategories; ++c) {
    for (int p = 0; p < g.NumPositions; ++p) {
      const std::string& v = g.Solution[c][p];
      const int from = ChoiceOf(g, c, v);
      if (from >= 0) session::Drop(g, {play::Spot::ChoiceBox, c, from}, {play::Spot::AnswerCell, c, order[p]});
    }
  }
}

int Count(const test::ScriptedUi& ui, const std::string& text) {
  int n = 0;
  for (const auto& m : ui.messages) n += m.text == text || m.title == text ? 1 : 0;
  return n;
}

TEST(RestoreFaithful, ALevelNinePuzzleRestoredAcceptsItsSecondArrangement) {
  Saves w;
  w.Play(0, false, 9);
  w.Save("nine");
  w.Play(0, false, 2);  // another game in between
  w.Restore("nine");
  ASSERT_TRUE(w.ui.messages.empty()) << w.Last();
  // Persons 3 and 5 trade places: the clues of level 9 allow it.
  FillAnswers(w.game, {0, 1, 4, 3, 2});
  ASSERT_NE(w.game.play.answers, w.game.Solution);
  EXPECT_EQ(Count(w.ui, text::MsgText[0]), 1) << w.Last();
  EXPECT_EQ(Count(w.ui, "Sorry, this is not the correct answer."), 0);
  EXPECT_FALSE(w.game.timerEnabled);
}

// Restored, a game given up is over as it was: finished, and the score check says it was given
// up instead of charging for a check.
TEST(RestoreFaithful, AGameGivenUpRestoresGivenUpOnEitherGrid) {
  for (const bool logicGrid : {false, true}) {
    Saves w;
    w.Play(0, logicGrid, 4);
    if (logicGrid) {
      w.Click(0, true);  // one name placed by the grid
      w.ui.answers.push_back(Answer::Yes);
      session::LogicGiveUp(w.game);
    } else {
      w.ui.answers.push_back(Answer::Yes);
      session::GiveUp(w.game);
    }
    ASSERT_TRUE(w.game.GivenUp);
    w.Save("gaveup");
    w.Play(0, false, 2);
    const auto fame = w.Fame(1);
    const auto player = w.Player();
    w.ui.messages.clear();
    w.Restore("gaveup");
    SCOPED_TRACE(logicGrid ? "logic grid" : "answer grid");
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_NE(w.Last().find("already finished"), std::string::npos) << w.Last();
    EXPECT_FALSE(w.game.timerEnabled);
    EXPECT_TRUE(IsComplete(w.game));
    // The shown solution is the answer on both grids, and is no win to be had.
    EXPECT_EQ(w.game.play.answers, w.game.Solution);
    if (logicGrid) EXPECT_EQ(w.game.logic.grid.answers, w.game.Solution);
    EXPECT_EQ(w.Fame(1).GamesPlayed, fame.GamesPlayed);
    EXPECT_EQ(w.Fame(1).GamesWon, fame.GamesWon);
    EXPECT_EQ(w.Player().GamesPlayed, player.GamesPlayed);
    EXPECT_TRUE(w.game.GivenUp);
    const std::string clock = play::ClockText(w.game);
    w.ui.answers.push_back(Answer::Yes);
    logicGrid ? session::LogicScoreCheck(w.game) : session::ScoreCheck(w.game);
    EXPECT_EQ(w.Last(), "The game is over, you have already given-up");
    EXPECT_EQ(play::ClockText(w.game), clock);
    EXPECT_EQ(w.game.HintsTaken, 0);
    if (logicGrid) {
      w.Click(5, true);
      EXPECT_EQ(Count(w.ui, text::MsgText[0]), 0);
    }
  }
}

// A library game whose list entry now holds another puzzle, or whose file no longer matches
// the puzzle there, is refused: nothing restored, nothing counted.
TEST(RestoreFaithful, ALibraryGameIsRefusedWhenItsEntryHoldsAnotherPuzzle) {
  struct Case {
    const char* what;
    bool deleteGarden;  // Three Pets (3 people, no positions) moves up to entry 1
    int rec, offset;    // a patch of the saved file
    std::string with;
  } cases[] = {
      {"entry now holds a 3-person puzzle", true, 0, 0, ""},
      {"an answer differs", false, 2, 317, "BORIS"},
      {"a category name differs", false, 6, 317, "Visitor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Saves w;
    w.Play(1, false);  // Garden Party: 4 people, Guest / Hat / Drink
    w.Save("garden");
    if (c.rec > 0) {
      std::string b = test::ReadBytes(w.folder.path() / "garden.sav");
      b.replace(static_cast<std::size_t>((c.rec - 1) * 3000 + c.offset), 15, Pad(c.with, 15));
      test::WriteBytes(w.folder.path() / "garden.sav", b);
    }
    if (c.deleteGarden) {
      w.ui.answers.push_back(Answer::Yes);
      session::DeleteLibraryPuzzle(w.game, "Garden Party");
    }
    w.Play(0, false, 3);
    const Game before = w.game;
    const auto fame = w.Fame(1);
    w.ui.messages.clear();
    w.Restore("garden");
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].icon, Icon::Stop);
    EXPECT_NE(w.Last().find("cannot be restored"), std::string::npos) << w.Last();
    EXPECT_EQ(w.game.options.puzzleSet, 0);
    EXPECT_EQ(w.game.NumPositions, 5);
    EXPECT_EQ(w.game.Solution, before.Solution);
    EXPECT_EQ(w.game.ClueText, before.ClueText);
    EXPECT_EQ(w.game.CategoryNames, before.CategoryNames);
    EXPECT_EQ(w.game.entry.fields, before.entry.fields);
    EXPECT_EQ(w.Fame(1).GamesPlayed, fame.GamesPlayed);
    EXPECT_TRUE(IsVisible(w.game, WindowId::RestoreGame));
    EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  }
}

// A No click on cell 0 is written as 0, as a Yes click on it is: the reading that gives back
// the grid the file shows is the move that was made, so undo rebuilds the grid as it stood.
TEST(RestoreFaithful, MovesOnCellZeroAreReadAsTheGridShowsThem) {
  const std::vector<std::vector<LogicMove>> cases = {
      {{0, false}, {32, true}},
      {{0, false}, {0, false}, {32, true}},
      {{0, true}, {32, true}},
      {{0, false}, {6, true}, {0, true}, {0, false}, {58, false}},
      {{1, true}, {0, false}, {0, false}, {0, false}, {130, true}},
  };
  for (const auto& moves : cases) {
    Saves w;
    w.Play(0, true, 4);
    for (const LogicMove& m : moves) w.Click(m.cell, m.yes);
    const CellGrid played = w.game.logic.grid;
    w.Save("zero");
    w.Play(0, false, 2);
    w.Restore("zero");
    SCOPED_TRACE(::testing::PrintToString(moves.size()) + " moves");
    EXPECT_EQ(Marks(logicgrid::Replay(w.game.logic.moves, static_cast<int>(moves.size()),
                                      w.game.logic.rowLabels)),
              Marks(played));
    EXPECT_EQ(Marks(w.game.logic.grid), Marks(played));
    session::UndoLastMove(w.game);
    const CellGrid undone = logicgrid::Replay(moves, static_cast<int>(moves.size()) - 1,
                                              w.game.logic.rowLabels);
    for (int c = 0; c < kLogicCells; ++c) {
      EXPECT_EQ(w.game.logic.grid.cells[c].caption, undone.cells[c].caption) << c;
      EXPECT_EQ(w.game.logic.grid.cells[c].state, undone.cells[c].state) << c;
    }
    EXPECT_EQ(w.game.play.answers, undone.answers);
  }
}

TEST(RestoreFaithful, TheStandardPuzzleAfterASetWithoutPositionsIsHeadedByNumbers) {
  Saves w;
  w.Play(2, true);  // Three Pets: its houses head the position columns
  ASSERT_EQ(w.game.logic.positionTexts[0], "OAK LANE");
  w.Play(0, true, 3);
  const Row5 numbers{"1", "2", "3", "4", "5"};
  EXPECT_EQ(w.game.logic.positionTexts, numbers);
  EXPECT_EQ(w.game.play.columnHeadings, numbers);
  EXPECT_TRUE(w.game.logic.positionsShown);
  EXPECT_EQ(w.game.captions["LogicGrid.Htitle_0"], "POSITION");
  EXPECT_EQ(w.game.KeyCategoryName, "");
  EXPECT_EQ(w.game.KeyValues, Row5{});
}


// ---- Save, restore in progress, compare: the property over generated games ----

// Every field of the game a rule reads or a window shows, by name, as text.
using View = std::map<std::string, std::string>;

template <typename T>
std::string Text(const T& v);
std::string Text(const LogicMove& m) { return (m.yes ? "+" : "-") + std::to_string(m.cell); }
std::string Text(const LogicCell& c) {
  return Text(c.caption) + Text(c.state) + Text(c.tag) + Text(c.shown);
}

template <typename T>
std::string Text(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + v + "\"";
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
    return std::to_string(v);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(v));
  } else {
    std::string out = "[";
    for (const auto& e : v) out += Text(e) + ",";
    return out + "]";
  }
}

// Whether the arrangement of the answer grid is accepted: the constraints, tried on the
// solution and on each arrangement with two people of a category traded.
std::string ConstraintsText(const Game& g) {
  std::string out = Text(g.constraints.madeFor) + " " + std::to_string(g.constraints.list.size()) + ":";
  Game probe = g;
  for (int c = 0; c < g.NumCategories; ++c) {
    for (int a = 0; a < g.NumPositions; ++a) {
      for (int b = a; b < g.NumPositions; ++b) {
        probe.play.answers = g.Solution;
        std::swap(probe.play.answers[c][a], probe.play.answers[c][b]);
        probe.CorrectCount = 0;
        probe.GivenUp = false;
        out += std::to_string(static_cast<int>(play::CheckAnswers(probe)));
      }
    }
  }
  return out;
}

View ViewOfGame(const Game& g) {
  View v;
  const auto put = [&v](const std::string& name, const auto& value) { v[name] = Text(value); };
  put("NumPositions", g.NumPositions);
  put("NumCategories", g.NumCategories);
  std::array<std::string, 5> names;
  for (int i = 0; i < 5; ++i) names[i] = records::Trim(g.CategoryNames[i]);
  put("CategoryNames", names);
  // Captions and labels of categories out of play are hidden, whatever they hold.
  const auto inPlay = [&g](auto rows) {
    for (int c = g.NumCategories; c < 5; ++c) rows[c] = {};
    return rows;
  };
  v["CategoryNames"] = Text(inPlay(names));
  put("SetOrdered", g.SetOrdered);
  put("KeyCategoryName", g.KeyCategoryName);
  put("KeyValues", g.KeyValues);
  put("Solution", g.Solution);
  v["constraints"] = ConstraintsText(g);
  // Blanks after a clue show nothing (a library puzzle's clue comes with its padding).
  std::array<std::string, kClueSlots> clues;
  for (int k = 0; k < kClueSlots; ++k) clues[k] = records::TrimRight(g.ClueText[k]);
  put("ClueText", clues);
  put("ClueTextEnglish", g.ClueTextEnglish);
  put("ClueOrder", g.ClueOrder);
  if (g.UseLogicGrid == 1) put("CluesWinText", g.CluesWinText);  // the clues window's
  put("IntroText", g.IntroText);
  put("cluesCrossedOut", g.cluesCrossedOut);
  put("ClockMinutes", g.ClockMinutes);
  put("ClockSeconds", g.ClockSeconds);
  put("HintsTaken", g.HintsTaken);
  put("GivenUp", g.GivenUp);
  put("CorrectCount", g.CorrectCount);
  put("complete", IsComplete(g));
  put("timerEnabled", g.timerEnabled);
  put("CurLevel", g.CurLevel);
  put("UseLogicGrid", g.UseLogicGrid);
  put("PlayingSet", g.PlayingSet);
  if (g.PlayingSet) {  // the library puzzle in play; the standard puzzle reads none of it
    put("SetRandom", g.SetRandom);
    put("CurSetRec", g.CurSetRec);
    put("SetClueCount", g.SetClueCount);
    put("SetClueTexts", g.SetClueTexts);
  }
  put("options.puzzleSet", g.options.puzzleSet);
  put("entry.fields", g.entry.fields);
  put("play.answers", g.play.answers);
  put("play.choices", g.play.choices);
  put("play.markers", g.play.markers);
  put("play.hintVisible", g.play.hintVisible);
  put("play.clueValue", g.play.clueValue);
  put("play.clueMax", g.play.clueMax);
  put("play.clueLabel", records::TrimRight(g.play.clueLabel));
  put("play.englishClue", g.play.englishClue);
  put("play.elapsed", g.play.elapsed);
  put("play.rowCaptions", inPlay(g.play.rowCaptions));
  put("play.choiceCaptions", inPlay(g.play.choiceCaptions));
  put("play.columnHeadings", g.play.columnHeadings);
  put("play.categoryShown", g.play.categoryShown);
  put("play.positionShown", g.play.positionShown);
  put("logic.cells", g.logic.grid.cells);
  put("logic.answers", g.logic.grid.answers);
  put("logic.rowLabels", g.logic.rowLabels);
  // The names head no block column.
  Grid5 labels = inPlay(g.logic.columnLabels), texts = inPlay(g.logic.columnTexts);
  labels[kNames] = texts[kNames] = {};
  put("logic.columnLabels", labels);
  put("logic.columnTexts", texts);
  put("logic.positionTexts", g.logic.positionTexts);
  put("logic.positionsShown", g.logic.positionsShown);
  put("logic.categoryTitles", inPlay(g.logic.categoryTitles));
  put("logic.moves", g.logic.moves);
  put("logic.clickNo", g.logic.clickNo);
  put("logic.keptMoves", g.logic.keptMoves);
  put("logic.eraserVisible", g.logic.eraserVisible);
  put("logic.elapsed", g.logic.elapsed);
  put("Htitle_0", Caption(g, "LogicGrid.Htitle_0"));
  for (const WindowId w : {WindowId::Puzzle, WindowId::LogicGrid, WindowId::CluesWin}) {
    put("visible." + std::to_string(static_cast<int>(w)), IsVisible(g, w));
  }
  return v;
}

// A kind of game: the puzzle list entry (0 standard, 1 Garden Party with 4 people, 2 Three
// Pets with 3 people and no positions), the level, the grid, and how the game stands.
enum class Ending { InProgress, GivenUp, Finished };
struct Kind {
  int entry;
  int level;
  bool logicGrid;
  Ending ending;
  int moves;  // clicks or drops before the ending
  bool lowerCase = false;  // Garden Party's answers written in small letters
};

// Garden Party's answers in small letters, as an author may write them.
void LowerCaseGardenParty(const fs::path& folder) {
  std::string puzzles = test::ReadBytes(folder / "Puzzles.dat");
  auto set = records::PuzzleSetRec::Decode(records::Bytes(puzzles.begin(), puzzles.begin() + 933));
  for (auto& row : set.Answers)
    for (auto& v : row)
      std::transform(v.begin(), v.end(), v.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  const records::Bytes b = set.Encode();
  puzzles.replace(0, b.size(), std::string(b.begin(), b.end()));
  test::WriteBytes(folder / "Puzzles.dat", puzzles);
}

// Random play: drops and clue marks on the answer grid; clicks, undo, redo, go back and the
// eraser on the logic grid.
void PlayAbout(Saves& w, std::mt19937& rnd, const Kind& k) {
  Game& g = w.game;
  const auto pick = [&rnd](int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); };
  for (int i = 0; i < k.moves && !IsComplete(g); ++i) {
    const int what = pick(20);
    if (what == 0) session::ToggleClueMark(g, pick(g.play.clueMax + 1));
    if (!k.logicGrid) {
      const int c = pick(g.NumCategories), a = pick(g.NumPositions), b = pick(g.NumPositions);
      if (what < 12) {
        session::Drop(g, {play::Spot::ChoiceBox, c, a}, {play::Spot::AnswerCell, c, b});
      } else if (what < 16) {
        session::Drop(g, {play::Spot::AnswerCell, c, a}, {play::Spot::AnswerCell, c, b});
      } else if (what < 19) {
        session::Drop(g, {play::Spot::AnswerCell, c, a}, {play::Spot::ChoiceBox, c, b});
      } else {
        g.play.markers[c][a] = !g.play.markers[c][a];
      }
      continue;
    }
    if (what == 1) {
      session::UndoLastMove(g);
    } else if (what == 2) {
      w.ui.inputs.push_back(std::to_string(pick(4)));
      session::UndoMultipleMoves(g);
    } else if (what == 3) {
      session::RedoMove(g);
    } else if (what == 4 && logicgrid::MovesMade(g.logic) > 0) {
      w.ui.inputs.push_back(std::to_string(1 + pick(logicgrid::MovesMade(g.logic))));
      session::GoBackToMove(g);
    } else if (what == 5) {
      session::ShowEraser(g);
      session::EraseBlock(g, pick(kLogicCells));
    } else {
      // Cell 0 and its row and column come up often; most clicks elsewhere are Nos, as a
      // player's are.
      const int cell = pick(3) == 0 ? (pick(2) ? 0 : pick(25)) : pick(kLogicCells);
      if (logicgrid::CellInPlay(g, cell)) w.Click(cell, pick(4) == 0);
    }
  }
  if (k.ending == Ending::GivenUp && !IsComplete(g)) {
    w.ui.answers.push_back(Answer::Yes);
    k.logicGrid ? session::LogicGiveUp(g) : session::GiveUp(g);
  }
  if (k.ending != Ending::Finished || IsComplete(g)) return;
  if (k.logicGrid) {
    // A Yes in each position block for each value where the solution has it.
    static const int kPositionBlocks[5] = {0, 125, 225, 300, 350};
    for (int c = 0; c < g.NumCategories; ++c) {
      for (int p = 0; p < g.NumPositions; ++p) {
        const Row5& labels = g.logic.rowLabels[c];
        const int y = static_cast<int>(std::find(labels.begin(), labels.end(), g.Solution[c][p]) - labels.begin());
        const int cell = kPositionBlocks[c] + 5 * y + p;
        if (g.logic.grid.cells[cell].caption != CellMark::Yes) w.Click(cell, true);
      }
    }
  } else {
    for (int c = 0; c < g.NumCategories; ++c) {
      for (int p = 0; p < g.NumPositions; ++p) {
        if (g.play.answers[c][p].empty()) continue;
        int to = 0;
        while (to < kMaxPositions && !g.play.choices[c][to].empty()) ++to;
        session::Drop(g, {play::Spot::AnswerCell, c, p}, {play::Spot::ChoiceBox, c, to});
      }
    }
    FillAnswers(g, {0, 1, 2, 3, 4});
  }
}

// What the file cannot give back, or the restore deliberately starts again, with the reason:
// these fields are not compared (or compared as the restore makes them).
const std::map<std::string, std::string> kNotInTheFile = {
    {"ClueOrder", "the file keeps the clues by their display slot, not the order they were drawn in"},
    {"ClueTextEnglish", "the file keeps the clues as shown; a restore takes them as their English too"},
    {"play.englishClue", "the hidden English twin of the clue strip: see ClueTextEnglish"},
    {"SetClueTexts", "the file keeps the clues as shown, not the library puzzle's texts"},
    {"cluesCrossedOut", "crossed-out clues are never written to a file"},
    {"play.markers", "the marker boxes of the answer grid are not in the file"},
    {"play.hintVisible", "the hint key belongs to the minute it was bought in"},
    {"play.clueValue", "the clue strip starts again at the first clue"},
    {"HintsTaken", "a game restored in progress starts its hint count again (its clock keeps the penalties)"},
    {"logic.eraserVisible", "the eraser is a tool taken up in the game in memory"},
    {"logic.keptMoves", "the file keeps the first 500 moves; the grid after them is kept whole"},
};

// The moves come back as far as the file can tell them. It keeps the first 500. A move on
// cell 0 is written as 0, Yes or No: made, it reads as the grid shows it, and where the grid
// no longer tells (a later move marked over it) the moves still rebuild the same grid; kept
// for redo, it reads as a Yes, and at the end of the list it is not told from an entry never
// written.
void CheckMoves(const LogicGridState& saved, const LogicGridState& restored) {
  const int made = std::min(saved.clickNo - 1, 500);
  std::vector<LogicMove> expected = saved.moves;
  if (expected.size() > 500) expected.resize(500);
  if (saved.clickNo <= 501) {
    for (std::size_t m = static_cast<std::size_t>(made); m < expected.size(); ++m)
      if (expected[m].cell == 0) expected[m].yes = true;
    while (expected.size() > static_cast<std::size_t>(made) && expected.back().cell == 0)
      expected.pop_back();
  }
  std::vector<LogicMove> got = restored.moves;
  ASSERT_EQ(got.size(), expected.size());
  for (int m = 0; m < made; ++m)
    if (got[m].cell == 0) got[m].yes = expected[m].yes;
  EXPECT_EQ(Text(got), Text(expected)) << "logic.moves";
  EXPECT_EQ(Marks(logicgrid::Replay(restored.moves, made, restored.rowLabels)),
            Marks(logicgrid::Replay(saved.moves, made, saved.rowLabels)))
      << "the grid the moves rebuild";
}

TEST(RestoreFaithful, SaveThenRestoreInProgressGivesBackTheSameGameAndTheSameFile) {
  std::vector<Kind> kinds;
  const Ending endings[] = {Ending::InProgress, Ending::GivenUp, Ending::Finished};
  for (int level = 1; level <= 10; ++level)
    for (const bool grid : {false, true})
      for (const Ending e : endings) kinds.push_back({0, level, grid, e, 25 + level * 3});
  for (const int entry : {1, 2})
    for (const bool grid : {false, true})
      for (const Ending e : endings) kinds.push_back({entry, 4, grid, e, 40});
  kinds.push_back({0, 6, true, Ending::InProgress, 530});  // more moves than the file keeps
  kinds.push_back({0, 8, true, Ending::Finished, 300});
  kinds.push_back({2, 4, true, Ending::InProgress, 300});
  kinds.push_back({1, 4, true, Ending::InProgress, 60, true});
  kinds.push_back({1, 4, false, Ending::Finished, 30, true});

  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const Kind& k = kinds[i];
    SCOPED_TRACE("game " + std::to_string(i) + ": entry " + std::to_string(k.entry) + " level " +
                 std::to_string(k.level) + (k.logicGrid ? " logic grid" : " answer grid") +
                 " ending " + std::to_string(static_cast<int>(k.ending)));
    Saves w;
    if (k.lowerCase) LowerCaseGardenParty(w.folder.path());
    std::mt19937 rnd(static_cast<unsigned>(1000 + i));
    w.Play(k.entry, k.logicGrid, k.level);
    w.game.ClockMinutes = static_cast<int>(rnd() % 40);
    w.game.ClockSeconds = static_cast<int>(rnd() % 60);
    PlayAbout(w, rnd, k);
    if (k.ending == Ending::Finished) ASSERT_TRUE(IsComplete(w.game));
    if (k.ending == Ending::GivenUp) ASSERT_TRUE(w.game.GivenUp || IsComplete(w.game));
    play::RefreshClock(w.game);
    const Game saved = w.game;
    const View before = ViewOfGame(saved);
    w.Save("trip");

    w.Play((k.entry + 1) % 3, !k.logicGrid, k.level % 10 + 1);  // another game in between
    w.ui.messages.clear();
    w.Restore("trip");
    const View after = ViewOfGame(w.game);
    for (const auto& [name, value] : before) {
      if (kNotInTheFile.count(name)) continue;
      std::string expected = value;
      if (saved.GivenUp) {
        // Finished: the solution shown on both grids, the clock stopped.
        if (name == "play.answers" || name == "logic.answers") expected = Text(saved.Solution);
        if (name == "CorrectCount") expected = Text(TotalCells(saved));
        if (name == "complete") expected = Text(true);
        if (name == "logic.answers" && !k.logicGrid) continue;
      }
      if (name == "logic.moves" && k.logicGrid) {
        CheckMoves(saved.logic, w.game.logic);
        continue;
      }
      EXPECT_EQ(after.at(name), expected) << name;
    }
    // A finished game says so, and only then; nothing else is said.
    const bool finished = IsComplete(saved) || saved.GivenUp;
    EXPECT_EQ(w.ui.messages.size(), finished ? 1u : 0u) << w.Last();

    w.Save("again");
    std::string first = test::ReadBytes(w.folder.path() / "trip.sav");
    std::string second = test::ReadBytes(w.folder.path() / "again.sav");
    ASSERT_EQ(first.size(), second.size());
    for (int r = 0; r < 20; ++r) {  // the hint count is the one field a restore starts again
      first.replace(static_cast<std::size_t>(r * 3000 + 9), 2, "..");
      second.replace(static_cast<std::size_t>(r * 3000 + 9), 2, "..");
    }
    EXPECT_TRUE(first == second) << "the restored game saves other bytes";
  }
}
}  // namespace
}  // namespace qm
