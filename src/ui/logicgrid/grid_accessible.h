#pragma once
// The logic grid's cells as children of the grid's accessible interface, so that assistive
// tools (and outside checks) can find each cell by the values of its row and column, read
// its mark and press it.
#include "core/game/game_state.h"

namespace qm::ui {

class CellGridWidget;

// Registers the grid's interface with Qt's accessibility (the first call does it) and makes
// sure `grid` gets it: Qt keeps the first interface it made for an object.
void InstallCellAccessibility(CellGridWidget* grid);

// Tells assistive tools that a cell's mark (or whether it is in play) changed from `was`;
// `heardAsMark` where the change is then announced whole by AnnounceMark.
void AnnounceCellChange(CellGridWidget* grid, int cell, const LogicCell& was, bool heardAsMark);
// Tells assistive tools that the player's key marked `cell`, the cursor's: its new mark is
// said with `followed` (the Nos and answers the mark brought), as the focus moves to it.
void AnnounceMark(CellGridWidget* grid, int cell, const QString& followed);
// Tells assistive tools that the keyboard cursor now stands on `cell`.
void AnnounceCursor(CellGridWidget* grid, int cell);

}  // namespace qm::ui
