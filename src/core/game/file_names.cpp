/*
 * Builds file names and paths from names the player typed. SafeFileName rejects any name that
 * could reach another folder, and SavedGameFileName relies on it. PathIn and ExistingPathIn write
 * a Latin-1 name as UTF-8 for the file system; FolderText turns a UTF-8 folder name back into
 * Latin-1 for messages.
 */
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
  // Cutting comes before trimming, so only the first 8 typed characters count: "  notebook1" keeps
  // "  notebo" and gives "notebo.sav".
  const std::string stem = records::Trim(typed.substr(0, 8));
  if (!stem.empty() && !SafeFileName(stem)) return std::nullopt;
  return stem + ".sav";
}

namespace {

std::string Utf8Of(const std::string& latin1) {
  std::string out;
  for (const char c : latin1) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

}  // namespace

std::filesystem::path PathIn(const std::filesystem::path& folder, const std::string& name) {
  return folder / Utf8Of(name);
}

std::string FolderText(const std::filesystem::path& folder) {
  const std::string utf8 = folder.string();
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto u = static_cast<unsigned char>(utf8[i]);
    // The lead byte sets the sequence length. For example, "é" is C3 A9: length 2, code = C3 & 1F
    // = 03, then (03 << 6) | 29 = E9, which is one Latin-1 byte. Stray continuation bytes and
    // invalid lead bytes get length 1 and become "?".
    const int length = u < 0x80 ? 1 : (u >> 5) == 0x6 ? 2 : (u >> 4) == 0xE ? 3 : (u >> 3) == 0x1E ? 4 : 1;
    if (length == 1) {
      out += u < 0x80 ? static_cast<char>(u) : '?';
      ++i;
      continue;
    }
    unsigned code = u & (0x7F >> length);
    bool whole = i + length <= utf8.size();
    for (int k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      whole = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    out += whole && code <= 0xFF ? static_cast<char>(code) : '?';
    // A cut-off or broken sequence uses up only its lead byte, so each byte after it is judged on
    // its own.
    i += whole ? length : 1;
  }
  return out;
}

std::filesystem::path ExistingPathIn(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path path = PathIn(folder, name);
  std::error_code ec;
  // The error_code overload makes a failed check count as absent instead of throwing, so the UTF-8
  // path is the fallback.
  if (!std::filesystem::exists(path, ec) && std::filesystem::exists(folder / name, ec)) {
    return folder / name;
  }
  return path;
}

}  // namespace qm
