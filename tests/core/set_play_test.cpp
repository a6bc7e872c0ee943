// Playing an authored puzzle of the library: the reference sets chosen and generated, the
// rewriting of a shuffled set's clues, and a set whose first category stands for positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/generator/set_play.h"
#include "core/logicgrid/headings.h"
#include "core/logicgrid/hint.h"
#include "core/records/fields.h"
#include "core/records/fame_rec.h"
#include "core/records/record_file.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

// The reference library, a player chosen, and the options window showing.
struct Library : test::World {
  Library() {
    for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Clues.dat", "Logic.dat"}) {
      test::CopyFixture(f, folder.path());
    }
    session::StartUp(game);
    game.enterPlayer.box = "Alice";
    session::EnterPlayerOk(game);
  }
  void Play(int entry) {
    session::ChoosePuzzleSet(game, entry);
    session::OptionsGenerate(game);
  }
};

std::vector<std::string> Sorted(const Row5& row, int n) {
  std::vector<std::string> v(row.begin(), row.begin() + n);
  std::sort(v.begin(), v.end());
  return v;
}

TEST(SetPlay, AnOrderedSetIsPlayedWithItsOwnCategoriesCluesAndAnswers) {
  Library w;
  session::ChoosePuzzleSet(w.game, 1);
  EXPECT_EQ(w.game.options.author, "Mira Tolland");
  EXPECT_EQ(w.game.options.levelRO, "3");
  EXPECT_FALSE(w.game.options.quickStartEnabled);
  EXPECT_TRUE(w.game.options.renameEnabled);
  w.ui.messages.clear();
  session::OptionsGenerate(w.game);
  const Game& g = w.game;
  ASSERT_TRUE(IsVisible(g, WindowId::Puzzle));
  // The play windows show the set's own level, as the options window does, not the
  // player's level for standard puzzles.
  EXPECT_EQ(LevelCaption(g.CurLevel), "Level " + g.options.levelRO);
  EXPECT_EQ(g.NumPositions, 4);
  EXPECT_EQ(g.NumCategories, 3);
  EXPECT_EQ(g.play.rowCaptions[1], "Hat");
  EXPECT_EQ(g.play.choiceCaptions[2], "Drink->");
  EXPECT_EQ(g.Solution[kNames], (Row5{"ANN", "BEN", "CORA", "DAN", ""}));
  EXPECT_EQ(g.Solution[kAges][3], "WATER");  // the third category is held where ages are
  EXPECT_EQ(g.play.choices[kClothes], (Row5{"BERET", "CAP", "FELT", "STRAW", ""}));
  EXPECT_EQ(g.play.columnHeadings[3], "4");
  EXPECT_FALSE(g.play.positionShown[4]);
  EXPECT_FALSE(g.play.categoryShown[3]);
  EXPECT_EQ(g.play.clueMax, 3);
  EXPECT_EQ(records::TrimRight(g.ClueText[0]), " 1. BEN wears the FELT hat and stands right after ANN.");
  EXPECT_EQ(records::TrimRight(g.ClueText[3]), " 4. ANN drinks TEA and is not wearing the BERET.");
  EXPECT_EQ(g.ClueText[4], "");
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_TRUE(w.ui.messages[0].text.starts_with("Four friends met for a garden party"));
  EXPECT_EQ(w.ui.messages[0].title, "Solve the Puzzle!");
  // Counted under "Other": hall-of-fame record 12 and the player's table 11.
  const std::string hof = test::ReadBytes(w.folder.path() / "HOF.TXT");
  EXPECT_EQ(records::FameRec::Decode(records::Bytes(hof.begin() + 11 * 200, hof.begin() + 12 * 200))
                .GamesPlayed,
            2);
  EXPECT_EQ(g.PlayerRec.GamesPlayed[11], 2);
}

