#include "core/explain/explain.h"

#include <algorithm>
#include <bit>

#include "core/explain/wording.h"

namespace qm::explain {

namespace {

// A walk that has not finished proves nothing. The budgets, in permutations tried, keep one
// walk to a few milliseconds and a whole explanation well under a tenth of a second.
constexpr long kStepBudget = 100'000;
constexpr long kWrongBudget = 300'000;
constexpr long kOneClueBudget = 400'000;
constexpr long kTwoClueBudget = 700'000;
// Once a No is proven, the search for a Yes goes on for this much more.
constexpr long kYesBudget = 40'000;

struct Reasoning {
  const Puzzle& puzzle;
  const Board& board;
  Facts all;
  unsigned allCategories = 0;
  long spent = 0;     // permutations tried by the clue steps so far
  long limit = 0;     // what the step being tried may reach
  bool cut = false;   // the step being tried was left unfinished
  bool unfinished = false;  // some clue step was left untried or unfinished
};

unsigned CategoriesOf(const Facts& facts) {
  unsigned m = 0;
  for (const auto* f : facts) m |= f->categories;
  return m;
}

Facts FactsOf(const Puzzle& p, const std::vector<int>& clueIndexes) {
  Facts facts;
  for (int i : clueIndexes) facts.insert(facts.end(), p.clues[i].facts.begin(), p.clues[i].facts.end());
  return facts;
}

bool Shows(const Board& board, const Mark& m) {
  return std::find(board.marks.begin(), board.marks.end(), m) != board.marks.end();
}

Knowledge Known(Shape shape, const Marks& marks) {
  Knowledge k(shape);
  for (const Mark& m : marks) k.Set(m);
  return k;
}

// Whether some arrangement fits the knowledge and the facts; nothing when the walk could not
// tell within its budget.
std::optional<bool> Possible(const Knowledge& k, const Facts& facts, long budget) {
  const Walk walk = Explore(k, facts, CategoriesOf(facts), nullptr, {1, budget});
  if (walk.found > 0) return true;
  if (!walk.complete) return std::nullopt;
  return false;
}

// The fewest clues that rule a mark out: one, then two, then as few as leaving clues out of
// all of them one by one allows.
std::vector<int> RulingOut(const Reasoning& r, const Mark& mark) {
  Knowledge k = Known(r.puzzle.shape, {mark});
  k.Close();
  const int n = static_cast<int>(r.puzzle.clues.size());
  auto rulesOut = [&](const std::vector<int>& clues) {
    return Possible(k, FactsOf(r.puzzle, clues), kWrongBudget) == false;
  };
  for (int i = 0; i < n; ++i)
    if (rulesOut({i})) return {i};
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (rulesOut({i, j})) return {i, j};
  std::vector<int> kept(n);
  for (int i = 0; i < n; ++i) kept[i] = i;
  for (int i = 0; i < n; ++i) {
    std::vector<int> fewer;
    for (int c : kept)
      if (c != i) fewer.push_back(c);
    if (rulesOut(fewer)) kept = fewer;
  }
  return kept;
}

std::optional<Explanation> WrongMark(const Reasoning& r, const Knowledge& closed, bool closes) {
  if (closes && Possible(closed, r.all, 1L << 40) != false) return std::nullopt;
  // The Yes marks first: a wrong Yes brings wrong Nos with it.
  Marks order;
  for (const Mark& m : r.board.marks)
    if (m.yes) order.push_back(m);
  for (const Mark& m : r.board.marks)
    if (!m.yes) order.push_back(m);
  for (const Mark& m : order) {
    Knowledge k = Known(r.puzzle.shape, {m});
    if (k.Close() && Possible(k, r.all, 1L << 40) != false) continue;
    Explanation e{Step::WrongMark, "", m, RulingOut(r, m), 0};
    e.sentence = MarkText(r.puzzle, m, r.board.grid) + " cannot stand: " +
                 ClueList(r.puzzle, e.clues) + " rule it out. " + Quotes(r.puzzle, e.clues);
    if (e.clues.size() == 1) e.sentence.replace(e.sentence.find(" rule it out"), 12, " rules it out");
    return e;
  }
  // Each mark fits some arrangement, but not all of them the same one: the last mark that,
  // taken away, leaves the others fitting together is named.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Marks others;
    for (const Mark& m : r.board.marks)
      if (!(m == *it)) others.push_back(m);
    Knowledge k = Known(r.puzzle.shape, others);
    if (!k.Close() || Possible(k, r.all, 1L << 40) == false) continue;
    return Explanation{Step::WrongMark,
                       MarkText(r.puzzle, *it, r.board.grid) +
                           " cannot stand with your other marks: no arrangement that fits all "
                           "the clues agrees with all of them.",
                       *it, {}, 0};
  }
  return Explanation{Step::WrongMark,
                     MarkText(r.puzzle, order.front(), r.board.grid) +
                         " cannot stand with your other marks.",
                     order.front(), {}, 0};
}

// Whether the player's grid can show the fact, and does not yet.
bool Worth(const Reasoning& r, const Mark& fact) {
  if (r.board.grid == Grid::Answers && !(fact.yes && fact.cell.a == 0)) return false;
  return !Shows(r.board, fact);
}

// The first new fact `support` proves beyond `known`: a Yes before a No, in grid order.
std::optional<Mark> NewFact(const Reasoning& r, const Knowledge& known, const Knowledge& support,
                            unsigned categories) {
  const Shape s = r.puzzle.shape;
  std::vector<int> dims{0};
  for (int c = 0; c < s.categories; ++c)
    if (categories >> c & 1) dims.push_back(c + 1);
  std::optional<Mark> no;
  for (std::size_t i = 0; i < dims.size(); ++i) {
    for (std::size_t j = i + 1; j < dims.size(); ++j) {
      const int a = dims[i], b = dims[j];
      for (int u = 0; u < s.positions; ++u) {
        const std::uint8_t before = known.Possible(a, u, b);
        const std::uint8_t after = before & support.Possible(a, u, b);
        if (std::popcount(after) == 1 && std::popcount(before) > 1) {
          const Mark yes{{a, u, b, std::countr_zero(after)}, true};
          if (Worth(r, yes)) return yes;
        }
        for (int w = 0; w < s.positions && !no; ++w) {
          const Mark m{{a, u, b, w}, false};
          if ((before >> w & 1) && !(after >> w & 1) && Worth(r, m)) no = m;
        }
      }
    }
  }
  return no;
}

// The first new fact the facts prove beyond `known`. Each cell still open is tried in turn:
// an arrangement found with it shows that cell and all its others possible at once, and a
// cell with none is ruled out. A cell ruled out that leaves one cell open in its row or
// column makes that one a Yes, which is preferred; on the answer grid only such Yes facts
// at positions can be shown.
std::optional<Mark> Prove(Reasoning& r, const Knowledge& known, const Facts& facts) {
  const Shape s = r.puzzle.shape;
  const unsigned categories = CategoriesOf(facts);
  const bool answers = r.board.grid == Grid::Answers;
  std::vector<int> dims{0};
  for (int c = 0; c < s.categories; ++c)
    if (categories >> c & 1) dims.push_back(c + 1);
  Knowledge support = Knowledge::Nothing(s);
  Knowledge proven = known;
  std::optional<Mark> no;
  long noAt = 0;
  auto yesAfter = [&](int a, int u, int b) -> std::optional<Mark> {
    const std::uint8_t row = proven.Possible(a, u, b);
    if (std::popcount(row) != 1 || std::popcount(known.Possible(a, u, b)) < 2) return std::nullopt;
    const int w = std::countr_zero(row);
    const Mark yes = a < b ? Mark{{a, u, b, w}, true} : Mark{{b, w, a, u}, true};
    if (Worth(r, yes)) return yes;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < dims.size(); ++i) {
    for (std::size_t j = i + 1; j < dims.size(); ++j) {
      const int a = dims[i], b = dims[j];
      if (answers && a != 0) continue;
      for (int u = 0; u < s.positions; ++u) {
        for (int w = 0; w < s.positions; ++w) {
          const Cell cell{a, u, b, w};
          if (!known.Allows(cell) || support.Allows(cell)) continue;
          // Once a No is proven, the Yes it may lead to is looked for a little longer, even
          // past the step's share: a player gains more from the Yes.
          const long until = no ? noAt + kYesBudget : r.limit;
          if (r.spent >= until) {
            if (!no) r.cut = true;
            return no;
          }
          Knowledge tried = known;
          tried.Set({cell, true});
          const Walk walk = Explore(tried, facts, categories, &support,
                                    {1, std::min(kStepBudget, until - r.spent)});
          r.spent += walk.tried;
          if (!walk.complete) r.cut = true;
          if (walk.found > 0 || !walk.complete) continue;
          proven.Set({cell, false});
          if (auto yes = yesAfter(a, u, b)) return yes;
          if (auto yes = yesAfter(b, w, a)) return yes;
          const Mark m{cell, false};
          if (!no && Worth(r, m)) {
            no = m;
            noAt = r.spent;
          }
        }
      }
    }
  }
  return no;
}

std::optional<Explanation> FromClues(Reasoning& r, const Knowledge& known,
                                     const std::vector<int>& clues, Step step) {
  const auto fact = Prove(r, known, FactsOf(r.puzzle, clues));
  if (!fact) return std::nullopt;
  std::vector<int> numbers;
  for (int i : clues) numbers.push_back(r.puzzle.clues[i].number);
  return Explanation{step, Quotes(r.puzzle, clues) + " So " + FactText(r.puzzle, *fact, false),
                     fact, numbers, 0};
}

std::optional<Explanation> Bookkeeping(const Reasoning& r, const Knowledge& known) {
  Knowledge none = Knowledge(r.puzzle.shape);
  const auto fact = NewFact(r, none, known, (1u << r.puzzle.shape.categories) - 1);
  if (!fact) return std::nullopt;
  return Explanation{Step::Bookkeeping,
                     "The grid's own rules settle it: with your marks so far, " +
                         FactText(r.puzzle, *fact, false),
                     fact, {}, 0};
}

bool Placed(const Reasoning& r, int position, int dim) {
  for (const Mark& m : r.board.marks)
    if (m.yes && m.cell.a == 0 && m.cell.u == position && m.cell.b == dim) return true;
  return false;
}

// The values each answer may still take, from all the clues and the marks: each one open is
// tried in turn, and an arrangement found shows all its answers possible at once. A value
// whose walk did not finish counts as possible.
Knowledge AnswersLeft(const Reasoning& r, const Knowledge& known) {
  const Shape s = r.puzzle.shape;
  Knowledge support = Knowledge::Nothing(s);
  const unsigned categories = r.allCategories | ((1u << s.categories) - 1);
  for (int d = 1; d <= s.categories; ++d) {
    for (int q = 0; q < s.positions; ++q) {
      for (int v = 0; v < s.positions; ++v) {
        const Cell cell{0, q, d, v};
        if (!known.Allows(cell) || support.Allows(cell)) continue;
        Knowledge tried = known;
        tried.Set({cell, true});
        if (!Explore(tried, r.all, categories, &support, {1, kWrongBudget}).complete) {
          support.Allow(0, q, d, v);
        }
      }
    }
  }
  return support;
}

Explanation Fewest(const Reasoning& r, const Knowledge& known) {
  const Shape s = r.puzzle.shape;
  const Knowledge support = AnswersLeft(r, known);
  int bestQ = -1, bestDim = 0, bestCount = 99;
  for (int q = 0; q < s.positions; ++q) {
    for (int d = 1; d <= s.categories; ++d) {
      const int count = std::popcount(support.Possible(0, q, d));
      if (!Placed(r, q, d) && count > 0 && count < bestCount) {
        bestQ = q, bestDim = d, bestCount = count;
      }
    }
  }
  if (bestQ < 0) return {Step::Nothing, "Every answer is in place.", std::nullopt, {}, 0};
  const std::uint8_t bits = support.Possible(0, bestQ, bestDim);
  std::string list;
  for (int v = 0, k = 0; v < s.positions; ++v) {
    if (!(bits >> v & 1)) continue;
    ++k;
    if (k > 1) list += k == bestCount ? " or " : ", ";
    list += r.puzzle.values[bestDim][v];
  }
  std::string sentence =
      std::string(r.unfinished ? "No single step from one or two clues was found."
                               : "No single step follows from one or two clues.") +
      " The fewest possibilities are left for " + r.puzzle.categoryNames[bestDim - 1] +
      " at position " + r.puzzle.values[0][bestQ] + ": ";
  sentence += bestCount == 1 ? "only " + list + " fits all the clues together." : list + ".";
  return {Step::Fewest, sentence, Mark{{0, bestQ, bestDim, std::countr_zero(bits)}, true}, {},
          bestCount};
}

// Tries the clue groups in their order, each with an even share of what the budget has left
// for the groups not yet tried, so that a costly clue early in the list cannot spend what a
// later, simple one needs. Those their share cut short are tried once more, in order, each
// with a larger share of what is then left.
std::optional<Explanation> InShares(Reasoning& r, const Knowledge& known,
                                    const std::vector<std::vector<int>>& groups, Step step,
                                    long budget) {
  const long end = r.spent + budget;
  struct Left {
    std::size_t group;
    long share;
  };
  std::vector<Left> left;
  for (std::size_t g = 0; g < groups.size(); ++g) left.push_back({g, 0});
  for (int round = 0; round < 2 && !left.empty(); ++round) {
    std::vector<Left> cutShort;
    for (std::size_t k = 0; k < left.size(); ++k) {
      const long share = (end - r.spent) / static_cast<long>(left.size() - k);
      if (share <= left[k].share) {
        cutShort.push_back(left[k]);
        continue;
      }
      r.limit = r.spent + share;
      r.cut = false;
      if (auto e = FromClues(r, known, groups[left[k].group], step)) return e;
      if (r.cut) cutShort.push_back({left[k].group, share});
    }
    left = std::move(cutShort);
  }
  if (!left.empty()) r.unfinished = true;
  return std::nullopt;
}

}  // namespace

