// Choosing, adding and deleting players, their options, and the results they collect.
#include <gtest/gtest.h>

#include "core/session/startup.h"
#include "core/session/scores.h"
#include "core/game/player_file.h"
#include "core/players/results.h"
#include "core/session/end_of_game.h"
#include "core/session/players.h"
#include "core/game/data_files.h"
#include "core/records/record_file.h"
#include "core/records/fame_rec.h"
#include "core/records/fields.h"
#include "core/records/player_rec.h"
#include "test_world.h"

namespace qm {
namespace {

using test::World;

// Reads record n of the player file. A failed read is only a non-fatal expectation failure, so the
// test goes on with r as ReadPlayer left it.
records::PlayerRec PlayerAt(World& w, int n) {
  records::PlayerRec r;
  EXPECT_TRUE(ReadPlayer(w.game, n, r));
  return r;
}

// Decodes slot n of the hall of fame file without checking the read's status. Slot 1 is the
// all-levels record and level L sits in slot L + 1, so level 2 is FameAt(w, 3) and level 4 is
// FameAt(w, 5).
records::FameRec FameAt(World& w, int n) {
  const records::RecordFile f = FameFile(w.game);
  records::Bytes b;
  f.Read(n, b);
  return records::FameRec::Decode(b);
}

// A world already started. Choose fills the enter-player box and calls its OK handler, so every
// choice takes the path a player's would.
struct Started : World {
  Started() { session::StartUp(game); }
  void Choose(const std::string& name) {
    game.enterPlayer.box = name;
    session::EnterPlayerOk(game);
  }
};

// Only the first 15 characters of the box count, and here they are all blanks. The name is
// therefore empty, and the guest in record 1 is chosen with its name padded to 15 characters.
TEST(SelectPlayer, EmptyNameSelectsTheGuest) {
  Started w;
  w.Choose(std::string(15, ' ') + "Zoe");  // blank within the 15 characters kept
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].text, "Playing as guest");
  EXPECT_EQ(w.ui.messages[0].icon, Icon::Information);
  EXPECT_EQ(w.ui.messages[0].title, "Quillmere");
  EXPECT_EQ(w.game.CurPlayer, "guest          ");
  EXPECT_EQ(w.game.CurPlayerRec, 1);
  EXPECT_TRUE(IsVisible(w.game, WindowId::NewPuzzle));
  EXPECT_FALSE(IsVisible(w.game, WindowId::EnterPlayer));
}

// Names are cut to 15 characters before they are looked up. The 20-character name becomes
// "Bartholomew Lon" in record 2, since the guest holds record 1. A longer name sharing those 15
// characters finds the same record, but a change of case does not match and makes record 3.
TEST(SelectPlayer, NewNamesAreCutPaddedAndCaseSensitive) {
  Started w;
  w.Choose("Bartholomew Longname");  // 20 characters
  EXPECT_EQ(w.game.CurPlayer, "Bartholomew Lon");
  EXPECT_EQ(w.game.CurPlayerRec, 2);
  w.Choose("Bartholomew Lonxyz");  // the same first 15 characters: the same player
  EXPECT_EQ(w.game.CurPlayerRec, 2);
  w.Choose("bartholomew lon");  // other letter case: another player
  EXPECT_EQ(w.game.CurPlayerRec, 3);
  EXPECT_EQ(PlayerAt(w, 3), records::FreshPlayerRecord("bartholomew lon"));
  EXPECT_EQ(FameAt(w, 1).FameNames[0], "bartholomew lon");
  // Records 1 to 3 are in use, so the next free one is 4.
  EXPECT_EQ(w.game.NextPlayerRec, 4);
  // A new player's preferences: level 1, System data, no logic grid.
  EXPECT_EQ(w.game.CurLevel, 1);
  EXPECT_EQ(w.game.options.dataOption, 1);
  EXPECT_EQ(w.game.QuickStartChoice, 1);
}

