/*
 * Manages the player list and the player options window. PlayerNames and PlayerRecNos are parallel
 * vectors, erased and appended together so one index names a player and its record. SelectPlayer
 * finds or adds the player and reads its record into g.PlayerRec, from which EnterPlayerOk and
 * ActivatePlayerOptions take the level, grid and quick-start choices, each forced into range by
 * InRange. PlayerOptionsOk writes g.PlayerRec back at CurPlayerRec.
 */
#include "core/session/players.h"

#include <algorithm>

#include "core/game/fame_file.h"
#include "core/game/player_file.h"
#include "core/game/text_tables.h"
#include "core/generator/choices.h"
#include "core/players/player_list.h"
#include "core/records/fields.h"
#include "core/session/explain_panel.h"
#include "core/session/lessons.h"
#include "core/session/new_game.h"
#include "core/session/options.h"

namespace qm::session {

namespace {

// Appends the name to the three lists and writes a fresh record at the slot SlotForNewPlayer
// picks, before NextPlayerRec is advanced.
void AddNewPlayer(Game& g) {
  const int slot =
      players::SlotForNewPlayer(g.PlayerRecNos, g.NextPlayerRec, records::PlayerRec::kMaxRecords);
  g.PlayerNames.push_back(g.CurPlayer);
  g.PlayerRecNos.push_back(slot);
  g.CurPlayerRec = slot;
  g.enterPlayer.list.push_back(g.CurPlayer);
  WritePlayer(g, slot, records::FreshPlayerRecord(g.CurPlayer));
  NoteNewPlayer(g);
  // A reused slot other than NextPlayerRec leaves the counter unchanged.
  if (slot != g.NextPlayerRec) return;
  ++g.NextPlayerRec;
  // One pass in list order steps the counter past taken numbers, e.g. slot 4 taken with 5 then 6
  // listed leaves NextPlayerRec at 7.
  for (int recNo : g.PlayerRecNos) {
    if (recNo == g.NextPlayerRec) ++g.NextPlayerRec;
  }
}

}  // namespace

bool SelectPlayer(Game& g) {
  // A name CheckName refuses returns false before any state or file is touched.
  switch (players::CheckName(g.enterPlayer.box)) {
    case players::NameFault::None: break;
    case players::NameFault::OutsideCharacterSet:
      Say(g, text::NameOutsideCharacterSet, Icon::Exclamation);
      return false;
    case players::NameFault::ControlCharacter:
      Say(g, text::NameWithControlCharacter, Icon::Exclamation);
      return false;
  }
  // A name that is blank once cut to 15 characters would read as a free slot: it is no name.
  if (records::Trim(PlayerName15(g.enterPlayer.box)).empty()) {
    g.enterPlayer.box = text::GuestName;
    Say(g, text::PlayingAsGuest, Icon::Information);
  }
  // The previous name is kept so that a refused new player can be undone.
  const std::string previous = g.CurPlayer;
  g.CurPlayer = PlayerName15(g.enterPlayer.box);
  SetLastPlayer(g, g.CurPlayer);
  const int found = players::FindPlayer(g.PlayerNames, g.CurPlayer);
  if (found >= 0) {
    g.CurPlayerRec = g.PlayerRecNos[found];
  } else if (PlayerCount(g) > players::kMaxPlayers) {
    g.CurPlayer = previous;
    SetLastPlayer(g, g.CurPlayer);
    Say(g, text::TooManyPlayers, Icon::Information);
    if (g.CurPlayerRec >= 1) ReadPlayer(g, g.CurPlayerRec, g.PlayerRec);
    return true;
  } else {
    AddNewPlayer(g);
  }
  // Only a change of player puts away the game on the screen; reselecting the same name keeps it.
  if (g.CurPlayer != previous) PutAwayGameInPlay(g);
  if (g.CurPlayerRec >= 1 && ReadPlayer(g, g.CurPlayerRec, g.PlayerRec)) {
    g.QuickStartChoice = InRange(g.PlayerRec.QuickStartPref, 0, 2, 0);
  }
  return true;
}

void EnterPlayerOk(Game& g) {
  if (!SelectPlayer(g)) return;
  const records::PlayerRec& p = g.PlayerRec;
  const int level = InRange(p.DefaultLevel, 1, 10, 1);
  // Without the logic grid available the grid choice is forced to 0, whatever the record prefers.
  const int grid = g.logicGridAvailable ? InRange(p.GridPref, 0, 1, 0) : 0;
  generator::SetLevel(g, level);
  generator::SetGridMenus(g, grid);
  g.options.dataOption = InRange(p.QuickStartPref, 0, 2, 0);
  g.options.gridOption = grid;
  g.options.level = level;
  // Entry 0 selects the standard puzzle for the new player.
  ChoosePuzzleSet(g, 0);
  // The next game starts from the options window; a data entry window left disabled by
  // "Change Player" is put away rather than left standing.
  ShowWindow(g, WindowId::GenerateForm, false);
  ShowWindow(g, WindowId::EnterPlayer, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
  EnableWindow(g, WindowId::NewPuzzle, true);
  LoadPanelOption(g);
  OfferLessonToNewPlayer(g);
}

void EnterPlayerSelectOptions(Game& g) {
  if (!SelectPlayer(g)) return;
  ActivatePlayerOptions(g);
  ShowWindow(g, WindowId::PlayerOptions, true);
}

void EnterPlayerDelete(Game& g) {
  // The guest is never deleted; the message is shown and nothing changes.
  if (players::IsGuest(g.enterPlayer.box)) {
    Say(g, text::MsgText[25], Icon::Information, Buttons::Ok, text::MsgText[26]);
    return;
  }
  const std::string name = PlayerName15(g.enterPlayer.box);
  // The question names the player, so a near-miss of a name is seen before it is too late.
  const std::string question = text::MsgText[27] + "\r\r" + records::TrimRight(name);
  if (Say(g, question, Icon::Question, Buttons::YesNo, text::MsgText[26]) != Answer::Yes) {
    return;
  }
  // The box is emptied after a Yes even if the name is not in the list.
  g.enterPlayer.box.clear();
  const int found = players::FindPlayer(g.PlayerNames, name);
  if (found < 0) return;
  // The deleted player's record number becomes CurPlayerRec, so the write below goes to its slot.
  g.CurPlayerRec = g.PlayerRecNos[found];
  g.PlayerNames.erase(g.PlayerNames.begin() + found);
  g.PlayerRecNos.erase(g.PlayerRecNos.begin() + found);
  auto& list = g.enterPlayer.list;
  list.erase(std::remove(list.begin(), list.end(), name), list.end());
  records::PlayerRec freed = g.PlayerRec;
  // A name of 15 spaces marks the slot free; the rest of the record is copied from g.PlayerRec as
  // it stands.
  freed.PlayerName = std::string(15, ' ');
  WritePlayer(g, g.CurPlayerRec, freed);
}

void EnterPlayerClose(Game& g) {
  // An empty box on close goes through EnterPlayerOk, where SelectPlayer turns the blank name into
  // the guest.
  if (records::Trim(g.enterPlayer.box).empty()) {
    EnterPlayerOk(g);
  } else if (!g.gameWindowShown) {
    // The first player window of the run is the only window: closing it means leaving.
    g.ui.Quit();
    return;
  }
  ShowWindow(g, WindowId::EnterPlayer, false);
  EnableWindow(g, WindowId::NewPuzzle, true);
  EnableWindow(g, WindowId::GenerateForm, true);
}

void ChangePlayer(Game& g) {
  EnableWindow(g, WindowId::GenerateForm, false);
  // The box shows the current name without its trailing padding.
  g.enterPlayer.box = records::TrimRight(g.CurPlayer);
  ShowWindow(g, WindowId::EnterPlayer, true);
}

void ActivatePlayerOptions(Game& g) {
  if (g.CurPlayerRec >= 1) ReadPlayer(g, g.CurPlayerRec, g.PlayerRec);
  const records::PlayerRec& p = g.PlayerRec;
  g.playerOptions.gridOption = InRange(p.GridPref, 0, 1, 0);
  g.playerOptions.level = InRange(p.DefaultLevel, 1, 10, 1);
  g.playerOptions.dataOption = InRange(p.QuickStartPref, 0, 2, 0);
}

void PlayerOptionsGridClick(Game& g, int option) {
  // AllowedGrid decides the stored value, so a grid not available cannot be chosen.
  g.playerOptions.gridOption = AllowedGrid(g, option);
}

void PlayerOptionsDataClick(Game& g, int option) {
  // Values outside 0 to 2 are ignored and the previous choice stays.
  if (option >= 0 && option <= 2) g.playerOptions.dataOption = option;
}

void PlayerOptionsLevelChoice(Game& g, int level) {
  if (level >= 1 && level <= 10) g.playerOptions.level = level;
}

void PlayerOptionsOk(Game& g) {
  records::PlayerRec& p = g.PlayerRec;
  // Any nonzero grid option is stored as 1.
  p.GridPref = g.playerOptions.gridOption == 0 ? 0 : 1;
  p.DefaultLevel = g.playerOptions.level;
  p.QuickStartPref = g.playerOptions.dataOption;
  WritePlayer(g, g.CurPlayerRec, p);
  PlayerOptionsClose(g);
}

void PlayerOptionsClose(Game& g) { ShowWindow(g, WindowId::PlayerOptions, false); }

}  // namespace qm::session
