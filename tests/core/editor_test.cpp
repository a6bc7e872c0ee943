// The puzzle editor and its entry windows: the questions of its name box, the checks of a
// save, what reaches Puzzles.dat, Clues.dat and Logic.dat, and the clue-logic window.
#include <gtest/gtest.h>

#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/game/text_tables.h"
#include "core/library/clue_texts.h"
#include "core/library/editor.h"
#include "core/library/snippets.h"
#include "core/play/answer_check.h"
#include "core/records/fields.h"
#include "core/session/editor.h"
#include "core/session/editor_play.h"
#include "core/session/end_of_game.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "core/session/validation.h"
#include "test_world.h"

namespace qm {
namespace {

using session::SnippetField;

// The reference library with the editor open: on Garden Party, or on a new puzzle.
struct Editing : test::World {
  // Copies the three library files into the world's folder, starts up, picks a puzzle set and
  // opens the editor on it. Choice 1 opens the first stored puzzle and choice 0 the standard set,
  // which gives an empty new puzzle. Messages from start-up are cleared so each test counts only
  // its own.
  explicit Editing(int chosen = 1) {
    for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, folder.path());
    session::StartUp(game);
    session::ChoosePuzzleSet(game, chosen);
    session::OpenEditor(game);
    ui.messages.clear();
  }
  EditorState& e() { return game.editor; }
  // NameAt does not check whether the read succeeded, so a failed read shows up as the default
  // name of an empty record.
  std::string NameAt(int number) {
    records::PuzzleSetRec rec;
    ReadPuzzle(game, number, rec);
    return records::Trim(rec.PuzzleName);
  }
  // Leaving the name box, not typing in it, is what raises the questions about creating, renaming
  // or opening another puzzle.
  void Type(const std::string& name) {
    session::EditorNameTyped(game, name);
    session::EditorNameLeft(game);
  }
  // A small puzzle of three people in one category.
  void Fill() {
    // Fill makes three positions and one category labelled Name, with answers "A", "B" and "C"
    // built from 'A' + p.
    session::EditorChoosePositions(game, 3);
    session::EditorChooseCategories(game, 1);
    session::EditorSetCategory(game, 0, "Name");
    for (int p = 0; p < 3; ++p) session::EditorSetAnswer(game, 0, p, std::string(1, 'A' + p));
  }
};

// The stored puzzle has 4 positions and 3 categories, so the first four columns and the first
// three rows are shown. Nothing counts as changed right after opening.
TEST(Editor, OpeningFromTheOptionsWindowShowsTheChosenPuzzle) {
  Editing w;
  EXPECT_TRUE(IsVisible(w.game, WindowId::CreatePuzzle));
  EXPECT_FALSE(IsVisible(w.game, WindowId::NewPuzzle));
  EXPECT_EQ(w.e().name, "Garden Party");
  EXPECT_EQ(w.e().positions, 4);
  EXPECT_EQ(w.e().categories, 3);
  EXPECT_EQ(w.e().answers[kAges][3], "WATER");
  EXPECT_EQ(w.e().clues[1], "The person drinking COFFEE wears a CAP.");
  EXPECT_EQ(w.e().intro.size(), 343u);
  EXPECT_EQ(w.e().columnShown, (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_EQ(w.e().rowShown, (std::array<bool, 5>{true, true, true, false, false}));
  EXPECT_FALSE(w.e().changed.Any());
  // The standard puzzle chosen: a new, empty one.
  Editing fresh(0);
  EXPECT_EQ(fresh.e().name, "");
  EXPECT_EQ(fresh.e().positions, 5);
  EXPECT_EQ(fresh.e().level, 5);
  EXPECT_TRUE(fresh.e().ordered);
}

// Answered No, the open puzzle is renamed in place: record 1 takes the new name and the list keeps
// its order.
TEST(Editor, ANewNameTypedOverAnOpenPuzzleRenamesItOrMakesANewOne) {
  Editing w;
  w.Type("Party Two");  // answered No: the open puzzle takes the name
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].text, text::CreateOrRename);
  EXPECT_EQ(w.ui.messages[0].title, "Do you want to create a new puzzle? ");
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Party Two", "Three Pets"}));
  EXPECT_EQ(w.NameAt(1), "Party Two");

  // Answered Yes, a copy goes to record 2, the free record, and is added at the end of the list.
  // Its first clue is the opened puzzle's first clue, while record 1 keeps the earlier name.
  w.ui.answers = {Answer::Yes};  // a new puzzle with the same contents
  w.Type("Party Three");
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Party Two", "Three Pets", "Party Three"}));
  EXPECT_EQ(w.game.SetRecNos, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(w.NameAt(1), "Party Two");
  CluePieces pieces;
  ASSERT_TRUE(ReadCluePieces(w.game, 2, pieces));
  EXPECT_EQ(records::Trim(pieces[0]), "BEN wears the FELT hat and stands right after ANN.");
}

// Saving a blank puzzle fills record 2. A later new name answered No renames that record, the one
// just saved, and leaves record 1 alone.
TEST(Editor, APuzzleSavedAsNewIsTheOneANewNameRenames) {
  Editing w(0);
  w.Type("Alpha");  // nothing open: no question
  EXPECT_TRUE(w.ui.messages.empty());
  w.Fill();
  ASSERT_TRUE(session::EditorSave(w.game));
  EXPECT_EQ(w.game.SetRecNos, (std::vector<int>{1, 3, 2}));
  w.Type("Beta");  // No: rename what was just saved, not the puzzle opened before
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Garden Party", "Three Pets", "Beta"}));
  EXPECT_EQ(w.NameAt(2), "Beta");
  EXPECT_EQ(w.NameAt(1), "Garden Party");
}

// Choosing another puzzle after an edit offers to save the open one. Whatever the answer, the
// other puzzle then opens. The stored author changes only after Yes.
TEST(Editor, ChangesAreOfferedForSavingBeforeAnotherPuzzleOpens) {
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    Editing w;
    session::EditorSetText(w.game, session::EditorText::Author, "Someone Else");
    w.ui.answers = {answer};
    session::EditorNameChosen(w.game, 1);
    ASSERT_EQ(w.ui.Texts(), std::vector<std::string>{text::SavePuzzleQuestionFor("Garden Party")});
    EXPECT_EQ(w.ui.messages[0].title, "Delete Player");
    EXPECT_EQ(w.e().name, "Three Pets");
    EXPECT_FALSE(w.e().ordered);
    records::PuzzleSetRec garden;
    ASSERT_TRUE(ReadPuzzle(w.game, 1, garden));
    EXPECT_EQ(records::Trim(garden.Author), answer == Answer::Yes ? "Someone Else" : "Mira Tolland");
  }
}

// Each case edits a blank puzzle, and focus is cleared so that only the save can set it. A refusal
// saves nothing and moves focus to the box at fault. A warning still saves, which takes the set
// count from 2 to 3.
TEST(Editor, ASaveChecksTheNameAndTheLabelsAndWarnsOfGaps) {
  struct Case {
    const char* what;
    void (*edit)(Editing&);
    std::vector<std::string> messages;
    bool saved;
    std::string focus;
  };
  const Case cases[] = {
      {"no name", [](Editing&) {}, {text::NoPuzzleNameToSave}, false, "PuzzleName"},
      {"long name", [](Editing& w) { w.e().name = std::string(26, 'x'); }, {text::PuzzleNameTooLong}, false,
       "PuzzleName"},
      {"answer without category",
       [](Editing& w) {
         w.e().name = "Gap";
         w.Fill();
         // An answer in the second category, which has no label, refuses the save and sends focus
         // to that category's label box.
         session::EditorSetAnswer(w.game, 1, 2, "hat");
       },
       {text::LabelTheCategory}, false, "Category_1"},
      {"missing answer",
       [](Editing& w) {
         w.e().name = "Gap";
         w.Fill();
         // An answer of a single blank counts as missing, but the puzzle is still saved with a
         // warning.
         session::EditorSetAnswer(w.game, 0, 1, " ");
       },
       {text::AnswersMissing}, true, ""},
      {"nothing but a name", [](Editing& w) { w.e().name = "Bare"; }, {text::NoCategory}, true, ""},
  };
  for (const Case& c : cases) {
    Editing w(0);
    c.edit(w);
    w.e().focus.clear();
    EXPECT_EQ(session::EditorSave(w.game), c.saved) << c.what;
    EXPECT_EQ(w.ui.Texts(), c.messages) << c.what;
    EXPECT_EQ(w.e().focus, c.focus) << c.what;
    EXPECT_EQ(SetCount(w.game), c.saved ? 3 : 2) << c.what;
  }
  // With the clue and introduction windows both open the warnings are left out.
  Editing w(0);
  w.e().name = "Bare";
  ShowWindow(w.game, WindowId::EnterClues, true);
  ShowWindow(w.game, WindowId::EnterIntro, true);
  // With both windows open, the save still succeeds and adds a record; only its warnings are left
  // out.
  EXPECT_TRUE(session::EditorSave(w.game));
  EXPECT_TRUE(w.ui.messages.empty());
}

// Exit with changes asks whether to save. Yes saves, closes the editor and selects the saved
// puzzle. Its list place is 3, counted after the two stored puzzles with 0 for the standard set,
// and it has the three positions from Fill.
TEST(Editor, LeavingAsksToSaveAndThePuzzleSavedIsChosen) {
  Editing w(0);
  w.Type("Quiz");
  w.Fill();
  w.ui.answers = {Answer::Yes};
  session::EditorExit(w.game);
  EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::SavePuzzleQuestionFor("Quiz")});
  EXPECT_FALSE(IsVisible(w.game, WindowId::CreatePuzzle));
  EXPECT_TRUE(IsVisible(w.game, WindowId::NewPuzzle));
  EXPECT_EQ(w.game.options.puzzleSet, 3);
  EXPECT_TRUE(w.game.PlayingSet);
  EXPECT_EQ(w.game.NumPositions, 3);

  // Answered No: nothing is saved and the editor starts afresh.
  session::OpenEditor(w.game);
  session::EditorSetAnswer(w.game, 0, 0, "Z");
  w.ui.messages.clear();
  session::EditorExit(w.game);
  EXPECT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.e().name, "");
  records::PuzzleSetRec quiz;
  ASSERT_TRUE(ReadPuzzle(w.game, 2, quiz));
  EXPECT_EQ(records::Trim(quiz.Answers[0][0]), "A");
}

