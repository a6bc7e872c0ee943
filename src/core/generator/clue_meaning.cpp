/*
 * Turns what a clue asserts into solver constraints, each a bitmask of the categories whose
 * placement it reads plus a predicate over a whole arrangement. A Who becomes a position through
 * the arrangement's where table, and a Quantity becomes a number through its at table and the
 * Measure's values. A person walked off the line has no position, so every predicate about him is
 * false. The lambdas capture their Who and Quantity by value, so the constraints do not refer back
 * to the Clue that built them.
 */
#include "core/generator/clue_meaning.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/generator/data_entry.h"

namespace qm::generator {

namespace {

using solver::Arrangement;
using solver::Constraint;

// A person picked by position reads no category, so only a value-picked person adds a bit; a
// Quantity also adds its measure's category.
unsigned MaskOf(Who w) { return w.category < 0 ? 0u : 1u << w.category; }
unsigned MaskOf(const Quantity& q) { return MaskOf(q.who) | 1u << q.measure.category; }

// Where the person stands, or -1 when the walk leaves the line.
int PosOf(const Arrangement& a, Who w) {
  // For a value-picked person, where gives the position of that value; step then walks along the
  // line. Both the base and the result must lie inside it, so base 0 with step -1 gives -1.
  const int base = w.category < 0 ? w.index : a.where[w.category][w.index];
  const int p = base + w.step;
  return base >= 0 && p >= 0 && p < a.positions ? p : -1;
}

double NumberAt(const Arrangement& a, const Measure& m, int p) {
  return m.values[a.at[m.category][p]];
}

// A person who is not in the line has no number: NaN fails every comparison.
double NumberOf(const Arrangement& a, const Quantity& q) {
  const int p = PosOf(a, q.who);
  return p < 0 ? std::numeric_limits<double>::quiet_NaN() : NumberAt(a, q.measure, p);
}

// Both people must stand in the line before the test sees their positions.
template <typename Test>
Constraint OfTwo(Who x, Who y, Test test) {
  return {MaskOf(x) | MaskOf(y), [x, y, test](const Arrangement& a) {
            const int px = PosOf(a, x);
            const int py = PosOf(a, y);
            return px >= 0 && py >= 0 && test(px, py);
          }};
}

}  // namespace

Numbers NumbersOf(const Grid5& solution) {
  // Value-initialised, so the name and clothes rows stay zero; only the three numeric categories
  // are filled.
  Numbers n{};
  for (int c : {kAges, kHeights, kWeights})
    for (int p = 0; p < 5; ++p) n[c][p] = NumValue(solution[c][p]);
  return n;
}

int Clue::Pos(Slot p) const {
  // A named slot takes its computed value truncated to int, so {"PH", 3} gives 3; anything outside
  // 1..5 is refused.
  const int position = p.name.empty() ? p.position : static_cast<int>(V(p.name));
  if (position < 1 || position > 5) {
    throw std::logic_error("a clue's meaning names no position: " + std::string(p.name));
  }
  return position;
}

double Clue::V(std::string_view name) const {
  for (const ClueValue& v : values_)
    if (v.name == name) return v.value;
  throw std::logic_error("a clue's meaning reads no value " + std::string(name));
}

Constraint Same(Who a, Who b) {
  return OfTwo(a, b, [](int pa, int pb) { return pa == pb; });
}

Constraint NotSame(Who a, Who b) {
  return OfTwo(a, b, [](int pa, int pb) { return pa != pb; });
}

Constraint Next(Who a, Who b) {
  return OfTwo(a, b, [](int pa, int pb) { return std::abs(pa - pb) == 1; });
}

Constraint NotNext(Who a, Who b) {
  return OfTwo(a, b, [](int pa, int pb) { return std::abs(pa - pb) != 1; });
}

Constraint Before(Who a, Who b) {
  return OfTwo(a, b, [](int pa, int pb) { return pa < pb; });
}

Constraint Linear(std::initializer_list<Term> terms, double total) {
  unsigned mask = 0;
  for (const Term& t : terms) mask |= MaskOf(t.quantity);
  // The terms are copied into a vector because the lambda outlives the initializer_list's array.
  // The sum is compared exactly with total, and a person off the line makes it NaN, so the
  // constraint fails.
  return {mask, [terms = std::vector<Term>(terms), total](const Arrangement& a) {
            double sum = 0;
            for (const Term& t : terms) sum += t.factor * NumberOf(a, t.quantity);
            return sum == total;
          }};
}

Constraint Order(Quantity x, Quantity y, double d) {
  // Only the sign of d is kept: d = -3 tests vx <= vy, so a tie reads as the second word.
  return {MaskOf(x) | MaskOf(y), [x, y, above = d > 0](const Arrangement& a) {
            const double vx = NumberOf(a, x);
            const double vy = NumberOf(a, y);
            return above ? vx > vy : vx <= vy;
          }};
}

Constraint Ascending(Quantity x, Quantity y, double d) {
  return {MaskOf(x) | MaskOf(y), [x, y, rising = d > 0](const Arrangement& a) {
            const int px = PosOf(a, x.who);
            const int py = PosOf(a, y.who);
            // The same person on both sides never satisfies the order. With x at 3 and y at 1, y's
            // number is the left one.
            if (px < 0 || py < 0 || px == py) return false;
            const double left = NumberOf(a, px < py ? x : y);
            const double right = NumberOf(a, px < py ? y : x);
            return rising ? left < right : left >= right;
          }};
}

Constraint Either(Constraint a, Constraint b) {
  return {a.categories | b.categories, [a = std::move(a.holds), b = std::move(b.holds)](
                                           const Arrangement& arr) { return a(arr) || b(arr); }};
}

Constraint NextToButNot(Who x, Who y, Who is) {
  return {MaskOf(x) | MaskOf(y) | MaskOf(is), [x, y, is](const Arrangement& a) {
            const int px = PosOf(a, x);
            const int py = PosOf(a, y);
            const int pis = PosOf(a, is);
            if (px < 0 || py < 0 || pis < 0) return false;
            int count = 0;
            int one = -1;
            for (int q = 0; q < a.positions; ++q) {
              // A candidate is a neighbour of x that is neither y nor y's neighbour. With five
              // places, x at 2 and y at 4, place 1 qualifies and place 3 does not, so count is 1
              // and is must stand at 1.
              if (std::abs(q - px) == 1 && std::abs(q - py) != 1 && q != py) {
                ++count;
                one = q;
              }
            }
            return count == 1 && one == pis;
          }};
}

Constraint Neighbours(Quantity x, double d1, double d2) {
  return {MaskOf(x), [x, d1, d2](const Arrangement& a) {
            const double v = NumberOf(a, x);
            // A missing neighbour gives NaN, so x at either end fails. Age 30 between 25 and 33
            // gives 5 and -3, which matches d1 -3 and d2 5 in either order.
            const double left = v - NumberOf(a, {x.measure, LeftOf(x.who)});
            const double right = v - NumberOf(a, {x.measure, RightOf(x.who)});
            return (left == d1 && right == d2) || (left == d2 && right == d1);
          }};
}

Constraint BetweenApart(Who who, Measure m, double gap) {
  return {MaskOf(who) | 1u << m.category, [who, m, gap](const Arrangement& a) {
            const int p = PosOf(a, who);
            if (p < 0) return false;
            // Every pair with one person strictly left and one strictly right of p is tried, so
            // someone at an end fails.
            for (int l = 0; l < p; ++l)
              for (int r = p + 1; r < a.positions; ++r)
                if (std::fabs(NumberAt(a, m, l) - NumberAt(a, m, r)) == gap) return true;
            return false;
          }};
}

Constraint BetweenDiffering(Quantity x, double d1, double d2) {
  return {MaskOf(x), [x, d1, d2](const Arrangement& a) {
            const int p = PosOf(a, x.who);
            if (p < 0) return false;
            const double v = NumberAt(a, x.measure, p);
            for (int q1 = 0; q1 < a.positions; ++q1) {
              if (q1 == p || NumberAt(a, x.measure, q1) - v != d1) continue;
              for (int q2 = 0; q2 < a.positions; ++q2) {
                // A product below zero puts q2 on the other side of p from q1, and q2 == p gives
                // zero. d1 may lie on either side of p.
                if ((q1 - p) * (q2 - p) < 0 && NumberAt(a, x.measure, q2) - v == d2) return true;
              }
            }
            return false;
          }};
}

}  // namespace qm::generator
