#pragma once
// The help entries of every window: the help file, the tutorial and the About window. The
// help viewer is one of the game's windows; it shows one file at a time.
#include <string>

#include "core/game/game_state.h"

namespace qm::session {

// The help file at its contents. A missing help file is the viewer's to report: it says so
// in place of the contents.
void ShowHelp(Game& g);
// The tutorial at its contents, or, when it is missing, empty or unreadable, the message
// that tells where to get it.
void ShowTutorial(Game& g);
void ShowAbout(Game& g);
// A link in a help page to a file of its own: the help file or the tutorial opens as from
// the menus; any other file is not the game's and is left alone.
void FollowHelpLink(Game& g, const std::string& fileName);
void CloseHelp(Game& g);
void CloseAbout(Game& g);

}  // namespace qm::session
