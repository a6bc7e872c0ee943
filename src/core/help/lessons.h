#pragma once
// Learn to Solve: the lessons shipped with the help. Each teaches one kind of step on a small
// puzzle of its own, fixed so that every player meets the same steps in the same order; the
// last is a standard puzzle of the game's own data, solved whole with help on request.
#include <cstdint>
#include <string>
#include <vector>

#include "core/game/game_state.h"
#include "core/solver/constraint.h"

namespace qm::help {

// A cell of the logic grid by the values it joins: a value and a position ("@2"), or two
// values of different categories.
struct LessonCell {
  std::string value;
  std::string other;
  bool yes = true;
};

// One step: the clues it uses (as numbered), what to see, and the mark it asks for.
struct LessonStep {
  std::vector<int> clues;
  std::string text;
  LessonCell mark;
};

// What a clue of a lesson says, over the values' texts.
enum class Says { Is, IsNot, NextTo, LeftOf, FirstOrLast };
struct LessonFact {
  Says says;
  std::string a, b;  // b is "@n" for position n
};

struct LessonClue {
  std::string text;
  std::vector<LessonFact> facts;
};

struct Lesson {
  std::string title;
  std::string intro;  // the panel's first words
  std::string learned;
  // A puzzle of its own (positions > 0), or a standard one of the System data dealt at
  // `level` from `seed`.
  int positions = 0;
  int categories = 0;
  Row5 categoryNames{};
  Grid5 answers{};  // [category][position]
  std::vector<LessonClue> clues;
  std::vector<LessonStep> steps;  // none: the whole game, with help on request
  int level = 0;
  std::uint32_t seed = 0;
};

const std::vector<Lesson>& Lessons();

// The facts of a lesson's own puzzle, grouped by clue, values numbered by their place in
// `answers` (so value v of a category stands at position v).
solver::Constraints LessonFacts(const Lesson& lesson);

// A lesson cell as category and value numbers: {category, value, other category or -1 for a
// position, other value or position}; nullopt when a text is none of the lesson's values.
struct NumberedCell {
  int category, value, other, otherValue;
  bool operator==(const NumberedCell&) const = default;
};
std::optional<NumberedCell> Numbered(const Lesson& lesson, const LessonCell& cell);

}  // namespace qm::help
