/*
 * Turns score records into the statistics window's texts: up to twelve hall of fame records give
 * the program-wide rows and the player's record gives the personal rows, each as best time,
 * average, games played and games won.
 */
#include "core/players/statistics.h"

#include "core/players/results.h"

namespace qm::players {

void FillStatistics(StatisticsState& st, const std::string& player,
                    const std::vector<records::FameRec>& fame, const records::PlayerRec& p) {
  st.personal = player;
  for (int i = 0; i < 12; ++i) {
    // A vector shorter than twelve gives a default record for each missing row, so that row shows
    // zero times and counts.
    const auto r = i < static_cast<int>(fame.size()) ? fame[i] : records::FameRec();
    st.besto[i] = TimeText(r.FameMinutes[0], r.FameSeconds[0]);
    st.avgo[i] = TimeText(r.AvgMinutes, r.AvgSeconds);
    st.playo[i] = std::to_string(r.GamesPlayed);
    st.wono[i] = std::to_string(r.GamesWon);
  }
  for (int i = 0; i < 12; ++i) {
    st.bestp[i] = TimeText(p.BestMinutes[i], p.BestSeconds[i]);
    st.avgp[i] = TimeText(p.AvgMinutes[i], p.AvgSeconds[i]);
    st.playp[i] = std::to_string(p.GamesPlayed[i]);
    st.wonp[i] = std::to_string(p.GamesWon[i]);
  }
}

}  // namespace qm::players
