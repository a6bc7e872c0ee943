/*
 * Offers helpers for choosing and naming players: searching the padded name list, picking a record
 * number for a new player, checking typed names and recognising the guest.
 */
#include "core/players/player_list.h"

#include <algorithm>
#include <cctype>

#include "core/game/text_tables.h"
#include "core/records/fields.h"

namespace qm::players {

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

int FindPlayer(const std::vector<std::string>& names, const std::string& name15) {
  const auto it = std::find(names.begin(), names.end(), name15);
  // Returns −1 when the name is not found; the search needs an exact match, padding included.
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

int SlotForNewPlayer(const std::vector<int>& recNos, int next, int maxRecords) {
  // Within the file's limit, the next record is used; otherwise the lowest record number not in
  // use is reused. For example, record numbers {1, 2, 4} give 3.
  if (next <= maxRecords) return next;
  int slot = 1;
  while (std::find(recNos.begin(), recNos.end(), slot) != recNos.end()) ++slot;
  return slot;
}

NameFault CheckName(const std::string& typed) {
  // A name holding kUnfitCharacter is reported first, before any check for control characters.
  if (typed.find(kUnfitCharacter) != std::string::npos) return NameFault::OutsideCharacterSet;
  for (unsigned char c : typed) {
    // Tabs, line breaks and the rest of both control ranges of the character set.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return NameFault::ControlCharacter;
  }
  return NameFault::None;
}

bool IsGuest(const std::string& typed) {
  // Trailing blanks and letter case are ignored, so a padded or differently cased guest name still
  // matches.
  return Lower(records::TrimRight(typed)) == Lower(text::GuestName);
}

}  // namespace qm::players
