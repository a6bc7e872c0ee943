/*
 * Runs the options window, where entry 0 of the puzzle list is the standard puzzle and entry n is
 * library puzzle n - 1 in SetNames and SetRecNos. Choosing a puzzle other than the one in play
 * first puts the running game away; a library puzzle that cannot be read or played falls back to
 * the standard one. OptionsGenerate then opens the data entry window, resumes a personal file's
 * game, or generates at once.
 */
#include "core/session/options.h"

#include "core/game/library_files.h"
#include "core/generator/choices.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/generator/set_play.h"
#include "core/library/clue_texts.h"
#include "core/play/clock.h"
#include "core/records/fields.h"
#include "core/session/editor_play.h"
#include "core/session/lessons.h"
#include "core/session/new_game.h"

namespace qm::session {

namespace {
const Row5 kStandardCategories{"NAMES", "CLOTHES", "AGES", "HEIGHTS", "WEIGHTS"};

void ChooseStandard(Game& g) {
  g.PlayingSet = false;
  g.SetOrdered = true;
  g.options.deleteEnabled = false;
  g.options.renameEnabled = false;
  g.options.levelROVisible = false;
  g.options.level = InRange(g.PlayerRec.DefaultLevel, 1, 10, 1);
  g.NumPositions = 5;
  g.NumCategories = 5;
  g.options.quickStartEnabled = true;
  g.options.setInfoVisible = false;
  // The saved quick-start preference goes through OptionsDataClick, which sets both dataOption and
  // QuickStartChoice.
  OptionsDataClick(g, InRange(g.PlayerRec.QuickStartPref, 0, 2, 0));
  g.CategoryNames = kStandardCategories;
  generator::ApplyCategoryCaptions(g);
  // A set without positions headed the columns with its key; the standard puzzle has positions.
  g.KeyCategoryName.clear();
  g.KeyValues = {};
  // With positions, the columns of both windows are headed 1 to 5.
  for (int i = 0; i < 5; ++i) {
    g.play.columnHeadings[i] = std::to_string(i + 1);
    g.logic.positionTexts[i] = std::to_string(i + 1);
  }
  g.logic.positionsShown = true;
}

void ChooseAuthored(Game& g, int entry) {
  const int index = entry - 1;
  if (index < 0 || index >= SetCount(g)) return;
  const int number = g.SetRecNos[index];
  records::PuzzleSetRec set;
  CluePieces pieces;
  // A record that cannot be read falls back to the standard puzzle without a message, with
  // puzzleSet reset to 0.
  if (!ReadPuzzle(g, number, set) || !ReadCluePieces(g, number, pieces)) {
    g.options.puzzleSet = 0;
    ChooseStandard(g);
    return;
  }
  // ChooseSet returns a reason when the set cannot be played; the player is shown it and the
  // standard puzzle is chosen.
  if (const auto problem = generator::ChooseSet(g, set, pieces, library::JoinIntroduction(pieces))) {
    Say(g, "The puzzle " + g.SetNames[index] + " cannot be played: " + *problem + ".", Icon::Stop);
    g.options.puzzleSet = 0;
    ChooseStandard(g);
    return;
  }
  g.CurSetRec = number;
  g.options.levelROVisible = true;
  g.options.levelRO = std::to_string(set.Level);
  g.options.setInfoVisible = true;
  g.options.author = records::Trim(set.Author);
  g.options.email = records::Trim(set.Email);
  g.options.website = records::Trim(set.Website);
  g.options.deleteEnabled = true;
  g.options.renameEnabled = true;
  g.options.quickStartEnabled = false;
  // A library puzzle always plays its own data: option 1, with the quick-start choice disabled.
  OptionsDataClick(g, 1);
}
}  // namespace

void PutAwayGameInPlay(Game& g) {
  // A lesson ends whatever is shown; the clock and windows change only when a game is visible.
  EndLesson(g, LessonExit::Replaced);
  if (!IsVisible(g, WindowId::Puzzle) && !IsVisible(g, WindowId::LogicGrid)) return;
  play::StopClock(g);
  for (WindowId w : {WindowId::Puzzle, WindowId::LogicGrid, WindowId::CluesWin}) {
    ShowWindow(g, w, false);
  }
}

void ChoosePuzzleSet(Game& g, int entry) {
  // A library puzzle in play is kept when the entry names its record (PlayingSet, entry 2,
  // SetRecNos[1] == CurSetRec); the standard puzzle in play is kept for entry 0.
  const bool sameAsInPlay = g.PlayingSet ? entry > 0 && entry <= SetCount(g) &&
                                               g.SetRecNos[entry - 1] == g.CurSetRec
                                         : entry == 0;
  if (!sameAsInPlay) PutAwayGameInPlay(g);
  g.options.puzzleSet = entry;
  if (entry == 0) {
    ChooseStandard(g);
  } else {
    ChooseAuthored(g, entry);
  }
}

void OptionsDataClick(Game& g, int option) {
  // Values outside 0 to 2 are ignored.
  if (option < 0 || option > 2) return;
  g.options.dataOption = option;
  g.QuickStartChoice = option;
}

void OptionsGridClick(Game& g, int option) { g.options.gridOption = ChooseGrid(g, option); }

void OptionsLevelChoice(Game& g, int level) {
  if (level >= 1 && level <= 10) g.options.level = level;
}

// The standard puzzle can always be generated; a library puzzle needs authoredPlayAvailable.
bool CanGenerate(const Game& g) { return g.options.puzzleSet == 0 || g.authoredPlayAvailable; }

void OptionsGenerate(Game& g) {
  if (!CanGenerate(g)) return;
  generator::SetLevel(g, g.options.level);
  generator::SetGridMenus(g, g.options.gridOption == 1 ? 1 : 0);
  g.PlayerRec.QuickStartPref = g.options.dataOption;
  if (g.PlayingSet) generator::LoadSetAnswers(g);
  ShowWindow(g, WindowId::NewPuzzle, false);
  // Option 0 on the standard puzzle opens an empty data entry window, and ActivateDataEntry,
  // finding no filled field, applies quick-start choice 0, which blanks every field.
  if (g.options.dataOption == 0 && !g.PlayingSet) {
    generator::ClearData(g);
    EnableWindow(g, WindowId::GenerateForm, true);
    ShowWindow(g, WindowId::GenerateForm, true);
    ActivateDataEntry(g);
    return;
  }
  // Cleared before the quick-start data is loaded, so only this attempt's failure sends the player
  // back to the options window.
  g.PersonalDataMissing = false;
  // A personal file that holds a saved game resumes that game; it is not replaced by a new one.
  const bool resumed = !g.PlayingSet && ApplyQuickStart(g, generator::Events::Quiet);
  if (resumed) return;
  if (g.PersonalDataMissing) {
    ShowWindow(g, WindowId::NewPuzzle, true);
    return;
  }
  Generate(g);
}

void ExitGame(Game& g) {
  // A game the editor started returns to the editor rather than ending the program.
  if (ReturnToEditor(g)) return;
  // Leaving a lesson goes back to the options window, as it started from there.
  if (EndLesson(g, LessonExit::Leave)) return;
  g.ui.Quit();
}

}  // namespace qm::session
