#include "core/game/file_names.h"

#include "core/records/fields.h"

namespace qm {

std::optional<std::string> SafeFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return std::nullopt;
  }
  return name;
}

std::optional<std::string> SavedGameFileName(const std::string& typed) {
  const std::string stem = records::Trim(typed.substr(0, 8));
  if (!stem.empty() && !SafeFileName(stem)) return std::nullopt;
  return stem + ".sav";
}

}  // namespace qm
