// The printed sheets: what each one shows of the game, and what the print commands do.
#include <gtest/gtest.h>

#include "core/game/text_tables.h"
#include "core/printing/sheets.h"
#include "core/session/print_events.h"
#include "standard_game.h"

namespace qm {
namespace {

// Starts the standard game at the given level, so each test begins with a generated puzzle on
// screen.
struct Generated : test::World {
  explicit Generated(int level) { test::StartStandardGame(*this, level); }
};

// The sheet always has 10 lines. Each written line equals the game's clue text and begins " n. "
// with its 1-based number, and every line past the level's count is empty.
TEST(ClueSheet, HasALineForEveryClueAndNothingPastThePuzzlesLast) {
  // Levels writing 8, 9 and 10 clues.
  for (const auto& [level, count] : {std::pair{1, 8}, {4, 9}, {6, 10}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Generated w(level);
    const auto sheet = printing::CluesOf(w.game);
    ASSERT_EQ(sheet.clues.size(), 10u);
    for (int i = 0; i < 10; ++i) {
      if (i < count) {
        EXPECT_EQ(sheet.clues[i], w.game.ClueText[i]);
        EXPECT_EQ(sheet.clues[i].rfind(" " + std::to_string(i + 1) + ". ", 0), 0u)
            << sheet.clues[i];
      } else {
        EXPECT_EQ(sheet.clues[i], "");
      }
    }
  }
}

TEST(ClueSheet, TextLeftInSlotsPastTheClueCountIsNotPrinted) {
  std::array<std::string, kClueSlots> text{};
  for (int i = 0; i < kClueSlots; ++i) text[i] = "clue " + std::to_string(i + 1);
  const auto eight = printing::CluesOf(text, 8);
  EXPECT_EQ(eight.clues.size(), 10u);
  EXPECT_EQ(eight.clues[7], "clue 8");
  EXPECT_EQ(eight.clues[8], "");
  // A library puzzle may have twelve clues: the sheet grows rather than drop two.
  const auto twelve = printing::CluesOf(text, 12);
  ASSERT_EQ(twelve.clues.size(), 12u);
  EXPECT_EQ(twelve.clues[11], "clue 12");
}

// The last check guards against a seed that left the solution in entry order, which would make the
// order check prove nothing.
TEST(ChoiceSheet, ShowsTheDataInTheOrderItWasEnteredNotTheSolutions) {
  Generated w(3);
  const auto sheet = printing::ChoicesOf(w.game);
  EXPECT_EQ(sheet.categories, (Row5{"NAMES", "CLOTHES", "AGES", "HEIGHTS", "WEIGHTS"}));
  EXPECT_EQ(sheet.values[kNames], (Row5{"ORLINE", "OSCAR", "KESSIA", "HUGO", "NORMA"}));
  EXPECT_EQ(sheet.values[kClothes][2], "A JACKET");
  EXPECT_EQ(sheet.values[kAges][1], "9");
  EXPECT_EQ(sheet.values[kHeights][0], "40");
  EXPECT_EQ(sheet.values[kWeights][4], "165");
  EXPECT_NE(sheet.values[kNames], w.game.Solution[kNames]) << "the seed left the names in order";
}

// A library puzzle of three people and two categories, without positions: the first of its
// categories (PLACE) only lines the people up.
struct SmallSet : test::World {
  // The trailing blanks, lower-case places and left-over ages exercise the trimming, upper-casing
  // and cut-off that the sheets apply.
  SmallSet() {
    Game& g = game;
    g.PlayingSet = true;
    g.SetOrdered = false;
    g.NumPositions = 3;
    g.NumCategories = 2;
    g.CategoryNames = {"Pet ", "Colour", "AGES", "HEIGHTS", "WEIGHTS"};
    const char* places[] = {"north ", "east", "south"};
    for (int i = 0; i < 3; ++i) g.PuzzleSetRec.Answers[i][0] = places[i];
    g.entry.fields[kNames] = {"CAT", "DOG", "FISH", "", ""};
    g.entry.fields[kClothes] = {"RED", "BLUE", "GREEN", "", ""};
    // Left over from an earlier standard game; not part of this puzzle.
    g.entry.fields[kAges] = {"5", "9", "30", "46", "60"};
  }
};

// Only 3 positions and 2 categories appear. Places are trimmed and upper-cased, category names are
// trimmed, and fields past the category count, here the ages, come out empty.
TEST(Sheets, ShowOnlyThePeopleAndCategoriesInPlay) {
  SmallSet w;
  const auto grid = printing::WorksheetOf(w.game);
  EXPECT_EQ(grid.shape.positions, 3);
  EXPECT_EQ(grid.shape.categories, 2);
  EXPECT_EQ(grid.positions, (Row5{"NORTH", "EAST", "SOUTH", "", ""}));
  EXPECT_EQ(grid.categories, (Row5{"Pet", "Colour", "", "", ""}));

  const auto choices = printing::ChoicesOf(w.game);
  EXPECT_EQ(choices.categories, grid.categories);
  EXPECT_EQ(choices.values[kClothes], (Row5{"RED", "BLUE", "GREEN", "", ""}));
  EXPECT_EQ(choices.values[kAges], Row5{});

  // With positions the columns are numbered, however many people there are.
  w.game.SetOrdered = true;
  EXPECT_EQ(printing::WorksheetOf(w.game).positions, (Row5{"1", "2", "3", "", ""}));
}

// Each command must print exactly its own sheet once, show it or not as listed, set its title and
// leave the game unchanged. PrintCluesUnseen prints the clue sheet without showing it, under a
// lower-case title.
TEST(PrintCommands, OpenTheirSheetAsShownAndPrintIt) {
  struct Case {
    void (*command)(Game&);
    WindowId sheet;
    bool shown;
    const char* titleKey;
    const char* title;
  };
  const Case cases[] = {
      {session::PrintClues, WindowId::ClueForm, true, "ClueForm", "Print Clues"},
      {session::PrintAnswerChoices, WindowId::Choices, true, "Choices.Label1",
       "Quillmere Answer Choices"},
      {session::PrintAnswerGrid, WindowId::Worksheet, false, "Worksheet.Label1",
       "QUILLMERE ANSWER GRID"},
      {session::PrintCluesUnseen, WindowId::ClueForm, false, "ClueForm", "Print clues"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.titleKey);
    Generated w(2);
    // A full copy of the game, kept to compare answers, choices, clues and clock afterwards.
    const Game before = w.game;
    c.command(w.game);
    EXPECT_EQ(w.ui.printed, std::vector<WindowId>{c.sheet});
    EXPECT_EQ(IsVisible(w.game, c.sheet), c.shown);
    EXPECT_EQ(Caption(w.game, c.titleKey), c.title);
    EXPECT_TRUE(w.ui.messages.empty());
    // The game goes on untouched, its clock running.
    EXPECT_TRUE(w.game.timerEnabled);
    EXPECT_EQ(w.game.play.answers, before.play.answers);
    EXPECT_EQ(w.game.play.choices, before.play.choices);
    EXPECT_EQ(w.game.ClueText, before.ClueText);
    EXPECT_EQ(w.game.ClockSeconds, before.ClockSeconds);
    EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  }
  Generated w(2);
  session::PrintAnswerChoices(w.game);
  EXPECT_EQ(Caption(w.game, "Choices.Label3"), "(not in order)");
}

// A print failure gives one Stop message, and closing the sheet leaves the puzzle and its timer
// alone. PrintSheet ignores the puzzle window, so printed ends up holding only the clue sheet and
// the choices.
TEST(PrintCommands, ARefusedPageIsReportedAndASheetClosesAlone) {
  Generated w(1);
  session::PrintClues(w.game);
  session::PrintFailed(w.game);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].text, text::PrintFailed);
  EXPECT_EQ(w.ui.messages[0].icon, Icon::Stop);
  session::CloseSheet(w.game, WindowId::ClueForm);
  EXPECT_FALSE(IsVisible(w.game, WindowId::ClueForm));
  EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_TRUE(w.game.timerEnabled);
  // Only sheets go to the printer from a sheet's own window.
  session::PrintSheet(w.game, WindowId::Puzzle);
  session::PrintSheet(w.game, WindowId::Choices);
  EXPECT_EQ(w.ui.printed, (std::vector<WindowId>{WindowId::ClueForm, WindowId::Choices}));
}

}  // namespace
}  // namespace qm
