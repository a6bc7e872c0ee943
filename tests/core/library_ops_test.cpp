// Whole puzzles in and out of the library: export and install through .puz files, their
// refusals, rename and delete.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/game/text_tables.h"
#include "core/library/clue_texts.h"
#include "core/library/puz_file.h"
#include "core/records/fields.h"
#include "core/records/record_file.h"
#include "core/session/editor.h"
#include "core/session/library_ops.h"
#include "core/session/options.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A library on a temporary folder, started up, with what the test copies into it.
struct Lib : test::World {
  // Copies each named fixture into the temporary folder and then starts the session, so the game's
  // lists match those files. An empty list gives an empty library, which a test fills itself and
  // then starts up again.
  explicit Lib(std::initializer_list<const char*> files = {"Puzzles.dat", "Clues.dat", "Logic.dat"}) {
    for (const char* f : files) test::CopyFixture(f, folder.path());
    session::StartUp(game);
  }
  // Returns the newest message's text, or an empty string when no message was shown, so a check on
  // it never reads from an empty vector.
  std::string Last() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
  // Installs the file at `path` through the install window.
  void Install(const fs::path& path) {
    // Fills the install window's file list from the file's folder; the selection below is found by
    // file name in that list.
    session::ImportFolder(game, path.parent_path().string());
    const auto& files = game.importWin.files;
    const auto it = std::find(files.begin(), files.end(), path.filename().string());
    // A name missing from the list selects -1, so ImportPuzzle runs with nothing chosen instead of
    // picking some other file.
    session::ImportSelect(game, it == files.end() ? -1 : static_cast<int>(it - files.begin()));
    session::ImportPuzzle(game);
  }
};

// Writes one puzzle record per name, numbered 1, 2, ... in order. An empty name still uses up its
// number, so {"One", "Two", "", "Four"} leaves record 3 blank.
void WriteLibrary(const fs::path& folder, std::initializer_list<const char*> names) {
  records::RecordFile file(folder / "Puzzles.dat", records::PuzzleSetRec::kSlot, records::kMaxPuzzles);
  int n = 1;
  for (const char* name : names) {
    records::PuzzleSetRec r;
    r.PuzzleName = name;
    r.NumPos = 3;
    r.NumCatg = 1;
    // An ASSERT inside a void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(file.Write(n++, r.Encode()).ok);
  }
}

