#pragma once
// The puzzle editor ("Create Puzzle") and its clue, introduction and clue-logic windows: their
// events, the save and open questions, and what reaches the library.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// "Create Puzzles" in the options window: the editor starts afresh, or with the chosen puzzle.
void OpenEditor(Game& g);
// "Create New Puzzle" (and at load).
void EditorNew(Game& g);

// The name box: a key typed, an entry of its list chosen, the box left (which opens the name).
void EditorNameTyped(Game& g, const std::string& text);
void EditorNameChosen(Game& g, int index);
void EditorNameLeft(Game& g);
// Takes up the name in the name box, with its questions: another library puzzle opens, a new
// name names the document (or, over a library puzzle, makes a new one or renames it). False
// when the author stays where they were (a save refused, a name too long).
bool EditorOpen(Game& g);
// Saves the document into the library, after taking up a name typed in the name box; returns
// whether it was saved.
bool EditorSave(Game& g);
// Before the document is left: unsaved snippet rows and unsaved changes are offered for
// saving, once each. False when a save was refused and the author stays with it.
bool EditorOfferToSave(Game& g);
// The Exit button or closing the editor.
void EditorExit(Game& g);
void EditorDelete(Game& g);
// Saves, then shows the export window.
void EditorExport(Game& g);

// The fields.
enum class EditorText { Author, Email, Website };
void EditorSetText(Game& g, EditorText field, const std::string& text);
void EditorSetCategory(Game& g, int category, const std::string& text);
void EditorSetAnswer(Game& g, int category, int position, const std::string& text);
void EditorChooseLevel(Game& g, int level);
void EditorChooseRandom(Game& g, bool random);
void EditorChooseOrder(Game& g, bool ordered);
void EditorChoosePositions(Game& g, int positions);
void EditorChooseCategories(Game& g, int categories);
// Leaving the positions or categories list counts as a change.
void EditorSizeLeft(Game& g);

// "Enter Clues" and "Enter Introduction".
void EditorEnterClues(Game& g);
void EditorEnterIntro(Game& g);

// The clue window.
void CluesChooseNumber(Game& g, int number);
void CluesSetText(Game& g, const std::string& text);
void CluesExit(Game& g);
void CluesEnterLogic(Game& g);

// The introduction window.
void IntroSetText(Game& g, const std::string& text);
void IntroClose(Game& g);

// The clue-logic window.
enum class SnippetField { ObjectA, Isnot, Apart, Logic, ObjectB };
void LogicSetField(Game& g, int row, SnippetField field, const std::string& text);
void LogicChooseNumber(Game& g, int number);
// A key in the clue number or its scroll bar, or a drag of the scroll bar.
void LogicNumberKey(Game& g);
// Returns whether the snippets were written.
bool LogicSave(Game& g);
void LogicExit(Game& g);

// The library number of the document; 0 while it is not in the library.
int EditorPuzzleNumber(const Game& g);
// Before the stored snippets are read elsewhere: unsaved rows of the logic window are offered
// for saving. False when the author wanted them saved and they could not be.
bool AskToSaveSnippets(Game& g);

}  // namespace qm::session
