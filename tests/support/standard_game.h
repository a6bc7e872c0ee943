#pragma once
// A standard game in play: the player chosen, the built-in data, the answer grid.
#include <string>

#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm::test {

// Starts the game, chooses `player` and generates a puzzle of `level`; the messages of the
// way there (the introduction) are forgotten.
inline void StartStandardGame(World& w, int level, const std::string& player = "Rita") {
  session::StartUp(w.game);
  w.game.enterPlayer.box = player;
  session::EnterPlayerOk(w.game);
  w.game.options.level = level;
  session::OptionsDataClick(w.game, 1);
  session::OptionsGenerate(w.game);
  w.ui.messages.clear();
}

}  // namespace qm::test
