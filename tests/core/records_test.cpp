// Every record layout against the reference files, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "core/records/fame_rec.h"
#include "core/records/fields.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/records/record_file.h"
#include "core/records/saved_game_rec.h"
#include "test_world.h"

namespace qm {
namespace {

using records::Bytes;
using test::Fixture;

// Splits a fixture file into slot-sized pieces and zero-fills the last one when the file ends
// inside it. For example, a 10-byte file with 4-byte slots gives 3 slots, the last holding 2 bytes
// and 2 zeros.
std::vector<Bytes> Slots(const std::string& file, std::size_t slot) {
  const std::string all = test::ReadBytes(Fixture(file));
  std::vector<Bytes> out;
  for (std::size_t off = 0; off < all.size(); off += slot) {
    Bytes b(slot, 0);
    std::copy(all.begin() + off, all.begin() + std::min(all.size(), off + slot), b.begin());
    out.push_back(b);
  }
  return out;
}

// Encoding what was decoded gives the slot back, unused tail included.
template <typename Rec>
void ExpectRoundTrip(const Bytes& slot) {
  // Encode may return fewer bytes than the slot holds. Padding with zeros means the slot's unused
  // tail must be zeros for the round trip to pass.
  Bytes again = Rec::Decode(slot).Encode();
  again.resize(slot.size(), 0);
  EXPECT_EQ(again, slot);
}

// PLAYER.TXT holds four records: the guest, Alice with her totals and preferences, a blank record,
// and a fresh record for lower-case "alice".
TEST(Records, PlayerFileFixture) {
  const auto slots = Slots("PLAYER.TXT", records::PlayerRec::kSlot);
  ASSERT_EQ(slots.size(), 4u);
  for (const auto& s : slots) ExpectRoundTrip<records::PlayerRec>(s);

  const auto guest = records::PlayerRec::Decode(slots[0]);
  EXPECT_EQ(guest, records::FreshGuestRecord("guest"));

  const auto alice = records::PlayerRec::Decode(slots[1]);
  EXPECT_EQ(alice.PlayerName, "Alice          ");
  EXPECT_EQ(alice.GamesPlayed[0], 3);
  EXPECT_EQ(alice.GamesPlayed[2], 2);
  EXPECT_EQ(alice.GamesPlayed[11], 1);
  EXPECT_EQ(alice.GamesWon[0], 1);
  EXPECT_EQ(alice.GamesWon[2], 1);
  for (int t : {0, 2}) {
    EXPECT_EQ(alice.BestMinutes[t], 3);
    EXPECT_EQ(alice.BestSeconds[t], 7);
    EXPECT_EQ(alice.AvgMinutes[t], 3);
    EXPECT_EQ(alice.AvgSeconds[t], 7);
  }
  EXPECT_EQ(alice.GridPref, 1);
  EXPECT_EQ(alice.DefaultLevel, 2);
  EXPECT_EQ(alice.QuickStartPref, 2);

  EXPECT_EQ(records::Trim(records::PlayerRec::Decode(slots[2]).PlayerName), "");
  EXPECT_EQ(records::PlayerRec::Decode(slots[3]), records::FreshPlayerRecord("alice"));
}

// HOF.TXT holds 16 records, each storing its own position as RecIndex. Record 0 carries the
// all-levels figures, and record 2 has Alice in entry 1.
TEST(Records, HallOfFameFixture) {
  const auto slots = Slots("HOF.TXT", records::FameRec::kSlot);
  ASSERT_EQ(slots.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    ExpectRoundTrip<records::FameRec>(slots[i]);
    EXPECT_EQ(records::FameRec::Decode(slots[i]).RecIndex, i);
  }
  const auto all = records::FameRec::Decode(slots[0]);
  EXPECT_EQ(all.GamesPlayed, 3);
  EXPECT_EQ(all.GamesWon, 1);
  EXPECT_EQ(all.AvgMinutes, 3);
  EXPECT_EQ(all.AvgSeconds, 7);
  EXPECT_EQ(all.FameNames[0], "Alice          ");
  EXPECT_EQ(all.FameMinutes[0], 3);
  EXPECT_EQ(all.FameSeconds[0], 7);
  const auto level2 = records::FameRec::Decode(slots[2]);
  EXPECT_EQ(level2.FameNames[1], "Alice          ");
  EXPECT_EQ(level2.FameSeconds[1], 7);
  EXPECT_EQ(records::FameRec::Decode(slots[11]).GamesPlayed, 1);
}

// Puzzles.dat holds three sets, with a blank one between "Garden Party" and an unordered set. The
// order and random flags are one-letter "Y"/"N" texts.
TEST(Records, LibraryFixtures) {
  const auto sets = Slots("Puzzles.dat", records::PuzzleSetRec::kSlot);
  ASSERT_EQ(sets.size(), 3u);
  for (const auto& s : sets) ExpectRoundTrip<records::PuzzleSetRec>(s);
  const auto garden = records::PuzzleSetRec::Decode(sets[0]);
  EXPECT_EQ(records::Trim(garden.PuzzleName), "Garden Party");
  EXPECT_EQ(garden.PuzzleNo, 1);
  EXPECT_EQ(garden.OrderFlag, "Y");
  EXPECT_EQ(garden.RandomFlag, "N");
  EXPECT_EQ(garden.Level, 3);
  EXPECT_EQ(garden.NumPos, 4);
  EXPECT_EQ(garden.NumCatg, 3);
  EXPECT_EQ(records::Trim(garden.Author), "Mira Tolland");
  EXPECT_EQ(records::Trim(garden.Email), "mira@example.org");
  EXPECT_EQ(records::Trim(garden.Website), "example.org/mira");
  EXPECT_EQ(records::Trim(garden.Categories[1]), "Hat");
  EXPECT_EQ(records::Trim(garden.Answers[2][0]), "CORA");
  EXPECT_EQ(records::Trim(garden.Answers[3][2]), "WATER");
  EXPECT_EQ(records::Trim(records::PuzzleSetRec::Decode(sets[1]).PuzzleName), "");
  const auto pets = records::PuzzleSetRec::Decode(sets[2]);
  EXPECT_EQ(pets.OrderFlag, "N");
  EXPECT_EQ(records::Trim(pets.Answers[1][2]), "DOG");

  const auto clues = Slots("Clues.dat", records::ClueRec::kSlot);
  ASSERT_EQ(clues.size(), 48u);
  for (const auto& s : clues) ExpectRoundTrip<records::ClueRec>(s);
  // ClueRecordNo and LogicRecordNo give 1-based record numbers, hence the - 1 to get the vector
  // index.
  const auto piece = records::ClueRec::Decode(clues[records::ClueRecordNo(3, 2) - 1]);
  EXPECT_EQ(piece.PuzzleNo, 3);
  EXPECT_EQ(piece.ClueNo, 2);

  const auto logic = Slots("Logic.dat", records::LogicRec::kSlot);
  ASSERT_EQ(logic.size(), 13u);
  for (const auto& s : logic) ExpectRoundTrip<records::LogicRec>(s);
  const auto clue1 = records::LogicRec::Decode(logic[records::LogicRecordNo(1, 1) - 1]);
  // The four fields of a logic entry, trimmed and joined with blanks, read as one sentence.
  EXPECT_EQ(records::Trim(clue1.ObjectA[0]) + " " + records::Trim(clue1.Isnot[0]) + " " +
                records::Trim(clue1.Logic[0]) + " " + records::Trim(clue1.ObjectB[0]),
            "FELT is same as BEN");
}

// alice.sav holds 20 records. The first carries the level, clue count, hints, clock and move count
// with its data fields. The sixth has names in its data fields and level 0.
TEST(Records, SavedGameFixture) {
  const auto slots = Slots("alice.sav", records::SavedGameRec::kSlot);
  ASSERT_EQ(slots.size(), 20u);
  for (const auto& s : slots) ExpectRoundTrip<records::SavedGameRec>(s);
  const auto first = records::SavedGameRec::Decode(slots[0]);
  EXPECT_EQ(first.Version, "3.0  ");
  EXPECT_EQ(first.Level, 4);
  EXPECT_EQ(first.ClueMax, 8);
  EXPECT_EQ(first.Hints, 1);
  EXPECT_EQ(first.Minutes, 4);
  EXPECT_EQ(first.Seconds, 12);
  EXPECT_EQ(first.MoveCount, 1);
  EXPECT_EQ(records::Trim(first.DataName), "ORLINE");
  EXPECT_EQ(records::Trim(first.SolutionName), "HUGO");
  EXPECT_EQ(records::Trim(first.AnsClothes), "A BELT");
  const auto sixth = records::SavedGameRec::Decode(slots[5]);
  EXPECT_EQ(records::Trim(sixth.DataName), "NAMES");
  EXPECT_EQ(records::Trim(sixth.DataClothes), "WEIGHTS");
  EXPECT_EQ(sixth.Level, 0);
}

// An exported puzzle is 17 slots of the puzzle-set size: the set itself, with a filler of 99
// blanks, then 16 clue pieces numbered 0 to 15. Only the first 304 bytes of each piece's slot take
// part in its round trip.
TEST(Records, ExportedPuzzleIsAPuzzleRecordAndItsCluePieces) {
  const auto slots = Slots("Garden Party.puz", records::PuzzleSetRec::kSlot);
  ASSERT_EQ(slots.size(), 17u);
  const auto set = records::PuzzleSetRec::Decode(slots[0]);
  EXPECT_EQ(set.Filler, std::string(99, ' '));
  ExpectRoundTrip<records::PuzzleSetRec>(slots[0]);
  for (int k = 0; k < 16; ++k) {
    const auto piece = records::ClueRec::Decode(slots[k + 1]);
    EXPECT_EQ(piece.ClueNo, k);
    ExpectRoundTrip<records::ClueRec>(Bytes(slots[k + 1].begin(), slots[k + 1].begin() + 304));
  }
}

// Texts are cut or blank-padded to their width, so "ABCDEFG" keeps "ABCDE" and "xy" becomes "xy
// ". Integers are 16-bit little-endian two's complement: -2 is FE FF and 0x1234 is 34 12. 1.5 as
// an IEEE 754 double is 3FF8000000000000, so its high byte 3F lands at offset 7.
TEST(Fields, TextsAreCutOrPaddedAndNumbersLittleEndian) {
  Bytes b(20, 0);
  records::PutText(b, 0, 5, "ABCDEFG");
  records::PutText(b, 5, 5, "xy");
  records::PutInt16(b, 10, -2);
  records::PutInt16(b, 12, 0x1234);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 10), "ABCDExy   ");
  EXPECT_EQ(b[10], 0xFE);
  EXPECT_EQ(b[11], 0xFF);
  EXPECT_EQ(b[12], 0x34);
  EXPECT_EQ(b[13], 0x12);
  EXPECT_EQ(records::GetInt16(b, 10), -2);
  records::PutDouble(b, 0, 1.5);
  EXPECT_EQ(records::GetDouble(b, 0), 1.5);
  EXPECT_EQ(b[7], 0x3F);
}

