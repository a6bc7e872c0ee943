/*
 * Reads and writes the hall of fame records through DataFile, ReadRecord and WriteRecord. Record 1
 * holds the overall counters, the overall best time and, in name slot 0, the last player. Record
 * CurLevel + 1, or 12 for a played set, holds a level's counters, its best entry (slot 0) and its
 * top five (slots 1 to 5). SetUpHallOfFame must run first: it checks record 2's index, sets aside
 * a foreign file and writes fresh records. Solving a game updates averages and best times, and can
 * insert the player into the level's top five.
 */
#include "core/players/hall_of_fame.h"

#include "core/game/data_files.h"
#include "core/game/interface_texts.h"
#include "core/game/text_tables.h"
#include "core/play/game_flow.h"
#include "core/players/player_file.h"
#include "core/records/fields.h"

namespace qm::players {

using records::FameRec;

namespace {
records::RecordFile FameFile(const Game& g) { return DataFile(g, kFameFile, FameRec::kSlot); }

bool ReadFame(Game& g, int recNo, FameRec& out) {
  records::Bytes bytes;
  if (!ReadRecord(g, FameFile(g), recNo, bytes)) return false;
  out = FameRec::Decode(bytes);
  return true;
}

bool WriteFame(Game& g, int recNo, const FameRec& rec) {
  return WriteRecord(g, FameFile(g), recNo, rec.Encode());
}

// A time of 0:00 marks an entry as unused, whatever name it holds.
bool IsEmptyEntry(const FameRec& r, int i) { return r.FameMinutes[i] == 0 && r.FameSeconds[i] == 0; }
// The clock must be strictly faster, so equal times do not displace an entry.
bool ClockBeats(const Game& g, const FameRec& r, int i) {
  return g.ClockMinutes < r.FameMinutes[i] ||
         (g.ClockMinutes == r.FameMinutes[i] && g.ClockSeconds < r.FameSeconds[i]);
}

void UpdateAverage(const Game& g, FameRec& r) {
  // The old average is turned back into a total. For example, 3 wins averaging 2:10 give 390 s; a
  // new 1:41 makes 491 s over 4 wins, which is 122.75 s, or 2 min 3 s.
  const std::int32_t total =
      r.GamesWon * (r.AvgSeconds + 60 * r.AvgMinutes) + g.ClockMinutes * 60 + g.ClockSeconds;
  r.GamesWon += 1;
  AverageTime(total, r.GamesWon, r.AvgMinutes, r.AvgSeconds);
}

std::string EntryTime(const FameRec& r, int i) {
  return records::Trim(r.FameNames[i]).empty() ? std::string()
                                               : TimeText(r.FameMinutes[i], r.FameSeconds[i]);
}

void ShowCurrentLevel(Game& g) {
  FameRec r;
  ReadFame(g, FameRecordNo(g), r);
  g.fame.who.fill("");
  g.fame.best.fill("");
  for (int i = 0; i < 5; ++i) {
    g.fame.who[i] = PlayerName15(r.FameNames[i + 1]);
    g.fame.best[i] = EntryTime(r, i + 1);
  }
  g.fame.allLevels = false;
  g.fame.levelCap =
      g.PlayingSet == "Y" ? "LEVEL: OTHER" : "LEVEL: " + std::to_string(g.CurLevel);
}
}  // namespace

// Level n uses record n + 1, record 12 is a played set, and record 1 is left for the overall
// counters.
int FameRecordNo(const Game& g) { return g.PlayingSet == "Y" ? 12 : g.CurLevel + 1; }

std::string TimeText(int minutes, int seconds) {
  std::string sec = std::to_string(seconds);
  if (seconds < 10) sec = "0" + sec;
  const std::string min = std::to_string(minutes);
  // The leading blank is left out only for negative minutes.
  return (minutes < 0 ? min : " " + min) + ":" + sec;
}

void SetUpHallOfFame(Game& g) {
  const auto file = FameFile(g);
  records::Bytes bytes;
  const auto size = file.Size();
  // An empty optional means the size could not be found; a size of zero is a usable empty file.
  if (!size) {
    ReportFileError(g, file.Name(), "examine", "it cannot be read");
    return;
  }
  const auto st = file.Read(2, bytes);
  if (!st.ok) {
    ReportFileError(g, file.Name(), "read", st.error);
    return;
  }
  // Fresh records store RecIndex n − 1, so record 2 holding 1 is how a valid file is recognised.
  if (FameRec::Decode(bytes).RecIndex != 1) {
    // A file with something in it that is not our hall of fame is kept aside, not overwritten.
    if (*size > 0) {
      const auto keptAs = file.SetAside();
      if (!keptAs) {
        ReportFileError(g, file.Name(), "set up",
                        "it is not a hall of fame file and could not be moved aside");
        return;
      }
      Say(g,
          "The file " + file.Name() + " is damaged or is not a hall of fame file. It was kept as " +
              *keptAs + " and a new " + file.Name() + " was started.",
          Icon::Stop);
    }
    std::vector<std::pair<int, records::Bytes>> fresh;
    for (int n = 1; n <= FameRec::kRecords; ++n) {
      FameRec r;
      r.RecIndex = n - 1;
      fresh.emplace_back(n, r.Encode());
    }
    const auto wst = file.WriteMany(fresh);
    if (!wst.ok) ReportFileError(g, file.Name(), "write", wst.error);
  }
  FameRec first;
  // Name slot 0 of record 1 is where SetLastPlayer stores the last player.
  if (ReadFame(g, 1, first)) g.CurPlayer = PlayerName15(first.FameNames[0]);
}

void SetLastPlayer(Game& g, const std::string& name15) {
  FameRec r;
  if (!ReadFame(g, 1, r)) return;
  r.FameNames[0] = name15;
  WriteFame(g, 1, r);
}

void CountGamePlayedInFame(Game& g) {
  // The level record is counted first; a read or write failure stops before record 1.
  for (int recNo : {FameRecordNo(g), 1}) {
    FameRec r;
    if (!ReadFame(g, recNo, r)) return;
    r.GamesPlayed += 1;
    if (!WriteFame(g, recNo, r)) return;
  }
}

bool RecordSolvedInFame(Game& g) {
  FameRec all;
  if (ReadFame(g, 1, all)) {
    UpdateAverage(g, all);
    // Entry 0 of record 1 keeps only the overall best time, not a name.
    if (IsEmptyEntry(all, 0) || ClockBeats(g, all, 0)) {
      all.FameMinutes[0] = g.ClockMinutes;
      all.FameSeconds[0] = g.ClockSeconds;
    }
    WriteFame(g, 1, all);
  }
  const int recNo = FameRecordNo(g);
  FameRec r;
  if (!ReadFame(g, recNo, r)) return false;
  UpdateAverage(g, r);
  if (IsEmptyEntry(r, 0) || ClockBeats(g, r, 0)) {
    // Entry 0 of the level record is the level's best, stored with the player's name.
    r.FameNames[0] = g.CurPlayer;
    r.FameMinutes[0] = g.ClockMinutes;
    r.FameSeconds[0] = g.ClockSeconds;
  }
  bool entered = false;
  // The player goes into the first top-five slot that is unused or beaten, moving the later
  // entries down one; entry 5 falls off. A slower time than all five leaves the list as it was.
  for (int i = 1; i <= 5 && !entered; ++i) {
    if (!IsEmptyEntry(r, i) && !ClockBeats(g, r, i)) continue;
    for (int j = 5; j > i; --j) {
      r.FameNames[j] = r.FameNames[j - 1];
      r.FameMinutes[j] = r.FameMinutes[j - 1];
      r.FameSeconds[j] = r.FameSeconds[j - 1];
    }
    r.FameNames[i] = g.CurPlayer;
    r.FameMinutes[i] = g.ClockMinutes;
    r.FameSeconds[i] = g.ClockSeconds;
    entered = true;
  }
  WriteFame(g, recNo, r);
  return entered;
}

void LoadHallOfFame(Game& g) {
  g.TextKey = "HALLOFFAME";
  SetInterfaceTexts(g);
  ShowCurrentLevel(g);
  g.fame.viewCaption = "VIEW ALL";
}

void ShowHallOfFame(Game& g) {
  LoadHallOfFame(g);
  ShowWindow(g, WindowId::HallofFame, true);
}

void ToggleHallOfFameView(Game& g) {
  if (g.fame.allLevels) {
    ShowCurrentLevel(g);
    g.fame.viewCaption = "VIEW ALL LEVELS";
    return;
  }
  for (int i = 0; i <= 10; ++i) {
    FameRec r;
    // A record that cannot be read shows as an empty default record.
    ReadFame(g, i + 2, r);
    g.fame.who[i] = PlayerName15(r.FameNames[1]);
    g.fame.best[i] = EntryTime(r, 1);
  }
  g.fame.allLevels = true;
  g.fame.viewCaption = "VIEW CURRENT LEVEL";
  g.fame.levelCap = "LEVEL: ALL";
}

void CloseHallOfFame(Game& g) {
  ShowWindow(g, WindowId::HallofFame, false);
  // Closing the window after a solved game goes on to the new-game question.
  if (IsComplete(g)) play::AskForNewGame(g);
}

}  // namespace qm::players
