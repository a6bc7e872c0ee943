// Start-up in the working folder: which files appear, with which bytes, and what is listed.
#include <gtest/gtest.h>

#include "core/session/options.h"
#include "core/session/startup.h"
#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "test_world.h"

namespace qm {
namespace {

using test::World;

// Builds the bytes one record takes in a file: the encoded record is padded with NUL bytes, or
// cut, to the fixed slot size. Expected file contents are then plain concatenations of slots, for
// example sixteen 200-byte slots for the hall of fame.
std::string Slot(const records::Bytes& rec, std::size_t slot) {
  std::string s(rec.begin(), rec.end());
  s.resize(slot, '\0');
  return s;
}

TEST(StartUp, EmptyFolderGetsFreshFilesAndShowsPlayerSelection) {
  World w;
  session::StartUp(w.game);
  const auto& dir = w.folder.path();
  EXPECT_EQ(test::ReadBytes(dir / "Puzzles.dat"), "");
  EXPECT_EQ(test::ReadBytes(dir / "PLAYER.TXT"),
            Slot(records::FreshGuestRecord("guest").Encode(), 200));
  std::string fame;
  // The fresh hall of fame is sixteen 200-byte records whose RecIndex runs from 0 to 15, so the
  // file is 3200 bytes long. The damaged-file test checks the same size.
  for (int n = 1; n <= 16; ++n) {
    records::FameRec r;
    r.RecIndex = n - 1;
    fame += Slot(r.Encode(), 200);
  }
  EXPECT_EQ(test::ReadBytes(dir / "HOF.TXT"), fame);
  // The guest record's bytes, spelled out: name, zeros, DefaultLevel 1 at offset 161.
  const std::string player = test::ReadBytes(dir / "PLAYER.TXT");
  // Names are kept blank-padded to 15 characters, as the lists and CurPlayer show below.
  EXPECT_EQ(player.substr(0, 15), "guest          ");
  EXPECT_EQ(player[161], 1);
  EXPECT_EQ(player[163], 0);
  // HOF record 2 carries RecIndex 1; names are blanks.
  const std::string hof = test::ReadBytes(dir / "HOF.TXT");
  // Byte 200 is the first byte of the second slot, so RecIndex sits at the start of each record.
  // The blank name field starts ten bytes into the slot.
  EXPECT_EQ(hof[200], 1);
  EXPECT_EQ(hof.substr(210, 15), std::string(15, ' '));

  EXPECT_EQ(w.game.PlayerNames, std::vector<std::string>{"guest          "});
  // Record numbers count from 1: the guest fills record 1, so the next free record is 2.
  EXPECT_EQ(w.game.NextPlayerRec, 2);
  EXPECT_EQ(w.game.CurPlayer, std::string(15, ' '));  // HOF record 1 names no one yet
  EXPECT_TRUE(IsVisible(w.game, WindowId::EnterPlayer));
  EXPECT_FALSE(IsVisible(w.game, WindowId::NewPuzzle));
  EXPECT_FALSE(w.game.enabled[static_cast<int>(WindowId::GenerateForm)]);
  EXPECT_TRUE(w.ui.messages.empty());
}

TEST(StartUp, ReferenceFilesAreListedAndLeftAlone) {
  World w;
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  EXPECT_EQ(w.game.CurPlayer, "Alice          ");
  EXPECT_EQ(w.game.PlayerNames,
            (std::vector<std::string>{"guest          ", "Alice          ", "alice          "}));
  // Records 1, 2 and 4 are used. NextPlayerRec is the first gap, 3, rather than the number after
  // the last record.
  EXPECT_EQ(w.game.PlayerRecNos, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(w.game.NextPlayerRec, 3);
  // CurPlayerRec is the record whose name matches CurPlayer, and Alice is in record 2.
  EXPECT_EQ(w.game.CurPlayerRec, 2);
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Garden Party", "Three Pets"}));
  EXPECT_EQ(w.game.NextSetRec, 2);
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) {
    EXPECT_EQ(test::ReadBytes(w.folder.path() / f), test::ReadBytes(test::Fixture(f))) << f;
  }
  // The entry box gets the current player's name without its padding blanks.
  EXPECT_EQ(w.game.enterPlayer.box, "Alice");
}

TEST(StartUp, AnAuthoredPuzzleShowsItsDetailsAndStandardHidesThem) {
  World w;
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  session::ChoosePuzzleSet(w.game, 1);
  EXPECT_TRUE(w.game.options.setInfoVisible);
  EXPECT_EQ(w.game.options.author, "Mira Tolland");
  EXPECT_EQ(w.game.options.levelRO, "3");
  EXPECT_FALSE(w.game.options.quickStartEnabled);
  session::ChoosePuzzleSet(w.game, 0);
  EXPECT_FALSE(w.game.options.setInfoVisible);
  EXPECT_TRUE(session::CanGenerate(w.game));
}

TEST(StartUp, LibraryWithAGapListsEveryUsedRecord) {
  World w;
  std::string lib;
  // An empty PuzzleName marks an unused slot, so the third of these 933-byte slots is skipped and
  // becomes the next free record.
  for (const char* name : {"One", "Two", "", "Four"}) {
    records::PuzzleSetRec r;
    r.PuzzleName = name;
    lib += Slot(r.Encode(), 933);
  }
  lib += "short";  // a last record cut short is not listed
  test::WriteBytes(w.folder.path() / "Puzzles.dat", lib);
  session::StartUp(w.game);
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"One", "Two", "Four"}));
  EXPECT_EQ(w.game.SetRecNos, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(w.game.NextSetRec, 3);
}

