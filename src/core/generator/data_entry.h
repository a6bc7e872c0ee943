#pragma once
// The data entry window: 25 fields with range, duplicate and ambiguity checks, and the
// built-in quick-start data.
#include <string>

#include "core/game/game_state.h"

namespace qm::generator {

// The bookkeeping values that start-up and the window's own load both set.
void SetDataEntryDefaults(Game& g);
// Loading the window once at start-up, and activating it.
void LoadDataEntry(Game& g);
// "New Game": back to the options window.
void DataEntryNewGame(Game& g);
void ActivateDataEntry(Game& g);

// Writes a field and runs its change handler, as typing or the program filling it does.
void SetField(Game& g, int category, int row, const std::string& text);
// A field gets / loses the focus.
void FieldFocus(Game& g, int row);
void FieldLostFocus(Game& g, int row);
// A key typed into an age, height or weight box: digits only; anything else beeps.
bool AcceptNumberKey(Game& g, char key);
// A scroll bar beside an age, height or weight box moved.
void ScrollMoved(Game& g, int category, int row, int value);

void CheckComplete(Game& g);
void CheckDuplicates(Game& g);
void CheckAmbiguity(Game& g);
void ClearData(Game& g);
// Returns true when the personal file held a saved game, which is then resumed.
bool ApplyQuickStart(Game& g);
void LoadSystemData(Game& g);

// Sets a row's scroll bars from its texts.
void SyncScrollBars(Game& g, int row);
int FilledFieldCount(const Game& g);

// The numeric value of a text: its leading number ("46", "05" -> 5, "" -> 0).
double NumValue(const std::string& text);
// A computed number with one leading blank (" 12"), and without it.
std::string Num(double x);
std::string Bare(double x);

}  // namespace qm::generator
