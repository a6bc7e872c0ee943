// The puzzle library's files and rules: where each text lands in Clues.dat and Logic.dat, how
// names are compared and numbers given, and the reference library read back.
#include <gtest/gtest.h>

#include "core/game/library_files.h"
#include "core/library/clue_texts.h"
#include "core/library/names.h"
#include "core/records/fields.h"
#include "core/records/library_recs.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

using records::ClueRec;
using records::LogicRec;

// The 300-character text of Clues.dat record n.
std::string PieceText(const std::filesystem::path& folder, int n) {
  const std::string all = test::ReadBytes(folder / "Clues.dat");
  // Record n starts at (n - 1) slots into the file. Its text begins after four leading bytes,
  // which hold the puzzle and piece numbers. A file too short for the record gives "(missing)", so
  // the comparison fails with a readable value.
  const std::size_t at = (n - 1) * ClueRec::kSlot + 4;
  if (all.size() < at + 300) return "(missing)";
  return all.substr(at, 300);
}

std::string Letters(std::size_t n, char first = 'a') {
  std::string s;
  // Cycles a..z so neighbouring characters differ; for example, 28 letters give "abc...zab".
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(first + i % 26);
  return s;
}

TEST(LibraryFiles, TheIntroductionIsCutInto300CharacterPieces) {
  struct Case {
    std::size_t length;
    std::array<bool, 4> filled;  // pieces 12..15 hold text
  };
  // 300 characters fill piece 12 only. 301 spill one character into piece 13. 1200 fill all four
  // pieces of 300.
  for (const Case c : {Case{300, {true, false, false, false}}, Case{301, {true, true, false, false}},
                       Case{1200, {true, true, true, true}}}) {
    test::World w;
    const std::string intro = Letters(c.length);
    ASSERT_TRUE(WriteCluePieces(w.game, 2, library::PiecesOf({}, intro)));
    for (int k = 0; k < 4; ++k) {
      // Puzzle 2 uses records 17 to 32, so zero-based piece 12 is record 29.
      const std::string text = PieceText(w.folder.path(), 16 + 13 + k);
      EXPECT_EQ(records::Trim(text).empty(), !c.filled[k]) << c.length << " piece " << 12 + k;
    }
    if (c.length == 301) {
      EXPECT_EQ(PieceText(w.folder.path(), 16 + 14)[0], intro[300]);
    }
    CluePieces back;
    ASSERT_TRUE(ReadCluePieces(w.game, 2, back));
    // Joining the pieces gives back exactly the introduction that was written.
    EXPECT_EQ(library::JoinIntroduction(back), intro) << c.length;
  }
}

TEST(LibraryFiles, ClueTextsKeepTheirLengthAndLoseOuterBlanks) {
  test::World w;
  std::array<std::string, kSetClues> clues{};
  clues[0] = Letters(300, 'A');
  clues[1] = "  Two blanks before and after  ";
  ASSERT_TRUE(WriteCluePieces(w.game, 1, library::PiecesOf(clues, "  Intro.  ")));
  // A clue of exactly 300 characters fills its piece with nothing cut.
  EXPECT_EQ(PieceText(w.folder.path(), 1), clues[0]);
  const std::string all = test::ReadBytes(w.folder.path() / "Clues.dat");
  // Writing puzzle 1 creates exactly 16 records.
  ASSERT_EQ(all.size(), 16 * ClueRec::kSlot);
  EXPECT_EQ(all.substr(ClueRec::kSlot, 4), std::string("\x01\x00\x01\x00", 4));  // puzzle 1, piece 1
  CluePieces back;
  ASSERT_TRUE(ReadCluePieces(w.game, 1, back));
  const auto read = library::TrimmedClues(back);
  EXPECT_EQ(read[0], clues[0]);
  // Outer blanks are trimmed on reading, not on writing.
  EXPECT_EQ(read[1], "Two blanks before and after");
  EXPECT_EQ(library::JoinIntroduction(back), "Intro.");
}

TEST(LibraryNames, CaseAndOuterBlanksDoNotMakeAnotherName) {
  // Letters with accents have their capitals too (the names are Latin-1, as in the files).
  const std::vector<std::string> names{"Garden Party", "Three Pets", "three pets",
                                       "Caf\xE9 Se\xF1or", "Stra\xDF\xE9"};
  struct Case {
    const char* typed;
    std::optional<int> found;
  };
  // Letter case and outer blanks are ignored, but a doubled inner blank is not. Accented Latin-1
  // letters match their capitals. Accents are not folded to plain letters, and ß does not become
  // SS. Of "Three Pets" and "three pets", index 1 is expected.
  for (const Case c : {Case{"  GARDEN party ", 0}, Case{"three PETS", 1}, Case{"Three  Pets", {}},
                       Case{"Garden", {}}, Case{"", {}}, Case{"CAF\xC9 SE\xD1OR", 3},
                       Case{"caf\xE9 se\xF1or", 3}, Case{"STRA\xDF\xC9", 4},
                       Case{"CAFE SENOR", {}}, Case{"STRASSE", {}}}) {
    EXPECT_EQ(library::FindName(names, c.typed), c.found) << "'" << c.typed << "'";
  }
}

