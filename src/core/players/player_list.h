#pragma once
// The list of players: finding a name, and which names are special.
#include <string>
#include <vector>

namespace qm::players {

// Besides the guest.
constexpr int kMaxPlayers = 20;

// The index of a 15-character name in the list (exact, letter case included), or -1.
int FindPlayer(const std::vector<std::string>& names, const std::string& name15);
// The guest, whatever the letter case or trailing blanks.
bool IsGuest(const std::string& typed);

}  // namespace qm::players
