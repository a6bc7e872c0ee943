/*
 * Sets up the game's opening state. ClaimDataFolder holds the data folder against a second running
 * game. StartUp fills the defaults and texts, tidies, lists and repairs the puzzle library, loads
 * the hall of fame and the players, and ends on the player selection window. ListPuzzleLibrary
 * fills SetNames and SetRecNos in step, so entry i of one names the record number at entry i of
 * the other.
 */
#include "core/session/startup.h"

#include "core/game/data_files.h"
#include "core/game/fame_file.h"
#include "core/game/folder_lock.h"
#include "core/game/journal.h"
#include "core/game/interface_texts.h"
#include "core/game/library_repair.h"
#include "core/game/library_texts.h"
#include "core/game/player_file.h"
#include "core/game/text_tables.h"
#include "core/generator/data_entry.h"
#include "core/records/fields.h"

namespace qm::session {

// Both lists start empty on every call, so a second call rebuilds them rather than adding to them.
// On any failure below they stay empty and NextSetRec stays 1.
void ListPuzzleLibrary(Game& g) {
  g.SetNames.clear();
  g.SetRecNos.clear();
  g.NextSetRec = 1;
  const auto file = PuzzlesFile(g);
  if (!SetAsideIfDamaged(g, file, "a puzzle library file", false)) return;
  const auto touched = file.Touch();
  if (!touched.ok) {
    ReportFileError(g, file.Name(), "open", touched.error);
    return;
  }
  std::vector<records::Bytes> recs;
  const auto st = file.ReadAll(recs);
  if (!st.ok) {
    ReportFileError(g, file.Name(), "read", st.error);
    return;
  }
  const auto size = file.Size().value_or(0);
  // Records are numbered from 1, and one counts only when its whole slot lies within the file
  // size. A short tail ends the listing: with a slot of 100 and a size of 250, records 1 and 2 are
  // read and record 3 is not.
  for (int r = 1; r <= static_cast<int>(recs.size()); ++r) {
    const bool complete = static_cast<std::uintmax_t>(r) * file.Slot() <= size;
    if (!complete) break;
    const std::string name = records::Trim(records::PuzzleSetRec::Decode(recs[r - 1]).PuzzleName);
    if (name.empty()) continue;
    g.SetNames.push_back(name);
    g.SetRecNos.push_back(r);
    // NextSetRec ends as the first record number with a blank name, or one past the last complete
    // record. With records 1, 2 and 4 named and record 3 blank, it stops at 3, because the blank
    // record skips this step.
    if (r == g.NextSetRec) ++g.NextSetRec;
  }
}

std::optional<FolderLock> ClaimDataFolder(Game& g) {
  auto lock = FolderLock::Take(g.folders.data);
  if (!lock) Say(g, text::AlreadyRunning, Icon::Stop);
  return lock;
}

void StartUp(Game& g) {
  g.PlayingSet = false;
  generator::SetDataEntryDefaults(g);
  g.CurPlayer = PlayerName15("none");
  g.CurLanguage = "English";
  g.SetOrdered = true;

  LoadDesignCaptions(g);
  SetInterfaceTexts(g, "GENERATEFORM");
  // The data entry window's own load repeats the defaults.
  generator::SetDataEntryDefaults(g);

  RemoveLeftovers(g);
  FinishLibraryChange(g);
  ListPuzzleLibrary(g);
  const LibraryRepair repair = RepairLibrary(g);
  // A message appears only when the repair reported record numbers; an intact library starts
  // silently.
  if (!repair.numbers.empty()) {
    Say(g, text::LibraryRepaired(repair.numbers, repair.kept), Icon::Information);
  }
  SetUpHallOfFame(g);
  ListPlayers(g);
  FinishInterruptedChanges(g);

  // The box shows the last player; its padding would only be in the way of typing.
  g.enterPlayer.box = records::TrimRight(g.CurPlayer);
  // The player list is copied only after ListPlayers and FinishInterruptedChanges have run.
  g.enterPlayer.list = g.PlayerNames;

  // The generate form stays disabled and only the player window is shown, so the session begins
  // with choosing a player.
  EnableWindow(g, WindowId::GenerateForm, false);
  g.CorrectCount = 0;
  ShowWindow(g, WindowId::NewPuzzle, false);
  ShowWindow(g, WindowId::EnterPlayer, true);
}

}  // namespace qm::session
