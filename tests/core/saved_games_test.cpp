// Saved games: the file a save writes, read back by a reader of its own; restoring in
// progress and to replay; the files and names a restore or save refuses.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game/file_names.h"
#include "core/game/saved_game_file.h"
#include "core/game/text_tables.h"
#include "core/logicgrid/blocks.h"
#include "core/logicgrid/marking.h"
#include "core/records/fame_rec.h"
#include "core/records/player_rec.h"
#include "core/session/library_ops.h"
#include "core/session/keyboard_play.h"
#include "core/session/logic_events.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/startup.h"
#include "saves_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// What a restore in progress must give back.
struct GameView {
  Grid5 answers, choices, solution, fields;
  std::array<std::string, kClueSlots> clues;
  int minutes, seconds, clickNo, level, grid;
  std::vector<std::string> cells;
  std::vector<LogicMove> moves;
  bool operator==(const GameView&) const = default;
};
GameView ViewOf(const Game& g) {
  std::array<std::string, kClueSlots> clues;
  for (int k = 0; k < 20; ++k) clues[k] = records::Trim(g.ClueText[k]);
  std::vector<LogicMove> moves(g.logic.moves.begin(),
                               g.logic.moves.begin() + std::min<std::size_t>(g.logic.clickNo - 1, g.logic.moves.size()));
  return {g.play.answers, g.play.choices, g.Solution, g.entry.fields, clues, g.ClockMinutes,
          g.ClockSeconds, g.logic.clickNo, g.CurLevel, g.UseLogicGrid, Marks(g.logic.grid), moves};
}

TEST(SavedGameName, FirstEightCharactersTrimmedAndNeverOutsideTheFolder) {
  struct Case {
    std::string typed;
    std::optional<std::string> file;
  } cases[] = {
      {"Alexandrina", "Alexandr.sav"}, {"Alexandra", "Alexandr.sav"},
      {"  bob   ", "bob.sav"},         {"Alice          ", "Alice.sav"},
      {"       ", ".sav"},             {"abcdefgh/x", "abcdefgh.sav"},
      {"a/b", std::nullopt},           {"..", std::nullopt},
      {"a\\b", std::nullopt},          {std::string("a\x01z"), std::nullopt},
      {"ab\tc", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedGameFileName(c.typed), c.file) << c.typed;
}

// Names are typed in Latin-1 and the desktop reads file names in UTF-8: an accented name is
// written so that any file manager shows it as typed, and comes back under the same name. A
// file an earlier release wrote under the Latin-1 bytes of its name still restores.
TEST(SavedGameName, AnAccentedNameIsWrittenAsTheDesktopSpellsIt) {
  Saves w;
  w.Play(0, true, 3);
  const Grid5 solution = w.game.Solution;
  w.Save("Se\xF1or\xEDta M\xFC");
  const fs::path utf8 = w.folder.path() / "Se\xC3\xB1or\xC3\xADta.sav";
  const fs::path latin1 = w.folder.path() / "Se\xF1or\xEDta.sav";
  EXPECT_TRUE(fs::exists(utf8));
  EXPECT_FALSE(fs::exists(latin1));
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written ? "as written" : "under the Latin-1 bytes");
    if (!written) fs::rename(utf8, latin1);
    w.Play(0, false, 5);
    w.ui.messages.clear();
    w.Restore("Se\xF1or\xEDta");
    EXPECT_EQ(w.Last(), "");
    EXPECT_EQ(w.game.Solution, solution);
    EXPECT_EQ(w.game.CurLevel, 3);
  }
}