// A file of 4-byte records, at most 10, numbered from 1. Reading record 3 of a missing file
// succeeds with zeros but reports it incomplete. Writing 2 bytes to record 3 puts them at offset 8
// and zero-fills the rest of the record. In "xyzw12", record 2 has only "12" and is padded with
// zeros.
TEST(RecordFile, ReadsPastTheEndAsZerosAndWritesGrowTheFile) {
  test::TempFolder dir;
  records::RecordFile file(dir.path() / "R.DAT", 4, 10);
  Bytes out;
  bool complete = true;
  EXPECT_TRUE(file.Read(3, out, &complete).ok);
  EXPECT_EQ(out, Bytes(4, 0));
  EXPECT_FALSE(complete);
  ASSERT_TRUE(file.Write(3, Bytes{'a', 'b'}).ok);
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT"), std::string(8, '\0') + "ab" + std::string(2, '\0'));
  ASSERT_TRUE(file.Write(1, Bytes{'x', 'y', 'z', 'w'}).ok);
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT").substr(0, 4), "xyzw");
  test::WriteBytes(dir.path() / "R.DAT", "xyzw12");
  EXPECT_TRUE(file.Read(2, out, &complete).ok);
  EXPECT_FALSE(complete);
  EXPECT_EQ(out, (Bytes{'1', '2', 0, 0}));
}