Explanation Explain(const Puzzle& puzzle, const Board& board) {
  Reasoning r{puzzle, board, {}, 0, 0, 0, false, false};
  for (const Clue& c : puzzle.clues) r.all.insert(r.all.end(), c.facts.begin(), c.facts.end());
  r.allCategories = CategoriesOf(r.all);
  Knowledge known = Known(puzzle.shape, board.marks);
  const bool closes = known.Close();
  if (auto e = WrongMark(r, known, closes)) return *e;
  const int n = static_cast<int>(puzzle.clues.size());
  std::vector<std::vector<int>> ones, pairs;
  for (int i = 0; i < n; ++i) ones.push_back({i});
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) pairs.push_back({i, j});
  if (auto e = InShares(r, known, ones, Step::OneClue, kOneClueBudget)) return *e;
  if (auto e = InShares(r, known, pairs, Step::TwoClues, kTwoClueBudget)) return *e;
  if (auto e = Bookkeeping(r, known)) return *e;
  return Fewest(r, known);
}

std::vector<Clue> GroupClues(const solver::Constraints& facts, const std::vector<int>& order,
                             const std::vector<std::string>& texts) {
  std::vector<Clue> clues;
  for (const solver::Constraint& f : facts) {
    const int k = f.group;
    if (k < 0 || k >= static_cast<int>(order.size())) continue;
    const int slot = order[k];
    auto it = std::find_if(clues.begin(), clues.end(),
                           [&](const Clue& c) { return c.number == slot + 1; });
    if (it == clues.end()) {
      clues.push_back({slot + 1,
                       slot < static_cast<int>(texts.size()) ? WithoutNumber(texts[slot]) : "",
                       {}});
      it = clues.end() - 1;
    }
    it->facts.push_back(&f);
  }
  std::sort(clues.begin(), clues.end(),
            [](const Clue& a, const Clue& b) { return a.number < b.number; });
  return clues;
}

void MarkOnGrid(Marks& marks, const Mark& mark, int positions) {
  auto put = [&](const Mark& m) {
    auto it = std::find_if(marks.begin(), marks.end(),
                           [&](const Mark& x) { return x.cell == m.cell; });
    if (it == marks.end()) {
      marks.push_back(m);
    } else if (m.yes || !it->yes) {
      *it = m;
    }
  };
  put(mark);
  if (!mark.yes) return;
  const Cell& c = mark.cell;
  for (int x = 0; x < positions; ++x) {
    if (x != c.w) put({{c.a, c.u, c.b, x}, false});
    if (x != c.u) put({{c.a, x, c.b, c.w}, false});
  }
}

}  // namespace qm::explain
