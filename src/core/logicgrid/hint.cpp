/*
 * Builds the logic grid's hint sentence: Hint runs four checks in turn and returns the first
 * sentence any of them gives. Each check reads the player's cells and answers against the puzzle's
 * solution. It words the sentence one of two ways: plainly for an authored puzzle, with its key
 * name and values in place of positions when it has one, or with tables of fixed phrases chosen by
 * category or block. P, Place and SamePlace supply the position wording both ways share.
 */
#include "core/logicgrid/hint.h"

#include <algorithm>

#include "core/logicgrid/blocks.h"
#include "core/records/fields.h"

namespace qm::logicgrid {

namespace {

std::string P(int position) { return std::to_string(position); }

// Where a person stands, in an authored puzzle's words: "position 2", or for a puzzle without
// positions its key, "House ELM ROAD".
std::string Place(const HintPuzzle& pz, int position) {
  if (pz.keyName.empty()) return "position " + P(position);
  // The position is clamped to 1..5 before indexing, so a position outside that range names the
  // first or last key value.
  return pz.keyName + " " + pz.keyValues[std::clamp(position - 1, 0, 4)];
}
std::string SamePlace(const HintPuzzle& pz) {
  return "the same " + (pz.keyName.empty() ? std::string("position") : pz.keyName) + " as ";
}

// The column boxes hold their values in capitals where the row labels and the solution may
// not: values are matched whatever their letter case.
bool SameValue(const std::string& a, const std::string& b) { return records::SameLetters(a, b); }

// Check 1: the first filled answer that is wrong, positions before categories.
std::optional<std::string> WrongAnswer(const LogicGridState& logic, const HintPuzzle& pz) {
  // Indexed by the answer's category number: the text before and after the value.
  static const char* const kGenerated[5][2] = {
      {"", " is not in position "},
      {"The person wearing ", " is not in position "},
      {"The person who is ", " years old, is not in position "},
      {"The person who is ", " inches tall, is not in position "},
      {"The person weighing ", " pounds, is not in position "}};
  static const int kOrder[] = {kNames, kClothes, kWeights, kAges, kHeights};
  for (int i = 0; i < pz.numPositions; ++i) {
    for (int c : kOrder) {
      const std::string& a = logic.grid.answers[c][i];
      // An empty answer is no fault, and the comparison is exact, letter case included.
      if (a.empty() || a == pz.solution[c][i]) continue;
      if (pz.authored) return a + " is not in " + Place(pz, i + 1);
      return kGenerated[c][0] + a + kGenerated[c][1] + P(i + 1);
    }
  }
  return std::nullopt;
}

// Gives the index of the first case-blind match, or `kept` when none matches, so an unmatched
// value reuses the index found for the previous Yes.
int Find(const Row5& values, const std::string& value, int kept) {
  for (int i = 0; i < 5; ++i)
    if (SameValue(values[i], value)) return i;
  return kept;
}

// Check 2: a Yes between two categories that pairs values of different people.
std::optional<std::string> WrongYes(const LogicGridState& logic, const HintPuzzle& pz) {
  static const char* const kRowPrefix[4] = {"", "The person wearing ", "The person who is ",
                                            "The person who is "};
  static const char* const kRowJoiner[4] = {", ", ", ", " years old, ", " inches tall, "};
  static const char* const kColumnPhrase[5] = {"", "does not weigh ", "is not ", "is not ",
                                               "is not wearing "};
  static const char* const kColumnEnding[5] = {"", " pounds.", " inches tall.", " years old.",
                                               " ."};
  int columnAt = 0, rowAt = 0;  // kept from one Yes to the next when a value is not found
  for (int cell = 0; cell < kLogicCells; ++cell) {
    if (logic.grid.cells[cell].caption != CellMark::Yes) continue;
    const CellPlace p = Locate(cell);
    // Position blocks are skipped, as are blocks outside the puzzle's categories.
    if (p.positionBlock() || !BlockInPlay(p.blockRow, p.blockColumn, pz.numCategories)) continue;
    const int columnCategory = ColumnCategory(p.blockColumn, pz.numCategories);
    const std::string& C = logic.columnTexts[columnCategory][p.column];
    const std::string& R = logic.rowLabels[p.blockRow][p.row];
    columnAt = Find(pz.solution[columnCategory], C, columnAt);
    rowAt = Find(pz.solution[p.blockRow], R, rowAt);
    // Equal indexes in the two solution rows mean both values belong to the same person, so the
    // Yes is right. For example, C at index 2 and R at index 4 stand at positions 3 and 5, which
    // makes a wrong Yes.
    if (columnAt == rowAt) continue;
    if (pz.authored) return R + " is not in " + SamePlace(pz) + C;
    // These tables are indexed by block row and block column, not by category.
    return kRowPrefix[p.blockRow] + R + kRowJoiner[p.blockRow] + kColumnPhrase[p.blockColumn] +
           C + kColumnEnding[p.blockColumn];
  }
  return std::nullopt;
}

std::string Deduction(int rowCategory, int blockColumn, const std::string& R, const std::string& C,
                      int position, const HintPuzzle& pz) {
  const std::string at = P(position);
  if (pz.authored) {
    // The joiner's spacing depends on the row category and the block column.
    const char* joiner = rowCategory == kNames && blockColumn == 1   ? " then "
                         : rowCategory == kNames && blockColumn == 4 ? " , then "
                                                                     : ", then ";
    return "Since " + R + " is in " + Place(pz, position) + " and you indicated that " + R +
           " is in " + SamePlace(pz) + C + joiner + C + " is in " + Place(pz, position);
  }
  // What the column's value is called, and how it is named at the end.
  static const char* const kIs[5] = {"", " pounds, then ", " inches tall, then ",
                                     " years old, then ", ""};
  static const char* const kThen[5] = {"", " pounds is in position ", " inches is in position ",
                                       " years is in position ", " is in position "};
  // Who the row's value is, before and after "you indicated that".
  static const char* const kSubject[4][2] = {{"", ""},
                                             {"the person wearing ", "the person wearing "},
                                             {"the person who is ", "the person who is "},
                                             {"the person who is ", "the person who is "}};
  static const char* const kRowTail[4] = {"", "", " years old", " inches tall"};
  // Two blanks stand before the second value in three of the sentences.
  const bool doubleBlank = (rowCategory == kClothes && (blockColumn == 2 || blockColumn == 3)) ||
                           (rowCategory == kAges && blockColumn == 2);
  // A names row starts with the name itself, while other rows describe the person first.
  const std::string first = rowCategory == kNames ? "Since " : std::string("Since ") + kSubject[rowCategory][0];
  std::string s = first + R + kRowTail[rowCategory] + " is in position " + at +
                  " and you indicated that " + kSubject[rowCategory][1] + (doubleBlank ? " " : "") +
                  R + kRowTail[rowCategory] + " is ";
  // Block column 4 is worded as clothing, with "wearing" before the value.
  if (blockColumn == 4) return s + "wearing " + C + " , then " + C + kThen[4] + at;
  return s + C + kIs[blockColumn] + C + kThen[blockColumn] + at;
}

// Check 3: a value placed, paired with another, but that other not yet placed.
std::optional<std::string> NextDeduction(const LogicGridState& logic, const HintPuzzle& pz) {
  const auto yes = [&](int cell) { return logic.grid.cells[cell].caption == CellMark::Yes; };
  for (int r = 0; r < 4; ++r) {
    if (!BlockInPlay(r, 0, pz.numCategories)) continue;
    const int positionBase = BlockBase(r, 0);
    // Each Yes in the row category's position block places a row value: for instance, k = 7 is row
    // value y = 1 at position 3.
    for (int k = 0; k < kBlockCells; ++k) {
      if (!yes(positionBase + k)) continue;
      const int y = k / 5;
      const int position = k % 5 + 1;
      for (int c = 1; c < 5; ++c) {
        if (!BlockInPlay(r, c, pz.numCategories)) continue;
        const int columnCategory = ColumnCategory(c, pz.numCategories);
        const int otherBase = BlockBase(columnCategory, 0);
        for (int v = 0; v < 5; ++v) {
          // A Yes elsewhere in the same block row pairs row value y with column value v of the
          // column's category.
          if (!yes(BlockBase(r, c) + 5 * y + v)) continue;
          // That value already has its Yes at the same position in its own position block (row v,
          // column position - 1), so there is nothing to deduce.
          if (yes(otherBase + 5 * v + (position - 1))) continue;
          return Deduction(r, c, logic.rowLabels[r][y], logic.columnTexts[columnCategory][v],
                           position, pz);
        }
      }
    }
  }
  return std::nullopt;
}

// Check 4: the next missing answer, revealed.
std::optional<std::string> NextAnswer(const LogicGridState& logic, const HintPuzzle& pz) {
  static const char* const kGenerated[5][2] = {
      {"", " is standing in position "},
      {"The person wearing ", " is standing in position "},
      {"The person who is ", " years old is standing in position "},
      {"The person who is ", " inches tall is standing in position "},
      {"The person who weighs ", " pounds is standing in position "}};
  const int n = pz.numCategories;
  // Categories are checked per position in this order, each only when the puzzle has enough
  // categories for it.
  const std::pair<int, bool> order[] = {{kNames, true},
                                        {kClothes, n > 1},
                                        {kAges, n > 2},
                                        {kWeights, n > 4},
                                        {kHeights, n > 3}};
  for (int i = 0; i < pz.numPositions; ++i) {
    for (const auto& [c, inPlay] : order) {
      // Only missing answers are revealed; reaching this check means check 1 found every filled
      // answer equal to the solution.
      if (!inPlay || !logic.grid.answers[c][i].empty()) continue;
      const std::string& s = pz.solution[c][i];
      if (pz.authored) return s + " is in " + Place(pz, i + 1);
      return kGenerated[c][0] + s + kGenerated[c][1] + P(i + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Hint(const LogicGridState& logic, const HintPuzzle& puzzle) {
  // The order matters: a wrong answer or a wrong Yes is pointed out before any help toward new
  // answers.
  for (auto check : {WrongAnswer, WrongYes, NextDeduction, NextAnswer}) {
    if (auto sentence = check(logic, puzzle)) return sentence;
  }
  return std::nullopt;
}

}  // namespace qm::logicgrid
