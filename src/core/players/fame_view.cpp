/*
 * Fills the hall of fame view from decoded records, for either one level's top five or the best
 * entry of each level.
 */
#include "core/players/fame_view.h"

#include "core/players/results.h"
#include "core/records/fields.h"

namespace qm::players {

using records::FameRec;

namespace {
std::string EntryTime(const FameRec& r, int i) {
  // An entry with a blank name shows no time, even if its time fields are set.
  return records::Trim(r.FameNames[i]).empty() ? std::string()
                                               : TimeText(r.FameMinutes[i], r.FameSeconds[i]);
}
}  // namespace

void ShowCurrentLevel(HallOfFameState& view, const FameRec& r, bool playingSet, int levelNo) {
  view.who.fill("");
  view.best.fill("");
  for (int i = 0; i < 5; ++i) {
    // Entries 1 to 5 are the top five; entry 0 is left out.
    view.who[i] = PlayerName15(r.FameNames[i + 1]);
    view.best[i] = EntryTime(r, i + 1);
  }
  view.allLevels = false;
  view.levelCap = playingSet ? "LEVEL: OTHER" : "LEVEL: " + std::to_string(levelNo);
}

void ShowAllLevels(HallOfFameState& view, const std::vector<FameRec>& recs) {
  for (int i = 0; i <= 10; ++i) {
    const std::size_t n = static_cast<std::size_t>(i) + 1;  // record i + 2, from 0
    // recs[n] is file record n + 1, so i = 0 reads record 2. A record past the end of the file
    // shows as an empty default record.
    const FameRec r = n < recs.size() ? recs[n] : FameRec();
    view.who[i] = PlayerName15(r.FameNames[1]);
    view.best[i] = EntryTime(r, 1);
  }
  view.allLevels = true;
  view.levelCap = "LEVEL: ALL";
}

}  // namespace qm::players
