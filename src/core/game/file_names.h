#pragma once
// File names made from what the player typed must stay inside their folder.
#include <optional>
#include <string>

namespace qm {

// The name itself when it is a plain file name (no folder separators, no "." or "..", no
// control characters, not empty); nullopt otherwise.
std::optional<std::string> SafeFileName(const std::string& name);

}  // namespace qm