// The fixture holds Alice in record 2 with level 2, grid preference 1 and data preference 2.
// logicGridAvailable is set before StartUp so her grid preference can take effect, and that also
// changes the generate menu's caption.
TEST(SelectPlayer, OkAppliesTheStoredPreferences) {
  World w;
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) test::CopyFixture(f, w.folder.path());
  w.game.logicGridAvailable = true;
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Alice";
  session::EnterPlayerOk(w.game);
  EXPECT_EQ(w.game.CurPlayerRec, 2);
  EXPECT_EQ(w.game.CurLevel, 2);
  EXPECT_EQ(w.game.options.level, 2);
  EXPECT_EQ(LevelCaption(w.game.CurLevel), "Level 2");
  EXPECT_EQ(w.game.UseLogicGrid, 1);
  EXPECT_EQ(w.game.options.gridOption, 1);
  EXPECT_EQ(w.game.options.dataOption, 2);
  EXPECT_EQ(Caption(w.game, "GenerateForm.MnuGen"), "&Generate Puzzle and Logic Grid");
  // A new player after a gap in the file goes to the first free record.
  w.game.enterPlayer.box = "Carol";
  session::EnterPlayerOk(w.game);
  // In the fixture, record 3 is blank and record 4 holds "alice". Carol therefore takes record 3,
  // and the next record past the file's end stays 5.
  EXPECT_EQ(w.game.CurPlayerRec, 3);
  EXPECT_EQ(w.game.NextPlayerRec, 5);
}

// P1 to P20 take records 2 to 21, and choosing P20 again only makes it current. A 21st named
// player is refused with a message. The current player, the all-levels fame name and the count of
// 21 records (guest included) stay unchanged.
TEST(SelectPlayer, TwentyPlayersBesidesTheGuestIsTheLimit) {
  Started w;
  for (int i = 1; i <= 20; ++i) w.Choose("P" + std::to_string(i));
  w.Choose("P20");
  const int recOf20 = w.game.CurPlayerRec;
  w.Choose("Newcomer");
  EXPECT_EQ(w.ui.messages.back().text, "Can only keep Statistic on 20 players");
  EXPECT_EQ(w.game.CurPlayer, PlayerName15("P20"));
  EXPECT_EQ(w.game.CurPlayerRec, recOf20);
  EXPECT_EQ(FameAt(w, 1).FameNames[0], PlayerName15("P20"));
  EXPECT_EQ(PlayerCount(w.game), 21);
}

// The guest is recognised in "GUEST" with trailing blanks, even though choosing is case-sensitive.
// Answering No keeps all three players. Yes shows the name after two line breaks, removes Dora,
// clears the box and blanks record 2.
TEST(DeletePlayer, GuestIsRefusedOthersFreeTheirSlot) {
  Started w;
  w.Choose("Dora");
  w.Choose("Eve");
  w.game.enterPlayer.box = "GUEST  ";
  session::EnterPlayerDelete(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "You may not delete the Guest player");
  EXPECT_EQ(w.ui.messages.back().title, "Delete Player");

  w.game.enterPlayer.box = "Dora";
  w.ui.answers = {Answer::No};
  session::EnterPlayerDelete(w.game);
  EXPECT_EQ(PlayerCount(w.game), 3);

  w.ui.answers = {Answer::Yes};
  session::EnterPlayerDelete(w.game);
  EXPECT_EQ(w.ui.messages.back().text, "Are you sure you want to delete this player?\r\rDora");
  EXPECT_EQ(w.ui.messages.back().icon, Icon::Question);
  EXPECT_EQ(PlayerCount(w.game), 2);
  EXPECT_EQ(w.game.enterPlayer.box, "");
  EXPECT_EQ(records::Trim(PlayerAt(w, 2).PlayerName), "");
  // A new player in the same run takes a fresh slot, not the freed one.
  w.Choose("Finn");
  // The guest, Dora and Eve held records 1 to 3, so Finn goes to record 4 while record 2 stays
  // blank.
  EXPECT_EQ(w.game.CurPlayerRec, 4);
}

