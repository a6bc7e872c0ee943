#include "core/players/statistics.h"

#include "core/game/data_files.h"
#include "core/game/interface_texts.h"
#include "core/players/hall_of_fame.h"
#include "core/players/player_file.h"

namespace qm::players {

void LoadStatistics(Game& g) {
  g.TextKey = "STATISTICS";
  SetInterfaceTexts(g);
  StatisticsState& st = g.stats;
  st.personal = g.CurPlayer;

  std::vector<records::Bytes> fame;
  const auto fameFile = DataFile(g, kFameFile, records::FameRec::kSlot);
  const auto fs = fameFile.ReadAll(fame);
  if (!fs.ok) ReportFileError(g, fameFile.Name(), "read", fs.error);
  for (int i = 0; i < 12; ++i) {
    const auto r = i < static_cast<int>(fame.size()) ? records::FameRec::Decode(fame[i])
                                                     : records::FameRec();
    st.besto[i] = TimeText(r.FameMinutes[0], r.FameSeconds[0]);
    st.avgo[i] = TimeText(r.AvgMinutes, r.AvgSeconds);
    st.playo[i] = std::to_string(r.GamesPlayed);
    st.wono[i] = std::to_string(r.GamesWon);
  }

  records::PlayerRec p;
  if (g.CurPlayerRec >= 1) ReadPlayer(g, g.CurPlayerRec, p);
  for (int i = 0; i < 12; ++i) {
    st.bestp[i] = TimeText(p.BestMinutes[i], p.BestSeconds[i]);
    st.avgp[i] = TimeText(p.AvgMinutes[i], p.AvgSeconds[i]);
    st.playp[i] = std::to_string(p.GamesPlayed[i]);
    st.wonp[i] = std::to_string(p.GamesWon[i]);
  }
}

void ShowStatistics(Game& g) {
  LoadStatistics(g);
  ShowWindow(g, WindowId::Statistics, true);
}

}  // namespace qm::players
