/*
 * Fills the hall of fame and statistics windows from the fame and player files, and then shows
 * them. The hall of fame switches between the record of the current level, found by FameRecordNo
 * from PlayingSet and CurLevel, and all levels read together; viewCaption names the view the
 * button switches to.
 */
#include "core/session/scores.h"

#include "core/game/fame_file.h"
#include "core/game/interface_texts.h"
#include "core/game/player_file.h"
#include "core/players/fame_view.h"
#include "core/players/results.h"
#include "core/players/statistics.h"
#include "core/session/end_of_game.h"

namespace qm::session {

namespace {
void ShowCurrentLevel(Game& g) {
  records::FameRec r;
  ReadFame(g, players::FameRecordNo(g.PlayingSet, g.CurLevel), r);
  players::ShowCurrentLevel(g.fame, r, g.PlayingSet, g.CurLevel);
}
}  // namespace

void LoadHallOfFame(Game& g) {
  SetInterfaceTexts(g, "HALLOFFAME");
  ShowCurrentLevel(g);
  g.fame.viewCaption = "VIEW ALL";
}

void ShowHallOfFame(Game& g) {
  LoadHallOfFame(g);
  ShowWindow(g, WindowId::HallofFame, true);
}

void ToggleHallOfFameView(Game& g) {
  // Each branch leaves the caption naming the view the next press leads to.
  if (g.fame.allLevels) {
    ShowCurrentLevel(g);
    g.fame.viewCaption = "VIEW ALL LEVELS";
    return;
  }
  players::ShowAllLevels(g.fame, ReadAllFame(g));
  g.fame.viewCaption = "VIEW CURRENT LEVEL";
}

void CloseHallOfFame(Game& g) {
  ShowWindow(g, WindowId::HallofFame, false);
  // After a completed game, closing the window leads straight to the question about a new game.
  if (IsComplete(g)) AskForNewGame(g);
}

void LoadStatistics(Game& g) {
  SetInterfaceTexts(g, "STATISTICS");
  records::PlayerRec p;
  const auto fame = ReadAllFame(g);
  // With no player record (CurPlayerRec below 1), p stays default-constructed for the statistics.
  if (g.CurPlayerRec >= 1) ReadPlayer(g, g.CurPlayerRec, p);
  players::FillStatistics(g.stats, g.CurPlayer, fame, p);
}

void ShowStatistics(Game& g) {
  LoadStatistics(g);
  ShowWindow(g, WindowId::Statistics, true);
}

}  // namespace qm::session
