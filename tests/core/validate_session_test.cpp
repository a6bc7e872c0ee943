// The editor's "Validate": the snippets stored for the puzzle, the window that shows the
// matrix filling, the notices on the way, and what the author may do with the cells after.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/session/editor.h"
#include "core/session/options.h"
#include "core/session/startup.h"
#include "core/session/validation.h"
#include "test_world.h"

namespace qm {
namespace {

// The reference library with the editor open on Garden Party (or on a new puzzle).
struct Validating : test::World {
  // Only the library files are copied, so start-up writes fresh player and hall-of-fame files.
  // Entry 1 is Garden Party; entry 0 is the standard puzzle, which opens the editor on a new
  // puzzle. Messages from the set-up are cleared, so each test sees only what validation says.
  explicit Validating(int chosen = 1) {
    for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, folder.path());
    session::StartUp(game);
    session::ChoosePuzzleSet(game, chosen);
    session::OpenEditor(game);
    ui.messages.clear();
  }
  ValArrayState& v() { return game.valArray; }
  // Rows of the logic window, clue `clue`, from row `first` on, saved.
  void Rows(int clue, int first, const std::vector<SnippetRow>& rows) {
    if (!IsVisible(game, WindowId::EnterLogic)) {
      session::EditorEnterClues(game);
      session::CluesEnterLogic(game);
    }
    session::LogicChooseNumber(game, clue);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const int at = first + static_cast<int>(r);
      session::LogicSetField(game, at, session::SnippetField::ObjectA, rows[r].objectA);
      session::LogicSetField(game, at, session::SnippetField::Isnot, rows[r].isnot);
      session::LogicSetField(game, at, session::SnippetField::Apart, rows[r].apart);
      session::LogicSetField(game, at, session::SnippetField::Logic, rows[r].logic);
      session::LogicSetField(game, at, session::SnippetField::ObjectB, rows[r].objectB);
    }
    ASSERT_TRUE(session::LogicSave(game));
  }
  // Shows the rest of the course; returns the number of ticks it took.
  int Play() {
    // The cap of 10000 ticks makes a course that never ends fail the test instead of hanging it.
    // If the course has already stopped, the loop does not run and 0 is returned.
    int ticks = 0;
    while (v().playing && ticks < 10000) {
      session::ValArrayTick(game);
      ++ticks;
    }
    return ticks;
  }
};

TEST(Validate, GardenPartyFillsTheWindowStepByStepAndIsNotPinnedDown) {
  Validating w;
  // The folder is recorded before validating, so the last check can show that nothing on disk
  // changed.
  const auto before = test::Snapshot(w.folder.path());
  session::Validate(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::ValArray));
  EXPECT_TRUE(w.ui.messages.empty()) << "nothing is said before the matrix has been shown filling";
  // Positions, then guests, hats and drinks of the four people.
  ASSERT_EQ(w.v().rows, 12);
  ASSERT_EQ(w.v().columns, 16);
  EXPECT_EQ(w.v().rowLabels.front(), "ANN");
  EXPECT_EQ(w.v().columnLabels[3], "4");
  EXPECT_EQ(w.v().columnLabels[4], "ANN");
  EXPECT_EQ(w.v().columnLabels[8], "STR");

  // A single tick changes the cells but shows less than the whole course, which proves the matrix
  // fills in steps.
  const std::vector<ValMark> empty = w.v().cells;
  session::ValArrayTick(w.game);
  EXPECT_NE(w.v().cells, empty);
  EXPECT_LT(w.v().shown, w.v().course.size());
  EXPECT_LE(w.Play(), 130);
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::WhatIfAnalysis, text::NoUniqueSolution}));
  EXPECT_EQ(w.ui.messages.front().text.front(), ' ');
  EXPECT_EQ(w.ui.messages.front().title, "Quillmere");
  // DAN is last whatever else is open.
  EXPECT_EQ(w.v().cells[3 * 16 + 3], ValMark::Yes);
  EXPECT_TRUE(IsVisible(w.game, WindowId::ValArray)) << "the window stays open";
  EXPECT_EQ(test::Snapshot(w.folder.path()), before) << "validation writes nothing";
}

TEST(Validate, APuzzleWithoutSnippetsSaysSoAndClosesTheWindow) {
  Validating w(0);
  session::Validate(w.game);
  EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::NoSnippets});
  EXPECT_FALSE(IsVisible(w.game, WindowId::ValArray));
  EXPECT_FALSE(w.v().playing);
}

