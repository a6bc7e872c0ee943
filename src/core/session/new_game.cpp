/*
 * Takes the player from the data entry and options windows into a running game. Field and scroll
 * events pass to the generator, whose notices are shown with Say. The quick-start choice fills the
 * fields with the System data, with the personal file, or with blanks. StartGame ends any lesson,
 * generates the puzzle and opens either the play window or the logic grid windows with the clock
 * started. A personal file that holds a saved game is resumed by ResumeSavedGame instead, and both
 * ways count the game as played.
 */
#include "core/session/new_game.h"

#include "core/game/data_files.h"
#include "core/game/interface_texts.h"
#include "core/game/text_tables.h"
#include "core/generator/choices.h"
#include "core/generator/generate.h"
#include "core/generator/personal_data.h"
#include "core/logicgrid/headings.h"
#include "core/play/clock.h"
#include "core/records/record_file.h"
#include "core/records/saved_game_rec.h"
#include "core/session/end_of_game.h"
#include "core/session/explain_events.h"
#include "core/session/lessons.h"

namespace qm::session {

namespace {

void ShowIntroduction(Game& g, bool logicGrid) {
  Say(g, generator::IntroductionText(g, logicGrid), Icon::Information, Buttons::Ok,
      text::SolveTitle);
}

// A personal file's game goes on where it stood: the play window, the clock, and the
// answer check once, since the file may hold a grid that is already complete.
void ResumeSavedGame(Game& g) {
  // The personal file keeps no level: a code could not be checked against the game.
  g.PuzzleCodeText.clear();
  // The clue display starts again at the first clue.
  g.play.clueLabel = g.ClueText[0];
  g.play.clueValue = 0;
  ShowWindow(g, WindowId::GenerateForm, false);
  play::StartClock(g);
  play::RefreshClock(g);
  g.play.elapsedVisible = true;
  ShowWindow(g, WindowId::Puzzle, true);
  // The start time is taken once the clock runs and the window is shown.
  g.GameStartTime = g.clock.Now();
  g.HintsTaken = 0;
  g.GivenUp = false;
  g.CorrectCount = 0;
  CountGamePlayed(g);
  React(g, play::CheckAnswers(g));
}

// Loads the personal file, and resumes the game it may hold.
generator::PersonalLoad ApplyPersonalData(Game& g, generator::Events events) {
  // The loader's notices are shown before any message about the outcome.
  const generator::PersonalResult result = generator::LoadPersonalData(g, events);
  Say(g, result.notices);
  switch (result.load) {
    case generator::PersonalLoad::Missing:
      // Missing and Unreadable both set PersonalDataMissing, which ActivateDataEntry and
      // OptionsGenerate read.
      g.PersonalDataMissing = true;
      Say(g, text::MsgText[28], Icon::Stop);
      break;
    case generator::PersonalLoad::Unreadable:
      g.PersonalDataMissing = true;
      Say(g,
          text::MsgText[28] + " (the file " + generator::PersonalFileName(g).value_or("") +
              " could not be read: " + result.error + ")",
          Icon::Stop);
      break;
    case generator::PersonalLoad::Loaded: break;
    case generator::PersonalLoad::Resumed: ResumeSavedGame(g); break;
  }
  return result.load;
}

}  // namespace

void SetField(Game& g, int category, int row, const std::string& text) {
  Say(g, generator::SetField(g, category, row, text));
}

void FieldLostFocus(Game& g, int row) { Say(g, generator::FieldLostFocus(g, row)); }

void ScrollMoved(Game& g, int category, int row, int value) {
  Say(g, generator::ScrollMoved(g, category, row, value));
}

bool AcceptNumberKey(Game& g, char key) {
  if (generator::IsNumberKey(key)) return true;
  g.ui.Beep();
  return false;
}

void ChooseLevel(Game& g, int level) { generator::SetLevel(g, level); }

int AllowedGrid(Game& g, int grid) {
  // Only option 1, the logic grid, is checked; any other value passes unchanged. It falls to 0
  // when the logic grid is not available (silently) or when the screen is too narrow (with a
  // message).
  if (grid != 1) return grid;
  if (!g.logicGridAvailable) return 0;
  if (!generator::LogicGridFits(g.ui.ScreenWidthTwips())) {
    Say(g, text::LogicGridScreenTooSmall);
    return 0;
  }
  return grid;
}

int ChooseGrid(Game& g, int grid) {
  grid = AllowedGrid(g, grid);
  generator::SetGridMenus(g, grid);
  return grid;
}

void ClearData(Game& g) { generator::ClearData(g); }

void LoadSystemData(Game& g) { generator::LoadSystemData(g); }

generator::PersonalLoad LoadPersonalData(Game& g) {
  return ApplyPersonalData(g, generator::Events::Live);
}

void SavePersonalData(Game& g) {
  Say(g, generator::CheckData(g));
  // CheckData sets DataErrors; any error stops the save.
  if (g.DataErrors > 0) return;
  const auto name = generator::PersonalFileName(g);
  if (!name) {
    Say(g, "Your player name cannot be used as a file name, so personal data cannot be saved.",
        Icon::Stop);
    return;
  }
  const auto recs = generator::PersonalRecords(g);
  const records::RecordFile file = SavedGameFile(g.folders.data, *name);
  // The file must first pass SetAsideIfDamaged; when that returns false nothing is written.
  if (!SetAsideIfDamaged(g, file, "a saved game", false)) return;
  for (;;) {
    const auto st = file.WriteMany(recs);
    if (st.ok) return;
    const Answer retry =
        Say(g, "Could not write the file " + *name + ": " + st.error + ". OK tries again.",
            Icon::Stop, Buttons::OkCancel);
    if (retry != Answer::Ok) return;
  }
}

void DataEntryNewGame(Game& g) {
  ShowWindow(g, WindowId::GenerateForm, false);
  ShowWindow(g, WindowId::NewPuzzle, true);
}

void ActivateDataEntry(Game& g) {
  // Missing personal data was reported once; the window coming back to the front after that
  // message must not ask again.
  if (g.QuickStartChoice == 2 && g.PersonalDataMissing) return;
  // Only a grid with no filled field takes the quick-start data, so typed entries are never
  // overwritten.
  if (generator::FilledFieldCount(g) == 0) ApplyQuickStart(g, generator::Events::Live);
}

bool ApplyQuickStart(Game& g, generator::Events events) {
  // 1 is the System data and 2 the personal file; any other value blanks every field of the
  // kMaxCategories by kMaxPositions grid. True comes only from a resumed game.
  switch (g.QuickStartChoice) {
    case 1: generator::LoadSystemData(g); return false;
    case 2: return ApplyPersonalData(g, events) == generator::PersonalLoad::Resumed;
    default:
      for (int c = 0; c < kMaxCategories; ++c)
        for (int r = 0; r < kMaxPositions; ++r) generator::SetField(g, c, r, std::string(), events);
      return false;
  }
}

namespace {

void StartGame(Game& g, std::optional<std::uint32_t> seed) {
  // Any lesson ends before a new puzzle is generated.
  EndLesson(g, LessonExit::Replaced);
  const Notices refusals = generator::Generate(g, seed);
  ForgetExplainedCell(g);
  // When the data was refused the notices are shown and no window changes.
  if (g.DataErrors > 0) {
    Say(g, refusals);
    return;
  }
  // An authored set shows its choices sorted, under its own headings.
  if (g.PlayingSet) logicgrid::FillChoicesAndHeadings(g);
  ShowWindow(g, WindowId::GenerateForm, false);
  play::RefreshClock(g);
  play::StartClock(g);
  // UseLogicGrid 1 opens both logic windows; any other value opens the play window.
  if (g.UseLogicGrid == 1) {
    ShowWindow(g, WindowId::LogicGrid, true);
    ShowWindow(g, WindowId::CluesWin, true);
  } else {
    SetInterfaceTexts(g, "GENERATEFORM");
    ShowWindow(g, WindowId::Puzzle, true);
  }
  g.GameStartTime = g.clock.Now();
  ShowIntroduction(g, g.UseLogicGrid == 1);
  g.play.elapsedVisible = true;
  CountGamePlayed(g);
}

}  // namespace

void Generate(Game& g) { StartGame(g, std::nullopt); }

void GenerateFromSeed(Game& g, std::uint32_t seed) { StartGame(g, seed); }

}  // namespace qm::session
