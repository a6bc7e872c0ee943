/*
 * Holds one saved-game record as named fields; Encode and Decode map them to fixed offsets. Each
 * record is 2746 bytes and sits in a 3000-byte slot.
 */
#pragma once
// One record of a saved game (and of the personal quick-start file): 20 records in
// 3000-byte slots.
#include <array>
#include <string>

#include "core/records/fields.h"

namespace qm::records {

struct SavedGameRec {
  // The bytes the layout uses: the moves table ends at 1744 + 2 * 501 = 2746.
  static constexpr std::size_t kSize = 2746;
  static constexpr std::size_t kSlot = 3000;
  static constexpr int kRecords = 20;
  static constexpr int kCells = 375;
  static constexpr int kMoves = 501;
  // Exactly five characters, filling the 5-byte Version text.
  static constexpr const char* kVersion = "3.0  ";

  std::string Version;  // 5
  int Level = 0;
  int ClueMax = 0;
  int Hints = 0;
  int Minutes = 0;
  int Seconds = 0;
  int MoveCount = 0;
  std::string Clue;  // 300
  std::string DataName, DataAge, DataHeight, DataWeight, DataClothes;
  std::string ChoiceName, ChoiceAge, ChoiceHeight, ChoiceWeight, ChoiceClothes;
  std::string AnsName, AnsAge, AnsHeight, AnsWeight, AnsClothes;
  std::string SolutionName, SolutionAge, SolutionHeight, SolutionWeight, SolutionClothes;
  int GridMode = 0;
  std::string CellCaptions;  // 375
  std::string CellStates;    // 375
  std::string CellTags;      // 375
  // All 501 entries are written and read, whether or not the game used them.
  std::array<int, kMoves> Moves{};

  Bytes Encode() const;
  static SavedGameRec Decode(const Bytes& bytes);
  bool operator==(const SavedGameRec&) const = default;
};

}  // namespace qm::records
