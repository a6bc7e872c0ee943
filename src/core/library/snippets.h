#pragma once
// The logic snippets of a clue: the rows of the clue-logic window and their record.
#include <array>

#include "core/game/game_state.h"
#include "core/records/library_recs.h"

namespace qm::library {

using SnippetRows = std::array<SnippetRow, kSnippetRows>;

enum class SnippetFault { None, Incomplete, Invalid };
struct SnippetCheck {
  SnippetFault fault = SnippetFault::None;
  int row = -1;
};

// The first row that cannot be stored: a first object without a second object, verb or
// relation; a distance with "same as", "next to" or "is not".
SnippetCheck CheckSnippets(const SnippetRows& rows);

// The stored texts as the rows show them, blanks of their fields included; a field that is
// all blanks shows empty.
SnippetRows RowsOf(const records::LogicRec& rec);

// The rows written into a record (its ninth row and unused tail kept).
records::LogicRec WithRows(records::LogicRec rec, const SnippetRows& rows);

}  // namespace qm::library