// Clue text is kept in memory under its number as the author moves between clues; clue 5 sits at
// index 4. An introduction of 1300 characters is cut to 1200. The save writes clue 5 into piece 4
// and fills piece 15 with 300 of the introduction's characters.
TEST(Editor, CluesAndIntroductionReachTheLibraryWithTheSave) {
  Editing w;
  session::EditorEnterClues(w.game);
  ASSERT_TRUE(IsVisible(w.game, WindowId::EnterClues));
  EXPECT_EQ(w.e().clueNo, 1);
  session::CluesChooseNumber(w.game, 5);
  session::CluesSetText(w.game, "Nobody wears two hats.");
  session::CluesChooseNumber(w.game, 2);
  EXPECT_EQ(w.e().clues[4], "Nobody wears two hats.");  // kept without a save
  session::EditorEnterIntro(w.game);
  session::IntroSetText(w.game, std::string(1300, 'i'));
  EXPECT_EQ(w.e().intro.size(), 1200u);
  ASSERT_TRUE(session::EditorSave(w.game));
  CluePieces pieces;
  ASSERT_TRUE(ReadCluePieces(w.game, 1, pieces));
  EXPECT_EQ(records::Trim(pieces[4]), "Nobody wears two hats.");
  EXPECT_EQ(pieces[15], std::string(300, 'i'));
  // Saved: leaving asks nothing.
  w.ui.messages.clear();
  session::EditorExit(w.game);
  EXPECT_TRUE(w.ui.messages.empty());
  // A name is needed before either window opens.
  Editing fresh(0);
  session::EditorEnterClues(fresh.game);
  session::EditorEnterIntro(fresh.game);
  EXPECT_EQ(fresh.ui.Texts(), (std::vector<std::string>{text::NoPuzzleName, text::NoPuzzleName}));
  EXPECT_FALSE(IsVisible(fresh.game, WindowId::EnterClues));
}