TEST(ExportImport, APuzzleTravelsWithItsCluesAndIntroductionButNotItsSnippets) {
  Lib from;
  // Export starts from the editor, so the puzzle is chosen and opened there first.
  session::ChoosePuzzleSet(from.game, 1);
  session::OpenEditor(from.game);
  ASSERT_EQ(from.game.editor.name, "Garden Party");
  session::EditorExport(from.game);
  ASSERT_TRUE(IsVisible(from.game, WindowId::ExportPuzzle));
  EXPECT_EQ(from.game.exportWin.filename, "Garden Party");
  // Clears earlier messages so the size check below counts only the export's own message.
  from.ui.messages.clear();
  session::ExportPuzzle(from.game);
  ASSERT_EQ(from.ui.messages.size(), 1u);
  // The message says where the file is: the data folder is not one a player browses.
  EXPECT_EQ(from.Last(), text::PuzzleExported("Garden Party", "Garden Party", from.folder.path().string()));
  // The literal prefix fixes the exact wording PuzzleExported builds, including the three blanks
  // before the next sentence.
  EXPECT_TRUE(from.Last().starts_with("The Garden Party puzzle has been exported as Garden Party.puz in the folder " +
                                      from.folder.path().string() + "   If"));
  EXPECT_FALSE(IsVisible(from.game, WindowId::ExportPuzzle));
  // With no diskette chosen, the file lands in the library folder as the puzzle name plus ".puz".
  const fs::path exported = from.folder.path() / "Garden Party.puz";
  const std::string bytes = test::ReadBytes(exported);
  // A .puz file is 17 records of 933 bytes, 15861 bytes in all.
  ASSERT_EQ(bytes.size(), 17 * 933u);
  EXPECT_EQ(bytes.substr(834, 99), std::string(99, ' '));  // Filler

  // Into a library whose records 1, 2 and 4 are in use: the new puzzle takes number 3.
  Lib to({});
  WriteLibrary(to.folder.path(), {"One", "Two", "", "Four"});
  // Starts up again so the game reads the records just written; the constructor's StartUp saw an
  // empty folder.
  session::StartUp(to.game);
  to.Install(exported);
  EXPECT_EQ(to.Last(), "Garden Party has been successfully installed");
  // The installed puzzle is listed after the existing ones but holds record 3. SetNames and
  // SetRecNos stay parallel, entry by entry.
  EXPECT_EQ(to.game.SetNames, (std::vector<std::string>{"One", "Two", "Four", "Garden Party"}));
  EXPECT_EQ(to.game.SetRecNos, (std::vector<int>{1, 2, 4, 3}));
  // With 1 to 4 all in use, the lowest free number is 5.
  EXPECT_EQ(to.game.NextSetRec, 5);
  CluePieces pieces;
  // The clues are read from record 3, where the install put them, which shows they came with the
  // file.
  ASSERT_TRUE(ReadCluePieces(to.game, 3, pieces));
  EXPECT_EQ(records::Trim(pieces[2]), "DAN is last and drinks WATER.");
  EXPECT_EQ(library::JoinIntroduction(pieces).size(), 343u);
  records::LogicRec logic;
  ASSERT_TRUE(ReadLogic(to.game, 3, 1, logic));
  // Clue 1's snippet rows come back blank, because the .puz file carries no snippets.
  EXPECT_EQ(records::Trim(logic.ObjectA[0]), "");

  // The next new puzzle saved in the editor gets 5.
  session::OpenEditor(to.game);
  // A name not yet in the library makes the save add a puzzle. It takes 5, now that 3 is used.
  to.game.editor.name = "Fifth";
  ASSERT_TRUE(session::EditorSave(to.game));
  EXPECT_EQ(to.game.SetRecNos.back(), 5);
}

TEST(ExportImport, TheReferenceFileInstallsWithEverythingItHolds) {
  // Starts from an empty library, so the installed puzzle gets record 1.
  Lib w({});
  test::CopyFixture("Garden Party.puz", w.folder.path());
  session::ShowImport(w.game);
  // The window lists only the .puz files in the folder, here just the copied fixture.
  EXPECT_EQ(w.game.importWin.files, (std::vector<std::string>{"Garden Party.puz"}));
  w.Install(w.folder.path() / "Garden Party.puz");
  ASSERT_EQ(w.game.SetNames, (std::vector<std::string>{"Garden Party"}));
  EXPECT_FALSE(IsVisible(w.game, WindowId::ImportPuzzle));
  records::PuzzleSetRec rec;
  ASSERT_TRUE(ReadPuzzle(w.game, 1, rec));
  EXPECT_EQ(records::Trim(rec.Categories[2]), "Drink");
  EXPECT_EQ(records::Trim(rec.Answers[1][1]), "FELT");
  EXPECT_EQ(rec.NumPos, 4);
  EXPECT_EQ(rec.Level, 3);
  EXPECT_EQ(records::Trim(rec.Website), "example.org/mira");
  // Choosing the set loads its clues and introduction, so the counts below come from the installed
  // records.
  session::ChoosePuzzleSet(w.game, 1);
  EXPECT_EQ(w.game.SetClueCount, 4);
  EXPECT_EQ(w.game.IntroText.size(), 343u);
}

