#pragma once
// File names made from what the player typed must stay inside their folder.
#include <filesystem>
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

// The file of that name in `folder`. The game's texts are Latin-1; the desktop spells file
// names in UTF-8, so a file written here shows its name in any other program as the player
// typed it.
std::filesystem::path PathIn(const std::filesystem::path& folder, const std::string& name);
// A folder's name in the game's Latin-1 texts, for a message: letters beyond Latin-1 show as
// "?".
std::string FolderText(const std::filesystem::path& folder);
// The same, for a file that may have been written by an earlier release under the Latin-1
// bytes of its name: that file when it is there and the UTF-8 one is not.
std::filesystem::path ExistingPathIn(const std::filesystem::path& folder, const std::string& name);

}  // namespace qm
