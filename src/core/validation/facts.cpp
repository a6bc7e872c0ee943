/*
 * Turns each usable snippet into a solver constraint over whole arrangements. ObjectAt maps an
 * object number to a position or a category value, PlaceOf finds where that object stands, and
 * Relates tests the snippet's relation between the two places.
 */
#include "core/validation/facts.h"

#include <cstdlib>

namespace qm::validation {

namespace {

// An object of the snippets: a position, or value `value` of category `category`.
struct Object {
  int category = -1;  // -1: a position
  int value = 0;
};

Object ObjectAt(int number, int positions) {
  // With 5 positions, object 12 falls in group 2, row 1, so it is value 1 of category 1; objects 1
  // to 5 are positions 0 to 4.
  const int group = (number - 1) / positions, row = (number - 1) % positions;
  return group == 0 ? Object{-1, row} : Object{group - 1, row};
}

int PlaceOf(const solver::Arrangement& a, const Object& o) {
  return o.category < 0 ? o.value : a.where[o.category][o.value];
}

bool Relates(Relation kind, int distance, int first, int second) {
  switch (kind) {
    case Relation::SameAs: return first == second;
    case Relation::NextTo: return std::abs(first - second) == 1;
    case Relation::Before: return distance == 0 ? first < second : first + distance == second;
    case Relation::ApartFrom:
      return distance == 0 ? first != second : std::abs(first - second) == distance;
    case Relation::None: break;
  }
  return false;
}

}  // namespace

solver::Constraints SnippetFacts(const SnippetTable& table, int positions) {
  solver::Constraints facts;
  if (positions <= 0) return facts;
  for (const Snippet& s : table) {
    if (s.kind == Relation::None || s.a < 1 || s.b < 1) continue;
    // s.a is stored relative to the positions, so adding them back gives its object number.
    // Snippets whose objects lie beyond kMaxSize categories are dropped.
    const Object first = ObjectAt(s.a + positions, positions), second = ObjectAt(s.b, positions);
    if (first.category < 0 || first.category >= solver::kMaxSize ||
        second.category >= solver::kMaxSize) {
      continue;
    }
    solver::Constraint fact;
    fact.categories = 1u << first.category;
    // A position reads no category, so a snippet against a position gives a one-category
    // constraint that the solver filters per category.
    if (second.category >= 0) fact.categories |= 1u << second.category;
    fact.group = s.clue - 1;
    fact.holds = [first, second, kind = s.kind, distance = s.distance,
                  is = s.is](const solver::Arrangement& a) {
      // Comparing with is turns an "is not" snippet into the negation of the relation.
      return Relates(kind, distance, PlaceOf(a, first), PlaceOf(a, second)) == is;
    };
    facts.push_back(std::move(fact));
  }
  return facts;
}

}  // namespace qm::validation