TEST(ExportImport, ForeignOrRefusedFilesInstallNothing) {
  const std::string garden = test::ReadBytes(test::Fixture("Garden Party.puz"));
  std::string unlabelled = garden;
  // Overwrites the 25-character name field at byte 4, so the messages name the puzzle "No Label".
  unlabelled.replace(4, 25, "No Label                 ");
  unlabelled.replace(197 + 15, 15, std::string(15, ' '));  // category 2 loses its name
  std::string lowNumPos = garden;
  // For the case named "two positions": byte 193 becomes 2, and the install must refuse the file.
  lowNumPos[193] = 2;
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> messages;
  };
  // Each case lists the messages expected, in order. A name that differs from a library name only
  // in letter case counts as a duplicate. "too short" is 16 records plus 303 bytes, less than 17
  // whole records.
  const std::vector<Case> cases = {
      {"same name, other case", [&] { std::string b = garden; b.replace(4, 12, "GARDEN PARTY"); return b; }(),
       {text::DuplicatePuzzle("GARDEN PARTY")}},
      {"too short", garden.substr(0, 16 * 933 + 303), {text::PuzzleFormatInvalid}},
      {"far too long", garden + std::string(library::kPuzReadLimit, ' '), {text::PuzzleFormatInvalid}},
      {"not a puzzle", std::string(17 * 933, 'x'), {text::PuzzleFormatInvalid}},
      {"two positions", lowNumPos, {text::PuzzleFormatInvalid}},
      {"a category without a name", unlabelled,
       {text::LabelTheCategory, text::NotInstalled("No Label")}},
  };
  // Each case runs in a fresh library. Comparing the raw Puzzles.dat bytes before and after shows
  // that a refusal writes nothing.
  for (const Case& c : cases) {
    Lib w;
    test::WriteBytes(w.folder.path() / "in.puz", c.bytes);
    const std::string before = test::ReadBytes(w.folder.path() / "Puzzles.dat");
    w.Install(w.folder.path() / "in.puz");
    EXPECT_EQ(w.ui.Texts(), c.messages) << c.what;
    EXPECT_EQ(test::ReadBytes(w.folder.path() / "Puzzles.dat"), before) << c.what;
    // Only the duplicate case has its title and Stop icon checked.
    if (c.what == std::string("same name, other case")) {
      EXPECT_EQ(w.ui.messages[0].title, "Duplicate Puzzle Name");
      EXPECT_EQ(w.ui.messages[0].icon, Icon::Stop);
    }
  }
  // Nothing chosen in the file list.
  Lib w;
  // The folder is opened but ImportSelect is never called. The install finds nothing chosen and
  // answers with entry 19 of the message table.
  session::ImportFolder(w.game, w.folder.path().string());
  session::ImportPuzzle(w.game);
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::MsgText[19]}));
}

TEST(ExportImport, FilesTheLayoutReadsAreInstalledAsItReadsThem) {
  const std::string garden = test::ReadBytes(test::Fixture("Garden Party.puz"));
  struct Case {
    const char* what;
    std::string bytes;
    bool ordered, random;
  };
  // Builds a variant of the reference file with byte 833 (the order flag, per the case names) and
  // byte 29 (the random flag) replaced.
  auto flags = [&](char order, char random) {
    std::string b = garden;
    b[833] = order;
    b[29] = random;
    return b;
  };
  // Any order byte other than 'N' reads as ordered. A blank random byte reads as not random.
  // Trailing bytes after the 17th record are ignored.
  const Case cases[] = {
      {"bytes after the 17th record", garden + std::string(2000, 'z'), true, false},
      {"an order flag neither Y nor N", flags('?', 'N'), true, false},
      {"an order flag N", flags('N', 'N'), false, false},
      {"a random flag neither Y nor N", flags('Y', ' '), true, false},
  };
  for (const Case& c : cases) {
    Lib w({});
    test::WriteBytes(w.folder.path() / "in.puz", c.bytes);
    w.Install(w.folder.path() / "in.puz");
    EXPECT_EQ(w.Last(), text::PuzzleInstalled("Garden Party")) << c.what;
    ASSERT_EQ(SetCount(w.game), 1) << c.what;
    records::PuzzleSetRec rec;
    ASSERT_TRUE(ReadPuzzle(w.game, 1, rec));
    EXPECT_EQ(records::HasPositions(rec), c.ordered) << c.what;
    EXPECT_EQ(records::IsRandom(rec), c.random) << c.what;
    CluePieces pieces;
    ASSERT_TRUE(ReadCluePieces(w.game, 1, pieces));
    // Checking the first clue shows the clue records were still read at their usual offsets, with
    // trailing bytes or odd flags.
    EXPECT_EQ(records::Trim(pieces[0]), "BEN wears the FELT hat and stands right after ANN.") << c.what;
  }
}