TEST(Validate, SnippetsNamingAnswersNoLongerThereAreReportedAndLeftOut) {
  Validating w;
  // Renaming BEN leaves snippet rows 1 and 2 of clue 1 naming an answer that is gone. Both rows
  // are listed under one heading: a blank line after the heading, then one line per row.
  session::EditorSetAnswer(w.game, 0, 1, "BENJAMIN");
  session::Validate(w.game);
  ASSERT_FALSE(w.ui.messages.empty());
  EXPECT_EQ(w.ui.messages[0].text, text::SnippetsLeftOut + "\n\n" + text::SnippetUnknownObject(1, 1, "BEN") +
                                       "\n" + text::SnippetUnknownObject(1, 2, "BEN"));
  EXPECT_EQ(w.ui.messages[0].icon, Icon::Exclamation);
  w.Play();
  EXPECT_EQ(w.ui.Texts().back(), text::NoUniqueSolution);
  // The window keeps them among its remarks once the message is closed.
  const auto& remarks = w.v().remarks;
  // The remarks keep the heading, followed by exactly the rows it introduced.
  const auto leftOut = std::find(remarks.begin(), remarks.end(), text::SnippetsLeftOut);
  ASSERT_NE(leftOut, remarks.end());
  EXPECT_EQ(std::vector<std::string>(leftOut + 1, remarks.end()),
            (std::vector<std::string>{text::SnippetUnknownObject(1, 1, "BEN"),
                                      text::SnippetUnknownObject(1, 2, "BEN")}));
}

TEST(Validate, UnsavedSnippetRowsAreOfferedForSavingFirst) {
  Validating w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  // Clue 1 pins every guest down.
  const char* rows[][2] = {{"ANN", "Position 1"}, {"BEN", "Position 2"}, {"CORA", "Position 3"}};
  // Rows 2 to 4 of clue 1 are typed but not saved. The queued Yes answers the save question, and
  // with the three placements saved the answers come out as the one solution.
  for (int r = 0; r < 3; ++r) {
    session::LogicSetField(w.game, 2 + r, session::SnippetField::ObjectA, rows[r][0]);
    session::LogicSetField(w.game, 2 + r, session::SnippetField::Isnot, "is");
    session::LogicSetField(w.game, 2 + r, session::SnippetField::Logic, "same as");
    session::LogicSetField(w.game, 2 + r, session::SnippetField::ObjectB, rows[r][1]);
  }
  w.ui.answers = {Answer::Yes};
  session::Validate(w.game);
  w.Play();
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::SaveSnippetsQuestion, text::CorrectSolution}));
}

TEST(Validate, TheAuthorTypesIntoCellsOnceTheCourseIsShown) {
  Validating w;
  session::Validate(w.game);
  // Typing is refused while the course is still being shown.
  session::ValArraySetCell(w.game, 0, "Y");
  EXPECT_EQ(w.v().cells[0], ValMark::Empty) << "no typing while the matrix fills";
  w.Play();
  struct Case {
    std::string typed;
    ValMark mark;
  };
  // Letters are read without regard to case. An unknown letter or an empty entry clears the cell.
  for (const Case& c : {Case{"y", ValMark::Yes}, Case{"N", ValMark::No}, Case{"X", ValMark::X},
                        Case{"q", ValMark::Empty}, Case{"", ValMark::Empty}}) {
    session::ValArraySetCell(w.game, 1, c.typed);
    EXPECT_EQ(w.v().cells[1], c.mark) << c.typed;
  }
  session::ValArraySetCell(w.game, 10000, "Y");  // no such cell: nothing happens
}

TEST(Validate, ClosingTheWindowEarlyStillGivesTheVerdictAndValidatingAgainStartsAfresh) {
  Validating w;
  session::Validate(w.game);
  // Each validation gets a new serial number, so a second run can be told apart from the first.
  const int first = w.v().serial;
  session::ValArrayTick(w.game);
  // Closing after one tick runs the rest of the course at once: the verdict is given and the cells
  // end as a full run leaves them. Play then returns 0 because nothing is playing any more.
  session::ValArrayClose(w.game);
  EXPECT_FALSE(IsVisible(w.game, WindowId::ValArray));
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::WhatIfAnalysis, text::NoUniqueSolution}));
  EXPECT_EQ(w.v().cells[3 * 16 + 3], ValMark::Yes) << "the matrix as the validation left it";
  EXPECT_EQ(w.Play(), 0);
  // Closed once more, or after the end: nothing more is said.
  session::ValArrayClose(w.game);
  EXPECT_EQ(w.ui.messages.size(), 2u);
  session::Validate(w.game);
  EXPECT_EQ(w.v().serial, first + 1);
  EXPECT_EQ(w.v().shown, 0u);
  EXPECT_TRUE(std::none_of(w.v().yellow.begin(), w.v().yellow.end(), [](bool y) { return y; }));
}