TEST(SaveGame, AStandardGameOnTheAnswerGridIsWrittenFieldByField) {
  Saves w;
  w.Play(0, false, 4);
  Game& g = w.game;
  ASSERT_TRUE(session::Drop(g, {play::Spot::ChoiceBox, kNames, 2}, {play::Spot::AnswerCell, kNames, 0}));
  g.ClockMinutes = 4;
  g.ClockSeconds = 12;
  g.HintsTaken = 1;
  w.Save("Alice");  // the window proposes the player's name; the file is the personal one
  EXPECT_FALSE(IsVisible(g, WindowId::SaveGame));
  EXPECT_TRUE(w.ui.messages.empty());  // no message confirms a save
  const SavedBytes f = w.File("Alice.sav");
  ASSERT_EQ(f.bytes.size(), 60000u);
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(f.Text(n, 0, 5), "3.0  ");
    EXPECT_EQ(f.Int(n, 5), n == 6 ? 0 : 4) << n;  // record 6: the standard puzzle's entry
    EXPECT_EQ(f.Int(n, 7), g.play.clueMax);
    EXPECT_EQ(f.Int(n, 9), 1);
    EXPECT_EQ(f.Int(n, 11), 4);
    EXPECT_EQ(f.Int(n, 13), 12);
    EXPECT_EQ(f.Int(n, 15), 1);
    EXPECT_EQ(f.Text(n, 17, 300), Pad(g.ClueText[n - 1], 300)) << n;
    EXPECT_EQ(f.Int(n, 617), 0);
    EXPECT_EQ(f.Text(n, 994, 375), std::string(375, '0'));
  }
  const int order[5] = {kNames, kAges, kHeights, kWeights, kClothes};
  for (int k = 0; k < 5; ++k) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(f.Field(k + 1, i), Pad(g.entry.fields[order[i]][k], 15));
      EXPECT_EQ(f.Field(k + 1, 5 + i), Pad(g.play.choices[order[i]][k], 15));
      EXPECT_EQ(f.Field(k + 1, 10 + i), Pad(g.play.answers[order[i]][k], 15));
      EXPECT_EQ(f.Field(k + 1, 15 + i), Pad(g.Solution[order[i]][k], 15));
    }
  }
  // Record 6: the category names, no set order of a set, the rest as record 5; then repeated.
  const char* names[5] = {"NAMES", "CLOTHES", "AGES", "HEIGHTS", "WEIGHTS"};
  for (int n = 6; n <= 20; ++n) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Field(n, i), Pad(names[i], 15));
    EXPECT_EQ(f.Field(n, 9), Pad("", 15));
    for (int i = 10; i < 20; ++i) EXPECT_EQ(f.Field(n, i), f.Field(5, i));
  }
}

TEST(SaveGame, ALibraryPuzzleWithoutPositionsKeepsItsOrderAndListEntry) {
  Saves w;
  w.Play(2, true);  // Three Pets: its first category is the key, not positions
  w.Save("pets");
  const SavedBytes f = w.File("pets.sav");
  EXPECT_EQ(f.Int(6, 5), 2);
  EXPECT_EQ(f.Int(7, 5), w.game.CurLevel);
  EXPECT_EQ(f.Field(6, 0), Pad("Owner", 15));
  EXPECT_EQ(f.Field(6, 1), Pad("Pet", 15));
  EXPECT_EQ(f.Field(6, 2), Pad("Colour", 15));
  EXPECT_EQ(f.Field(6, 4), Pad("", 15));  // no fifth category name without a set order
  EXPECT_EQ(f.Field(6, 9), Pad("N", 15));
  EXPECT_EQ(f.Int(1, 617), 1);

  // Restored after another game, it is the same puzzle again.
  const GameView saved = ViewOf(w.game);
  w.Play(1, false);
  w.Restore("pets");
  EXPECT_EQ(ViewOf(w.game), saved);
  EXPECT_FALSE(w.game.SetOrdered);
  EXPECT_EQ(w.game.NumCategories, 3);
  EXPECT_EQ(w.game.NumPositions, 3);
  EXPECT_EQ(w.game.logic.positionTexts[0], "OAK LANE");
  EXPECT_TRUE(IsVisible(w.game, WindowId::LogicGrid));
}

