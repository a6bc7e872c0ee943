#include "core/session/saved_games.h"

#include <algorithm>
#include <filesystem>

#include "core/game/data_files.h"
#include "core/game/file_names.h"
#include "core/game/interface_texts.h"
#include "core/game/library_texts.h"
#include "core/game/saved_game_file.h"
#include "core/game/text_tables.h"
#include "core/game/library_files.h"
#include "core/generator/choices.h"
#include "core/generator/clues.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/logicgrid/cell_zero.h"
#include "core/logicgrid/headings.h"
#include "core/logicgrid/moves.h"
#include "core/play/answer_check.h"
#include "core/play/clock.h"
#include "core/records/fields.h"
#include "core/savedgames/saved_game.h"
#include "core/session/end_of_game.h"
#include "core/session/lessons.h"
#include "core/session/new_game.h"
#include "core/session/options.h"

namespace qm::session {

namespace fs = std::filesystem;
using savedgames::RestoreMode;

namespace {

// The window is loaded when first shown; each showing offers its name ready to be typed over.
// The name last used is the player's own: once another player plays, the window proposes
// that player's name, so that the default never saves over someone else's game.
void Load(Game& g, SavedGameWindowState& w) {
  ++w.focusSerial;
  if (w.loaded && w.loadedFor == g.CurPlayer) return;
  w.loaded = true;
  w.loadedFor = g.CurPlayer;
  w.filename = PlayerName15(g.CurPlayer);
}

const fs::path& FolderOf(const Game& g, const SavedGameWindowState& w) {
  return w.diskette ? g.folders.driveA : g.folders.data;
}

bool FolderMissing(const Game& g, const SavedGameWindowState& w) {
  std::error_code ec;
  return !fs::is_directory(FolderOf(g, w), ec);
}

// The file the window's name stands for; nullopt, after saying so, when the name is empty or
// cannot be a file name.
std::optional<std::string> FileNameOf(Game& g, SavedGameWindowState& w) {
  if (w.filename.empty()) {
    Say(g, text::MsgText[19], Icon::Stop);
    ++w.focusSerial;
    return std::nullopt;
  }
  const auto name = SavedGameFileName(w.filename);
  if (!name) {
    Say(g, text::NotAFileName(records::Trim(w.filename.substr(0, 8))), Icon::Stop);
    ++w.focusSerial;
  }
  return name;
}

// The options window's list entry of the game in play: its puzzle where the list has it now.
int ListIndexInPlay(const Game& g) {
  if (!g.PlayingSet) return 0;
  for (int i = 0; i < SetCount(g); ++i) {
    if (g.SetRecNos[i] == g.CurSetRec) return i + 1;
  }
  return g.options.puzzleSet;
}

// A game is on the screen: its play window or its logic grid. Saving from the data entry
// window writes the typed data only, since the data there may no longer be the game's.
bool GameOnScreen(const Game& g) {
  return g.GameStartTime != 0 &&
         (IsVisible(g, WindowId::Puzzle) || IsVisible(g, WindowId::LogicGrid));
}

// Step by step as a new game starts: the windows of the grid played on, the clock, the counts.
void StartRestoredGame(Game& g, RestoreMode mode, bool givenUp) {
  ShowWindow(g, WindowId::GenerateForm, false);
  if (mode == RestoreMode::InProgress) ShowWindow(g, WindowId::NewPuzzle, false);
  play::RefreshClock(g);
  g.play.elapsedVisible = true;
  if (g.UseLogicGrid == 1) {
    generator::FillCluesWindow(g);
    g.logic.elapsedVisible = true;
    ShowWindow(g, WindowId::Puzzle, false);
    ShowWindow(g, WindowId::LogicGrid, true);
    ShowWindow(g, WindowId::CluesWin, true);
  } else {
    ShowWindow(g, WindowId::LogicGrid, false);
    ShowWindow(g, WindowId::CluesWin, false);
    SetInterfaceTexts(g, "GENERATEFORM");
    ShowWindow(g, WindowId::Puzzle, true);
  }
  g.GameStartTime = g.clock.Now();
  g.HintsTaken = 0;
  g.GivenUp = givenUp;
  g.CorrectCount = 0;
  ShowWindow(g, WindowId::RestoreGame, false);
  // A game saved once it was solved or given up is finished: it is shown, not won again.
  if (play::CheckAnswers(g) == play::CheckOutcome::Solved || g.GivenUp) {
    play::StopClock(g);
    Say(g,
        "This game was already finished when it was saved. Choose \"Restore Puzzle to "
        "Replay\" to play it again.",
        Icon::Information);
    return;
  }
  play::StartClock(g);
  CountGamePlayed(g);
}

// A file of typed data only: the data entry window shows it, ready to generate.
void ShowRestoredData(Game& g) {
  ShowWindow(g, WindowId::RestoreGame, false);
  if (g.options.puzzleSet != 0) return;
  ShowWindow(g, WindowId::NewPuzzle, false);
  EnableWindow(g, WindowId::GenerateForm, true);
  ShowWindow(g, WindowId::GenerateForm, true);
}

void SayDamaged(Game& g, const std::string& name, const std::string& why) {
  Say(g, "The file " + name + " is damaged or is not a saved game: " + why + ". Nothing was restored.",
      Icon::Stop);
}

// A library game restores only onto the puzzle it was played on; the file names the puzzle by
// its place in the list, and the list changes as puzzles are installed and deleted.
bool PuzzleStillThere(Game& g, const SavedGame& recs, int index, const std::string& name) {
  records::PuzzleSetRec set;
  if (!ReadPuzzle(g, g.SetRecNos[index - 1], set)) return false;  // it said why
  if (savedgames::SamePuzzle(recs, set)) return true;
  Say(g,
      "The saved game " + name + " was played on another puzzle than the one now at entry " +
          std::to_string(index) + " of the puzzle list (" + g.SetNames[index - 1] +
          "): their categories, people or answers differ. It cannot be restored.",
      Icon::Stop);
  return false;
}

void Restore(Game& g, RestoreMode mode) {
  SavedGameWindowState& w = g.restoreWin;
  const auto name = FileNameOf(g, w);
  if (!name) return;
  // A restored game takes the lesson's windows; the lesson gives back what it borrowed first.
  EndLesson(g, LessonExit::Leave);
  if (w.diskette && FolderMissing(g, w)) {
    Say(g, text::MsgText[20], Icon::Stop);
    return;
  }
  const SavedGameRead read = ReadSavedGame(SavedGameFile(FolderOf(g, w), *name));
  switch (read.result) {
    case SavedGameRead::Result::Missing:
    case SavedGameRead::Result::NotASavedGame: Say(g, text::MsgText[21], Icon::Stop); return;
    case SavedGameRead::Result::Unreadable:
      if (read.damaged) {
        SayDamaged(g, *name, read.error);
        return;
      }
      Say(g, w.diskette ? text::MsgText[20]
                        : "Could not read the file " + *name + ": " + read.error + ".",
          Icon::Stop);
      return;
    case SavedGameRead::Result::Read: break;
  }
  const SavedGame& recs = read.recs;
  // Everything is checked before anything is applied: a file refused changes nothing.
  const int index = savedgames::ListIndex(recs);
  if (index < 0 || index > SetCount(g)) {
    Say(g,
        "The saved game " + *name + " was played on entry " + std::to_string(index) +
            " of the puzzle list, and the list has no such entry now (a puzzle was deleted "
            "since). It cannot be restored.",
        Icon::Stop);
    return;
  }
  if (const auto damage = savedgames::Damage(recs, mode)) {
    SayDamaged(g, *name, *damage);
    return;
  }
  if (index > 0 && savedgames::HoldsGame(recs) && !PuzzleStillThere(g, recs, index, *name)) return;
  ChoosePuzzleSet(g, index);
  if (g.options.puzzleSet != index) return;  // the puzzle cannot be played; it said why
  savedgames::ApplyCategories(g, recs);
  generator::FitPlayWindows(g);
  logicgrid::FillChoicesAndHeadings(g);
  generator::ApplyCategoryCaptions(g);
  savedgames::ApplyData(g, recs);
  if (!g.PlayingSet) {
    for (int row = 0; row < kMaxPositions; ++row) generator::SyncScrollBars(g, row);
  }
  generator::CheckComplete(g);
  if (!savedgames::HoldsGame(recs)) {
    generator::SetGridMenus(g, AllowedGrid(g, recs[0].GridMode == 1 ? 1 : 0));
    ShowRestoredData(g);
    return;
  }
  savedgames::ApplyGame(g, recs, mode);
  if (mode == RestoreMode::InProgress && g.UseLogicGrid == 1) {
    g.logic.moves = logicgrid::SettleCellZero(g.logic.moves, std::min(logicgrid::MovesMade(g.logic),
                                                                       savedgames::kKeptMoves),
                                              g.logic.grid, g.logic.rowLabels);
  }
  // What the clues say is not in the file, but follows from the solution and the level, as
  // when the puzzle was dealt: an answer they allow besides the solution is right here too.
  // Clues of another number than the level writes are not its clues: the solution alone is
  // right then.
  // An authored puzzle's meanings are read from its clue logic when they are first needed.
  if (!g.PlayingSet && g.play.clueMax + 1 == generator::ClueCount(g.CurLevel)) {
    g.constraints = {g.Solution, generator::ClueMeaning(g.Solution, g.CurLevel)};
  } else {
    g.constraints = {g.Solution, solver::Constraints{}};
  }
  g.PuzzleCodeText = generator::CodeIfItDeals(g, savedgames::NotedCode(read.note));
  if (!g.PlayingSet) g.IntroText = text::ShuffledText;
  generator::SetGridMenus(g, AllowedGrid(g, g.UseLogicGrid));
  const bool givenUp = mode == RestoreMode::InProgress && savedgames::NotedGivenUp(read.note);
  StartRestoredGame(g, mode, givenUp);
}

}  // namespace

void ShowSaveGame(Game& g) {
  if (g.lesson) {
    Say(g, text::LessonNotSaved, Icon::Information, Buttons::Ok, text::LessonTitle);
    return;
  }
  Load(g, g.saveWin);
  SetInterfaceTexts(g, "SAVEGAME");
  ShowWindow(g, WindowId::SaveGame, true);
}

void SaveGameName(Game& g, const std::string& text) { g.saveWin.filename = text; }

void SaveGameDiskette(Game& g, bool diskette) { g.saveWin.diskette = diskette; }

void SaveGame(Game& g) {
  SavedGameWindowState& w = g.saveWin;
  const auto name = FileNameOf(g, w);
  if (!name) return;
  // The file keeps the time measured up to this moment, not the last tick's.
  play::MeasureClock(g);
  const bool full = GameOnScreen(g);
  const SavedGame recs = full ? savedgames::FullSave(g, ListIndexInPlay(g))
                              : savedgames::DataOnlySave(g, g.options.puzzleSet);
  const std::string bytes = SavedGameBytes(recs, full ? savedgames::SaveNote(g) : std::string());
  for (;;) {
    // The new file is written whole beside the old one and takes its place only when complete.
    const records::FileStatus st =
        FolderMissing(g, w) ? records::FileStatus{false, "the folder is missing"}
                            : records::ReplaceFile(PathIn(FolderOf(g, w), *name), bytes);
    if (st.ok) break;
    const std::string problem =
        w.diskette ? text::MsgText[20]
                   : "Could not write the file " + *name + ": " + st.error + ". OK tries again.";
    if (Say(g, problem, Icon::Stop, Buttons::OkCancel) != Answer::Ok) break;
  }
  ShowWindow(g, WindowId::SaveGame, false);
}

void SaveGameClose(Game& g) { ShowWindow(g, WindowId::SaveGame, false); }

void ShowRestoreGame(Game& g) {
  Load(g, g.restoreWin);
  SetInterfaceTexts(g, "RESTOREGAME");
  ShowWindow(g, WindowId::RestoreGame, true);
}

void RestoreGameName(Game& g, const std::string& text) { g.restoreWin.filename = text; }

void RestoreGameDiskette(Game& g, bool diskette) { g.restoreWin.diskette = diskette; }

void RestoreInProgress(Game& g) { Restore(g, RestoreMode::InProgress); }

void RestoreToReplay(Game& g) { Restore(g, RestoreMode::Replay); }

void RestoreGameClose(Game& g) { ShowWindow(g, WindowId::RestoreGame, false); }

}  // namespace qm::session
