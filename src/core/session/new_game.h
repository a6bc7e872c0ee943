#pragma once
// The way to a new game: the data entry window's events, the quick-start data, generating
// the puzzle and starting its play, and resuming a personal file's game.
#include <cstdint>
#include <optional>

#include "core/game/game_state.h"
#include "core/generator/data_entry.h"
#include "core/generator/personal_data.h"

namespace qm::session {

// The data entry window's fields and scroll bars.
void SetField(Game& g, int category, int row, const std::string& text);
void FieldLostFocus(Game& g, int row);
void ScrollMoved(Game& g, int category, int row, int value);
// A key typed into an age, height or weight box: digits only; anything else beeps.
bool AcceptNumberKey(Game& g, char key);

// The data entry window's menus.
void ChooseLevel(Game& g, int level);
// The grid option the game allows: the logic grid needs a wide enough screen (and says so).
int AllowedGrid(Game& g, int grid);
// Returns the grid chosen.
int ChooseGrid(Game& g, int grid);
void ClearData(Game& g);
void LoadSystemData(Game& g);
// Returns what was found (the menu entry ignores it).
generator::PersonalLoad LoadPersonalData(Game& g);
void SavePersonalData(Game& g);
// "New Game": back to the options window.
void DataEntryNewGame(Game& g);
// The window came to the front: an empty grid takes the quick-start data.
void ActivateDataEntry(Game& g);

// The quick-start data chosen in QuickStartChoice; returns true when a personal file's game
// was resumed instead.
bool ApplyQuickStart(Game& g, generator::Events events);

// Generates the puzzle from the entered data and starts its play (refusing ambiguous data).
void Generate(Game& g);
// The same, the System data's puzzle dealt from `seed`.
void GenerateFromSeed(Game& g, std::uint32_t seed);

}  // namespace qm::session