TEST(SetPlay, ASetWithoutPositionsShowsItsKeyWherePositionsWouldBe) {
  Library w;
  w.Play(2);  // Three Pets: House is the key; random
  Game& g = w.game;
  EXPECT_FALSE(g.SetOrdered);
  EXPECT_EQ(g.NumCategories, 3);
  EXPECT_EQ(g.play.rowCaptions[0], "Owner");
  EXPECT_EQ(g.play.columnHeadings[1], "ELM ROAD");
  EXPECT_EQ(g.logic.positionTexts[2], "PINE WAY");
  EXPECT_EQ(Caption(g, "LogicGrid.Htitle_0"), "House");
  EXPECT_EQ(g.logic.categoryTitles[1], "PET");
  EXPECT_EQ(Sorted(g.Solution[kNames], 3), (std::vector<std::string>{"LIV", "SUE", "TOM"}));
  EXPECT_EQ(Sorted(g.Solution[kAges], 3), (std::vector<std::string>{"BLUE", "GREEN", "RED"}));

  // The hint names the key, not a position.
  logicgrid::HintPuzzle puzzle{g.Solution, g.NumCategories, g.NumPositions, true, "House", g.KeyValues};
  EXPECT_EQ(logicgrid::Hint(g.logic, puzzle), g.Solution[kNames][0] + " is in House OAK LANE");
  g.logic.grid.answers[kNames][1] = g.Solution[kNames][0];
  EXPECT_EQ(logicgrid::Hint(g.logic, puzzle), g.Solution[kNames][0] + " is not in House ELM ROAD");

  session::ChoosePuzzleSet(g, 0);
  EXPECT_EQ(Caption(g, "LogicGrid.Htitle_0"), "POSITION");
  EXPECT_EQ(g.play.columnHeadings[1], "2");
  EXPECT_EQ(g.NumCategories, 5);
}

TEST(SetPlay, AShuffledSetsCluesNameTheValuesNowAtTheirPlaces) {
  Library w;
  w.Play(2);
  const Game& g = w.game;
  ASSERT_EQ(g.SetClueCount, 4);
  // "TOM owns the CAT.": row 0's owner and pet, now the values shuffled to row 0.
  EXPECT_EQ(records::TrimRight(g.ClueTextEnglish[0]),
            g.Solution[kNames][0] + " owns the " + g.Solution[kClothes][0] + ".");
  EXPECT_EQ(records::TrimRight(g.ClueText[g.ClueOrder[0]]),
            " " + std::to_string(g.ClueOrder[0] + 1) + ". " + records::TrimRight(g.ClueTextEnglish[0]));
  std::vector<int> order(g.ClueOrder.begin(), g.ClueOrder.begin() + 4);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

  // A second game starts again from the stored clues, not from the last game's.
  w.ui.messages.clear();
  session::ChoosePuzzleSet(w.game, 2);
  session::OptionsGenerate(w.game);
  EXPECT_EQ(records::TrimRight(g.ClueTextEnglish[0]),
            g.Solution[kNames][0] + " owns the " + g.Solution[kClothes][0] + ".");
}

TEST(SetPlay, RewritingFindsNamesAsWordsAndOtherValuesAnywhere) {
  Grid5 rows{}, sol{};
  rows[kNames] = {"TOM", "SUE", "LIV", "J\xD6RG"};
  rows[kClothes] = {"CAT", "DOG", "FISH", "W\xE9iss"};
  rows[kAges] = {"30", "25", "41", "7"};
  sol[kNames] = {"LIV", "TOM", "SUE", "\xC9MILE"};
  sol[kClothes] = {"DOG", "FISH", "CAT", "SCHWARZ"};
  sol[kAges] = {"41", "31", "25", "7"};
  struct Case {
    const char* stored;
    const char* rewritten;
  };
  const Case cases[] = {
      {"TOM owns a CAT", "LIV owns a DOG"},
      {"TOMMY is not TOM.", "TOMMY is not LIV."},
      {"tom's friend sue", "LIV's friend TOM"},
      {"SUE is 250 not 25", "TOM is 310 not 31"},  // ages need no word's end
      {"LIV:the end", "LIV:the end"},                 // ':' does not end a name
      {"DOG      DOG", "FISH      DOG"},            // five blanks after a word end the clue
      {"j\xF6rg's w\xC9ISS Hut", "\xC9MILE's SCHWARZ Hut"},  // accented letters have capitals
  };
  for (const Case& c : cases) {
    EXPECT_EQ(generator::RewriteClue(c.stored, rows, sol, 4, 3), c.rewritten) << c.stored;
  }
  // Ages are in play only with three categories, clothes with two.
  EXPECT_EQ(generator::RewriteClue("SUE is 25", rows, sol, 3, 2), "TOM is 25");
  EXPECT_EQ(generator::RewriteClue("SUE and the DOG", rows, sol, 3, 1), "TOM and the DOG");
}

TEST(SetPlay, EveryClueWithTextIsPlayedWhereverItStands) {
  test::World w;
  records::PuzzleSetRec set;
  set.PuzzleName = "Gaps";
  set.NumPos = 3;
  set.NumCatg = 1;
  set.OrderFlag = "Y";
  CluePieces pieces;
  pieces[0] = "First.";
  pieces[2] = "Third, after a blank second.";
  pieces[5] = std::string(300, 'x');  // as long as a clue may be
  ASSERT_FALSE(generator::ChooseSet(w.game, set, pieces, "Intro."));
  EXPECT_EQ(w.game.SetClueCount, 3);
  generator::SetClues(w.game);
  EXPECT_EQ(w.game.ClueText[1], " 2. Third, after a blank second.");
  EXPECT_EQ(w.game.ClueText[2], " 3. " + std::string(300, 'x'));
  EXPECT_EQ(w.game.play.clueMax, 2);
}