TEST(RestoreGame, TheReferenceGameInProgressAndToReplay) {
  Saves w;
  test::CopyFixture("alice.sav", w.folder.path());
  const int playedBefore = w.Fame(5).GamesPlayed, allBefore = w.Fame(1).GamesPlayed;
  const auto player = w.Player();
  w.Restore("alice");
  Game& g = w.game;
  EXPECT_TRUE(w.ui.messages.empty()) << w.Last();
  EXPECT_EQ(g.CurLevel, 4);
  EXPECT_EQ(g.play.answers[kNames][0], "HUGO");
  EXPECT_EQ(g.play.answers[kClothes][0], "A BELT");
  EXPECT_EQ(g.play.answers[kAges][0], "");
  EXPECT_EQ(g.play.choices[kClothes][4], "");  // A BELT was dragged from here
  EXPECT_EQ(g.Solution[kNames], (Row5{"HUGO", "NORMA", "ORLINE", "KESSIA", "OSCAR"}));
  EXPECT_EQ(g.play.clueMax, 8);
  EXPECT_EQ(g.play.clueLabel.rfind(" 1. HUGO is NOT 74 inches tall", 0), 0u) << g.play.clueLabel;
  // The clock goes on from the saved time; the hints start again.
  EXPECT_EQ(g.play.elapsed, "04:12");
  EXPECT_TRUE(g.timerEnabled);
  EXPECT_EQ(g.HintsTaken, 0);
  EXPECT_EQ(g.CorrectCount, 2);
  EXPECT_TRUE(IsVisible(g, WindowId::Puzzle));
  EXPECT_FALSE(IsVisible(g, WindowId::NewPuzzle));
  EXPECT_FALSE(IsVisible(g, WindowId::RestoreGame));
  // Counted as a game played at level 4.
  EXPECT_EQ(w.Fame(5).GamesPlayed, playedBefore + 1);
  EXPECT_EQ(w.Fame(1).GamesPlayed, allBefore + 1);
  EXPECT_EQ(w.Player().GamesPlayed[4], player.GamesPlayed[4] + 1);

  session::NewGameFromPuzzle(g);
  w.Restore("alice", true);
  EXPECT_EQ(g.play.elapsed, "00:00");
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(g.play.answers[c], Row5{}) << c;
    EXPECT_EQ(g.play.choices[c], g.entry.fields[c]) << c;  // the data rows' order
  }
  EXPECT_EQ(g.play.choices[kNames], (Row5{"ORLINE", "OSCAR", "KESSIA", "HUGO", "NORMA"}));
  EXPECT_TRUE(IsVisible(g, WindowId::NewPuzzle));  // only the data entry window is hidden
  EXPECT_TRUE(IsVisible(g, WindowId::Puzzle));
  EXPECT_EQ(w.Fame(5).GamesPlayed, playedBefore + 2);
}

TEST(RestoreGame, ALogicGridGameComesBackWithItsMovesAndUndoReplaysThem) {
  Saves w;
  w.Play(0, true, 3);
  Game& g = w.game;
  const int cells[] = {6, 32, 58, 84, 130, 12, 7, 250, 251, 300};
  for (int i = 0; i < 10; ++i) w.Click(cells[i], i % 3 != 1);
  g.ClockMinutes = 2;
  g.ClockSeconds = 31;
  w.Save("grid");
  const SavedBytes f = w.File("grid.sav");
  EXPECT_EQ(f.Int(20, 15), 11);
  EXPECT_EQ(f.Move(1, 0), 0);
  EXPECT_EQ(f.Move(20, 1), 6);
  EXPECT_EQ(f.Move(1, 2), -32);
  EXPECT_EQ(f.Text(1, 619 + 6, 1), g.logic.grid.cells[6].caption == CellMark::Yes ? "Y" : "N");
  const GameView saved = ViewOf(g);

  w.Play(0, false, 7);  // another game in between, on the answer grid
  session::ToggleClueMark(g, 0);
  w.Restore("grid");
  EXPECT_EQ(ViewOf(g), saved);
  EXPECT_FALSE(g.cluesCrossedOut[0]);  // that mark was the other game's
  EXPECT_TRUE(IsVisible(g, WindowId::LogicGrid));
  EXPECT_TRUE(IsVisible(g, WindowId::CluesWin));
  EXPECT_FALSE(IsVisible(g, WindowId::Puzzle));
  EXPECT_EQ(g.logic.elapsed, "02:31");
  session::UndoLastMove(g);
  EXPECT_EQ(g.logic.clickNo, 10);
  EXPECT_EQ(Marks(g.logic.grid), Marks(logicgrid::Replay(saved.moves, 9, g.logic.rowLabels)));
  // The move undone is kept for redo; nothing beyond the saved moves is.
  session::RedoMove(g);
  EXPECT_EQ(g.logic.clickNo, 11);
  EXPECT_EQ(Marks(g.logic.grid), Marks(logicgrid::Replay(saved.moves, 10, g.logic.rowLabels)));
  session::RedoMove(g);
  EXPECT_EQ(g.logic.clickNo, 11);

  // To replay: an empty grid from move 1, the clock at zero.
  w.Restore("grid", true);
  EXPECT_EQ(g.logic.clickNo, 1);
  EXPECT_EQ(Marks(g.logic.grid), Marks(CellGrid{}));
  EXPECT_EQ(g.logic.elapsed, "00:00");
  EXPECT_TRUE(g.logic.moves.empty());
}