TEST(LibraryNumbers, ANewPuzzleTakesTheLowestNumberNotInUse) {
  // NextNumber returns the lowest positive number not in the list: {} gives 1, {2, 3} gives 1.
  EXPECT_EQ(library::NextNumber({}), 1);
  EXPECT_EQ(library::NextNumber({1, 2, 4}), 3);
  EXPECT_EQ(library::NextNumber({1, 2, 4, 3}), 5);
  EXPECT_EQ(library::NextNumber({4, 1, 2}), 3);  // whatever the order of the list
  EXPECT_EQ(library::NextNumber({2, 3}), 1);
}

TEST(LibraryFiles, ReferenceLibraryReadsBack) {
  test::World w;
  for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, w.folder.path());
  session::ListPuzzleLibrary(w.game);
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Garden Party", "Three Pets"}));
  EXPECT_EQ(w.game.SetRecNos, (std::vector<int>{1, 3}));
  // Record 2 holds no puzzle, so it is the next free number.
  EXPECT_EQ(w.game.NextSetRec, 2);

  CluePieces garden;
  ASSERT_TRUE(ReadCluePieces(w.game, 1, garden));
  EXPECT_EQ(records::Trim(garden[0]), "BEN wears the FELT hat and stands right after ANN.");
  const std::string intro = library::JoinIntroduction(garden);
  EXPECT_EQ(intro.size(), 343u);
  EXPECT_TRUE(intro.starts_with("Four friends met for a garden party"));

  LogicRec clue3;
  ASSERT_TRUE(ReadLogic(w.game, 1, 3, clue3));
  // The read keeps the field's 20-character width, padded with blanks.
  EXPECT_EQ(clue3.ObjectA[0], "DAN                 ");  // shown with the blanks of its field
  EXPECT_EQ(records::Trim(clue3.ObjectB[0]), "Position 4");
  // Clue 7 of Three Pets lies beyond the end of Logic.dat: it reads as blank rows.
  LogicRec beyond;
  // Reading past the end of Logic.dat succeeds and gives blank rows instead of failing.
  ASSERT_TRUE(ReadLogic(w.game, 3, 7, beyond));
  for (int r = 0; r < kSnippetRows; ++r) {
    EXPECT_EQ(beyond.Isnot[r], "      ");
    EXPECT_EQ(beyond.ObjectA[r], std::string(20, ' '));
  }
}

TEST(LibraryFiles, BlankingAPuzzleFreesItsRecordsAndKeepsTheOthers) {
  test::World w;
  for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, w.folder.path());
  ASSERT_TRUE(BlankPuzzle(w.game, 1));
  session::ListPuzzleLibrary(w.game);
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Three Pets"}));
  // With puzzle 1 blanked, record 1 is free again.
  EXPECT_EQ(w.game.NextSetRec, 1);
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(PieceText(w.folder.path(), n), std::string(300, ' ')) << n;
  // Record 33, the first piece of the puzzle in record 3, is untouched.
  EXPECT_EQ(records::Trim(PieceText(w.folder.path(), 33)), "TOM owns the CAT.");
  const std::string logic = test::ReadBytes(w.folder.path() / "Logic.dat");
  const std::string fixture = test::ReadBytes(test::Fixture("Logic.dat"));
  for (int c = 1; c <= 12; ++c) {
    // Each of puzzle 1's twelve logic records keeps its first two bytes, the puzzle number, while
    // the 648 bytes after its 4-byte head become blanks.
    const std::size_t at = (records::LogicRecordNo(1, c) - 1) * LogicRec::kSlot;
    EXPECT_EQ(logic.substr(at, 2), std::string("\x01\x00", 2)) << c;  // PuzzleNo kept
    EXPECT_EQ(logic.substr(at + 4, 648), std::string(648, ' ')) << c;
  }
  // The test expects Logic.dat's first record to stay as in the fixture.
  EXPECT_EQ(logic.substr(0, LogicRec::kSlot), fixture.substr(0, LogicRec::kSlot));
}

}  // namespace
}  // namespace qm
