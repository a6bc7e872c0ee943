#include "core/explain/wording.h"

#include <cctype>

#include "core/game/game_state.h"
#include "core/records/fields.h"

namespace qm::explain {

namespace {

const char* const kPosWords[] = {"first", "second", "in the middle", "fourth", "last"};

std::string Value(const Puzzle& p, int dim, int v) { return p.values[dim][v]; }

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

std::string Predicate(const Puzzle& p, int dim, int v, bool yes) {
  const std::string x = Value(p, dim, v);
  const std::string is = yes ? "is " : "is not ";
  if (dim == 0) {
    if (p.wording == Wording::Standard && p.shape.positions == 5) {
      return is + "standing " + kPosWords[v];
    }
    if (x == std::to_string(v + 1)) return is + "in position " + x;
    return is + "in the same position as " + x;
  }
  if (p.wording == Wording::Authored) return is + "in the same position as " + x;
  switch (dim - 1) {
    case kClothes: return is + "wearing " + x;
    case kAges: return is + x + " years old";
    case kHeights: return is + x + " inches tall";
    case kWeights: return (yes ? "weighs " : "does not weigh ") + x + " pounds";
    default: return is + x;
  }
}

std::string Capitalised(std::string s) {
  if (!s.empty()) s[0] = records::UpperLetter(s[0]);
  return s;
}

}  // namespace

std::string FactText(const Puzzle& p, const Mark& fact, bool capital) {
  const Cell& c = fact.cell;
  const std::string s = c.a == 0 ? Subject(p, c.b, c.w) + " " + Predicate(p, 0, c.u, fact.yes)
                                 : Subject(p, c.a, c.u) + " " + Predicate(p, c.b, c.w, fact.yes);
  return (capital ? Capitalised(s) : s) + ".";
}

std::string MarkText(const Puzzle& p, const Mark& mark, Grid grid) {
  const Cell& c = mark.cell;
  const std::string row = c.a == 0 ? Value(p, c.b, c.w) : Value(p, c.a, c.u);
  const std::string column = c.a == 0 ? Value(p, 0, c.u) : Value(p, c.b, c.w);
  if (grid == Grid::Answers) return "Your " + row + " at position " + column;
  return std::string("Your ") + (mark.yes ? "Yes" : "No") + " at " + row + " / " + column;
}

std::string WithoutNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t j = i;
  while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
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
    if (!clue.text.empty() && clue.text.back() != '.') s += ".";
  }
  return s;
}

std::string ClueList(const Puzzle& p, const std::vector<int>& clueIndexes) {
  std::string s = clueIndexes.size() == 1 ? "clue " : "clues ";
  for (std::size_t k = 0; k < clueIndexes.size(); ++k) {
    if (k > 0) s += k + 1 == clueIndexes.size() ? " and " : ", ";
    s += std::to_string(p.clues[clueIndexes[k]].number);
  }
  return s;
}

}  // namespace qm::explain
