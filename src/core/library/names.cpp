/*
 * Compares puzzle names by a trimmed, upper-cased key and finds puzzle numbers. Every lookup is a
 * linear scan that returns the first match's index.
 */
#include "core/library/names.h"

#include <algorithm>

#include "core/records/fields.h"

namespace qm::library {

std::string NameKey(std::string_view name) {
  return records::Upper(records::Trim(name));
}

std::optional<int> FindName(const std::vector<std::string>& names, std::string_view name) {
  const std::string key = NameKey(name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (NameKey(names[i]) == key) return static_cast<int>(i);
  }
  return std::nullopt;
}

int NextNumber(const std::vector<int>& numbers) {
  // Tries 1, 2, 3 and so on in turn: numbers {1, 2, 4} give 3, and an empty list gives 1.
  int n = 1;
  while (std::find(numbers.begin(), numbers.end(), n) != numbers.end()) ++n;
  return n;
}

std::optional<int> FindNumber(const std::vector<int>& numbers, int number) {
  const auto it = std::find(numbers.begin(), numbers.end(), number);
  if (it == numbers.end()) return std::nullopt;
  return static_cast<int>(it - numbers.begin());
}

}  // namespace qm::library
