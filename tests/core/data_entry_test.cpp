// The data of five people: range, duplicate and ambiguity checks, quick-start data.
#include <gtest/gtest.h>

#include "core/session/new_game.h"
#include "core/session/startup.h"
#include "core/game/text_tables.h"
#include "core/generator/data_entry.h"
#include "core/generator/personal_data.h"
#include "core/session/players.h"
#include "core/records/saved_game_rec.h"
#include "test_world.h"

namespace qm {
namespace {

using session::SetField;

// Each test builds its own Entry: a test World on which StartUp has already run and the UI has
// been told the state changed. Tests that expect an empty message log therefore rely on start-up
// showing nothing in this world.
struct Entry : test::World {
  Entry() { session::StartUp(game); game.ui.StateChanged(); }
  // Column writes rows 0 to 4 of one category through SetField, the same path a typed value takes,
  // so the range handling applies to every value written.
  void Column(int category, const Row5& values) {
    for (int r = 0; r < 5; ++r) SetField(game, category, r, values[r]);
  }
  // FillSystem puts the built-in quick-start data into the grid through generator::LoadSystemData
  // instead of typing it box by box.
  void FillSystem() { generator::LoadSystemData(game); }
  // Last gives the newest message text, or an empty string when nothing has been shown, so a test
  // can compare it without checking the size first.
  std::string Last() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

// Each bad value goes into row 2 of a fresh world, so the single warning can come only from that
// value. The value sits just outside its range: for ages, 0 is one below 1 and 151 is one above
// 150. The box is emptied and its scroll position is set back to 0.
TEST(DataEntry, OutOfRangeNumbersAreRefusedAndEmptied) {
  struct Case {
    int category;
    std::string value;
    std::string message;
  };
  const Case cases[] = {
      {kAges, "0", "Age Must Be Between 1 and 150 years"},
      {kAges, "151", "Age Must Be Between 1 and 150 years"},
      {kHeights, "251", "Height must Be between 1 and 250 inches"},
      {kWeights, "1000", "Weight Must Be Between 1 and 999 pounds"},
  };
  // A new world for each case keeps the messages and fields of an earlier case out of the count.
  for (const auto& c : cases) {
    Entry w;
    SetField(w.game, c.category, 2, c.value);
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.value;
    EXPECT_EQ(w.ui.messages[0].text, c.message);
    EXPECT_EQ(w.ui.messages[0].title, "Warning");
    EXPECT_EQ(w.ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(w.game.entry.fields[c.category][2], "");
    EXPECT_EQ(w.game.entry.scroll[c.category][2], 0);
  }
  // 999 is the top of the weight range, so it is kept with no warning and the scroll bar takes the
  // same number.
  Entry w;
  SetField(w.game, kWeights, 1, "999");
  EXPECT_EQ(w.game.entry.scroll[kWeights][1], 999);
  EXPECT_TRUE(w.ui.messages.empty());
}

// Only digits are accepted. The letter and the backspace are both refused, and each refusal beeps
// once, which gives two beeps in all.
TEST(DataEntry, NumberBoxesTakeDigitsOnly) {
  Entry w;
  EXPECT_TRUE(session::AcceptNumberKey(w.game, '7'));
  EXPECT_FALSE(session::AcceptNumberKey(w.game, 'a'));
  EXPECT_FALSE(session::AcceptNumberKey(w.game, '\b'));
  EXPECT_EQ(w.ui.beeps, 2);
}

// A scroll value is written into its box as text. A value of 0 leaves the box empty rather than
// holding "0", matching how refused values are cleared.
TEST(DataEntry, ScrollBarsWriteTheirBoxes) {
  Entry w;
  session::ScrollMoved(w.game, kAges, 3, 12);
  EXPECT_EQ(w.game.entry.fields[kAges][3], "12");
  session::ScrollMoved(w.game, kAges, 3, 0);
  EXPECT_EQ(w.game.entry.fields[kAges][3], "");
}

// The wording of the message depends on the category: names get "the name of", clothes get nothing
// extra, and numbers get "the value of".
TEST(DataEntry, DuplicatesAreNamedAndEmptied) {
  struct Case {
    int category;
    std::string value;
    std::string message;
  };
  const Case cases[] = {
      {kNames, "ANN",
       "Please change the name of ANN that you just entered. Duplicate values may lead to "
       "confusing clues"},
      {kClothes, "A HAT",
       "Please change A HAT that you just entered. Duplicate values may lead to confusing clues"},
      {kAges, "30",
       "Please change the value of 30 that you just entered. Duplicate values may lead to "
       "confusing clues"},
  };
  for (const auto& c : cases) {
    Entry w;
    // FieldLostFocus is the event that runs the duplicate check. After row 0 nothing clashes,
    // because row 3 is still empty.
    SetField(w.game, c.category, 0, c.value);
    session::FieldLostFocus(w.game, 0);
    SetField(w.game, c.category, 3, c.value);
    session::FieldLostFocus(w.game, 3);
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.Last(), c.message);
    // The later entry is the one emptied, while the first keeps its value. One error is counted
    // and EditedColumn returns to -1.
    EXPECT_EQ(w.game.entry.fields[c.category][3], "");
    EXPECT_EQ(w.game.entry.fields[c.category][0], c.value);
    EXPECT_EQ(w.game.DataErrors, 1);
    EXPECT_EQ(w.game.EditedColumn, -1);
  }
}

// The values are compared as text, so "05" and "5" are different and are not duplicates. Neither
// check reports anything.
TEST(DataEntry, LeadingZeroMakesADifferentTextAndNoAmbiguity) {
  Entry w;
  SetField(w.game, kAges, 0, "05");
  SetField(w.game, kAges, 1, "5");
  session::FieldLostFocus(w.game, 1);
  Say(w.game, generator::CheckAmbiguity(w.game));
  EXPECT_EQ(w.game.DataErrors, 0);
  EXPECT_TRUE(w.ui.messages.empty());
}

// Each case sets one ambiguity and copies the other columns from the quick-start values. Ages
// 10,20,30 give two pairs each 10 apart, and 10+50 = 20+40 = 60 gives two pairs with the same sum.
// Weights give 125-40 = 160-75 = 85, and heights give 65-40 = 73-48 = 25. Heights 60,70 paired
// with weights 100,110 give a height-to-weight gap of 40 twice. The messages are compared exactly
// as written, spacing included.
TEST(DataEntry, AmbiguousCombinationsAreRefused) {
  struct Case {
    Row5 ages, heights, weights;
    std::string message;
  };
  const Row5 sysAges{"5", "9", "30", "46", "60"};
  const Row5 sysHeights{"40", "48", "60", "65", "74"};
  const Row5 sysWeights{"40", "75", "96", "125", "165"};
  const Case cases[] = {
      {{"10", "20", "30", "45", "70"}, sysHeights, sysWeights,
       "Please change one of the ages. It may lead to confusing clues. (Two sets of ages are each  "
       "10 years apart)"},
      {{"10", "20", "40", "50", "90"}, sysHeights, sysWeights,
       "Please change one of the ages. It may lead to confusing clues(Two sets of ages each add up "
       "to  60 years)"},
      {sysAges, sysHeights, {"40", "75", "96", "125", "160"},
       "Please change one of the weights. It may lead to confusing clues. (Two sets of weights are "
       "each  85 pounds apart)"},
      {sysAges, {"40", "48", "60", "65", "73"}, sysWeights,
       "Please change one of the heights. It may lead to confusing clues. (Two sets of heights are "
       "each  25 inches apart)"},
      {sysAges, {"60", "70", "20", "1", "140"}, {"100", "110", "300", "450", "999"},
       "Please change one of the heights or weights. It may lead to confusing clues. (Two sets of "
       "heights and weights are each  40 apart)"},
  };
  for (const auto& c : cases) {
    Entry w;
        w.Column(kAges, c.ages);
    w.Column(kHeights, c.heights);
    w.Column(kWeights, c.weights);
    // Only the ambiguity check runs here. No focus event is sent, so the duplicate check never
    // runs.
    Say(w.game, generator::CheckAmbiguity(w.game));
    EXPECT_EQ(w.game.DataErrors, 1);
    EXPECT_EQ(w.Last(), c.message);
  }
}

// Loading the system data fills the boxes, sets each scroll position from its number, enables
// Generate and shows the ready instruction. Both checks then pass, and ClearData empties every box
// and disables Generate again.
TEST(DataEntry, SystemDataFillsTheGridAndPassesBothChecks) {
  Entry w;
  w.FillSystem();
  EXPECT_EQ(w.game.entry.fields[kNames][0], "ORLINE");
  EXPECT_EQ(w.game.entry.fields[kClothes][2], "A JACKET");
  EXPECT_EQ(w.game.entry.fields[kWeights][4], "165");
  EXPECT_EQ(w.game.entry.scroll[kHeights][3], 65);
  EXPECT_TRUE(w.game.entry.generateEnabled);
  EXPECT_EQ(w.game.entry.instruct, text::GenReadyText);
  // An edited position is set by hand, because no typing event has set one in this test.
  w.game.EditedRow = 9;
  w.game.EditedColumn = kNames;
  Say(w.game, generator::CheckDuplicates(w.game));
  Say(w.game, generator::CheckAmbiguity(w.game));
  EXPECT_EQ(w.game.DataErrors, 0);
  EXPECT_TRUE(w.ui.messages.empty());
  generator::ClearData(w.game);
  EXPECT_EQ(generator::FilledFieldCount(w.game), 0);
  EXPECT_FALSE(w.game.entry.generateEnabled);
}

// The file name comes from the player name with its leading blanks dropped and at most eight
// characters kept: "Bartholomew" gives "Bartholo", and "  Bo" gives "Bo". value_or("?") makes a
// missing name fail visibly. A name containing a path part gives no file name at all.
TEST(PersonalData, FileIsNamedAfterTheFirstEightCharacters) {
  struct Case {
    std::string player, file;
  };
  const Case cases[] = {{"Ann", "Ann.sav"}, {"Bartholomew", "Bartholo.sav"}, {"  Bo", "Bo.sav"}};
  for (const auto& c : cases) {
    Entry w;
    w.game.CurPlayer = PlayerName15(c.player);
    EXPECT_EQ(generator::PersonalFileName(w.game).value_or("?"), c.file);
  }
  Entry w;
  w.game.CurPlayer = PlayerName15("../etc");
  EXPECT_FALSE(generator::PersonalFileName(w.game).has_value());
}

// The saved file is 60000 bytes, which is 20 records of 3000 bytes each. The third record covers
// bytes 6000 to 9000 and holds the name typed in row 2. Its fields are compared in their padded
// stored widths, so the clue field is 300 blanks.
TEST(PersonalData, SavedAndRetrieved) {
  Entry w;
  w.game.enterPlayer.box = "Ann";
  session::EnterPlayerOk(w.game);
  w.FillSystem();
  SetField(w.game, kNames, 2, "KIM");
  session::SavePersonalData(w.game);
  const std::string file = test::ReadBytes(w.folder.path() / "Ann.sav");
  ASSERT_EQ(file.size(), 60000u);
  records::Bytes rec(file.begin() + 2 * 3000, file.begin() + 3 * 3000);
  const auto third = records::SavedGameRec::Decode(rec);
  EXPECT_EQ(third.Version, "3.0  ");
  EXPECT_EQ(third.DataName, "KIM            ");
  EXPECT_EQ(third.MoveCount, 1);
  EXPECT_EQ(third.Clue, std::string(300, ' '));

  // After ClearData, loading the file brings back both the typed name and the system values,
  // including the scroll positions.
  generator::ClearData(w.game);
  EXPECT_EQ(session::LoadPersonalData(w.game), generator::PersonalLoad::Loaded);
  EXPECT_EQ(w.game.entry.fields[kNames][2], "KIM");
  EXPECT_EQ(w.game.entry.fields[kWeights][4], "165");
  EXPECT_EQ(w.game.entry.scroll[kAges][3], 46);
}

// With no file, loading reports Missing with a Stop icon and sets PersonalDataMissing. After
// quick-start choice 2, bringing the window to the front adds no message. A 60000-byte file of one
// repeated byte is still Missing, and a second message is shown.
TEST(PersonalData, MissingOrForeignFileIsReported) {
  Entry w;
  w.game.CurPlayer = PlayerName15("Ann");
  EXPECT_EQ(session::LoadPersonalData(w.game), generator::PersonalLoad::Missing);
  EXPECT_EQ(w.Last(), "No personal data found");
  EXPECT_EQ(w.ui.messages.back().icon, Icon::Stop);
  EXPECT_TRUE(w.game.PersonalDataMissing);
  w.game.QuickStartChoice = 2;
  session::ActivateDataEntry(w.game);  // the window returning to the front asks no more
  EXPECT_EQ(w.ui.messages.size(), 1u);
  test::WriteBytes(w.folder.path() / "Ann.sav", std::string(60000, 'z'));
  EXPECT_EQ(session::LoadPersonalData(w.game), generator::PersonalLoad::Missing);
  EXPECT_EQ(w.ui.messages.size(), 2u);
}

// The fixture's saved game is resumed: the puzzle window opens with the timer running and the
// clock, clue count, answers and solution as stored.
TEST(PersonalData, AFileHoldingASavedGameResumesIt) {
  Entry w;
  test::CopyFixture("alice.sav", w.folder.path());
  w.game.enterPlayer.box = "alice";
  session::EnterPlayerOk(w.game);
  EXPECT_EQ(session::LoadPersonalData(w.game), generator::PersonalLoad::Resumed);
  EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_TRUE(w.game.timerEnabled);
  EXPECT_EQ(w.game.play.clueMax, 8);
  EXPECT_EQ(w.game.ClockMinutes, 4);
  EXPECT_EQ(w.game.ClockSeconds, 12);
  EXPECT_EQ(w.game.HintsTaken, 0);
  EXPECT_EQ(w.game.play.answers[kNames][0], "HUGO");
  EXPECT_EQ(w.game.Solution[kClothes][2], "NO SHOES");
  // The reference list quotes each clue as written; the game shows it trimmed.
  const std::string clues = test::ReadBytes(test::Fixture("clues-level4.txt"));
  // For a first line of length n, substr(1, n-2) drops its first and last characters. The label is
  // then compared with that text minus one more leading character.
  const std::string first = clues.substr(1, clues.find('\n') - 2);
  EXPECT_EQ(w.game.play.clueLabel, first.substr(1));
  // ClueText is indexed from 0 while the clue numbers shown start at 1, so entry 8 begins "9. ".
  EXPECT_EQ(w.game.ClueText[8].substr(0, 3), "9. ");
}

}  // namespace
}  // namespace qm
