#pragma once
// What an author's snippets say about who stands where, as facts the explanations reason
// with. The validator reads the same snippets its own way, step by step over its matrix;
// these are the snippets' plain meanings over whole arrangements.
#include "core/solver/constraint.h"
#include "core/validation/snippets.h"

namespace qm::validation {

// One fact per snippet, its group the clue (0..11) the author wrote it under. Values are
// numbered by their place in the author's answers: row r of object group k is value r of
// category k - 1; group 0 holds the positions (or the key values of a puzzle without a set
// order).
//   same as      the two belong to one person (at that position, for a position)
//   next to      they stand side by side; the distance plays no part
//   before       the first stands left of the second; with a distance d, exactly d places
//   apart from   they stand exactly d places apart; without a distance, at different places
// "is not" says the opposite of each.
solver::Constraints SnippetFacts(const SnippetTable& table, int positions);

}  // namespace qm::validation
