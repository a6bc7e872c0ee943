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
// What naming the marks a step relies on may spend.
constexpr long kReliedBudget = 60'000;
constexpr long kReliedStep = 20'000;
// How many of the rows a step relies on its sentence names.
constexpr std::size_t kPremisesSaid = 3;

struct Reasoning {
  const Puzzle& puzzle;
  const Board& board;
  Facts all;
  unsigned allCategories = 0;
  long spent = 0;     // permutations tried by the clue steps so far
  long limit = 0;     // what the step being tried may reach
  bool cut = false;   // the step being tried was left unfinished
  bool unfinished = false;  // some clue step was left untried or unfinished
  std::vector<NamedValues> named;  // the values each clue names
};

Explanation Told(Step step, std::string sentence, std::optional<Mark> fact) {
  Explanation e;
  e.step = step;
  e.sentence = std::move(sentence);
  e.fact = fact;
  return e;
}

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
    const std::vector<int> clues = RulingOut(r, m);
    Explanation e = Told(Step::WrongMark, "", m);
    for (int i : clues) e.clues.push_back(r.puzzle.clues[i].number);
    e.sentence = MarkText(r.puzzle, m, r.board.grid) + " cannot stand: " +
                 ClueList(r.puzzle, clues) + (clues.size() == 1 ? " rules" : " rule") +
                 " it out. " + Quotes(r.puzzle, clues) + Arithmetic(r.puzzle, clues);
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
    return Told(Step::WrongMark,
                MarkText(r.puzzle, *it, r.board.grid) +
                    " cannot stand with your other marks: no arrangement that fits all the "
                    "clues agrees with all of them.",
                *it);
  }
  return Told(Step::WrongMark,
              MarkText(r.puzzle, order.front(), r.board.grid) + " cannot stand with your other marks.",
              order.front());
}

// Whether the player's grid can show the fact, and does not yet.
bool Worth(const Reasoning& r, const Mark& fact) {
  if (r.board.grid == Grid::Answers && !(fact.yes && fact.cell.a == 0)) return false;
  return !Shows(r.board, fact);
}