// Closing without OK discards the 7 typed into the form, and reopening loads level 1 from the file
// again. OK then writes level 7, grid 1 and data option 0 (stored as QuickStartPref), and hides
// the window.
TEST(PlayerOptions, OkWritesThePreferencesClosingOtherwiseDoesNot) {
  Started w;
  w.game.enterPlayer.box = "Gil";
  session::EnterPlayerSelectOptions(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::PlayerOptions));
  w.game.playerOptions.level = 7;
  session::PlayerOptionsClose(w.game);
  EXPECT_EQ(PlayerAt(w, 2).DefaultLevel, 1);

  session::EnterPlayerSelectOptions(w.game);
  EXPECT_EQ(w.game.playerOptions.level, 1);
  w.game.logicGridAvailable = true;
  w.game.playerOptions.level = 7;
  w.game.playerOptions.dataOption = 0;
  session::PlayerOptionsGridClick(w.game, 1);
  EXPECT_EQ(w.game.playerOptions.gridOption, 1);
  session::PlayerOptionsOk(w.game);
  const auto rec = PlayerAt(w, 2);
  EXPECT_EQ(rec.DefaultLevel, 7);
  EXPECT_EQ(rec.GridPref, 1);
  EXPECT_EQ(rec.QuickStartPref, 0);
  EXPECT_FALSE(IsVisible(w.game, WindowId::PlayerOptions));

  // At 640 pixels of 15 twips each, the screen is narrower than 800. The grid click is refused,
  // the option goes back to 0 and the player is told why.
  w.ui.screenTwips = 640 * 15;
  session::PlayerOptionsGridClick(w.game, 1);
  EXPECT_EQ(w.game.playerOptions.gridOption, 0);
  EXPECT_EQ(w.ui.messages.back().text,
            "You must set your screen resolution to 800 x 600 or higher to use the logic grid");
}

// A level-2 game is counted and won at 3:07. The player's totals at index 0 (all levels) and at
// index 2 both show one played, one won, and 3:07 as both average and best.
TEST(Results, FirstWinAtLevelTwoInThreeMinutesSeven) {
  Started w;
  w.Choose("Hana");
  w.game.CurLevel = 2;
  session::CountGamePlayed(w.game);
  w.game.ClockMinutes = 3;
  w.game.ClockSeconds = 7;
  EXPECT_TRUE(session::RecordSolvedGame(w.game));

  const auto p = PlayerAt(w, 2);
  for (int t : {0, 2}) {
    EXPECT_EQ(p.GamesPlayed[t], 1);
    EXPECT_EQ(p.GamesWon[t], 1);
    EXPECT_EQ(p.AvgMinutes[t], 3);
    EXPECT_EQ(p.AvgSeconds[t], 7);
    EXPECT_EQ(p.BestMinutes[t], 3);
    EXPECT_EQ(p.BestSeconds[t], 7);
  }
  // Level 2's fame record gets the counts and puts Hana at 3:07 both in entry 0, the leader, and
  // in entry 1, rank one.
  const auto level = FameAt(w, 3);
  EXPECT_EQ(level.GamesPlayed, 1);
  EXPECT_EQ(level.GamesWon, 1);
  for (int e : {0, 1}) {
    EXPECT_EQ(level.FameNames[e], PlayerName15("Hana"));
    EXPECT_EQ(level.FameMinutes[e], 3);
    EXPECT_EQ(level.FameSeconds[e], 7);
  }
  const auto all = FameAt(w, 1);
  EXPECT_EQ(all.FameNames[0], PlayerName15("Hana"));  // the last player, not touched by the win
  EXPECT_EQ(all.FameMinutes[0], 3);
  EXPECT_EQ(all.GamesPlayed, 1);
}

// Traced cases: 898/5 = 179.6 s gives 2 minutes and 59.6 s, which rounds to 60, hence 2:60. 5/2 =
// 2.5 rounds to the even 2, and 7/2 = 3.5 rounds to the even 4. Outputs start at -1, so a call
// that leaves them unset fails.
TEST(Results, AveragesRoundHalvesToEven) {
  struct Case {
    long total;
    int won;
    int minutes;
    int seconds;
  };
  for (const Case c : {Case{898, 5, 2, 60}, Case{5, 2, 0, 2}, Case{7, 2, 0, 4}, Case{187, 1, 3, 7}}) {
    int m = -1, s = -1;
    players::AverageTime(c.total, c.won, m, s);
    EXPECT_EQ(m, c.minutes) << c.total << "/" << c.won;
    EXPECT_EQ(s, c.seconds) << c.total << "/" << c.won;
  }
  // Minutes always get a leading blank, whatever their width, and seconds always get two digits.
  EXPECT_EQ(players::TimeText(2, 60), " 2:60");
  EXPECT_EQ(players::TimeText(3, 7), " 3:07");
  EXPECT_EQ(players::TimeText(12, 45), " 12:45");
}

