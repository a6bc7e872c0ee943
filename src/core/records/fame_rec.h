#pragma once
// One record of HOF.TXT: counters, average, and entries 0..6 (0 best ever, 1..5 top five).
#include <array>
#include <string>

#include "core/records/fields.h"

namespace qm::records {

struct FameRec {
  static constexpr std::size_t kSize = 143;
  static constexpr std::size_t kSlot = 200;
  static constexpr int kRecords = 16;

  int RecIndex = 0;
  int GamesPlayed = 0;
  int GamesWon = 0;
  int AvgMinutes = 0;
  int AvgSeconds = 0;
  std::array<std::string, 7> FameNames{};  // 15 characters each
  std::array<int, 7> FameMinutes{}, FameSeconds{};

  Bytes Encode() const;
  static FameRec Decode(const Bytes& bytes);
  bool operator==(const FameRec&) const = default;
};

}  // namespace qm::records
