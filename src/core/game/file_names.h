#pragma once
// File names made from what the player typed must stay inside their folder.
#include <optional>
#include <string>

namespace qm {

// The name itself when it is a plain file name (no folder separators, no "." or "..", no
// control characters, not empty); nullopt otherwise.
std::optional<std::string> SafeFileName(const std::string& name);

// A saved game's file: the first 8 characters of the typed name, blanks trimmed from both
// ends, and ".sav" (a name of blanks alone gives ".sav"). nullopt when the name could leave
// its folder.
std::optional<std::string> SavedGameFileName(const std::string& typed);

}  // namespace qm