TEST(RestoreGame, MoreMovesThanTheFileKeepsRestoresTheGridAndUndoStopsAtTheKeptOnes) {
  Saves w;
  w.Play(0, true, 2);
  Game& g = w.game;
  // 600 No clicks: none of them writes an answer, so the game goes on.
  for (int i = 0; i < 600; ++i) w.Click(1 + (i * 37) % 374, false);
  ASSERT_EQ(g.logic.clickNo, 601);
  const CellGrid played = g.logic.grid;
  const std::vector<LogicMove> moves = g.logic.moves;
  w.Save("long");
  EXPECT_EQ(w.File("long.sav").Int(1, 15), 601);
  w.Play(0, false);
  w.Restore("long");
  EXPECT_EQ(Marks(g.logic.grid), Marks(played));
  EXPECT_EQ(g.logic.clickNo, 601);
  w.ui.messages.clear();
  session::UndoLastMove(g);  // move 599 is not in the file
  EXPECT_EQ(Marks(g.logic.grid), Marks(played));
  EXPECT_EQ(g.logic.clickNo, 601);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.Last().find("501 or earlier"), std::string::npos) << w.Last();
  w.ui.inputs.push_back("300");
  session::GoBackToMove(g);
  EXPECT_EQ(g.logic.clickNo, 300);
  EXPECT_EQ(Marks(g.logic.grid), Marks(logicgrid::Replay(moves, 299, g.logic.rowLabels)));
  // From here every move is kept again.
  w.Click(5, false);
  session::UndoLastMove(g);
  EXPECT_EQ(Marks(g.logic.grid), Marks(logicgrid::Replay(moves, 299, g.logic.rowLabels)));
}

TEST(RestoreGame, TheCategoryNamesSayHowManyCategoriesAndWhichColumnShowsWhich) {
  Saves w;
  w.Play(1, true);  // Garden Party: Guest, Hat and Drink
  w.Save("garden");
  std::string bytes = test::ReadBytes(w.folder.path() / "garden.sav");
  struct Case {
    bool dropDrink;  // the puzzle and the file without Drink: a game of two categories
    int categories;
    std::vector<int> columns;  // the category of block columns 1, 2 ...
  } cases[] = {{false, 3, {kAges, kClothes}}, {true, 2, {kClothes}}};
  for (const Case& c : cases) {
    std::string file = bytes;
    if (c.dropDrink) {
      file.replace(5 * 3000 + 347, 15, std::string(15, ' '));
      const fs::path lib = w.folder.path() / "Puzzles.dat";
      std::string puzzles = test::ReadBytes(lib);
      auto set = records::PuzzleSetRec::Decode(records::Bytes(puzzles.begin(), puzzles.begin() + 933));
      set.NumCatg = 2;
      set.Categories[2] = "";
      const records::Bytes b = set.Encode();
      puzzles.replace(0, b.size(), std::string(b.begin(), b.end()));
      test::WriteBytes(lib, puzzles);
    }
    test::WriteBytes(w.folder.path() / "cats.sav", file);
    w.Restore("cats");
    ASSERT_EQ(w.game.NumCategories, c.categories);
    for (std::size_t col = 0; col < c.columns.size(); ++col) {
      const int category = logicgrid::ColumnCategory(static_cast<int>(col) + 1, c.categories);
      EXPECT_EQ(category, c.columns[col]);
      EXPECT_EQ(w.game.logic.columnLabels[category], w.game.entry.fields[category]);
    }
    EXPECT_EQ(w.game.logic.columnLabels[kClothes][0], "BERET");
  }
}