TEST(ExportImport, AFullLibraryRefusesTheInstallAndSaysSo) {
  Lib w({});
  std::vector<std::string> store;
  for (int i = 0; i < 100; ++i) store.push_back("P" + std::to_string(i));
  {
    // The braces end this RecordFile's lifetime before StartUp reads the same file.
    records::RecordFile file(w.folder.path() / "Puzzles.dat", records::PuzzleSetRec::kSlot, records::kMaxPuzzles);
    std::vector<std::pair<int, records::Bytes>> recs;
    for (int i = 0; i < 100; ++i) {
      records::PuzzleSetRec r;
      r.PuzzleName = store[i];
      recs.emplace_back(i + 1, r.Encode());
    }
    // Writes records 1 to 100 in one call, each holding only a name.
    ASSERT_TRUE(file.WriteMany(recs).ok);
  }
  session::StartUp(w.game);
  ASSERT_EQ(SetCount(w.game), 100);
  test::CopyFixture("Garden Party.puz", w.folder.path());
  w.ui.messages.clear();
  w.Install(w.folder.path() / "Garden Party.puz");
  // The refusal comes as two messages, TooManyPuzzles then NotInstalled, and the puzzle count
  // stays at 100.
  EXPECT_EQ(w.ui.Texts(),
            (std::vector<std::string>{text::TooManyPuzzles, text::NotInstalled("Garden Party")}));
  EXPECT_EQ(SetCount(w.game), 100);
}

TEST(Export, TypedNamesStayInTheirFolderAndTheDisketteIsAskedFor) {
  Lib w;
  session::ChoosePuzzleSet(w.game, 1);
  session::OpenEditor(w.game);
  session::EditorExport(w.game);
  w.ui.messages.clear();
  // Names holding a path separator or "..", or made only of blanks, are each refused with a
  // message. A name of only blanks gets entry 19 instead of NotAFileName.
  for (const char* bad : {"../up", "a/b", "..", "  "}) {
    session::ExportSetName(w.game, bad);
    session::ExportPuzzle(w.game);
  }
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::NotAFileName("../up"), text::NotAFileName("a/b"),
                                                    text::NotAFileName(".."), text::MsgText[19]}));
  // Nothing was written one level above the library folder.
  EXPECT_FALSE(fs::exists(w.folder.path().parent_path() / "up.puz"));

  // No diskette: asked for again on OK, given up on Cancel.
  w.ui.messages.clear();
  session::ExportSetName(w.game, "Garden Party");
  // true chooses the diskette, whose folder does not exist yet.
  session::ExportChooseDiskette(w.game, true);
  // Scripted answers: OK asks for the diskette again, and Cancel gives up. That is why the same
  // message shows twice and the window closes.
  w.ui.answers = {Answer::Ok, Answer::Cancel};
  session::ExportPuzzle(w.game);
  EXPECT_EQ(w.ui.Texts(), (std::vector<std::string>{text::MsgText[20], text::MsgText[20]}));
  EXPECT_EQ(w.ui.messages[0].buttons, Buttons::OkCancel);
  EXPECT_FALSE(IsVisible(w.game, WindowId::ExportPuzzle));

  // With one, the file name is cut to eight characters, and the message names that file on
  // the diskette.
  fs::create_directories(w.game.folders.driveA);
  w.ui.messages.clear();
  session::EditorExport(w.game);
  session::ExportChooseDiskette(w.game, true);
  session::ExportPuzzle(w.game);
  // "Garden Party" is cut to its first eight characters, "Garden P".
  EXPECT_TRUE(fs::exists(w.game.folders.driveA / "Garden P.puz"));
  EXPECT_EQ(w.Last(), text::PuzzleExported("Garden Party", "Garden P", w.game.folders.driveA.string()));

  // An accented name (Latin-1, as typed) is spelled in UTF-8 on the disk, as the install
  // window and every other program read it.
  session::EditorExport(w.game);
  session::ExportChooseDiskette(w.game, false);
  session::ExportSetName(w.game, "Caf\xE9 Se\xF1or");
  session::ExportPuzzle(w.game);
  EXPECT_EQ(w.Last(), text::PuzzleExported("Garden Party", "Caf\xE9 Se\xF1or", w.folder.path().string()));
  // No file carries the Latin-1 bytes in its name.
  EXPECT_FALSE(fs::exists(w.folder.path() / "Caf\xE9 Se\xF1or.puz"));
  session::ImportFolder(w.game, w.folder.path().string());
  // The listed name holds the two-byte UTF-8 forms of the same two letters.
  EXPECT_EQ(w.game.importWin.files, (std::vector<std::string>{"Caf\xC3\xA9 Se\xC3\xB1or.puz"}));
}

