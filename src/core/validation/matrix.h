#pragma once
// The validation matrix of a puzzle's objects, and the labels the window gives its rows and
// columns.
#include <string>
#include <vector>

#include "core/game/validation_state.h"

namespace qm::validation {

// Objects come in groups of `positions`; group 0 (the positions, or the key category) has
// columns only. Cells whose row and column objects share a group are "X", the rest empty.
ValMatrix BuildMatrix(int positions, int objectCount);

// The row labels: each row object's full text.
std::vector<std::string> RowLabels(const std::vector<std::string>& objects, int positions);
// The column labels: a position's digit when the answers have a set order, else the first
// three characters of the object's text.
std::vector<std::string> ColumnLabels(const std::vector<std::string>& objects, int positions,
                                      bool ordered);

// The position column where row r's "Y" belongs in the author's own answers.
inline int ExpectedColumn(int r, int positions) { return (r - 1) % positions + 1; }

}  // namespace qm::validation
