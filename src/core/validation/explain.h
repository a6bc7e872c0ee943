#pragma once
// Why a validation ended as it did, in the author's terms: which snippet stands behind a
// yellow cell or a misplaced answer, what is still open, and which snippets never mattered.
#include <string>
#include <vector>

#include "core/game/validation_state.h"
#include "core/validation/solver.h"

namespace qm::validation {

// What a step's cause was, for the author: a snippet's own words, a deduction, a trial.
std::string CauseText(int cause, const std::vector<std::string>& snippets);

// The remarks shown under the matrix once the verdict is in. `start` is the matrix the
// course began from, `objects` the object list (columns; rows are all but the first P).
std::vector<std::string> Explain(const ValMatrix& start, const std::vector<ValEvent>& course,
                                 Outcome outcome, const std::vector<std::string>& snippets,
                                 const std::vector<std::string>& objects);

}  // namespace qm::validation