// The 6-byte limit stops the write, since record 2 ends at byte 8. The status carries an error,
// the old 4-byte file remains, and no temporary copy is left.
TEST(RecordFile, FailedWriteKeepsTheOldFileAndLeavesNoCopy) {
  test::TempFolder dir;
  records::RecordFile file(dir.path() / "R.DAT", 4, 10);
  ASSERT_TRUE(file.Write(1, Bytes{'o', 'l', 'd', '!'}).ok);
  records::FileStatus st;
  {
    test::FileSizeLimit full(6);
    st = file.Write(2, Bytes{'n', 'e', 'w', '!'});
  }
  EXPECT_FALSE(st.ok);
  EXPECT_FALSE(st.error.empty());
  EXPECT_EQ(test::Snapshot(dir.path()).size(), 1u);  // no copy left behind
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT"), "old!");
}

// Whatever was left or planted where an earlier version made its new copy (a link to a file
// elsewhere, a folder, a pipe) is neither written through nor in the way.
TEST(RecordFile, PlantedNewCopyIsNeitherFollowedNorInTheWay) {
  namespace fs = std::filesystem;
  using Plant = void (*)(const fs::path& at, const fs::path& outside);
  // Each kind of entry is planted at R.DAT.new. The write must still succeed and leave R.DAT a
  // regular file holding the new bytes. The file a link points to must stay untouched, and the
  // planted entry must keep its type.
  const std::vector<std::pair<std::string, Plant>> plants = {
      {"link", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
      {"folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"fifo", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0644); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    test::TempFolder dir, elsewhere;
    const fs::path outside = elsewhere.path() / "precious";
    test::WriteBytes(outside, "precious");
    records::RecordFile file(dir.path() / "R.DAT", 4, 10);
    ASSERT_TRUE(file.Write(1, Bytes{'o', 'l', 'd', '!'}).ok);
    plant(dir.path() / "R.DAT.new", outside);
    const auto planted = fs::symlink_status(dir.path() / "R.DAT.new").type();

    const auto st = file.Write(1, Bytes{'n', 'e', 'w', '!'});
    EXPECT_TRUE(st.ok) << st.error;
    EXPECT_EQ(fs::symlink_status(dir.path() / "R.DAT").type(), fs::file_type::regular);
    EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT"), "new!");
    EXPECT_EQ(test::ReadBytes(outside), "precious");
    EXPECT_EQ(fs::symlink_status(dir.path() / "R.DAT.new").type(), planted);
    EXPECT_EQ(test::Snapshot(dir.path()).size(), 2u);  // no copy of its own left behind
  }
}

TEST(RecordFile, ReplacementKeepsPermissionsAndReadOnlyFilesAreNotReplaced) {
  namespace fs = std::filesystem;
  // Modes with owner write are replaced and keep their mode. 0444 and 0400 lack owner write, so
  // the write fails with an error naming the file read-only and the old bytes stay.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0444), fs::perms(0400)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    test::TempFolder dir;
    records::RecordFile file(dir.path() / "R.DAT", 4, 10);
    ASSERT_TRUE(file.Write(1, Bytes{'o', 'l', 'd', '!'}).ok);
    fs::permissions(dir.path() / "R.DAT", mode);
    const bool readOnly = (mode & fs::perms::owner_write) == fs::perms::none;

    const auto st = file.Write(1, Bytes{'n', 'e', 'w', '!'});
    EXPECT_EQ(st.ok, !readOnly);
    if (readOnly) {
      EXPECT_NE(st.error.find("read-only"), std::string::npos) << st.error;
    }
    EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT"), readOnly ? "old!" : "new!");
    EXPECT_EQ(fs::status(dir.path() / "R.DAT").permissions(), mode);
  }
}

// Links, folders and pipes are not data files: nothing reads from them, writes through them
// or waits on them, and each stays as it was.
TEST(RecordFile, OnlyRegularFilesAreReadOrWritten) {
  namespace fs = std::filesystem;
  test::TempFolder elsewhere;
  test::WriteBytes(elsewhere.path() / "target", "abcdefgh");
  // A folder, a pipe, and links to a real file, to an endless device and to nothing. Every
  // operation must fail with an error naming the kind, Size and SetAside give no value, and
  // nothing on disk changes.
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> entries = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
      {"a symbolic link", [&](const fs::path& p) { fs::create_symlink(elsewhere.path() / "target", p); }},
      {"a symbolic link", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a symbolic link", [](const fs::path& p) { fs::create_symlink("/nowhere/at/all", p); }},
  };
  for (const auto& [kind, make] : entries) {
    SCOPED_TRACE(kind);
    test::TempFolder dir;
    make(dir.path() / "R.DAT");
    const auto before = test::Snapshot(dir.path());
    records::RecordFile file(dir.path() / "R.DAT", 4, 10);
    Bytes out;
    std::vector<Bytes> all;
    for (const records::FileStatus& st :
         {file.Read(1, out), file.ReadAll(all), file.Write(1, Bytes{'x'}), file.Touch()}) {
      EXPECT_FALSE(st.ok);
      EXPECT_EQ(st.error, "it is not a regular file (it is " + kind + ")");
    }
    EXPECT_FALSE(file.Size().has_value());
    EXPECT_FALSE(file.SetAside().has_value());
    EXPECT_EQ(test::Snapshot(dir.path()), before);
  }
  EXPECT_EQ(test::ReadBytes(elsewhere.path() / "target"), "abcdefgh");
}

// Ten 4-byte records make at most 40 bytes. A 41-byte file is reported damaged for reading,
// reading all and writing, and is left as it was. Exactly 40 bytes read as 10 records.
TEST(RecordFile, AFileLargerThanItsKindIsNeitherReadNorRewritten) {
  test::TempFolder dir;
  records::RecordFile file(dir.path() / "R.DAT", 4, 10);
  test::WriteBytes(dir.path() / "R.DAT", std::string(41, 'z'));
  Bytes out;
  std::vector<Bytes> all;
  for (const records::FileStatus& st : {file.Read(1, out), file.ReadAll(all), file.Write(1, Bytes{'x'})}) {
    EXPECT_FALSE(st.ok);
    EXPECT_TRUE(st.damaged);
  }
  EXPECT_TRUE(all.empty());
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT"), std::string(41, 'z'));
  // The largest file of the kind is fine.
  test::WriteBytes(dir.path() / "R.DAT", std::string(40, 'z'));
  EXPECT_TRUE(file.ReadAll(all).ok);
  EXPECT_EQ(all.size(), 10u);
}

TEST(RecordFile, AKeptCopyNeverReplacesAnother) {
  test::TempFolder dir;
  records::RecordFile file(dir.path() / "R.DAT", 4, 10);
  test::WriteBytes(dir.path() / "R.DAT", "bad");
  test::WriteBytes(dir.path() / "R.DAT.damaged", "kept");
  for (int i = 2; i <= 999; ++i) {
    test::WriteBytes(dir.path() / ("R.DAT.damaged" + std::to_string(i)), "kept" + std::to_string(i));
  }
  const auto before = test::Snapshot(dir.path());
  EXPECT_FALSE(file.SetAside().has_value());
  EXPECT_EQ(test::Snapshot(dir.path()), before);

  std::filesystem::remove(dir.path() / "R.DAT.damaged500");
  EXPECT_EQ(file.SetAside(), "R.DAT.damaged500");
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT.damaged500"), "bad");
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT.damaged999"), "kept999");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "R.DAT"));
}

}  // namespace
}  // namespace qm
