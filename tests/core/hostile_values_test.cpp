// Values from outside that the game must not take at their word: counters a file holds at
// (or past) the edge of their fields, and names the player file cannot hold.
#include <gtest/gtest.h>

#include "core/players/player_list.h"
#include "core/players/results.h"
#include "core/records/fame_rec.h"
#include "core/records/player_rec.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

using players::GameTime;

// What the file keeps of a record: its fields as they come back from the bytes.
template <typename Rec>
Rec Kept(const Rec& r) {
  return Rec::Decode(r.Encode());
}

struct Counters {
  int won, avgMinutes, avgSeconds;
};

struct CounterCase {
  const char* what;
  Counters before;
  GameTime clock;
  Counters after;
};

// A won game on records whose counters are at their largest, past it (a negative number in
// the file), or ordinary; the clock itself may be absurd.
const CounterCase kCounterCases[] = {
    {"largest", {32767, 32767, 59}, {3, 7}, {32767, 32766, 59}},
    {"largest, slow game", {32767, 32767, 59}, {32767, 59}, {32767, 32767, 59}},
    {"one short of largest", {32766, 10, 0}, {10, 0}, {32767, 10, 0}},
    {"negative", {-5, -3, -7}, {3, 7}, {1, 3, 7}},
    {"smallest", {-32768, -32768, -32768}, {3, 7}, {1, 3, 7}},
    {"ordinary", {1, 3, 7}, {2, 0}, {2, 2, 34}},
    {"endless clock", {0, 0, 0}, {99999, 30}, {1, 32767, 59}},
};

TEST(HostileCounters, WinsAndAveragesStopAtTheLargestStoredValue) {
  for (const CounterCase& c : kCounterCases) {
    SCOPED_TRACE(c.what);
    records::FameRec fame;
    fame.GamesWon = c.before.won;
    fame.AvgMinutes = c.before.avgMinutes;
    fame.AvgSeconds = c.before.avgSeconds;
    records::PlayerRec player;
    for (int t : {0, 4}) {
      player.GamesWon[t] = c.before.won;
      player.AvgMinutes[t] = c.before.avgMinutes;
      player.AvgSeconds[t] = c.before.avgSeconds;
    }
    const auto all = Kept(players::RecordAllGames(fame, c.clock));
    const auto level = Kept(players::RecordInLevel(fame, "Ann", c.clock).rec);
    const auto p = Kept(players::RecordSolved(player, 4, c.clock));
    for (const auto& [won, m, s] : {std::tuple{all.GamesWon, all.AvgMinutes, all.AvgSeconds},
                                    std::tuple{level.GamesWon, level.AvgMinutes, level.AvgSeconds},
                                    std::tuple{p.GamesWon[0], p.AvgMinutes[0], p.AvgSeconds[0]},
                                    std::tuple{p.GamesWon[4], p.AvgMinutes[4], p.AvgSeconds[4]}}) {
      EXPECT_EQ(won, c.after.won);
      EXPECT_EQ(m, c.after.avgMinutes);
      EXPECT_EQ(s, c.after.avgSeconds);
    }
    // A best time is a time the field can hold.
    EXPECT_EQ(level.FameMinutes[1], std::min(c.clock.minutes, 32767));
    EXPECT_EQ(p.BestMinutes[4], std::min(c.clock.minutes, 32767));
  }
}

TEST(HostileCounters, GamesPlayedStopAtTheLargestStoredValue) {
  for (const auto& [before, after] : {std::pair{32767, 32767}, std::pair{32766, 32767},
                                      std::pair{-32768, 1}, std::pair{0, 1}}) {
    records::FameRec fame;
    fame.GamesPlayed = before;
    records::PlayerRec player;
    player.GamesPlayed[0] = player.GamesPlayed[11] = before;
    EXPECT_EQ(Kept(players::CountPlayed(fame)).GamesPlayed, after) << before;
    const auto p = Kept(players::CountStarted(player, 11));
    EXPECT_EQ(p.GamesPlayed[0], after) << before;
    EXPECT_EQ(p.GamesPlayed[11], after) << before;
  }
}

// "東京" and "大阪" reach the core as two unfit characters each; kept as "??" they would be
// one player with the games of both.
TEST(HostileNames, NamesThePlayerFileCannotHoldAreRefusedBeforeAnythingIsWritten) {
  const std::string unfit(1, players::kUnfitCharacter);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {unfit + unfit, "cannot hold"},        {"Zo" + unfit, "cannot hold"},
      {"Ann\tLee", "control character"},     {"Ann\nLee", "control character"},
      {"Ann\r", "control character"},        {std::string("A\0B", 3), "control character"},
      {"Del\x7F", "control character"},      {"C1\x85", "control character"},
  };
  for (const auto& [typed, says] : cases) {
    SCOPED_TRACE(testing::PrintToString(typed));
    test::World w;
    session::StartUp(w.game);
    const auto files = test::Snapshot(w.folder.path());
    const auto players = w.game.PlayerNames;
    for (auto choose : {session::EnterPlayerOk, session::EnterPlayerSelectOptions}) {
      w.ui.messages.clear();
      w.game.enterPlayer.box = typed;
      choose(w.game);
      ASSERT_EQ(w.ui.messages.size(), 1u);
      EXPECT_NE(w.ui.messages[0].text.find(says), std::string::npos) << w.ui.messages[0].text;
      EXPECT_EQ(w.ui.messages[0].icon, Icon::Exclamation);
      EXPECT_EQ(test::Snapshot(w.folder.path()), files);
      EXPECT_EQ(w.game.PlayerNames, players);
      EXPECT_TRUE(IsVisible(w.game, WindowId::EnterPlayer));
      EXPECT_FALSE(IsVisible(w.game, WindowId::NewPuzzle));
      EXPECT_FALSE(IsVisible(w.game, WindowId::PlayerOptions));
    }
  }
}

TEST(HostileNames, EveryCharacterOfTheSetIsKept) {
  test::World w;
  session::StartUp(w.game);
  for (const std::string name : {"Zo\xEB", "O'Brien-Smith 2", "\xA0\xFF\xC6sir"}) {
    w.game.enterPlayer.box = name;
    session::EnterPlayerOk(w.game);
    EXPECT_EQ(w.game.CurPlayer, PlayerName15(name));
  }
  EXPECT_EQ(PlayerCount(w.game), 4);
  EXPECT_TRUE(w.ui.messages.empty());
}

}  // namespace
}  // namespace qm