// Logic.dat's record of Garden Party's clue c, rows 0..7 as "A|verb|d|relation|B" trimmed.
std::string StoredRow(Editing& w, int clue, int row) {
  // ReadLogic's result is not checked, so a record that was never written reads as empty fields
  // and gives "||||".
  records::LogicRec rec;
  ReadLogic(w.game, 1, clue, rec);
  return records::Trim(rec.ObjectA[row]) + "|" + records::Trim(rec.Isnot[row]) + "|" +
         records::Trim(rec.Apart[row]) + "|" + records::Trim(rec.Logic[row]) + "|" +
         records::Trim(rec.ObjectB[row]);
}

// SetRow fills the five fields one by one through LogicSetField, as typing them would.
void SetRow(Editing& w, int row, const SnippetRow& s) {
  session::LogicSetField(w.game, row, SnippetField::ObjectA, s.objectA);
  session::LogicSetField(w.game, row, SnippetField::Isnot, s.isnot);
  session::LogicSetField(w.game, row, SnippetField::Apart, s.apart);
  session::LogicSetField(w.game, row, SnippetField::Logic, s.logic);
  session::LogicSetField(w.game, row, SnippetField::ObjectB, s.objectB);
}

// The logic window opens on clue 1 with the stored rows in their padded widths. The second-object
// list holds the 4 positions followed by all 12 answers (4 positions times 3 categories), and the
// first-object list holds the answers only.
TEST(ClueLogic, TheWindowShowsTheStoredRowsAndTheObjectsToChoose) {
  Editing w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  ASSERT_TRUE(IsVisible(w.game, WindowId::EnterLogic));
  EXPECT_EQ(w.e().logicClueNo, 1);
  EXPECT_EQ(w.e().snippets[1].objectA, "ANN                 ");
  EXPECT_EQ(w.e().snippets[1].apart, "1");
  EXPECT_EQ(w.e().objectsB.front(), "Position 1");
  EXPECT_EQ(w.e().objectsB.size(), 4u + 12u);
  EXPECT_EQ(w.e().objectsA.front(), "ANN");
  EXPECT_EQ(w.e().objectsA.size(), 12u);
  // Without a set order the first category is the key: named only as a second object.
  session::EditorChooseOrder(w.game, false);
  session::CluesEnterLogic(w.game);
  EXPECT_EQ(w.e().objectsB.front(), "ANN");
  EXPECT_EQ(w.e().objectsA.front(), "STRAW");
}

// Each case writes row 3 of clue 1 and then saves. A row missing its relation or verb is
// incomplete. Among these cases a distance passes only with "is" and "before". A row without a
// first object is stored as it stands.
TEST(ClueLogic, ASaveRefusesIncompleteAndInvalidRows) {
  struct Case {
    SnippetRow row;
    std::string message;  // empty: written
  };
  const Case cases[] = {
      {{"FELT", "is", "", "", "BEN"}, text::IncompleteSnippet},
      {{"FELT", "", "", "same as", "BEN"}, text::IncompleteSnippet},
      {{"FELT", "is", "2", "same as", "BEN"}, text::InvalidSnippet},
      {{"FELT", "is", "1", "next to", "BEN"}, text::InvalidSnippet},
      {{"FELT", "is not", "3", "before", "BEN"}, text::InvalidSnippet},
      {{"FELT", "is", "2", "before", "BEN"}, ""},
      {{"", "is", "", "", ""}, ""},  // no first object: stored as it is
  };
  for (const Case& c : cases) {
    Editing w;
    session::EditorEnterClues(w.game);
    session::CluesEnterLogic(w.game);
    SetRow(w, 3, c.row);
    w.e().focus.clear();
    const std::string before = test::ReadBytes(w.folder.path() / "Logic.dat");
    EXPECT_EQ(session::LogicSave(w.game), c.message.empty()) << c.row.objectA << c.row.apart;
    // Refused rows stay unsaved, to be asked about again rather than lost.
    EXPECT_EQ(w.e().logicSaved, c.message.empty());
    // A written row leaves row 0 as stored. A refused row shows one message, moves focus to that
    // row's first object and leaves Logic.dat byte for byte unchanged.
    if (c.message.empty()) {
      EXPECT_TRUE(w.ui.messages.empty());
      EXPECT_EQ(StoredRow(w, 1, 3),
                c.row.objectA + "|" + c.row.isnot + "|" + c.row.apart + "|" + c.row.logic + "|" + c.row.objectB);
      EXPECT_EQ(StoredRow(w, 1, 0), "FELT|is||same as|BEN");
    } else {
      EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{c.message}) << c.row.objectA << c.row.apart;
      EXPECT_EQ(w.e().focus, "ObjectA_3");
      EXPECT_EQ(test::ReadBytes(w.folder.path() / "Logic.dat"), before);
    }
  }
}