TEST(Rename, ANewNameMustBeFreeShortAndNotEmpty) {
  Lib w;
  session::ChoosePuzzleSet(w.game, 1);
  session::ShowRename(w.game);
  EXPECT_EQ(w.game.renameWin.puzzleName, "Garden Party");
  struct Case {
    const char* typed;
    std::string message;
  };
  // Blanks only gives NoNewPuzzleName. " three PETS" matches "Three Pets" regardless of case and
  // outer blanks, and the message quotes the trimmed text. 26 characters is one more than the
  // 25-character name field.
  for (const Case& c : {Case{"   ", text::NoNewPuzzleName},
                        Case{" three PETS", text::NameInUse("three PETS")},
                        Case{"A name of twenty-six chars", text::PuzzleNameTooLong}}) {
    w.ui.messages.clear();
    session::RenameSetText(w.game, c.typed);
    session::RenamePuzzle(w.game);
    EXPECT_EQ(w.ui.Texts(), std::vector<std::string>{c.message}) << c.typed;
    // The window stays open after each refusal, so the player can type again.
    EXPECT_TRUE(IsVisible(w.game, WindowId::RenamePuzzle));
  }
  // The refused attempts left Puzzles.dat byte for byte as the fixture.
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "Puzzles.dat"), test::ReadBytes(test::Fixture("Puzzles.dat")));

  w.ui.messages.clear();
  // Outer blanks are trimmed before the name is stored.
  session::RenameSetText(w.game, " Tea Party ");
  session::RenamePuzzle(w.game);
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_FALSE(IsVisible(w.game, WindowId::RenamePuzzle));
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Tea Party", "Three Pets"}));
  // Renaming resets the chosen puzzle set to 0.
  EXPECT_EQ(w.game.options.puzzleSet, 0);
  const std::string lib = test::ReadBytes(w.folder.path() / "Puzzles.dat");
  const std::string fixture = test::ReadBytes(test::Fixture("Puzzles.dat"));
  // Only record 1's 25-character name field changes; it is padded with blanks.
  EXPECT_EQ(lib.substr(4, 25), "Tea Party                ");
  EXPECT_EQ(lib.substr(29), fixture.substr(29));  // everything else as it was
  session::ListPuzzleLibrary(w.game);
  // Reading the list again shows the rename kept the record numbers.
  EXPECT_EQ(w.game.SetRecNos, (std::vector<int>{1, 3}));
}

TEST(Delete, TheQuestionDecidesAndTheNumberIsFreed) {
  Lib w;
  session::ChoosePuzzleSet(w.game, 2);
  // No answer is scripted here; the test counts that as No, so nothing is deleted.
  session::DeleteChosenPuzzle(w.game);  // answered No
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].text, "Are you sure you want to delete this puzzle? - Three Pets");
  EXPECT_EQ(w.ui.messages[0].title, "Delete Player");
  EXPECT_EQ(SetCount(w.game), 2);

  w.ui.answers = {Answer::Yes};
  session::DeleteChosenPuzzle(w.game);
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Garden Party"}));
  // Record 2 was already free, so the lowest free number stays 2 even though 3 is now free too.
  EXPECT_EQ(w.game.NextSetRec, 2);
  EXPECT_EQ(w.game.options.puzzleSet, 0);
  CluePieces pieces;
  // Record 3's clue pieces are all blanked along with the puzzle.
  ASSERT_TRUE(ReadCluePieces(w.game, 3, pieces));
  for (const auto& p : pieces) EXPECT_EQ(records::Trim(p), "");

  // A name the library does not hold changes nothing.
  w.ui.answers = {Answer::Yes};
  const std::string before = test::ReadBytes(w.folder.path() / "Puzzles.dat");
  // A name the library does not hold returns 0, even with Yes scripted.
  EXPECT_EQ(session::DeleteLibraryPuzzle(w.game, "Never Saved"), 0);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "Puzzles.dat"), before);
}

}  // namespace
}  // namespace qm
