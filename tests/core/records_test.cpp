// Every record layout against the reference files, byte for byte.
#include <gtest/gtest.h>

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
  Bytes again = Rec::Decode(slot).Encode();
  again.resize(slot.size(), 0);
  EXPECT_EQ(again, slot);
}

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
  const auto piece = records::ClueRec::Decode(clues[records::ClueRecordNo(3, 2) - 1]);
  EXPECT_EQ(piece.PuzzleNo, 3);
  EXPECT_EQ(piece.ClueNo, 2);

  const auto logic = Slots("Logic.dat", records::LogicRec::kSlot);
  ASSERT_EQ(logic.size(), 13u);
  for (const auto& s : logic) ExpectRoundTrip<records::LogicRec>(s);
  const auto clue1 = records::LogicRec::Decode(logic[records::LogicRecordNo(1, 1) - 1]);
  EXPECT_EQ(records::Trim(clue1.ObjectA[0]) + " " + records::Trim(clue1.Isnot[0]) + " " +
                records::Trim(clue1.Logic[0]) + " " + records::Trim(clue1.ObjectB[0]),
            "FELT is same as BEN");
}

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

TEST(RecordFile, ReadsPastTheEndAsZerosAndWritesGrowTheFile) {
  test::TempFolder dir;
  records::RecordFile file(dir.path() / "R.DAT", 4);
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

TEST(RecordFile, FailedWriteKeepsTheOldFile) {
  test::TempFolder dir;
  records::RecordFile file(dir.path() / "R.DAT", 4);
  ASSERT_TRUE(file.Write(1, Bytes{'o', 'l', 'd', '!'}).ok);
  // The new copy cannot be made (its place is taken by a folder), whoever runs the test.
  std::filesystem::create_directory(dir.path() / "R.DAT.new");
  const auto st = file.Write(1, Bytes{'n', 'e', 'w', '!'});
  EXPECT_FALSE(st.ok);
  EXPECT_FALSE(st.error.empty());
  EXPECT_EQ(test::ReadBytes(dir.path() / "R.DAT"), "old!");
}

}  // namespace
}  // namespace qm
