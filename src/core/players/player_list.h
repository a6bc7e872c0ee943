#pragma once
// The list of players: finding a name, and which names are special.
#include <string>
#include <vector>

namespace qm::players {

// Besides the guest.
constexpr int kMaxPlayers = 20;

// What the front end puts in a typed name for each character that has no place in the
// one-byte character set of the player file (the ASCII substitute character).
constexpr char kUnfitCharacter = '\x1A';

// Why the player file cannot hold a typed name as it is: stored, its characters would turn
// into others and two names could become one player.
enum class NameFault { None, OutsideCharacterSet, ControlCharacter };
NameFault CheckName(const std::string& typed);

// The index of a 15-character name in the list (exact, letter case included), or -1.
int FindPlayer(const std::vector<std::string>& names, const std::string& name15);
// The record a new player is written to: `next`, unless that lies beyond the largest player
// file (players deleted and added again and again in one run); then the lowest record no
// listed player holds.
int SlotForNewPlayer(const std::vector<int>& recNos, int next, int maxRecords);
// The guest, whatever the letter case or trailing blanks.
bool IsGuest(const std::string& typed);

}  // namespace qm::players