// Choosing another clue in the clue window asks about the unsaved rows. Yes writes them to clue 1,
// and the logic window follows to clue 5.
TEST(ClueLogic, AnotherClueAsksAboutUnsavedRowsAndBothWindowsFollow) {
  Editing w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  SetRow(w, 2, {"CORA", "is", "", "next to", "DAN"});
  w.ui.answers = {Answer::Yes};
  session::CluesChooseNumber(w.game, 5);
  EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::SaveSnippetsQuestion});
  EXPECT_EQ(StoredRow(w, 1, 2), "CORA|is||next to|DAN");
  EXPECT_EQ(w.e().logicClueNo, 5);
  // And from the logic window's side, answered No: the rows are dropped.
  SetRow(w, 0, {"ANN", "is", "", "same as", "TEA"});
  // From the logic window the clue window follows instead. Answered No, nothing is written, so
  // clue 5's row 0 is still empty.
  session::LogicChooseNumber(w.game, 3);
  EXPECT_EQ(w.e().clueNo, 3);
  EXPECT_EQ(records::Trim(w.e().snippets[0].objectB), "Position 4");
  EXPECT_EQ(StoredRow(w, 5, 0), "||||");
}

// The stored verb of row 0 carries its field's blanks, so the key saves nothing until the verb is
// typed as exactly "is".
TEST(ClueLogic, AKeyInTheClueNumberSavesOnlyForAVerbTypedExactly) {
  Editing w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  session::LogicSetField(w.game, 4, SnippetField::ObjectA, "DAN");
  session::LogicSetField(w.game, 4, SnippetField::Isnot, "is");
  session::LogicSetField(w.game, 4, SnippetField::Logic, "before");
  session::LogicSetField(w.game, 4, SnippetField::ObjectB, "ANN");
  const std::string before = test::ReadBytes(w.folder.path() / "Logic.dat");
  session::LogicNumberKey(w.game);  // row 0's verb is "is" with the blanks of its field
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "Logic.dat"), before);
  session::LogicSetField(w.game, 0, SnippetField::Isnot, "is");
  session::LogicNumberKey(w.game);
  EXPECT_EQ(StoredRow(w, 1, 4), "DAN|is||before|ANN");
}

// A puzzle that has been named but never saved has no record number, so the logic window refuses
// to open. Once saved, it opens with empty rows. Opening only reads, so Logic.dat stays the same.
TEST(ClueLogic, APuzzleWithoutItsNumberHasNoSnippetsYet) {
  Editing w(0);
  w.Type("Unsaved");
  w.Fill();
  session::EditorEnterClues(w.game);
  const std::string before = test::ReadBytes(w.folder.path() / "Logic.dat");
  session::CluesEnterLogic(w.game);
  EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::LogicNeedsNumber});
  EXPECT_FALSE(IsVisible(w.game, WindowId::EnterLogic));
  ASSERT_TRUE(session::EditorSave(w.game));
  session::CluesEnterLogic(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::EnterLogic));
  EXPECT_EQ(w.e().snippets[0], SnippetRow{});  // never written: empty boxes
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "Logic.dat"), before);
}

// --- the document and the ways of leaving it --------------------------------------------

// Garden Party as the library holds it, read into a fresh document.
PuzzleDocument Stored(Editing& w, int number = 1) {
  EditorState e;
  records::PuzzleSetRec rec;
  CluePieces pieces;
  EXPECT_TRUE(ReadPuzzle(w.game, number, rec));
  EXPECT_TRUE(ReadCluePieces(w.game, number, pieces));
  library::LoadEditor(e, rec, pieces);
  e.number = number;
  e.docName = records::Trim(rec.PuzzleName);
  return e.document();
}

