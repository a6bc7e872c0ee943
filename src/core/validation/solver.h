#pragma once
// The validator: runs a puzzle's snippets over its matrix to prove whether they lead to
// exactly the author's answers.
#include <functional>

#include "core/game/validation_state.h"
#include "core/validation/snippets.h"

namespace qm::validation {

enum class Outcome { Correct, Incorrect, LogicError, NotUnique };

// Told of every step as it happens: each cell that changes, each contradiction, each
// notice for the author.
using Observer = std::function<void(const ValEvent&)>;

// Applies the snippets that state facts, repeats the deductions until nothing changes, then
// tries each undecided position as a hypothesis and keeps the opposite of those that lead
// to a contradiction. The matrix ends as the author should see it; snippets that were used
// up are marked so in the table.
Outcome Validate(ValMatrix& matrix, SnippetTable& table, const Observer& observe = {});

}  // namespace qm::validation
