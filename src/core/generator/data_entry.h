#pragma once
// The data entry window: 25 fields with range, duplicate and ambiguity checks, and the
// built-in quick-start data. Problems are reported as notices for the caller to show.
#include <string>

#include "core/game/game_state.h"

namespace qm::generator {

// Whether writing a field runs the window's reactions (focus, completeness check), as typing
// does, or only stores and range-checks it, as a file being loaded does.
enum class Events { Live, Quiet };

// The bookkeeping values that start-up and the window's own load both set.
void SetDataEntryDefaults(Game& g);

// Writes a field and runs its change handler, as typing or the program filling it does.
Notices SetField(Game& g, int category, int row, const std::string& text,
                 Events events = Events::Live);
// A field gets / loses the focus.
void FieldFocus(Game& g, int row);
Notices FieldLostFocus(Game& g, int row);
// Age, height and weight boxes hold digits only.
bool IsNumberKey(char key);
// A scroll bar beside an age, height or weight box moved.
Notices ScrollMoved(Game& g, int category, int row, int value);

void CheckComplete(Game& g);
Notices CheckDuplicates(Game& g);
Notices CheckAmbiguity(Game& g);
// Both checks, as generating and saving run them; DataErrors tells whether they passed.
Notices CheckData(Game& g);
void ClearData(Game& g);
void LoadSystemData(Game& g);
// The System data, [category][row].
const Grid5& SystemData();

// Sets a row's scroll bars from its texts.
void SyncScrollBars(Game& g, int row);
int FilledFieldCount(const Game& g);

// The numeric value of a text: its leading number ("46", "05" -> 5, "" -> 0).
double NumValue(const std::string& text);
// A computed number with one leading blank (" 12"), and without it.
std::string Num(double x);
std::string Bare(double x);

}  // namespace qm::generator
