#pragma once
// Puzzle names and numbers of the library list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::library {

// A name as the library compares it: blanks trimmed, letters upper-cased.
std::string NameKey(std::string_view name);

// The list position of the first name equal to `name` under that comparison.
std::optional<int> FindName(const std::vector<std::string>& names, std::string_view name);

// The lowest puzzle number (from 1) that no listed puzzle uses.
int NextNumber(const std::vector<int>& numbers);

// The list position of the puzzle with this number.
std::optional<int> FindNumber(const std::vector<int>& numbers, int number);

}  // namespace qm::library