// "Restore Puzzle to Replay" leaves the options window beside the game. What is chosen
// there is the game's own state: another puzzle, or another player, puts the game away
// rather than leaving it under the other puzzle's headings, or to be won in the name of a
// player who never started it. The same puzzle chosen again leaves it in play.
TEST(RestoreGame, ChoicesBesideAGameRestoredToReplayPutItAway) {
  struct Case {
    const char* what;
    int entry;       // the game's puzzle
    bool logicGrid;
    void (*choose)(Game&);
    bool putAway;
  };
  const Case cases[] = {
      {"another puzzle", 0, true, [](Game& g) { session::ChoosePuzzleSet(g, 1); }, true},
      {"the standard puzzle", 2, false, [](Game& g) { session::ChoosePuzzleSet(g, 0); }, true},
      {"the same puzzle", 1, true, [](Game& g) { session::ChoosePuzzleSet(g, 1); }, false},
      {"another player",
       0,
       false,
       [](Game& g) {
         session::ChangePlayer(g);
         g.enterPlayer.box = "Bob";
         session::EnterPlayerOk(g);
       },
       true},
      {"the same player",
       0,
       true,
       [](Game& g) {
         session::ChangePlayer(g);
         session::EnterPlayerOk(g);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Saves w;
    w.Play(c.entry, c.logicGrid, 6);
    w.Save("beside");
    // New Game shows the options window, whose File menu restores the game.
    c.logicGrid ? session::LogicNewGame(w.game) : session::NewGameFromPuzzle(w.game);
    w.Restore("beside", true);
    const WindowId grid = c.logicGrid ? WindowId::LogicGrid : WindowId::Puzzle;
    ASSERT_TRUE(IsVisible(w.game, grid));
    ASSERT_TRUE(IsVisible(w.game, WindowId::NewPuzzle));
    const Game before = w.game;
    c.choose(w.game);
    EXPECT_EQ(IsVisible(w.game, grid), !c.putAway);
    EXPECT_FALSE(IsVisible(w.game, c.logicGrid ? WindowId::Puzzle : WindowId::LogicGrid));
    EXPECT_EQ(IsVisible(w.game, WindowId::CluesWin), c.logicGrid && !c.putAway);
    EXPECT_EQ(w.game.timerEnabled, !c.putAway);
    if (c.putAway) continue;
    // Still the game it was, under its own headings.
    EXPECT_EQ(w.game.PlayingSet, before.PlayingSet);
    EXPECT_EQ(w.game.NumPositions, before.NumPositions);
    EXPECT_EQ(w.game.play.rowCaptions, before.play.rowCaptions);
    EXPECT_EQ(w.game.logic.categoryTitles, before.logic.categoryTitles);
    EXPECT_EQ(w.game.CurPlayerRec, before.CurPlayerRec);
  }
}

TEST(RestoreGame, AGameWithoutTheLogicGridLeavesTheGridAsItWas) {
  Saves w;
  w.Play(0, false, 5);
  w.Save("plain");
  w.Play(0, true, 5);
  w.Click(6, true);
  w.Click(40, false);
  const CellGrid grid = w.game.logic.grid;
  const auto moves = w.game.logic.moves;
  w.Restore("plain");
  EXPECT_EQ(Marks(w.game.logic.grid), Marks(grid));
  EXPECT_EQ(w.game.logic.moves, moves);
  EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_FALSE(IsVisible(w.game, WindowId::LogicGrid));
}

TEST(RestoreGame, AFinishedGameIsShownButNeitherCountedNorWonAgain) {
  Saves w;
  w.Play(0, false, 1);
  session::GiveUp(w.game);  // answers the question with the script's default: No
  w.ui.answers.push_back(Answer::Yes);
  session::GiveUp(w.game);
  ASSERT_TRUE(w.game.GivenUp);
  w.Save("done");
  const auto fame = w.Fame(1);
  w.ui.messages.clear();
  w.Restore("done");
  EXPECT_EQ(w.Fame(1).GamesPlayed, fame.GamesPlayed);
  EXPECT_EQ(w.Fame(1).GamesWon, fame.GamesWon);
  EXPECT_FALSE(w.game.timerEnabled);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.Last().find("already finished"), std::string::npos);
}

TEST(RestoreGame, ADataOnlySaveBringsBackTheDataAndStartsNothing) {
  Saves w;
  session::OptionsDataClick(w.game, 0);
  session::OptionsGenerate(w.game);  // the data entry window
  session::LoadSystemData(w.game);
  session::SetField(w.game, kNames, 0, "ZORA");
  w.Save("typed");
  const SavedBytes f = w.File("typed.sav");
  EXPECT_EQ(f.Text(1, 17, 300), Pad("", 300));
  EXPECT_EQ(f.Field(1, 0), Pad("ZORA", 15));
  EXPECT_EQ(f.Field(6, 3), Pad("HEIGHTS", 15));
  for (int n = 6; n <= 20; ++n) EXPECT_EQ(f.Int(n, 5), 0) << n;  // the list entry

  session::ClearData(w.game);
  session::DataEntryNewGame(w.game);
  const auto fame = w.Fame(1);
  w.Restore("typed");
  EXPECT_EQ(w.game.entry.fields[kNames][0], "ZORA");
  EXPECT_EQ(w.game.entry.fields[kWeights][4], "165");
  EXPECT_EQ(w.game.entry.scroll[kAges][1], 9);
  EXPECT_TRUE(w.game.entry.generateEnabled);
  EXPECT_TRUE(IsVisible(w.game, WindowId::GenerateForm));
  EXPECT_FALSE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_FALSE(w.game.timerEnabled);
  EXPECT_EQ(w.Fame(1).GamesPlayed, fame.GamesPlayed);
}

TEST(RestoreGame, TheListEntryIsWhateverStandsThereNowAndAMissingOneIsRefused) {
  Saves w;
  w.Play(2, false);  // Three Pets, the second entry
  w.Save("second");
  // Garden Party goes: Three Pets is now the first entry, and there is no second.
  w.ui.answers.push_back(Answer::Yes);
  session::DeleteLibraryPuzzle(w.game, "Garden Party");
  ASSERT_EQ(SetCount(w.game), 1);
  w.Play(0, false);
  const GameView before = ViewOf(w.game);
  w.ui.messages.clear();
  w.Restore("second");
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.Last().find("no such entry"), std::string::npos) << w.Last();
  EXPECT_EQ(ViewOf(w.game), before);
  EXPECT_TRUE(IsVisible(w.game, WindowId::RestoreGame));

  // A file naming entry 1 restores against the puzzle there now.
  w.Play(1, false);
  w.Save("first");
  w.Restore("first");
  EXPECT_EQ(w.game.options.puzzleSet, 1);
  EXPECT_EQ(w.game.KeyCategoryName, "House");
}