// The first new fact the facts prove beyond `known`. Each cell still open is tried in turn:
// an arrangement found with it shows that cell and all its others possible at once, and a
// cell with none is ruled out. A cell ruled out that leaves one cell open in its row or
// column makes that one a Yes, which is preferred; on the answer grid only such Yes facts
// at positions can be shown.
std::optional<Mark> Prove(Reasoning& r, const Knowledge& known, const std::vector<int>& clues,
                          const Facts& facts) {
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
  // What a clue states most directly is what a player reads in it first: the cells between
  // kinds of value it names (its people, their clothes) come before the others, and among
  // them those of the values it names.
  // A value a clue names (its people, their clothes) weighs more than a place it names in
  // passing ("is not last").
  std::array<std::array<int, solver::kMaxSize>, kDims> named{};
  std::array<bool, kDims> kindNamed{};
  for (int d : dims)
    for (int v = 0; v < s.positions; ++v)
      for (int i : clues)
        if (r.named[i][d][v]) {
          named[d][v] = d == 0 ? 1 : 2;
          kindNamed[d] = true;
        }
  // Among cells ranked alike, the rows of the values named come first, so that what the clue
  // says of its own people is settled before what it says of others.
  auto rank = [&](const Cell& c) {
    return 8 * (kindNamed[c.a] + kindNamed[c.b] + named[c.a][c.u] + named[c.b][c.w]) +
           named[c.a][c.u];
  };
  std::vector<std::pair<int, Cell>> order;
  for (std::size_t i = 0; i < dims.size(); ++i) {
    for (std::size_t j = i + 1; j < dims.size(); ++j) {
      const int a = dims[i], b = dims[j];
      if (answers && a != 0) continue;
      for (int u = 0; u < s.positions; ++u) {
        for (int w = 0; w < s.positions; ++w) {
          if (known.Allows({a, u, b, w})) order.push_back({-rank({a, u, b, w}), {a, u, b, w}});
        }
      }
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [key, cell] : order) {
    if (!known.Allows(cell) || support.Allows(cell)) continue;
    // Once a No is proven, the Yes it may lead to is looked for a little longer, even past the
    // step's share: a player gains more from the Yes.
    const long until = no ? noAt + kYesBudget : r.limit;
    if (r.spent >= until) {
      if (!no) r.cut = true;
      return no;
    }
    Knowledge tried = known;
    tried.Set({cell, true});
    const Walk walk =
        Explore(tried, facts, categories, &support, {1, std::min(kStepBudget, until - r.spent)});
    r.spent += walk.tried;
    if (!walk.complete) r.cut = true;
    if (walk.found > 0 || !walk.complete) continue;
    proven.Set({cell, false});
    // Its row and its column may both be left with one cell: the Yes the clue names more of.
    const auto rowYes = yesAfter(cell.a, cell.u, cell.b);
    const auto columnYes = yesAfter(cell.b, cell.w, cell.a);
    if (rowYes && columnYes) return rank(columnYes->cell) > rank(rowYes->cell) ? columnYes : rowYes;
    if (rowYes) return rowYes;
    if (columnYes) return columnYes;
    const Mark m{cell, false};
    if (!no && Worth(r, m)) {
      no = m;
      noAt = r.spent;
    }
  }
  return no;
}

// A row of the grid as the player's knowledge has it: value u of dimension a, and the values
// of b it still allows.
struct Row {
  int a = 0, u = 0, b = 0;
  std::uint8_t bits = 0;
};

// The rows of the player's knowledge that the proof of `fact` from `facts` also needs: none
// when the clues alone prove it. A player looks first at the fact's own row and column, then
// at the Yes marks, then at the rest: the proof is sought among those first, and rows are
// left out while it still holds, the weakest first, in halves and then one by one. Past its
// allowance the search keeps what it has, which still proves the fact. The rows come in the
// order a player would look at them.
std::vector<Row> Relied(const Reasoning& r, const Knowledge& known, const Facts& facts,
                        const Mark& fact) {
  const Shape s = r.puzzle.shape;
  const unsigned categories = CategoriesOf(facts);
  std::vector<int> dims{0};
  for (int c = 0; c < s.categories; ++c)
    if (categories >> c & 1) dims.push_back(c + 1);
  const std::uint8_t all = static_cast<std::uint8_t>((1u << s.positions) - 1);
  const Cell& f = fact.cell;
  // [0] the fact's row and column, [1] Yes rows, [2] the rest.
  std::array<std::vector<Row>, 3> tiers;
  for (int a : dims) {
    for (int b : dims) {
      for (int u = 0; u < s.positions && a != b; ++u) {
        const std::uint8_t bits = known.Possible(a, u, b);
        if (bits == all) continue;
        const bool own = (a == f.a && u == f.u && b == f.b) || (a == f.b && u == f.w && b == f.a);
        const bool single = std::has_single_bit(bits);
        // A Yes is one fact, whichever way it is read.
        if (single && !own && a > b) continue;
        tiers[own ? 0 : single ? 1 : 2].push_back({a, u, b, bits});
      }
    }
  }
  // The weakest rows (those that allow the most) are the first to be left out.
  std::stable_sort(tiers[2].begin(), tiers[2].end(), [](const Row& x, const Row& y) {
    return std::popcount(x.bits) > std::popcount(y.bits);
  });
  long spent = 0;
  auto proves = [&](const std::vector<Row>& rows) {
    if (spent >= kReliedBudget) return false;
    Knowledge k(s);
    for (const Row& row : rows)
      for (int w = 0; w < s.positions; ++w)
        if (!(row.bits >> w & 1)) k.Set({{row.a, row.u, row.b, w}, false});
    k.Set({f, !fact.yes});
    const Walk walk =
        Explore(k, facts, categories, nullptr, {1, std::min(kReliedStep, kReliedBudget - spent)});
    spent += walk.tried;
    return walk.complete && walk.found == 0;
  };
  if (proves({})) return {};
  std::vector<Row> kept = tiers[0];
  if (!proves(kept)) {
    std::vector<Row> more = tiers[1];
    more.insert(more.end(), tiers[0].begin(), tiers[0].end());
    if (proves(more)) {
      kept = std::move(more);
    } else {
      kept = tiers[2];
      kept.insert(kept.end(), more.begin(), more.end());
    }
  }
  for (std::size_t chunk = std::max<std::size_t>(1, kept.size() / 2);; chunk /= 2) {
    for (std::size_t i = 0; i < kept.size();) {
      const std::size_t n = std::min(chunk, kept.size() - i);
      std::vector<Row> fewer(kept.begin(), kept.begin() + static_cast<long>(i));
      fewer.insert(fewer.end(), kept.begin() + static_cast<long>(i + n), kept.end());
      if (proves(fewer)) {
        kept = std::move(fewer);
      } else {
        i += n;
      }
    }
    if (chunk <= 1) break;
  }
  std::reverse(kept.begin(), kept.end());
  return kept;
}

std::optional<Explanation> FromClues(Reasoning& r, const Knowledge& known,
                                     const std::vector<int>& clues, Step step) {
  const Facts facts = FactsOf(r.puzzle, clues);
  const auto fact = Prove(r, known, clues, facts);
  if (!fact) return std::nullopt;
  Explanation e = Told(step, "", fact);
  for (int i : clues) e.clues.push_back(r.puzzle.clues[i].number);
  const std::string said = FactText(r.puzzle, *fact);
  if (clues.size() == 1 && Restates(r.puzzle.clues[clues[0]], said) &&
      Relied(r, Known(r.puzzle.shape, {}), facts, *fact).empty()) {
    e.sentence = "Clue " + std::to_string(e.clues[0]) + " says so: " + said;
    return e;
  }
  // A row that allows one value is a Yes, said once whichever way it is read. Past a few
  // rows a sentence is no longer read: those a player looks at first are said.
  std::vector<std::string> shown;
  bool more = false;
  for (const Row& row : Relied(r, known, facts, *fact)) {
    const bool single = std::has_single_bit(row.bits);
    const int w = std::countr_zero(row.bits);
    // A row whose cells are said already (a No read along its column) is not said again.
    bool adds = false;
    for (int x = 0; x < r.puzzle.shape.positions; ++x) {
      if (single ? x != w : (row.bits >> x & 1)) continue;
      const Cell c = row.a < row.b ? Cell{row.a, row.u, row.b, x} : Cell{row.b, x, row.a, row.u};
      const Mark m{c, single};
      if (std::find(e.premises.begin(), e.premises.end(), m) == e.premises.end()) {
        e.premises.push_back(m);
        adds = true;
      }
    }
    if (!adds) continue;
    if (shown.size() < kPremisesSaid) {
      shown.push_back(RowText(r.puzzle, row.a, row.u, row.b, row.bits));
    } else {
      more = true;
    }
  }
  e.sentence = Quotes(r.puzzle, clues) + Arithmetic(r.puzzle, clues);
  if (!shown.empty()) {
    e.sentence += more ? " As your marks already show, among other things, "
                       : " As your marks already show, ";
    for (std::size_t k = 0; k < shown.size(); ++k) {
      if (k > 0) e.sentence += k + 1 == shown.size() ? " and " : ", ";
      e.sentence += shown[k];
    }
    e.sentence += ".";
  }
  e.sentence += " So " + FactText(r.puzzle, *fact, false);
  return e;
}

// Every cell the grid's own rules settle with the marks, in one step: taken one at a time
// they would each cost what a step from the clues costs, and teach nothing new.
std::optional<Explanation> Bookkeeping(const Reasoning& r, const Knowledge& known) {
  const Shape s = r.puzzle.shape;
  Marks yes, no;
  for (int a = 0; a < s.dims(); ++a)
    for (int b = a + 1; b < s.dims(); ++b)
      for (int u = 0; u < s.positions; ++u)
        for (int w = 0; w < s.positions; ++w) {
          const Cell cell{a, u, b, w};
          const Mark m{cell, known.Certain(cell)};
          if ((m.yes || !known.Allows(cell)) && Worth(r, m)) (m.yes ? yes : no).push_back(m);
        }
  // The grid marks the rest of a Yes's row and column itself.
  std::erase_if(no, [&](const Mark& m) {
    return std::any_of(yes.begin(), yes.end(), [&](const Mark& y) {
      return y.cell.a == m.cell.a && y.cell.b == m.cell.b &&
             (y.cell.u == m.cell.u || y.cell.w == m.cell.w);
    });
  });
  if (yes.empty() && no.empty()) return std::nullopt;
  Explanation e = Told(Step::Bookkeeping, "", yes.empty() ? no.front() : yes.front());
  e.settled = yes;
  e.settled.insert(e.settled.end(), no.begin(), no.end());
  if (e.settled.size() == 1) {
    e.sentence = "The grid's own rules settle it: with your marks so far, " +
                 FactText(r.puzzle, *e.fact, false);
    return e;
  }
  std::string said;
  for (const Mark& m : yes) said += " " + FactText(r.puzzle, m);
  // The Nos of one value said together: "CAL is not standing first or second."
  std::vector<bool> told(no.size(), false);
  for (std::size_t i = 0; i < no.size(); ++i) {
    if (told[i]) continue;
    const Cell& c = no[i].cell;
    // A position's No is said of the value, as the facts say it.
    const auto key = [](const Cell& x) {
      return x.a == 0 ? std::array<int, 3>{x.b, x.w, 0} : std::array<int, 3>{x.a, x.u, x.b};
    };
    std::vector<int> ws;
    for (std::size_t j = i; j < no.size(); ++j) {
      if (told[j] || key(no[j].cell) != key(c)) continue;
      told[j] = true;
      ws.push_back(c.a == 0 ? no[j].cell.u : no[j].cell.w);
    }
    const auto [x, v, y] = key(c);
    said += " " + Sentence(NoneText(r.puzzle, x, v, y, ws));
  }
  e.sentence = "The grid's own rules settle these with your marks so far:" + said;
  return e;
}

bool Placed(const Reasoning& r, int position, int dim) {
  for (const Mark& m : r.board.marks)
    if (m.yes && m.cell.a == 0 && m.cell.u == position && m.cell.b == dim) return true;
  return false;
}

// The values each answer may still take, from all the clues and the marks: each one open is
// tried in turn, and an arrangement found shows all its answers possible at once. A value
// whose walk did not finish counts as possible, but not as shown.
struct AnswersLeft {
  Knowledge left, shown;
};

AnswersLeft FindAnswersLeft(const Reasoning& r, const Knowledge& known) {
  const Shape s = r.puzzle.shape;
  AnswersLeft found{Knowledge::Nothing(s), Knowledge::Nothing(s)};
  const unsigned categories = r.allCategories | ((1u << s.categories) - 1);
  for (int d = 1; d <= s.categories; ++d) {
    for (int q = 0; q < s.positions; ++q) {
      for (int v = 0; v < s.positions; ++v) {
        const Cell cell{0, q, d, v};
        if (!known.Allows(cell) || found.shown.Allows(cell) || found.left.Allows(cell)) continue;
        Knowledge tried = known;
        tried.Set({cell, true});
        if (!Explore(tried, r.all, categories, &found.shown, {1, kWrongBudget}).complete) {
          found.left.Allow(0, q, d, v);
        }
      }
    }
  }
  for (int d = 1; d <= s.categories; ++d)
    for (int q = 0; q < s.positions; ++q)
      for (int v = 0; v < s.positions; ++v)
        if (found.shown.Allows({0, q, d, v})) found.left.Allow(0, q, d, v);
  return found;
}

Explanation Fewest(const Reasoning& r, const Knowledge& known) {
  const Shape s = r.puzzle.shape;
  const AnswersLeft found = FindAnswersLeft(r, known);
  const Knowledge& support = found.left;
  int bestQ = -1, bestDim = 0, bestCount = 99;
  for (int q = 0; q < s.positions; ++q) {
    for (int d = 1; d <= s.categories; ++d) {
      const int count = std::popcount(support.Possible(0, q, d));
      if (!Placed(r, q, d) && count > 0 && count < bestCount) {
        bestQ = q, bestDim = d, bestCount = count;
      }
    }
  }
  if (bestQ < 0) return Told(Step::Nothing, "Every answer is in place.", std::nullopt);
  const std::uint8_t bits = support.Possible(0, bestQ, bestDim);
  std::string list;
  for (int v = 0, k = 0; v < s.positions; ++v) {
    if (!(bits >> v & 1)) continue;
    ++k;
    if (k > 1) list += k == bestCount ? " or " : ", ";
    list += r.puzzle.values[bestDim][v];
  }
  Explanation e = Told(Step::Fewest, "", Mark{{0, bestQ, bestDim, std::countr_zero(bits)}, true});
  e.possibilities = bestCount;
  e.anyIsValid = bestCount > 1 && (bits & ~found.shown.Possible(0, bestQ, bestDim)) == 0;
  e.sentence = std::string(r.unfinished ? "No single step from one or two clues was found."
                                        : "No single step follows from one or two clues.") +
               " " + Capitalised(PositionText(r.puzzle, bestQ)) + " has the fewest possibilities left in " +
               r.puzzle.categoryNames[bestDim - 1] + ": ";
  e.sentence += bestCount == 1 ? "only " + list + " fits all the clues together." : list + ".";
  if (e.anyIsValid) {
    e.sentence += std::string(bestCount == 2 ? " Either" : " Any of them") +
                  " is a valid answer: each fits all the clues and your marks.";
  }
  return e;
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

Explanation Reasoned(const Puzzle& puzzle, const Board& board) {
  Reasoning r{puzzle, board, {}, 0, 0, 0, false, false, {}};
  for (std::size_t i = 0; i < puzzle.clues.size(); ++i)
    r.named.push_back(Named(puzzle, static_cast<int>(i)));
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

}  // namespace

Explanation Explain(const Puzzle& puzzle, const Board& board) {
  Explanation e = Reasoned(puzzle, board);
  if (e.fact && e.settled.empty()) e.settled = {*e.fact};
  return e;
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