// Every field is paired with every way of leaving and with both answers, giving 12 × 4 × 2 = 96
// runs, each in a fresh world. The question comes first, and after Yes the save's own warnings
// follow. Yes must store exactly the edited document. No must leave every file as it was.
TEST(EditorDocument, EveryFieldChangedIsOfferedOnceByEveryWayOfLeaving) {
  struct Field {
    const char* what;
    void (*edit)(Editing&);
  };
  const Field fields[] = {
      {"author", [](Editing& w) { session::EditorSetText(w.game, session::EditorText::Author, "Ida"); }},
      {"email", [](Editing& w) { session::EditorSetText(w.game, session::EditorText::Email, "i@d.a"); }},
      {"website", [](Editing& w) { session::EditorSetText(w.game, session::EditorText::Website, "ida.org"); }},
      {"level", [](Editing& w) { session::EditorChooseLevel(w.game, 9); }},
      {"random", [](Editing& w) { session::EditorChooseRandom(w.game, true); }},
      {"positions", [](Editing& w) { session::EditorChoosePositions(w.game, 5); }},
      {"categories", [](Editing& w) { session::EditorChooseCategories(w.game, 4); }},
      {"order", [](Editing& w) { session::EditorChooseOrder(w.game, false); }},
      {"category label", [](Editing& w) { session::EditorSetCategory(w.game, 1, "Headwear"); }},
      {"answer", [](Editing& w) { session::EditorSetAnswer(w.game, 2, 3, "MILK"); }},
      {"clue", [](Editing& w) {
         session::EditorEnterClues(w.game);
         session::CluesChooseNumber(w.game, 3);
         session::CluesSetText(w.game, "Nobody drinks two things.");
       }},
      {"introduction", [](Editing& w) {
         session::EditorEnterIntro(w.game);
         session::IntroSetText(w.game, "A new beginning.");
       }},
  };
  struct Way {
    const char* what;
    void (*leave)(Editing&);
  };
  // "open by name" types the other puzzle's name with different case and extra blanks, and it
  // still opens that puzzle.
  const Way ways[] = {
      {"Exit (or closing the window)", [](Editing& w) { session::EditorExit(w.game); }},
      {"New (or F2)", [](Editing& w) { session::EditorNew(w.game); }},
      {"open by name", [](Editing& w) { w.Type("  three PETS "); }},
      {"open from the list", [](Editing& w) { session::EditorNameChosen(w.game, 1); }},
  };
  for (const Field& f : fields) {
    for (const Way& way : ways) {
      for (const Answer answer : {Answer::Yes, Answer::No}) {
        const std::string what = std::string(f.what) + " / " + way.what + (answer == Answer::Yes ? " / Yes" : " / No");
        Editing w;
        const PuzzleDocument before = Stored(w);
        const auto files = test::Snapshot(w.folder.path());
        f.edit(w);
        ASSERT_TRUE(w.e().changed.Any()) << what;
        PuzzleDocument edited = w.e().document();
        // Clearing changed lets the edited document be compared by content alone with a freshly
        // loaded one.
        edited.changed = {};
        ASSERT_NE(edited, before) << what;
        w.ui.answers = {answer};
        way.leave(w);
        std::vector<std::string> asked{text::SavePuzzleQuestionFor("Garden Party")};
        if (answer == Answer::Yes) {
          for (const std::string& warning : library::SaveWarnings(edited)) asked.push_back(warning);
        }
        EXPECT_EQ(w.ui.Texts(), asked) << what;
        if (answer == Answer::Yes) {
          EXPECT_EQ(Stored(w), edited) << what;
        } else {
          EXPECT_EQ(test::Snapshot(w.folder.path()), files) << what;
        }
        // Every way ends on another puzzle, or on a new one, with nothing left pending.
        EXPECT_NE(w.e().number, 1) << what << ": the editor moved on";
        EXPECT_FALSE(w.e().changed.Any()) << what;
      }
    }
  }
}

// Escape or the close box at a question that offers to save: the author stays where they
// were, with every change kept and nothing written.
TEST(EditorDocument, CancelAtAnyQuestionThatOffersToSaveKeepsTheWorkAndStays) {
  struct Way {
    const char* what;
    bool rows;  // snippet rows left unsaved in the logic window
    void (*leave)(Editing&);
  };
  const Way ways[] = {
      {"Exit (or closing the window)", false, [](Editing& w) { session::EditorExit(w.game); }},
      {"New (or F2)", false, [](Editing& w) { session::EditorNew(w.game); }},
      {"another puzzle from the list", false, [](Editing& w) { session::EditorNameChosen(w.game, 1); }},
      {"another puzzle typed", false, [](Editing& w) { w.Type("three pets"); }},
      {"Play Puzzle", false, [](Editing& w) { session::EditorPlay(w.game); }},
      {"a new name typed: create or rename", false, [](Editing& w) { w.Type("Party Two"); }},
      {"the logic window closed", true, [](Editing& w) { session::LogicExit(w.game); }},
      {"another clue in the logic window", true, [](Editing& w) { session::LogicChooseNumber(w.game, 2); }},
      {"another clue in the clue window", true, [](Editing& w) { session::CluesChooseNumber(w.game, 2); }},
      {"Validate", true, [](Editing& w) { session::Validate(w.game); }},
      {"Exit with rows unsaved", true, [](Editing& w) { session::EditorExit(w.game); }},
  };
  // Each way first changes the author, and the rows ways also leave a row unsaved. Answered
  // Cancel, exactly one YesNoCancel question is shown. The files, document, rows, name and visible
  // windows all stay as they were, and logicSaved is false exactly in the cases with unsaved rows.
  for (const Way& way : ways) {
    Editing w;
    session::EditorSetText(w.game, session::EditorText::Author, "Someone Else");
    if (way.rows) {
      session::EditorEnterClues(w.game);
      session::CluesEnterLogic(w.game);
      session::LogicSetField(w.game, 0, SnippetField::ObjectA, "CORA");
    }
    const auto files = test::Snapshot(w.folder.path());
    const PuzzleDocument edited = w.e().document();
    const auto rows = w.e().snippets;
    const auto shown = w.game.visible;
    w.ui.answers = {Answer::Cancel};
    way.leave(w);
    ASSERT_EQ(w.ui.messages.size(), 1u) << way.what;
    EXPECT_EQ(w.ui.messages[0].buttons, Buttons::YesNoCancel) << way.what;
    EXPECT_EQ(test::Snapshot(w.folder.path()), files) << way.what;
    EXPECT_EQ(w.e().document(), edited) << way.what;
    EXPECT_EQ(w.e().snippets, rows) << way.what;
    EXPECT_EQ(w.e().logicSaved, !way.rows) << way.what;
    EXPECT_EQ(w.e().name, "Garden Party") << way.what;
    EXPECT_EQ(w.game.visible, shown) << way.what;
  }
}