TEST(RestoreGame, FilesThatAreNotSavedGamesChangeNothing) {
  Saves w;
  w.Play(0, true, 6);
  w.Click(6, true);
  w.Save("good");
  const std::string good = test::ReadBytes(w.folder.path() / "good.sav");
  auto patched = [&good](int rec, int offset, const std::string& with) {
    std::string b = good;
    b.replace(static_cast<std::size_t>((rec - 1) * 3000 + offset), with.size(), with);
    return b;
  };
  const std::string notSaved = text::MsgText[21];
  const std::string damaged = "is damaged or is not a saved game";
  struct Case {
    const char* what;
    std::string bytes;
    std::string says;
  } cases[] = {
      {"cut short", good.substr(0, 3000 * 10 + 500), notSaved},
      {"foreign", std::string(60000, 'x'), notSaved},
      {"bad version in record 7", patched(7, 0, "2.0  "), notSaved},
      {"cell state 7", patched(1, 994 + 40, "7"), damaged},
      {"tag X", patched(1, 1369 + 3, "X"), damaged},
      {"caption Q", patched(1, 619, "Q"), damaged},
      {"move naming no cell", patched(1, 1744 + 2, std::string("\x90\x01", 2)), damaged},
      {"clock seconds 75", patched(3, 13, std::string("\x4b\x00", 2)), damaged},
      {"larger than a saved game", good + "extra", damaged},
  };
  for (const Case& c : cases) {
    test::WriteBytes(w.folder.path() / "bad.sav", c.bytes);
    const GameView before = ViewOf(w.game);
    const int played = w.Fame(1).GamesPlayed;
    w.ui.messages.clear();
    w.Restore("bad");
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.what;
    EXPECT_NE(w.Last().find(c.says == damaged ? damaged : c.says), std::string::npos)
        << c.what << ": " << w.Last();
    EXPECT_EQ(w.ui.messages[0].icon, Icon::Stop);
    EXPECT_EQ(ViewOf(w.game), before) << c.what;
    EXPECT_EQ(w.Fame(1).GamesPlayed, played) << c.what;
    EXPECT_TRUE(IsVisible(w.game, WindowId::RestoreGame)) << c.what;
  }
}

