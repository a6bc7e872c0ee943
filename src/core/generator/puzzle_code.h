#pragma once
// Puzzle codes: a few characters that bring back a puzzle dealt from the System data, e.g.
// "4-1QF2-K9MM". The level comes first, in digits; then eight characters from an alphabet
// without look-alikes: the code version, the deal's 30-bit seed in six characters (most
// significant first, five bits each) and a check character.
//
// Alphabet: 0123456789ABCDEFGHJKMNPQRSTVWXYZ (values 0..31). A typed O is read as 0 and a
// typed I or L as 1; letter case and blanks do not matter.
// Check: over the values level, version and the six seed characters, t = 0 and then
// t = 2t + v for each v, in the field of 32 elements made by x^5 + x^2 + 1 (2t is a shift
// left by one, folded back by XOR with 100101 binary when it reaches bit 5; + is XOR). The
// check character is the value 2t, so that running it through the same step gives 0. This
// catches every single mistyped character and every swap of two neighbours.
#include <cstdint>
#include <optional>
#include <string>

#include "core/game/calendar.h"

namespace qm::generator {

// Version 1 deals with PcgRandom (see pcg_random.h), the System data and the clue rules of
// this release. A release that deals differently adds a version and keeps dealing version 1.
constexpr int kCodeVersion = 1;
// Seeds are 30 bits: six characters.
constexpr std::uint32_t kSeedLimit = 1U << 30U;

struct PuzzleCode {
  int level = 1;           // 1..10
  std::uint32_t seed = 0;  // below kSeedLimit
  bool operator==(const PuzzleCode&) const = default;
};

// "4-1QF2-K9MM".
std::string FormatCode(const PuzzleCode& code);

// A typed code, or why it is refused (a message for the player).
struct CodeReading {
  std::optional<PuzzleCode> code;
  std::string refusal;
};
CodeReading ReadCode(const std::string& typed);

// Today's Puzzle: its level follows the day of the week, Monday 1, Tuesday 2, Wednesday 4,
// Thursday 5, Friday 7, Saturday 8, Sunday 10 (1 + d + d / 2 for d = 0 on Monday); its seed
// is the date written as the number yyyymmdd.
int TodaysLevel(const CalendarDate& date);
PuzzleCode TodaysCode(const CalendarDate& date);

}  // namespace qm::generator
