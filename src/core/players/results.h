#pragma once
// The rules of the score files: what a started or solved game does to a player's record and
// to a hall of fame record. Values in, values out; reading and writing is the caller's.
#include <cstdint>
#include <string>

#include "core/records/fame_rec.h"
#include "core/records/player_rec.h"

namespace qm::players {

// A game's time on the clock.
struct GameTime {
  int minutes = 0;
  int seconds = 0;
};

// The hall of fame record of a game: 12 for an authored puzzle, else the level + 1.
int FameRecordNo(bool playingSet, int level);
// The results table of a game: 11 for an authored puzzle, else the level.
int ResultTable(bool playingSet, int level);

// Minutes with one leading blank, ":", two-digit seconds: " 3:07".
std::string TimeText(int minutes, int seconds);

// The largest count or time a 16-bit field of the score files holds: counts and averages stop
// there rather than turn negative.
constexpr int kMaxStored = 32767;

// The average of `won` games (after this one) whose times add up to `totalSeconds`:
// whole minutes, and the rest rounded half to even (so 179.6 s is 2 minutes 60 seconds).
// An average past the largest minutes stays at the largest minutes and 59 seconds.
void AverageTime(std::int64_t totalSeconds, std::int64_t won, int& minutes, int& seconds);

// A game was started: one more game played.
records::FameRec CountPlayed(records::FameRec r);
records::PlayerRec CountStarted(records::PlayerRec r, int table);

// A solved game in record 1 of the hall of fame: average, games won and the best time.
records::FameRec RecordAllGames(records::FameRec r, GameTime t);

// A solved game in its level's record: average, games won, the best time with the player's
// name, and the top five, which a time enters ahead of every entry it does not beat.
struct LevelResult {
  records::FameRec rec;
  bool enteredTopFive = false;
};
LevelResult RecordInLevel(records::FameRec r, const std::string& name15, GameTime t);

// A solved game in the player's record: averages, games won and best times of "all games"
// and of the game's table.
records::PlayerRec RecordSolved(records::PlayerRec r, int table, GameTime t);

}  // namespace qm::players
