#pragma once
// A library left out of step by something other than this game's own changes (an earlier
// version stopped in the middle of a delete, a file copied in from another library): clues or
// snippets lying under a number that no listed puzzle uses, where the next new puzzle to take
// that number would find them as its own.
#include <string>
#include <vector>

#include "core/game/game_state.h"

namespace qm {

struct LibraryRepair {
  std::vector<int> numbers;       // the free numbers whose clues or snippets were cleared
  std::vector<std::string> kept;  // the copies of the files as they were
};

// Start-up, after the library is listed: clears them as one change of the library, after
// keeping a copy of each file it changes, so that nothing the author wrote is lost. Nothing
// happens (and nothing is returned) when the library is in step or a copy cannot be kept;
// file failures are reported.
LibraryRepair RepairLibrary(Game& g);

}  // namespace qm
