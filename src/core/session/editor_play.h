#pragma once
// "Play Puzzle" in the editor: the puzzle being written, played on the answer grid as a
// player would meet it. Such a game is a test: it keeps no results, and every way of leaving
// it (Exit, New Game, a close box, "Back to the Editor", solving it) ends it in one place,
// which brings the editor back and the game to its ordinary rules.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// Offers unsaved changes for saving, then starts the library's copy of the puzzle as a test.
void EditorPlay(Game& g);
// Whether the game in play is such a test.
bool InPlayTest(const Game& g);
// The end of a test: the game put away and the editor shown, its puzzle still open. False
// (and nothing done) when no test was on.
bool EndPlayTest(Game& g);
// "Back to the Editor" in the File menu of a test game.
void BackToEditor(Game& g);
// The title of window `w` whose own caption is `caption`: a test game's windows say so.
std::string WindowTitle(const Game& g, WindowId w, const std::string& caption);

}  // namespace qm::session
