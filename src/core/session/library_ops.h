#pragma once
// The library operations on whole puzzles: install from a .puz file, export to one, rename and
// delete, with their windows.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// The install window: shown on its folder, a folder chosen (its .puz files listed), the
// removable-media folder chosen, a file chosen, IMPORT.
void ShowImport(Game& g);
void ImportFolder(Game& g, const std::string& folder);
void ImportDiskette(Game& g);
void ImportSelect(Game& g, int index);
void ImportPuzzle(Game& g);
void ImportClose(Game& g);

// The rename window, for the puzzle chosen in the options window.
void ShowRename(Game& g);
void RenameSetText(Game& g, const std::string& text);
void RenamePuzzle(Game& g);
void RenameCancel(Game& g);

// The options window's "Delete Puzzle": the chosen puzzle.
void DeleteChosenPuzzle(Game& g);
// Asks, then deletes the library puzzle of that name; returns the number freed (0: none).
int DeleteLibraryPuzzle(Game& g, const std::string& name);
// Puzzles.dat and the list take a new name for list entry `index`; returns whether it worked.
bool RenameLibraryPuzzle(Game& g, int index, const std::string& name);

// The export window: its name box, its location, EXPORT.
void ExportSetName(Game& g, const std::string& text);
void ExportChooseDiskette(Game& g, bool diskette);
void ExportPuzzle(Game& g);
void ExportClose(Game& g);

}  // namespace qm::session