TEST(RestoreGame, NamesAndPlacesWithoutASavedGame) {
  Saves w;
  struct Case {
    std::string name;
    bool diskette;
    std::string says;
  } cases[] = {
      {"", false, text::MsgText[19]},
      {"nobody", false, text::MsgText[21]},
      {"nobody", true, text::MsgText[20]},  // no diskette: the folder A is missing
      {"../PLAYER", false, "cannot be used as a file name"},
  };
  for (const Case& c : cases) {
    w.ui.messages.clear();
    session::ShowRestoreGame(w.game);
    session::RestoreGameName(w.game, c.name);
    session::RestoreGameDiskette(w.game, c.diskette);
    session::RestoreInProgress(w.game);
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.name;
    EXPECT_NE(w.Last().find(c.says), std::string::npos) << w.Last();
    EXPECT_TRUE(IsVisible(w.game, WindowId::RestoreGame));
  }
}

TEST(SaveGame, AFailedSaveKeepsThePreviousFileAndAsksToTryAgain) {
  Saves w;
  w.Play(0, false, 2);
  w.Save("keep");
  const std::string before = test::ReadBytes(w.folder.path() / "keep.sav");
  w.game.ClockMinutes = 9;
  w.ui.messages.clear();
  w.ui.answers = {Answer::Ok, Answer::Cancel};
  {
    test::FileSizeLimit limit(30000);
    w.Save("keep");
  }
  ASSERT_EQ(w.ui.messages.size(), 2u);  // the first try, then OK tried again
  EXPECT_EQ(w.ui.messages[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(w.ui.messages[0].icon, Icon::Stop);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "keep.sav"), before);
  EXPECT_FALSE(IsVisible(w.game, WindowId::SaveGame));  // Cancel gives up

  // The diskette: the folder A stands for it, and is missing until one is put in.
  w.ui.messages.clear();
  w.ui.answers = {Answer::Ok, Answer::Cancel};
  session::ShowSaveGame(w.game);
  session::SaveGameDiskette(w.game, true);
  session::SaveGame(w.game);
  ASSERT_EQ(w.ui.messages.size(), 2u);
  EXPECT_EQ(w.ui.messages[0].text, text::MsgText[20]);
  fs::create_directory(w.folder.path() / "A");
  session::ShowSaveGame(w.game);
  session::SaveGame(w.game);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "A" / "keep.sav").size(), 60000u);
  w.Restore("keep");  // the restore window has its own location: the data folder
  EXPECT_EQ(w.game.ClockMinutes, 0);
  session::RestoreGameDiskette(w.game, true);
  session::RestoreInProgress(w.game);
  EXPECT_EQ(w.game.ClockMinutes, 9);
}

TEST(SaveGame, TheWindowsProposeThePlayerAndKeepWhatWasLastUsed) {
  Saves w;
  // A name that would leave the folder is refused, and the window stays for another.
  const auto before = test::Snapshot(w.folder.path());
  w.Save("../x");
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_NE(w.Last().find("cannot be used as a file name"), std::string::npos) << w.Last();
  EXPECT_EQ(test::Snapshot(w.folder.path()), before);
  EXPECT_TRUE(IsVisible(w.game, WindowId::SaveGame));
  w.game.saveWin = {};

  session::ShowSaveGame(w.game);
  EXPECT_EQ(w.game.saveWin.filename, "Alice          ");
  EXPECT_EQ(w.game.captions["SaveGame.Save"], "SAVE");
  session::SaveGameName(w.game, "mine");
  session::SaveGameClose(w.game);
  session::ShowSaveGame(w.game);
  EXPECT_EQ(w.game.saveWin.filename, "mine");
  session::ShowRestoreGame(w.game);
  EXPECT_EQ(w.game.restoreWin.filename, "Alice          ");
  EXPECT_EQ(w.game.captions["RestoreGame.Restore"], "Restore Puzzle in Progress");
  EXPECT_EQ(w.game.captions["RestoreGame.Replay"], "Restore Puzzle to Replay");

  // Another player is proposed their own name, not the last player's: saving under the
  // proposal never replaces someone else's game and quick-start data.
  session::SaveGameClose(w.game);
  session::RestoreGameClose(w.game);
  session::ChangePlayer(w.game);
  w.game.enterPlayer.box = "Bob";
  session::EnterPlayerOk(w.game);
  session::ShowSaveGame(w.game);
  EXPECT_EQ(w.game.saveWin.filename, "Bob            ");
  session::ShowRestoreGame(w.game);
  EXPECT_EQ(w.game.restoreWin.filename, "Bob            ");
}

}  // namespace
}  // namespace qm