// Viewing a clue, opening another puzzle, New, typing a stored name in other case, and Exit all
// leave without a question when nothing was edited.
TEST(EditorDocument, NothingChangedLeavesWithoutAQuestion) {
  Editing w;
  session::EditorEnterClues(w.game);
  session::CluesChooseNumber(w.game, 2);  // looking is no change
  session::EditorNameChosen(w.game, 1);
  session::EditorNew(w.game);
  w.Type("garden party");
  session::EditorExit(w.game);
  EXPECT_TRUE(w.ui.messages.empty());
}

// Rows are saved to the puzzle and clue they were read from, here record 1, before the other
// puzzle (record 3) opens. Only the rows question is asked, because the document itself is
// unchanged.
TEST(EditorDocument, TheLogicRowsGoBackToThePuzzleTheyWereReadFrom) {
  const SnippetRow row{"CORA", "is", "", "next to", "DAN"};
  // Answered Yes: the rows reach Garden Party before Three Pets opens; No: they are dropped.
  for (const Answer answer : {Answer::Yes, Answer::No}) {
    Editing w;
    session::EditorEnterClues(w.game);
    session::CluesEnterLogic(w.game);
    SetRow(w, 5, row);
    records::LogicRec pets;
    ASSERT_TRUE(ReadLogic(w.game, 3, 1, pets));
    w.ui.answers = {answer};
    w.Type("Three Pets");
    EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::SaveSnippetsQuestion});
    EXPECT_EQ(w.e().docName, "Three Pets");
    EXPECT_EQ(StoredRow(w, 1, 5), answer == Answer::Yes ? "CORA|is||next to|DAN" : "||||");
    // The logic window now shows Three Pets' rows, and its Save writes them there.
    ASSERT_TRUE(IsVisible(w.game, WindowId::EnterLogic));
    EXPECT_EQ(w.e().snippets, library::RowsOf(pets));
    // With no positions in that puzzle, the second-object list starts with its first answer.
    EXPECT_EQ(w.e().objectsB.front(), w.e().answers[0][0]) << "Three Pets has no positions";
    w.ui.messages.clear();
    // Saving and moving to clue 2 ask nothing and leave record 3's stored rows as they were read.
    session::LogicSave(w.game);
    session::CluesChooseNumber(w.game, 2);
    EXPECT_TRUE(w.ui.messages.empty());
    records::LogicRec after;
    ASSERT_TRUE(ReadLogic(w.game, 3, 1, after));
    EXPECT_EQ(library::RowsOf(after), library::RowsOf(pets));
  }
  // A new puzzle has no rows yet: the logic window closes, after the question.
  Editing w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  SetRow(w, 5, row);
  w.ui.answers = {Answer::Yes};
  session::EditorNew(w.game);
  EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{text::SaveSnippetsQuestion});
  EXPECT_EQ(StoredRow(w, 1, 5), "CORA|is||next to|DAN");
  EXPECT_FALSE(IsVisible(w.game, WindowId::EnterLogic));
  // A new name typed over it, kept as a new puzzle: the rows of the old one are asked about
  // first, and the window goes on with the new puzzle's (empty) rows.
  Editing n;
  session::EditorEnterClues(n.game);
  session::CluesEnterLogic(n.game);
  SetRow(n, 5, row);
  n.ui.answers = {Answer::Yes, Answer::Yes};
  n.Type("Garden Party Two");
  EXPECT_EQ(n.ui.Texts(), (std::vector<std::string>{text::CreateOrRename, text::SaveSnippetsQuestion}));
  EXPECT_EQ(StoredRow(n, 1, 5), "CORA|is||next to|DAN");
  EXPECT_EQ(n.e().number, 2);
  EXPECT_EQ(n.e().snippets[5], SnippetRow{});
}

