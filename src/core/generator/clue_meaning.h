#pragma once
// What a clue says, as facts about an arrangement that the solver can test. A template's
// meaning is written in the words of its slots: {N:5} is the person N(5), the one whose name
// the Solution puts at position 5, wherever an arrangement puts him; At(3) is whoever stands
// third. Values are numbered as the Solution orders them, so the Solution itself is the
// arrangement in which every value stands at its own number.
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/game/game_state.h"
#include "core/solver/constraint.h"

namespace qm::generator {

using Facts = solver::Constraints;

// The numbers of the Solution's ages, heights and weights, [category][position - 1].
using Numbers = std::array<std::array<double, 5>, 5>;
Numbers NumbersOf(const Grid5& solution);

// A computed value a template's slots name: a position, a difference, a sum.
struct ClueValue {
  ClueValue(std::string_view name, double value) : name(name), value(value) {}
  // Positions are whole numbers; taking them as such keeps {"PH", PH} from narrowing.
  ClueValue(std::string_view name, int position) : name(name), value(position) {}
  std::string_view name;
  double value;
};
using ClueValues = std::initializer_list<ClueValue>;

// A person as a clue picks him out: by one of his values (category and the value's number),
// or by where he stands (category -1, index the position); `step` then walks along the
// line from there (-1: the person to his left).
struct Who {
  int category = -1;
  int index = 0;
  int step = 0;
};
inline Who LeftOf(Who w) { return {w.category, w.index, w.step - 1}; }
inline Who RightOf(Who w) { return {w.category, w.index, w.step + 1}; }

// One number for each value of a category (the ages, say), and that number of a person.
struct Measure {
  int category = kAges;
  std::array<double, 5> values{};
};
struct Quantity {
  Measure measure;
  Who who;
};
struct Term {
  Quantity quantity;
  double factor;
};

// A position or a computed value's name, as a template's slot gives it.
struct Slot {
  Slot(int position) : position(position) {}
  Slot(const char* name) : name(name) {}
  int position = 0;
  std::string_view name;
};

// What a meaning reads: the Solution's numbers and the values the template was rendered with.
class Clue {
 public:
  Clue(const Numbers& numbers, ClueValues values) : numbers_(numbers), values_(values) {}
  Who N(Slot p) const { return {kNames, Pos(p) - 1}; }
  Who C(Slot p) const { return {kClothes, Pos(p) - 1}; }
  Who A(Slot p) const { return {kAges, Pos(p) - 1}; }
  Who H(Slot p) const { return {kHeights, Pos(p) - 1}; }
  Who W(Slot p) const { return {kWeights, Pos(p) - 1}; }
  Who At(Slot p) const { return {-1, Pos(p) - 1}; }
  int Pos(Slot p) const;
  // A computed value; throws std::logic_error for a name the template was not given.
  double V(std::string_view name) const;
  Measure Ages() const { return {kAges, numbers_[kAges]}; }
  Quantity Age(Who w) const { return {Ages(), w}; }
  Quantity Height(Who w) const { return {{kHeights, numbers_[kHeights]}, w}; }
  Quantity Weight(Who w) const { return {{kWeights, numbers_[kWeights]}, w}; }

 private:
  const Numbers& numbers_;
  ClueValues values_;
};
using Meaning = Facts (*)(const Clue&);

// The facts clues are made of. Every fact about a person who is not in the line (the left
// neighbour of the first) fails.
solver::Constraint Same(Who a, Who b);     // one and the same person
solver::Constraint NotSame(Who a, Who b);  // two different people
solver::Constraint Next(Who a, Who b);     // side by side
solver::Constraint NotNext(Who a, Who b);
solver::Constraint Before(Who a, Who b);  // a stands somewhere left of b
// The sum of the terms' numbers is `total`.
solver::Constraint Linear(std::initializer_list<Term> terms, double total);
inline solver::Constraint Is(Quantity x, double v) { return Linear({{x, 1}}, v); }
inline solver::Constraint Differ(Quantity x, Quantity y, double d) {
  return Linear({{x, 1}, {y, -1}}, d);
}
inline solver::Constraint Sum(Quantity x, Quantity y, double s) {
  return Linear({{x, 1}, {y, 1}}, s);
}
// x is above y when d is above 0, else not: "older" or "younger", as the template chose
// by d; a tie takes the second word, as the text does.
solver::Constraint Order(Quantity x, Quantity y, double d);
// The two people of x and y, taken from left to right, have rising numbers when d is above
// 0, else not.
solver::Constraint Ascending(Quantity x, Quantity y, double d);
solver::Constraint Either(solver::Constraint a, solver::Constraint b);
// Exactly one person is next to `x` but not next to `y` (nor `y` himself), and that is `is`.
solver::Constraint NextToButNot(Who x, Who y, Who is);
// x has a neighbour on each side, and his number minus theirs is d1 for one, d2 for the other.
solver::Constraint Neighbours(Quantity x, double d1, double d2);
// Some two people whose numbers are `gap` apart stand one on each side of `who`.
solver::Constraint BetweenApart(Who who, Measure m, double gap);
// One person on one side of x and another on the other side, whose numbers minus x's are d1
// and d2.
solver::Constraint BetweenDiffering(Quantity x, double d1, double d2);

}  // namespace qm::generator