// The logic grid writes its titles, its key values and its column texts in capitals: the
// accented letters of an author's texts take theirs too (the sharp s has none).
TEST(SetPlay, AccentedLettersTakeTheirCapitalsOnTheLogicGrid) {
  test::World w;
  records::PuzzleSetRec set;
  set.PuzzleName = "Caf\xE9";
  set.NumPos = 3;
  set.NumCatg = 3;
  set.OrderFlag = "N";
  set.Categories = {"Stra\xDF" "e", "Nam\xE9", "Farbe"};
  const char* answers[3][3] = {{"caf\xE9 eck", "jos\xE9", "wei\xDF"},
                               {"pi\xF1" "a", "i\xF1\xE9s", "gr\xFCn"},
                               {"\xFEorp", "bj\xF6rn", "ros\xE9"}};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) set.Answers[i][c] = answers[i][c];
  ASSERT_FALSE(generator::ChooseSet(w.game, set, CluePieces{}, ""));
  generator::LoadSetAnswers(w.game);
  logicgrid::FillChoicesAndHeadings(w.game);
  const LogicGridState& logic = w.game.logic;
  EXPECT_EQ(logic.categoryTitles[0], "NAM\xC9");
  EXPECT_EQ(logic.categoryTitles[1], "FARBE");
  EXPECT_EQ(logic.positionTexts[0], "CAF\xC9 ECK");
  EXPECT_EQ(logic.positionTexts[2], "\xDEORP");
  std::vector<std::string> column(logic.columnTexts[kClothes].begin(),
                                  logic.columnTexts[kClothes].begin() + 3);
  std::sort(column.begin(), column.end());
  EXPECT_EQ(column, (std::vector<std::string>{"GR\xDCN", "ROS\xC9", "WEI\xDF"}));
  EXPECT_EQ(w.game.play.rowCaptions[0], "Nam\xE9");  // the answer grid keeps the author's case
}

// A set the game cannot show, or one saved unfinished from the editor, is refused when it is
// chosen, with what it lacks; the standard puzzle stays chosen, and no game of it is counted.
TEST(SetPlay, ASetThatCannotBePlayedIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    int positions;
    int categories;
    const char* answers;  // row by row, position by position; '.' for a blank
    const char* firstCategory;
    const char* reason;
  };
  const Case cases[] = {
      {"Too Wide", 7, 2, "", "Colour", "it has 7 positions, and a puzzle has 3 to 5"},
      {"Unfinished", 3, 1, "...", "Colour", "it has no answers yet"},
      {"Gap", 3, 1, "R.B", "Colour", "the answer in column 2 of Colour is missing"},
      {"Unnamed", 3, 1, "RGB", "", "category 1 has no name"},
  };
  for (const Case& c : cases) {
    Library w;
    records::PuzzleSetRec bad;
    bad.PuzzleName = c.name;
    bad.NumPos = c.positions;
    bad.NumCatg = c.categories;
    bad.OrderFlag = "Y";
    bad.Categories[0] = c.firstCategory;
    for (int i = 0; c.answers[i]; ++i) {
      if (c.answers[i] != '.') bad.Answers[i % 3][i / 3] = std::string(1, c.answers[i]);
    }
    records::RecordFile(w.folder.path() / "Puzzles.dat", records::PuzzleSetRec::kSlot, records::kMaxPuzzles).Write(2, bad.Encode());
    session::ListPuzzleLibrary(w.game);
    ASSERT_EQ(w.game.SetNames[1], c.name);
    const std::string fame = test::ReadBytes(w.folder.path() / "HOF.TXT");
    w.ui.messages.clear();
    session::ChoosePuzzleSet(w.game, 2);
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.name;
    EXPECT_EQ(w.ui.messages[0].text,
              std::string("The puzzle ") + c.name + " cannot be played: " + c.reason + ".");
    EXPECT_EQ(w.game.options.puzzleSet, 0) << c.name;
    EXPECT_FALSE(w.game.PlayingSet) << c.name;
    EXPECT_EQ(w.game.NumPositions, 5) << c.name;
    EXPECT_EQ(test::ReadBytes(w.folder.path() / "HOF.TXT"), fame) << c.name;
  }
}

}  // namespace
}  // namespace qm
