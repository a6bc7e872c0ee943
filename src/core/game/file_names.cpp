#include "core/game/file_names.h"

namespace qm {

std::optional<std::string> SafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return std::nullopt;
  }
  return name;
}

}  // namespace qm
