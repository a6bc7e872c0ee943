#pragma once
// The validation's snippet table: the snippets of a puzzle's twelve clues as rows and columns
// of the matrix, and the ones that cannot be placed in it.
#include <array>
#include <string>
#include <vector>

#include "core/game/game_state.h"
#include "core/records/library_recs.h"

namespace qm::validation {

enum class Relation { None, SameAs, NextTo, Before, ApartFrom };

struct Snippet {
  bool active = true;  // false once used up
  int a = 0;           // the first object's row
  bool is = true;      // "is", or "is not"
  int distance = 0;    // 0 when none was given
  Relation kind = Relation::None;
  int b = 0;     // the second object's column
  int clue = 0;  // where the author wrote it: clue 1..12, row 1..8
  int row = 0;
  bool operator==(const Snippet&) const = default;
};
using SnippetTable = std::vector<Snippet>;

struct SnippetReading {
  SnippetTable table;
  // One sentence for each snippet left out: an object missing or unknown, a position where
  // the matrix has no row for it, a distance that is not a number.
  std::vector<std::string> faults;
};

// The rows whose verb is "is" or "is not", in clue and row order. Objects are found by their
// exact text (letter case and inner blanks count) in the object list, whose first `positions`
// objects have no row.
SnippetReading ReadSnippets(const std::array<records::LogicRec, kSetClues>& clues,
                            const std::vector<std::string>& objects, int positions);

// A snippet as the author wrote it, with its place: clue 2, row 1 (CORA is next to DAN).
std::string Describe(const std::array<records::LogicRec, kSetClues>& clues, const Snippet& s);

}  // namespace qm::validation
