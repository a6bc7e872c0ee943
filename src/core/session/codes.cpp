#include "core/session/codes.h"

#include "core/game/code_texts.h"
#include "core/generator/choices.h"
#include "core/generator/data_entry.h"
#include "core/generator/puzzle_code.h"
#include "core/records/fields.h"
#include "core/session/new_game.h"
#include "core/session/options.h"

namespace qm::session {

namespace {

// A code's puzzle is the standard puzzle of the System data at the code's level; the level
// list shows it, the player's quick-start choice stays as it was.
void DealCode(Game& g, const generator::PuzzleCode& code) {
  if (g.options.puzzleSet != 0) ChoosePuzzleSet(g, 0);
  g.options.level = code.level;
  generator::SetLevel(g, code.level);
  generator::SetGridMenus(g, g.options.gridOption == 1 ? 1 : 0);
  ShowWindow(g, WindowId::NewPuzzle, false);
  generator::LoadSystemData(g);
  GenerateFromSeed(g, code.seed);
  if (g.DataErrors > 0) ShowWindow(g, WindowId::NewPuzzle, true);
}

}  // namespace

void AskPuzzleCode(Game& g) {
  // A code refused asks to be checked and typed again: the box comes back holding it.
  std::string typed;
  do {
    typed = g.ui.Input(text::CodePrompt, text::CodeTitle, typed);
  } while (!PlayPuzzleCode(g, typed));
}

bool PlayPuzzleCode(Game& g, const std::string& typed) {
  if (records::Trim(typed).empty()) return true;
  const generator::CodeReading reading = generator::ReadCode(typed);
  if (!reading.code) {
    Say(g, reading.refusal, Icon::Exclamation, Buttons::Ok, text::CodeTitle);
    return false;
  }
  DealCode(g, *reading.code);
  return true;
}

void PlayTodaysPuzzle(Game& g) { DealCode(g, generator::TodaysCode(g.calendar->Today())); }

}  // namespace qm::session
