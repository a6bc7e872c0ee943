#pragma once
// One player of PLAYER.TXT: statistics per table index (0 all games, 1..10 levels,
// 11 authored puzzles) and the three preferences.
#include <array>
#include <string>

#include "core/records/fields.h"

namespace qm::records {

struct PlayerRec {
  static constexpr std::size_t kSize = 165;
  static constexpr std::size_t kSlot = 200;
  static constexpr int kTables = 12;
  // The 21 players, and as many slots again for players deleted and added within one run
  // (a deleted slot is taken again only after the next start).
  static constexpr int kMaxRecords = 42;

  std::string PlayerName;  // 15 characters, blank-padded
  std::array<int, kTables> BestMinutes{}, BestSeconds{}, GamesPlayed{}, GamesWon{}, AvgMinutes{},
      AvgSeconds{};
  int GridPref = 0;
  int DefaultLevel = 0;
  int QuickStartPref = 0;

  Bytes Encode() const;
  static PlayerRec Decode(const Bytes& bytes);
  bool operator==(const PlayerRec&) const = default;
};

PlayerRec FreshGuestRecord(const std::string& guestName);
PlayerRec FreshPlayerRecord(const std::string& name);

}  // namespace qm::records