TEST(StartUp, InitialisedHallOfFameIsKeptWhateverItHolds) {
  World w;
  std::string hof;
  // RecIndex values that do not follow the slot order, such as 77, and arbitrary counts are kept
  // byte for byte. CurPlayer is taken from record 1's first fame name, padded to 15.
  for (int n = 1; n <= 3; ++n) {
    records::FameRec r;
    r.RecIndex = n == 2 ? 1 : 77;
    r.GamesPlayed = 5 * n;
    r.FameNames[0] = n == 1 ? "Zed" : "";
    hof += Slot(r.Encode(), 200);
  }
  test::WriteBytes(w.folder.path() / "HOF.TXT", hof);
  session::StartUp(w.game);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "HOF.TXT"), hof);
  EXPECT_EQ(w.game.CurPlayer, "Zed            ");
}

TEST(StartUp, AnotherPlayerInRecordOneIsReplacedByTheGuest) {
  World w;
  // Record 1 belongs to the guest. A different player found there is overwritten with a fresh
  // guest record, and Bob's counts are lost.
  records::PlayerRec bob = records::FreshPlayerRecord("Bob");
  bob.GamesPlayed[0] = 9;
  test::WriteBytes(w.folder.path() / "PLAYER.TXT", Slot(bob.Encode(), 200));
  session::StartUp(w.game);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "PLAYER.TXT"),
            Slot(records::FreshGuestRecord("guest").Encode(), 200));
  EXPECT_EQ(w.game.PlayerNames, std::vector<std::string>{"guest          "});
}

TEST(StartUp, DamagedFilesAreReportedAndKeptAside) {
  World w;
  const std::string garbage = "this is not a player file at all\n";
  test::WriteBytes(w.folder.path() / "PLAYER.TXT", garbage);
  // Start-up reports HOF.TXT before PLAYER.TXT. Each damaged file is renamed with a .damaged
  // suffix, and a fresh file of the normal size is written in its place.
  test::WriteBytes(w.folder.path() / "HOF.TXT", std::string(400, 'x'));
  session::StartUp(w.game);
  ASSERT_EQ(w.ui.messages.size(), 2u);
  for (const auto& m : w.ui.messages) {
    EXPECT_EQ(m.icon, Icon::Stop);
    EXPECT_EQ(m.title, "Quillmere");
  }
  EXPECT_NE(w.ui.messages[0].text.find("HOF.TXT"), std::string::npos);
  EXPECT_NE(w.ui.messages[1].text.find("PLAYER.TXT"), std::string::npos);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "PLAYER.TXT.damaged"), garbage);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "HOF.TXT.damaged"), std::string(400, 'x'));
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "PLAYER.TXT").size(), 200u);
  EXPECT_EQ(test::ReadBytes(w.folder.path() / "HOF.TXT").size(), 3200u);
  EXPECT_TRUE(IsVisible(w.game, WindowId::EnterPlayer));
}

TEST(StartUp, UnreadableFolderEntryGivesAMessageAndTheGameGoesOn) {
  World w;
  // A directory under the player file's name cannot be read or replaced. Start-up reports it,
  // leaves the directory as it is and falls back to the guest alone.
  std::filesystem::create_directory(w.folder.path() / "PLAYER.TXT");
  session::StartUp(w.game);
  ASSERT_FALSE(w.ui.messages.empty());
  EXPECT_NE(w.ui.messages.back().text.find("PLAYER.TXT"), std::string::npos);
  EXPECT_EQ(w.game.PlayerNames, std::vector<std::string>{"guest          "});
  EXPECT_TRUE(std::filesystem::is_directory(w.folder.path() / "PLAYER.TXT"));
}

}  // namespace
}  // namespace qm