// Level 4's list is in slot 5. A (5:00) and then B (4:00) give B, A. C's equal time goes after A,
// and D and E fill ranks 4 and 5. F's 9:00 is worse than all five, so the win returns false. G's
// 1:00 goes first and pushes E out. GamesWon counts all seven wins, F's included.
TEST(HallOfFame, TopFiveKeepsTiesBelowAndDropsTheSixth) {
  Started w;
  w.Choose("Ivo");
  w.game.CurLevel = 4;
  auto win = [&](const std::string& who, int m, int s) {
    w.game.CurPlayer = PlayerName15(who);
    w.game.ClockMinutes = m;
    w.game.ClockSeconds = s;
    return session::RecordSolvedGame(w.game);
  };
  EXPECT_TRUE(win("A", 5, 0));
  EXPECT_TRUE(win("B", 4, 0));
  EXPECT_TRUE(win("C", 5, 0));  // a tie goes below the equal time
  EXPECT_TRUE(win("D", 6, 0));
  EXPECT_TRUE(win("E", 7, 0));
  EXPECT_FALSE(win("F", 9, 0));  // worse than a full list: not entered
  EXPECT_TRUE(win("G", 1, 0));   // best of all: the old fifth drops out
  const auto r = FameAt(w, 5);
  std::vector<std::string> names;
  for (int i = 1; i <= 5; ++i) names.push_back(records::Trim(r.FameNames[i]));
  EXPECT_EQ(names, (std::vector<std::string>{"G", "B", "A", "C", "D"}));
  EXPECT_EQ(records::Trim(r.FameNames[0]), "G");
  EXPECT_EQ(r.GamesWon, 7);

  // The all-levels view has one row per level. Row 3 is therefore level 4, holding G, and row 0
  // stays blank because level 1 was never solved.
  session::LoadHallOfFame(w.game);
  EXPECT_EQ(w.game.fame.levelCap, "LEVEL: 4");
  EXPECT_EQ(w.game.fame.best[0], " 1:00");
  EXPECT_EQ(w.game.fame.viewCaption, "VIEW ALL");
  session::ToggleHallOfFameView(w.game);
  EXPECT_EQ(w.game.fame.levelCap, "LEVEL: ALL");
  EXPECT_EQ(w.game.fame.viewCaption, "VIEW CURRENT LEVEL");
  EXPECT_EQ(records::Trim(w.game.fame.who[3]), "G");
  EXPECT_EQ(w.game.fame.best[0], "");  // level 1 never solved: a blank row
  session::ToggleHallOfFameView(w.game);
  EXPECT_EQ(w.game.fame.viewCaption, "VIEW ALL LEVELS");
}

// The figures come from the fixture's player and hall of fame records for Alice. Stored zero times
// are shown as " 0:00".
TEST(Statistics, ShowsBothFilesAndZeroTimesAsBlankAndNought) {
  World w;
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Alice";
  session::EnterPlayerOk(w.game);
  session::LoadStatistics(w.game);
  const auto& s = w.game.stats;
  EXPECT_EQ(s.personal, "Alice          ");
  EXPECT_EQ(s.besto[0], " 3:07");
  EXPECT_EQ(s.playo[0], "3");
  EXPECT_EQ(s.wono[2], "1");
  EXPECT_EQ(s.playo[11], "1");
  EXPECT_EQ(s.besto[5], " 0:00");
  EXPECT_EQ(s.bestp[2], " 3:07");
  EXPECT_EQ(s.avgp[2], " 3:07");
  EXPECT_EQ(s.playp[11], "1");
  EXPECT_EQ(s.avgp[7], " 0:00");
}

}  // namespace
}  // namespace qm
