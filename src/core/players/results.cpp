#include "core/players/results.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qm::players {

using records::FameRec;
using records::PlayerRec;

namespace {

bool Beats(GameTime t, int minutes, int seconds) {
  return t.minutes < minutes || (t.minutes == minutes && t.seconds < seconds);
}

bool IsEmptyEntry(const FameRec& r, int i) { return r.FameMinutes[i] == 0 && r.FameSeconds[i] == 0; }

int Saturated(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, kMaxStored)); }

// A file's counts and times are the file's: a negative one counts as none.
std::int64_t Read(int v) { return std::max(v, 0); }

// One more won game in an average kept as minutes and seconds. The total of every won game's
// time is far beyond 32 bits for a record at its largest, so it is computed wide.
void AddToAverage(int& won, int& avgMinutes, int& avgSeconds, GameTime t) {
  const std::int64_t before = Read(won);
  const std::int64_t total = before * (Read(avgMinutes) * 60 + Read(avgSeconds)) +
                             Read(t.minutes) * 60 + Read(t.seconds);
  AverageTime(total, before + 1, avgMinutes, avgSeconds);
  won = Saturated(before + 1);
}

void UpdateAverage(FameRec& r, GameTime t) { AddToAverage(r.GamesWon, r.AvgMinutes, r.AvgSeconds, t); }

// The time a best-time entry keeps: a clock past the largest minutes stops at the largest time.
GameTime Stored(GameTime t) {
  if (t.minutes > kMaxStored) return {kMaxStored, 59};
  return {Saturated(t.minutes), std::clamp(t.seconds, 0, 59)};
}

// Entry 0 holds the best time ever.
bool NewBest(const FameRec& r, GameTime t) {
  return IsEmptyEntry(r, 0) || Beats(t, r.FameMinutes[0], r.FameSeconds[0]);
}

}  // namespace

int FameRecordNo(bool playingSet, int level) { return playingSet ? 12 : level + 1; }
int ResultTable(bool playingSet, int level) { return playingSet ? 11 : level; }

std::string TimeText(int minutes, int seconds) {
  std::string sec = std::to_string(seconds);
  if (seconds < 10) sec = "0" + sec;
  const std::string min = std::to_string(minutes);
  return (minutes < 0 ? min : " " + min) + ":" + sec;
}

void AverageTime(std::int64_t totalSeconds, std::int64_t won, int& minutes, int& seconds) {
  if (won <= 0 || totalSeconds < 0) {  // only a damaged record gets here
    minutes = seconds = 0;
    return;
  }
  const double a = static_cast<double>(totalSeconds) / static_cast<double>(won);
  if (a / 60 >= kMaxStored + 1) {
    minutes = kMaxStored;
    seconds = 59;
    return;
  }
  minutes = static_cast<int>(a / 60);
  seconds = static_cast<int>(std::nearbyint(a - minutes * 60.0));
}

FameRec CountPlayed(FameRec r) {
  r.GamesPlayed = Saturated(Read(r.GamesPlayed) + 1);
  return r;
}

PlayerRec CountStarted(PlayerRec r, int table) {
  for (int k : {0, table}) r.GamesPlayed[k] = Saturated(Read(r.GamesPlayed[k]) + 1);
  return r;
}

FameRec RecordAllGames(FameRec r, GameTime t) {
  t = Stored(t);
  UpdateAverage(r, t);
  if (NewBest(r, t)) {
    r.FameMinutes[0] = t.minutes;
    r.FameSeconds[0] = t.seconds;
  }
  return r;
}

LevelResult RecordInLevel(FameRec r, const std::string& name15, GameTime t) {
  t = Stored(t);
  UpdateAverage(r, t);
  if (NewBest(r, t)) {
    r.FameNames[0] = name15;
    r.FameMinutes[0] = t.minutes;
    r.FameSeconds[0] = t.seconds;
  }
  for (int i = 1; i <= 5; ++i) {
    if (!IsEmptyEntry(r, i) && !Beats(t, r.FameMinutes[i], r.FameSeconds[i])) continue;
    for (int j = 5; j > i; --j) {
      r.FameNames[j] = r.FameNames[j - 1];
      r.FameMinutes[j] = r.FameMinutes[j - 1];
      r.FameSeconds[j] = r.FameSeconds[j - 1];
    }
    r.FameNames[i] = name15;
    r.FameMinutes[i] = t.minutes;
    r.FameSeconds[i] = t.seconds;
    return {r, true};
  }
  return {r, false};
}

PlayerRec RecordSolved(PlayerRec r, int table, GameTime t) {
  t = Stored(t);
  for (int k : {0, table}) AddToAverage(r.GamesWon[k], r.AvgMinutes[k], r.AvgSeconds[k], t);
  for (int k : {0, table}) {
    if ((r.BestMinutes[k] == 0 && r.BestSeconds[k] == 0) ||
        Beats(t, r.BestMinutes[k], r.BestSeconds[k])) {
      r.BestMinutes[k] = t.minutes;
      r.BestSeconds[k] = t.seconds;
    }
  }
  return r;
}

}  // namespace qm::players
