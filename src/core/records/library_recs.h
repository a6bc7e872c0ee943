#pragma once
// The three record layouts of the puzzle library: Puzzles.dat, Clues.dat, Logic.dat.
#include <array>
#include <string>

#include "core/records/fields.h"

namespace qm::records {

struct PuzzleSetRec {
  static constexpr std::size_t kSize = 933;
  static constexpr std::size_t kSlot = 933;

  int Reserved1 = 0;
  int PuzzleNo = 0;
  std::string PuzzleName;  // 25
  std::string RandomFlag;  // 1
  std::string Reserved2;   // 1
  std::string Author;      // 25
  std::string Email;       // 50
  std::string Website;     // 75
  int Level = 0;
  double Reserved3 = 0.0;
  int NumCatg = 0;
  int NumPos = 0;
  std::string Reserved4;                      // 2
  std::array<std::string, 6> Categories{};    // 15 each
  std::array<std::string, 6> Types{};         // 1 each
  std::array<std::array<std::string, 6>, 6> Answers{};  // [position][category], 15 each
  std::string OrderFlag;  // 1
  std::string Filler;     // 99

  Bytes Encode() const;
  static PuzzleSetRec Decode(const Bytes& bytes);
  bool operator==(const PuzzleSetRec&) const = default;
};

struct ClueRec {
  static constexpr std::size_t kSize = 304;
  static constexpr std::size_t kSlot = 304;
  int PuzzleNo = 0;
  int ClueNo = 0;
  std::string Text;  // 300

  Bytes Encode() const;
  static ClueRec Decode(const Bytes& bytes);
  bool operator==(const ClueRec&) const = default;
};

struct LogicRec {
  static constexpr std::size_t kSize = 832;
  static constexpr std::size_t kSlot = 832;
  static constexpr int kRows = 9;
  int PuzzleNo = 0;
  int ClueNo = 0;
  std::array<std::string, kRows> ObjectA{};  // 20
  std::array<std::string, kRows> Isnot{};    // 6
  std::array<std::string, kRows> Apart{};    // 1
  std::array<std::string, kRows> Logic{};    // 25
  std::array<std::string, kRows> ObjectB{};  // 20
  std::string Reserved = std::string(180, '\0');  // kept as read

  Bytes Encode() const;
  static LogicRec Decode(const Bytes& bytes);
  bool operator==(const LogicRec&) const = default;
};

// The flags as the game reads them: "Y" alone shuffles the answers; "N" alone takes the
// positions away (any other letter keeps them).
inline bool IsRandom(const PuzzleSetRec& r) { return r.RandomFlag == "Y"; }
inline bool HasPositions(const PuzzleSetRec& r) { return r.OrderFlag != "N"; }
inline std::string FlagLetter(bool on) { return on ? "Y" : "N"; }

// The library lists at most this many puzzles, numbered from 1 with no number left unused.
inline constexpr int kMaxPuzzles = 100;

// Record numbers tying a puzzle number to its clue pieces and logic records.
inline int ClueRecordNo(int puzzleNo, int piece) { return (puzzleNo - 1) * 16 + piece + 1; }
inline int LogicRecordNo(int puzzleNo, int clue) { return (puzzleNo - 1) * 12 + clue + 1; }

}  // namespace qm::records