TEST(Validate, RelationsTheValidatorDoesNotKnowAreListedWithTheRowsLeftOut) {
  Validating w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  // Rows 4 to 6 (indexes 3 to 5) use relations that differ from "same as" only by a capital
  // letter, or are another word, or have a doubled blank. None of them is recognised, and each is
  // reported with its clue and row number.
  const char* relations[] = {"Same as", "after", "next  to"};
  for (int r = 0; r < 3; ++r) {
    session::LogicSetField(w.game, 3 + r, session::SnippetField::ObjectA, "CORA");
    session::LogicSetField(w.game, 3 + r, session::SnippetField::Isnot, "is");
    session::LogicSetField(w.game, 3 + r, session::SnippetField::Logic, relations[r]);
    session::LogicSetField(w.game, 3 + r, session::SnippetField::ObjectB, "DAN");
  }
  ASSERT_TRUE(session::LogicSave(w.game));
  session::Validate(w.game);
  ASSERT_FALSE(w.ui.messages.empty());
  EXPECT_EQ(w.ui.messages[0].text, text::SnippetsLeftOut + "\n\n" + text::SnippetUnknownRelation(1, 4, "Same as") +
                                       "\n" + text::SnippetUnknownRelation(1, 5, "after") + "\n" +
                                       text::SnippetUnknownRelation(1, 6, "next  to"));
}

TEST(Validate, AFailedValidationNamesTheSnippetsBehindIt) {
  // Two places for ANN: the yellow cell names both rows; a repeated row never changes a cell.
  Validating w;
  // Rows at indexes 0 to 2 of clue 5 are reported as snippets 1 to 3. The first two put ANN in two
  // positions, so the conflicting cell names both rows.
  w.Rows(5, 0, {{"ANN", "is", "", "same as", "Position 1"}, {"ANN", "is", "", "same as", "Position 2"},
                {"FELT", "is", "", "same as", "BEN"}});
  session::Validate(w.game);
  w.Play();
  EXPECT_EQ(w.ui.Texts().back(), text::LogicError);
  const std::string first = text::SnippetWords(5, 1, "ANN is same as Position 1");
  const std::string second = text::SnippetWords(5, 2, "ANN is same as Position 2");
  ASSERT_FALSE(w.v().remarks.empty());
  EXPECT_EQ(w.v().remarks[0], text::ValYellowAgainst("ANN / Position 2", first, second));
  EXPECT_NE(std::find(w.v().remarks.begin(), w.v().remarks.end(),
                      text::ValNeverUsed(text::SnippetWords(5, 3, "FELT is same as BEN"))),
            w.v().remarks.end());
  // Each cell a snippet set says so.
  EXPECT_EQ(session::ValCellNote(w.game, 0), "ANN / Position 1: " + first);
  // Cell 4 is row 0 (ANN) against column 4 (ANN), where a category meets itself, so no snippet can
  // set it.
  EXPECT_EQ(session::ValCellNote(w.game, 4), "") << "a grey cell";

  // Garden Party as it is: what is still open.
  Validating open;
  session::Validate(open.game);
  open.Play();
  ASSERT_FALSE(open.v().remarks.empty());
  EXPECT_TRUE(open.v().remarks[0].starts_with("Not pinned down to a position: ")) << open.v().remarks[0];

  // Clues that place the people otherwise than the answers do.
  Validating wrong(0);
  // Builds a three-position, one-category puzzle whose answers are A, B and C. The clues then
  // place A second and B first, against those answers.
  session::EditorNameTyped(wrong.game, "Trio");
  session::EditorNameLeft(wrong.game);
  session::EditorChoosePositions(wrong.game, 3);
  session::EditorChooseCategories(wrong.game, 1);
  session::EditorSetCategory(wrong.game, 0, "Name");
  for (int p = 0; p < 3; ++p) session::EditorSetAnswer(wrong.game, 0, p, std::string(1, 'A' + p));
  ASSERT_TRUE(session::EditorSave(wrong.game));
  wrong.Rows(1, 0, {{"A", "is", "", "same as", "Position 2"}, {"B", "is", "", "same as", "Position 1"}});
  wrong.ui.messages.clear();
  session::Validate(wrong.game);
  wrong.Play();
  EXPECT_EQ(wrong.ui.Texts(), std::vector<std::string>{text::IncorrectSolution});
  // Each misplaced answer is reported with the snippet that placed it and with the position the
  // answers give it.
  EXPECT_EQ(wrong.v().remarks,
            (std::vector<std::string>{
                text::ValMisplaced("A", "Position 2", text::SnippetWords(1, 1, "A is same as Position 2"), "Position 1"),
                text::ValMisplaced("B", "Position 1", text::SnippetWords(1, 2, "B is same as Position 1"), "Position 2")}));
}

}  // namespace
}  // namespace qm
