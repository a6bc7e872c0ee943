/*
 * Finds help files by name across a list of folders, ignoring letter case, checks whether a found
 * file can be read, and writes the message shown when help is missing. FindFile asks FindIn of
 * each folder in turn.
 */
#include "core/help/help_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace qm::help {

// Case is folded byte by byte with tolower, so names of different lengths never match.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

namespace {

std::filesystem::path FindIn(const std::filesystem::path& folder, const std::string& name) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return {};
  // Directory order is arbitrary: among several spellings the result must not depend on it.
  std::filesystem::path best;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // An error partway through ends the scan with the best match found so far.
    if (ec) break;
    const std::string entry = it->path().filename().string();
    // An exact spelling wins at once; otherwise the lowest case-insensitive match in plain string
    // order is kept.
    if (entry == name) return it->path();
    if (SameName(entry, name) && (best.empty() || entry < best.filename().string())) {
      best = it->path();
    }
  }
  return best;
}

}  // namespace

std::filesystem::path FindFile(const FolderList& folders, const std::string& name) {
  for (const auto& folder : folders) {
    // Blank entries are skipped; the first folder in list order that holds the file wins.
    if (folder.empty()) continue;
    std::filesystem::path found = FindIn(folder, name);
    if (!found.empty()) return found;
  }
  return {};
}

FileCheck Examine(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return FileCheck::Missing;
  if (!std::filesystem::is_regular_file(file, ec)) return FileCheck::Unreadable;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return FileCheck::Unreadable;
  if (size == 0) return FileCheck::Empty;
  std::ifstream in(file, std::ios::binary);
  char first = 0;
  // Reading one byte shows the file can be opened, not only listed.
  if (!in.get(first)) return FileCheck::Unreadable;
  return FileCheck::Ready;
}

std::string MissingHelpText(const std::string& message, const FolderList& folders) {
  std::string text = message;
  for (const auto& folder : folders) {
    if (!folder.empty()) text += "\n" + folder.string();
  }
  return text;
}

}  // namespace qm::help