// The same world is reused across the ways, so each way starts from the state the previous refusal
// left. After Yes, the incomplete row is refused every time, and the row, both clue numbers, the
// open puzzle and both windows stay.
TEST(EditorDocument, RowsThatCannotBeSavedStayAndSoDoesTheWindow) {
  Editing w;
  session::EditorEnterClues(w.game);
  session::CluesEnterLogic(w.game);
  const SnippetRow half{"BEN", "is", "", "same as", ""};
  SetRow(w, 6, half);
  const std::string before = test::ReadBytes(w.folder.path() / "Logic.dat");
  struct Way {
    const char* what;
    void (*go)(Editing&);
  };
  const Way ways[] = {
      {"another clue in the clue window", [](Editing& w) { session::CluesChooseNumber(w.game, 2); }},
      {"another clue in the logic window", [](Editing& w) { session::LogicChooseNumber(w.game, 2); }},
      {"Exit of the logic window", [](Editing& w) { session::LogicExit(w.game); }},
      {"another puzzle", [](Editing& w) { w.Type("Three Pets"); }},
      {"New", [](Editing& w) { session::EditorNew(w.game); }},
      {"Exit of the editor", [](Editing& w) { session::EditorExit(w.game); }},
  };
  for (const Way& way : ways) {
    w.ui.messages.clear();
    w.ui.answers = {Answer::Yes};
    way.go(w);
    EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::SaveSnippetsQuestion, text::IncompleteSnippet}))
        << way.what;
    EXPECT_EQ(w.e().snippets[6], half) << way.what;
    EXPECT_EQ(w.e().logicClueNo, 1) << way.what;
    EXPECT_EQ(w.e().clueNo, 1) << way.what;
    EXPECT_EQ(w.e().docName, "Garden Party") << way.what;
    EXPECT_TRUE(IsVisible(w.game, WindowId::EnterLogic)) << way.what;
    EXPECT_TRUE(IsVisible(w.game, WindowId::CreatePuzzle)) << way.what;
  }
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "Logic.dat"), before);
}

// The edits are made to the puzzle at record 3, and another name is typed without leaving the box.
// Each save route first asks about the open puzzle by its own name. Yes stores the edits in record
// 3 and No keeps the stored copy. Afterwards the typed puzzle is open and its stored author is
// unchanged.
TEST(EditorDocument, ASaveWithAnotherPuzzleTypedAsksAboutTheOpenOneFirst) {
  struct Route {
    const char* what;
    void (*save)(Editing&);
  };
  const Route routes[] = {
      {"Save Puzzle", [](Editing& w) { session::EditorSave(w.game); }},
      {"Save of the clue window", [](Editing& w) {
         // The clue window is shown directly, so EditorSave runs as that window's save.
         ShowWindow(w.game, WindowId::EnterClues, true);
         session::EditorSave(w.game);
       }},
      {"Export", [](Editing& w) { session::EditorExport(w.game); }},
  };
  for (const Route& r : routes) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
      Editing w(2);  // Three Pets
      session::EditorSetText(w.game, session::EditorText::Author, "Ida");
      session::EditorSetAnswer(w.game, 0, 0, "ZED");
      PuzzleDocument edited = w.e().document();
      edited.changed = {};
      const PuzzleDocument pets = Stored(w, 3);
      session::EditorNameTyped(w.game, "garden party");  // the box not left
      w.ui.answers = {answer};
      r.save(w);
      ASSERT_FALSE(w.ui.messages.empty()) << r.what;
      // The question names the puzzle open, not the one typed in the name box.
      EXPECT_EQ(w.ui.messages[0].text, text::SavePuzzleQuestionFor("Three Pets")) << r.what;
      EXPECT_EQ(Stored(w, 3), answer == Answer::Yes ? edited : pets) << r.what;
      EXPECT_EQ(w.e().docName, "Garden Party") << r.what;
      EXPECT_EQ(Stored(w, 1).author, "Mira Tolland") << r.what;
    }
  }
}

// A name typed without leaving the box does not change the document. The logic window therefore
// opens on record 1 of the open puzzle.
TEST(EditorDocument, TheSideWindowsShowTheDocumentNotTheNameBox) {
  Editing w;
  session::EditorEnterClues(w.game);
  session::EditorNameTyped(w.game, "Something Else");
  session::CluesEnterLogic(w.game);
  EXPECT_EQ(w.e().logicNumber, 1);
  EXPECT_EQ(w.e().docName, "Garden Party");
  // A puzzle that is only named has no rows yet.
  Editing fresh(0);
  fresh.Type("Fresh");
  session::EditorEnterClues(fresh.game);
  session::CluesEnterLogic(fresh.game);
  EXPECT_EQ(fresh.ui.Texts(), std::vector<std::string>{text::LogicNeedsNumber});
}

