/*
 * Manages the player file, whose record 1 is always the guest. ListPlayers must run first, because
 * it sets PlayerNames, PlayerRecNos, NextPlayerRec and CurPlayerRec, which the result updates rely
 * on. Each result update reads the current player's record into g.PlayerRec, changes table 0 (all
 * games) and the game's own table, and writes the record back.
 */
#include "core/players/player_file.h"

#include <cmath>

#include "core/game/data_files.h"
#include "core/game/text_tables.h"
#include "core/records/fields.h"

namespace qm::players {

using records::PlayerRec;

namespace {
records::RecordFile PlayerFile(const Game& g) {
  return DataFile(g, kPlayerFile, PlayerRec::kSlot);
}

bool IsBetter(int m, int s, int bestM, int bestS) {
  return m < bestM || (m == bestM && s < bestS);
}
}  // namespace

bool ReadPlayer(Game& g, int recNo, PlayerRec& out) {
  records::Bytes bytes;
  if (!ReadRecord(g, PlayerFile(g), recNo, bytes)) return false;
  out = PlayerRec::Decode(bytes);
  return true;
}

bool WritePlayer(Game& g, int recNo, const PlayerRec& rec) {
  // Record numbers start at 1.
  if (recNo < 1) return false;
  return WriteRecord(g, PlayerFile(g), recNo, rec.Encode());
}

void ListPlayers(Game& g) {
  const auto file = PlayerFile(g);
  g.PlayerNames.clear();
  g.PlayerRecNos.clear();
  g.NextPlayerRec = 1;
  g.CurPlayerRec = 0;
  const std::string guest15 = PlayerName15(text::GuestName);

  std::vector<records::Bytes> recs;
  // When the file cannot be used, the list is built in memory with the guest alone.
  bool usable = SetAsideIfDamaged(g, file, "a player file");
  if (usable) {
    const auto st = file.ReadAll(recs);
    if (!st.ok) {
      ReportFileError(g, file.Name(), "read", st.error);
      usable = false;
    }
  }
  if (!usable) {
    // Play on with the guest alone; the file is not touched.
    g.PlayerNames.push_back(guest15);
    g.PlayerRecNos.push_back(1);
    g.NextPlayerRec = 2;
  } else {
    // An empty file gets a guest record written as record 1.
    if (recs.empty()) {
      const PlayerRec guest = records::FreshGuestRecord(text::GuestName);
      WriteRecord(g, file, 1, guest.Encode());
      recs.push_back(guest.Encode());
    }
    for (int r = 1; r <= static_cast<int>(recs.size()); ++r) {
      PlayerRec rec = PlayerRec::Decode(recs[r - 1]);
      // A record 1 that is not the guest is overwritten with a fresh guest record.
      if (r == 1 && records::TrimRight(rec.PlayerName) != text::GuestName) {
        rec = records::FreshGuestRecord(text::GuestName);
        WriteRecord(g, file, 1, rec.Encode());
      }
      // A blank name marks a free record, which is left out of the list.
      if (!records::Trim(rec.PlayerName).empty()) {
        g.PlayerNames.push_back(PlayerName15(rec.PlayerName));
        g.PlayerRecNos.push_back(r);
        // NextPlayerRec grows only while the records from 1 are used without a gap, so it ends at
        // the first blank record or one past the last.
        if (r == g.NextPlayerRec) ++g.NextPlayerRec;
      }
    }
  }
  // CurPlayerRec stays 0 when CurPlayer is not in the list, and the result updates then do
  // nothing.
  for (std::size_t i = 0; i < g.PlayerNames.size(); ++i) {
    if (g.PlayerNames[i] == g.CurPlayer) {
      g.CurPlayerRec = g.PlayerRecNos[i];
      break;
    }
  }
}

int ResultTable(const Game& g) { return g.PlayingSet == "Y" ? 11 : g.CurLevel; }

void CountGameStarted(Game& g) {
  if (g.CurPlayerRec < 1 || !ReadPlayer(g, g.CurPlayerRec, g.PlayerRec)) return;
  g.PlayerRec.GamesPlayed[0] += 1;
  g.PlayerRec.GamesPlayed[ResultTable(g)] += 1;
  WritePlayer(g, g.CurPlayerRec, g.PlayerRec);
}

void AverageTime(long totalSeconds, int won, int& minutes, int& seconds) {
  if (won <= 0) {  // only a damaged record gets here
    minutes = seconds = 0;
    return;
  }
  // For example, 250 s over 2 games averages 125 s, or 2 min 5 s.
  const double a = static_cast<double>(totalSeconds) / won;
  minutes = static_cast<int>(a / 60);
  seconds = static_cast<int>(std::nearbyint(a - minutes * 60.0));
}

void RecordSolvedGame(Game& g) {
  if (g.CurPlayerRec < 1 || !ReadPlayer(g, g.CurPlayerRec, g.PlayerRec)) return;
  PlayerRec& r = g.PlayerRec;
  const int m = g.ClockMinutes;
  const int s = g.ClockSeconds;
  for (int t : {0, ResultTable(g)}) {
    // The stored average times the old number of wins rebuilds the total, and the new time is
    // added to it.
    const std::int32_t total = (r.AvgMinutes[t] * 60 + r.AvgSeconds[t]) * r.GamesWon[t] + m * 60 + s;
    r.GamesWon[t] += 1;
    AverageTime(total, r.GamesWon[t], r.AvgMinutes[t], r.AvgSeconds[t]);
  }
  for (int t : {0, ResultTable(g)}) {
    // A best time of 0:00 counts as no best yet.
    if ((r.BestMinutes[t] == 0 && r.BestSeconds[t] == 0) ||
        IsBetter(m, s, r.BestMinutes[t], r.BestSeconds[t])) {
      r.BestMinutes[t] = m;
      r.BestSeconds[t] = s;
    }
  }
  WritePlayer(g, g.CurPlayerRec, r);
}

}  // namespace qm::players
