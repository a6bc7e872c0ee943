/*
 * Turns a puzzle's facts, marks and clues into English sentences. Subject and Predicate build the
 * two halves of a fact from a dimension and value index, with dimension 0 as the positions and
 * dimension d over 0 naming category d - 1. The public text functions join those halves.
 * Arithmetic reads clue words for numbers with units and spells out the sums they allow. Named,
 * Restates, Quotes, ClueList and WithoutNumber match or quote a clue's own text.
 */
#include "core/explain/wording.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "core/game/game_state.h"
#include "core/records/fields.h"

namespace qm::explain {

namespace {

// Only used with five positions under Standard wording, so index 2 reads "in the middle".
const char* const kPosWords[] = {"first", "second", "in the middle", "fourth", "last"};

std::string Value(const Puzzle& p, int dim, int v) { return p.values[dim][v]; }

// Authored puzzles use the value text bare, and so do categories with no case below (dim - 1 maps
// dimension 1 to category 0).
std::string Subject(const Puzzle& p, int dim, int v) {
  const std::string x = Value(p, dim, v);
  if (p.wording == Wording::Authored) return x;
  switch (dim - 1) {
    case kClothes: return "the person wearing " + x;
    case kAges: return "the person who is " + x + " years old";
    case kHeights: return "the person who is " + x + " inches tall";
    case kWeights: return "the person who weighs " + x + " pounds";
    default: return x;
  }
}

// "first or second", "HAT or CAP", "60, 65 or 74": the values' texts, as a predicate says them.
std::string Listed(const Puzzle& p, int dim, const std::vector<int>& vs) {
  // Joins with commas and a final " or ". For example, values {0, 1, 4} with five Standard
  // positions give "first, second or last".
  std::string s;
  for (std::size_t k = 0; k < vs.size(); ++k) {
    if (k > 0) s += k + 1 == vs.size() ? " or " : ", ";
    const bool words = dim == 0 && p.wording == Wording::Standard && p.shape.positions == 5;
    s += words ? kPosWords[vs[k]] : Value(p, dim, vs[k]);
  }
  return s;
}

// Positions get one of three forms. Standard wording with five positions uses "standing";
// otherwise, if each value's text is its index plus one ("1", "2"), the form is "in position 1 or
// 2"; anything else is "in the same position as".
std::string Predicate(const Puzzle& p, int dim, const std::vector<int>& vs, bool yes) {
  const std::string x = Listed(p, dim, vs);
  const std::string is = yes ? "is " : "is not ";
  if (dim == 0) {
    if (p.wording == Wording::Standard && p.shape.positions == 5) return is + "standing " + x;
    bool numbered = true;
    for (int v : vs) numbered = numbered && Value(p, 0, v) == std::to_string(v + 1);
    if (numbered) return is + "in position " + x;
    return is + "in the same position as " + x;
  }
  if (p.wording == Wording::Authored) return is + "in the same position as " + x;
  switch (dim - 1) {
    case kClothes: return is + "wearing " + x;
    case kAges: return is + x + " years old";
    case kHeights: return is + x + " inches tall";
    // Weights take a verb of their own, so "is" is replaced rather than prefixed.
    case kWeights: return (yes ? "weighs " : "does not weigh ") + x + " pounds";
    default: return is + x;
  }
}

std::string Predicate(const Puzzle& p, int dim, int v, bool yes) {
  return Predicate(p, dim, std::vector<int>{v}, yes);
}

}  // namespace

std::string Capitalised(std::string s) {
  if (!s.empty()) s[0] = records::UpperLetter(s[0]);
  return s;
}

// A cell with a == 0 holds a position u for value w of dimension b, so the subject and predicate
// swap roles. Every other cell says value u of a has value w of b. The result always ends with a
// full stop.
std::string FactText(const Puzzle& p, const Mark& fact, bool capital) {
  const Cell& c = fact.cell;
  const std::string s = c.a == 0 ? Subject(p, c.b, c.w) + " " + Predicate(p, 0, c.u, fact.yes)
                                 : Subject(p, c.a, c.u) + " " + Predicate(p, c.b, c.w, fact.yes);
  return (capital ? Capitalised(s) : s) + ".";
}

std::string MarkText(const Puzzle& p, const Mark& mark, Grid grid) {
  std::string fact = FactText(p, mark, false);
  // Drops the full stop that FactText always adds, so the mark reads as a clause.
  fact.pop_back();
  return std::string(grid == Grid::Answers ? "Your answer that " : "Your mark that ") + fact;
}

std::string PositionText(const Puzzle& p, int q) {
  // The predicate is asked with yes, so it always starts with "is ", and substr(3) cuts exactly
  // those three characters.
  const std::string where = Predicate(p, 0, q, true).substr(3);
  // A key value, where the puzzle has no positions, names its person itself.
  if (where.starts_with("in the same position as ")) return Value(p, 0, q);
  return "the person " + where;
}

std::string RowText(const Puzzle& p, int a, int u, int b, std::uint8_t bits) {
  std::vector<int> in, out;
  // Bit w of `bits` is position or value w. With five positions, 0b00011 gives in {0, 1} and out
  // {2, 3, 4}; 2 <= 3, so it reads "is standing first or second". 0b11110 reads "is not standing
  // first".
  for (int w = 0; w < p.shape.positions; ++w) (bits >> w & 1 ? in : out).push_back(w);
  // Said the shorter way: "is standing first or second", "is not wearing HAT".
  const bool yes = in.size() <= out.size() || out.empty();
  return (a == 0 ? PositionText(p, u) : Subject(p, a, u)) + " " +
         Predicate(p, b, yes ? in : out, yes);
}

std::string NoneText(const Puzzle& p, int a, int u, int b, const std::vector<int>& ws) {
  return (a == 0 ? PositionText(p, u) : Subject(p, a, u)) + " " + Predicate(p, b, ws, false);
}

std::string Sentence(const std::string& s) { return Capitalised(s) + "."; }

namespace {

bool Letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether `word` stands in `text` as a word of its own, whatever the case.
// `text` is in capitals already.
bool HasWord(const std::string& t, const std::string& word) {
  // Every occurrence is tried, not only the first. For example, "HAT" inside "HATS" fails the
  // after test, while "MIDDLE" in "IN THE MIDDLE" passes both tests.
  if (word.empty()) return false;
  std::string w;
  for (char c : word) w += records::UpperLetter(c);
  for (std::size_t at = t.find(w); at != std::string::npos; at = t.find(w, at + 1)) {
    const bool before = at == 0 || !Letter(t[at - 1]);
    const bool after = at + w.size() == t.size() || !Letter(t[at + w.size()]);
    if (before && after) return true;
  }
  return false;
}

}  // namespace

namespace {

// The number a value's text is, or nothing.
std::optional<int> Number(const std::string& text) {
  // At most six digits, so n stays far below int's limit. A sign or any other character gives
  // nothing: "-5" and "5A" are not numbers.
  if (text.empty() || text.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The kind of value a unit word measures: 0 none.
int KindOf(const std::string& unit) {
  // The result is a dimension, one more than the category index, matching the dims used by Value.
  if (unit == "YEARS") return kAges + 1;
  if (unit == "INCHES") return kHeights + 1;
  if (unit == "POUNDS") return kWeights + 1;
  return 0;
}

const char* UnitOf(int dim) {
  // Every dimension other than ages or heights is worded as pounds.
  return dim == kAges + 1 ? "years" : dim == kHeights + 1 ? "inches" : "pounds";
}

// The pairs of values, one of kind `x` and one of kind `y`, that `fits` takes.
template <typename Fits>
std::vector<std::array<int, 2>> Pairs(const Puzzle& p, int x, int y, Fits fits) {
  // Loops over value indexes but stores the numbers themselves. When x == y, a value is never
  // paired with itself, and a value whose text is not a number is skipped.
  std::vector<std::array<int, 2>> pairs;
  for (int u = 0; u < p.shape.positions; ++u) {
    for (int w = 0; w < p.shape.positions; ++w) {
      const auto a = Number(p.values[x][u]), b = Number(p.values[y][w]);
      if (a && b && (x != y || u != w) && fits(*a, *b)) pairs.push_back({*a, *b});
    }
  }
  return pairs;
}

// "Only 60 and 65 inches are 5 apart: 60 + 5 = 65.", "Only 40 and 96 pounds add up to 136:
// 40 + 96 = 136."
std::string Sums(const std::vector<std::array<int, 2>>& pairs, const std::string& unit, int n,
                 bool total) {
  // Example: pairs {60, 65}, unit "inches", n = 5, total false gives "Only 60 and 65 inches are 5
  // apart: 60 + 5 = 65." With several pairs, the last is joined with ", or ".
  std::string which, sums;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    if (k > 0) which += k + 1 == pairs.size() ? ", or " : ", ";
    which += std::to_string(a) + " and " + std::to_string(b);
    if (k > 0) sums += ", ";
    sums += total ? std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(n)
                  : std::to_string(a) + " + " + std::to_string(n) + " = " + std::to_string(b);
  }
  return "Only " + which + " " + unit + (total ? " add up to " : " are ") + std::to_string(n) +
         (total ? "" : " apart") + ": " + sums + ".";
}

// "The sums that fit: 60 + 15 = 75 (60 inches, 75 pounds)."
std::string CrossSums(const std::vector<std::array<int, 2>>& pairs, const std::string& xUnit,
                      const std::string& yUnit, int n) {
  std::string sums;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    if (k > 0) sums += ", ";
    sums += std::to_string(a) + " + " + std::to_string(n) + " = " + std::to_string(b) + " (" +
            std::to_string(a) + " " + xUnit + ", " + std::to_string(b) + " " + yUnit + ")";
  }
  // With a single pair the sentence says "The one sum that fits".
  return std::string(pairs.size() == 1 ? "The one sum that fits: " : "The sums that fit: ") +
         sums + ".";
}

}  // namespace

std::string Arithmetic(const Puzzle& p, const std::vector<int>& clueIndexes) {
  // Only Standard wording carries the unit words this reads, so other wordings produce nothing.
  if (p.wording != Wording::Standard) return "";
  std::string out;
  for (int i : clueIndexes) {
    std::vector<std::string> words;
    std::string word;
    // The appended blank flushes the clue's last word. Letters and digits are upper-cased, and '/'
    // is kept so "his/her" stays one word.
    for (char c : p.clues[i].text + " ") {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '/') {
        word += records::UpperLetter(c);
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
    // Each number directly followed by a unit word of a category the puzzle has is a candidate.
    // For example, in "30 YEARS OLDER", k points at "30".
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
      const auto n = Number(words[k]);
      const int kind = KindOf(words[k + 1]);
      if (!n || kind == 0 || kind > p.shape.categories) continue;
      // "TOTAL" anywhere before the number turns it into a sum of two values.
      const bool total = k >= 1 && std::find(words.begin(), words.begin() + static_cast<long>(k),
                                             "TOTAL") != words.begin() + static_cast<long>(k);
      // A number compared ("30 years older", "5 inches shorter", "14 years apart") is a
      // difference, even where a value has the same number; "30 years old" is the value.
      auto comparing = [](const std::string& w) {
        return w == "MORE" || w == "LESS" || w == "OLDER" || w == "YOUNGER" || w == "TALLER" ||
               w == "SHORTER" || w == "HEAVIER" || w == "LIGHTER" || w == "APART";
      };
      // Only the word right after the unit decides a comparison, so "30 years old" stays a value.
      const bool compared = k + 2 < words.size() && comparing(words[k + 2]);
      const bool more = compared && words[k + 2] != "LESS" && words[k + 2] != "YOUNGER" &&
                        words[k + 2] != "SHORTER" && words[k + 2] != "LIGHTER";
      // What it is compared with: a value of its own kind, or "his/her height".
      int other = kind;
      // Looks at most three words past the comparison word for "HIS/HER". An unknown word after it
      // sets other to 0, and the number is then skipped.
      for (std::size_t j = k + 3; compared && j + 1 < words.size() && j < k + 6; ++j) {
        if (words[j] != "HIS/HER") continue;
        const std::string& what = words[j + 1];
        other = what == "HEIGHT" ? kHeights + 1 : what == "AGE" ? kAges + 1
                : what == "WEIGHT" ? kWeights + 1 : 0;
      }
      if (other == 0 || other > p.shape.categories || (!total && !compared)) continue;
      if (total) {
        // a < b lists each unordered pair once: 40 + 96 and never also 96 + 40.
        const auto pairs = Pairs(p, kind, kind, [&](int a, int b) { return a < b && a + b == *n; });
        if (!pairs.empty()) out += " " + Sums(pairs, UnitOf(kind), *n, true);
      } else if (other == kind) {
        const auto pairs = Pairs(p, kind, kind, [&](int a, int b) { return b - a == *n; });
        if (!pairs.empty()) out += " " + Sums(pairs, UnitOf(kind), *n, false);
      } else {
        // "weighs 15 pounds more than his/her height": the smaller plus the number.
        const int low = more ? other : kind, high = more ? kind : other;
        const auto pairs = Pairs(p, low, high, [&](int a, int b) { return b - a == *n; });
        if (!pairs.empty()) out += " " + CrossSums(pairs, UnitOf(low), UnitOf(high), *n);
      }
    }
  }
  return out;
}

NamedValues Named(const Puzzle& p, int clueIndex) {
  NamedValues named{};
  std::string text;
  for (char c : p.clues[clueIndex].text) text += records::UpperLetter(c);
  // Clue text is upper-cased once, and HasWord upper-cases each value, so the match ignores case.
  // Positions are only named in Standard five-position puzzles, with index 2 looked up as
  // "middle".
  for (int dim = 0; dim <= p.shape.categories; ++dim) {
    for (int v = 0; v < p.shape.positions; ++v) {
      std::string word = p.values[dim][v];
      if (dim == 0) {
        if (p.wording != Wording::Standard || p.shape.positions != 5) continue;
        word = v == 2 ? "middle" : kPosWords[v];
      }
      named[dim][v] = HasWord(text, word);
    }
  }
  return named;
}

bool Restates(const Clue& clue, const std::string& fact) {
  auto folded = [](const std::string& s) {
    std::string out;
    for (char c : s)
      if (c != ' ' && c != '.') out += records::UpperLetter(c);
    return out;
  };
  // Blanks, full stops and case are ignored, so "Norma is standing first" restates "NORMA is
  // standing first.". An empty clue restates nothing.
  return !clue.text.empty() && folded(clue.text) == folded(fact);
}

std::string WithoutNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t j = i;
  while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
  // A leading number is removed only when a dot follows it. So "  3. NORMA ...  " gives "NORMA
  // ...", while "12 PEOPLE" keeps its number.
  if (j > i && j < text.size() && text[j] == '.') i = j + 1;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  return text.substr(i, end - i);
}

std::string Quotes(const Puzzle& p, const std::vector<int>& clueIndexes) {
  std::string s;
  for (int i : clueIndexes) {
    const Clue& clue = p.clues[i];
    if (!s.empty()) s += " ";
    s += "Clue " + std::to_string(clue.number) + ": " + clue.text;
    // A full stop is added only where the clue lacks one; an empty text gets none.
    if (!clue.text.empty() && clue.text.back() != '.') s += ".";
  }
  return s;
}

std::string ClueList(const Puzzle& p, const std::vector<int>& clueIndexes) {
  // The word follows the count, so a single clue reads "clue 3".
  std::string s = clueIndexes.size() == 1 ? "clue " : "clues ";
  for (std::size_t k = 0; k < clueIndexes.size(); ++k) {
    if (k > 0) s += k + 1 == clueIndexes.size() ? " and " : ", ";
    s += std::to_string(p.clues[clueIndexes[k]].number);
  }
  return s;
}

}  // namespace qm::explain