// Play asks to save first. Yes stores the edit, and the game then starts with its usual
// introduction on the answer grid, even though the saved option is 1. Exit returns to the editor
// instead of quitting, with the timer off and the document kept.
TEST(EditorPlay, ThePuzzleIsPlayedOnTheAnswerGridAndLeavingComesBackToTheEditor) {
  Editing w;
  w.game.options.gridOption = 1;  // the player's own choice is the logic grid
  session::EditorSetText(w.game, session::EditorText::Author, "Ida");
  w.ui.answers = {Answer::Yes};
  session::EditorPlay(w.game);
  ASSERT_EQ(w.ui.messages.size(), 2u);
  EXPECT_EQ(w.ui.messages[0].text, text::SavePuzzleQuestionFor("Garden Party"));
  EXPECT_TRUE(w.ui.messages[1].text.starts_with(w.game.IntroText)) << "the game starts as any does";
  EXPECT_EQ(Stored(w).author, "Ida");
  EXPECT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_FALSE(IsVisible(w.game, WindowId::LogicGrid));
  EXPECT_FALSE(IsVisible(w.game, WindowId::CreatePuzzle));
  EXPECT_TRUE(w.game.PlayingSet);
  EXPECT_EQ(w.game.CurSetRec, 1);
  EXPECT_EQ(w.game.options.gridOption, 1) << "the player's choice is kept for later games";
  session::ExitGame(w.game);
  EXPECT_FALSE(w.ui.quit);
  EXPECT_FALSE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_TRUE(IsVisible(w.game, WindowId::CreatePuzzle));
  EXPECT_FALSE(w.game.timerEnabled);
  EXPECT_EQ(w.e().docName, "Garden Party");
  EXPECT_EQ(w.e().author, "Ida");

  // Answered No, the library's copy is played and the edits wait in the editor.
  session::EditorSetText(w.game, session::EditorText::Author, "Jo");
  w.ui.messages.clear();
  session::EditorPlay(w.game);
  EXPECT_EQ(w.game.options.author, "Ida");
  session::ExitGame(w.game);
  EXPECT_EQ(w.e().author, "Jo");
  EXPECT_TRUE(w.e().changed.Any());

  // A puzzle never saved cannot be played.
  Editing fresh(0);
  fresh.Type("Unsaved");
  fresh.Fill();
  // Play on a puzzle that was never saved asks the save question, which is answered No by default,
  // then refuses with PlayNeedsSave and stays in the editor.
  session::EditorPlay(fresh.game);
  EXPECT_EQ(fresh.ui.Texts(), (std::vector<std::string>{text::SavePuzzleQuestionFor("Unsaved"), text::PlayNeedsSave}));
  EXPECT_TRUE(IsVisible(fresh.game, WindowId::CreatePuzzle));
}

// A play-test, left whichever way, gives the game back to ordinary play: the editor is shown
// again, nothing of the test reached the hall of fame or the player's record, and afterwards
// an ordinary game counts and its Exit ends the program.
TEST(EditorPlay, EveryWayOfLeavingATestReturnsTheGameToNormalPlay) {
  struct Way {
    const char* what;
    void (*leave)(Game&);
  };
  const Way ways[] = {
      {"File, Exit (or a close box)", session::ExitGame},
      {"New Game (or F2)", session::NewGameFromPuzzle},
      {"Back to the Editor", session::BackToEditor},
      {"solving it", [](Game& g) {
         // Solving copies the solution into the answers and passes the check's result to React.
         // The scripted Yes answers the question that follows a solved game.
         g.play.answers = g.Solution;
         session::React(g, play::CheckAnswers(g));
       }},
      {"New Game on the logic grid", [](Game& g) {
         session::ReplayWithLogicGrid(g);
         session::LogicNewGame(g);
       }},
      {"Exit on the logic grid", [](Game& g) {
         session::ReplayWithLogicGrid(g);
         session::ExitGame(g);
       }},
  };
  // results reads the hall of fame and player files as bytes, so any write to either shows up.
  const auto results = [](test::World& w) {
    return std::vector<std::string>{test::ReadBytes(w.folder.path() / "HOF.TXT"),
                                    test::ReadBytes(w.folder.path() / "PLAYER.TXT")};
  };
  // Each way runs in a fresh world with a player entered and the first stored puzzle opened in the
  // editor. The puzzle window's title differs while the test is on. Leaving must restore the plain
  // title, hide every play window, show the editor, stop the timer and leave both result files
  // untouched.
  for (const Way& way : ways) {
    test::World w;
    for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, w.folder.path());
    session::StartUp(w.game);
    w.game.enterPlayer.box = "Ida";
    session::EnterPlayerOk(w.game);
    session::ChoosePuzzleSet(w.game, 1);
    session::OpenEditor(w.game);
    const auto before = results(w);
    session::EditorPlay(w.game);
    ASSERT_TRUE(IsVisible(w.game, WindowId::Puzzle)) << way.what;
    ASSERT_TRUE(session::InPlayTest(w.game)) << way.what;
    EXPECT_NE(session::WindowTitle(w.game, WindowId::Puzzle, "Puzzle"), "Puzzle") << way.what;
    w.ui.answers = {Answer::Yes};  // to the question after a solved game
    way.leave(w.game);
    EXPECT_FALSE(session::InPlayTest(w.game)) << way.what;
    EXPECT_EQ(session::WindowTitle(w.game, WindowId::Puzzle, "Puzzle"), "Puzzle") << way.what;
    for (WindowId gone : {WindowId::Puzzle, WindowId::LogicGrid, WindowId::CluesWin, WindowId::NewPuzzle}) {
      EXPECT_FALSE(IsVisible(w.game, gone)) << way.what;
    }
    EXPECT_TRUE(IsVisible(w.game, WindowId::CreatePuzzle)) << way.what;
    EXPECT_FALSE(w.game.timerEnabled) << way.what;
    EXPECT_EQ(results(w), before) << way.what << ": a test keeps no results";
    EXPECT_FALSE(w.ui.quit) << way.what;

    // An ordinary game after it counts, and its Exit ends the program.
    session::EditorExit(w.game);
    session::ChoosePuzzleSet(w.game, 0);
    session::OptionsDataClick(w.game, 1);
    session::OptionsGenerate(w.game);
    ASSERT_TRUE(IsVisible(w.game, WindowId::Puzzle)) << way.what;
    EXPECT_NE(results(w), before) << way.what;
    session::ExitGame(w.game);
    EXPECT_TRUE(w.ui.quit) << way.what;
  }
}

}  // namespace
}  // namespace qm
