/*
 * Parses a clue notation once into pieces. A piece is either literal text or a braced slot naming
 * a solution value, a position word, a computed number, a choice between two wordings, or a
 * word-table entry. Render walks the pieces with the slot values and writes two twins side by
 * side: text from the game's word tables, and english, which a '|' suffix may override. Mean
 * passes the same values and the Solution's numbers to the template's meaning function to get the
 * facts the solver tests. Malformed notation throws std::invalid_argument at construction, and a
 * missing or out-of-range value throws std::logic_error at rendering or meaning.
 */
#include "core/generator/clue_template.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/game/text_tables.h"
#include "core/generator/data_entry.h"

namespace qm::generator {

namespace {

// The word tables a template may name: a table's name without "Words", a single word's
// without "Word". `size` 0 marks a single word, which takes no index.
struct Table {
  std::string_view name;
  const std::string* words;
  std::size_t size;
};

template <std::size_t N>
Table Of(std::string_view name, const std::array<std::string, N>& words) {
  return {name, words.data(), N};
}
Table Of(std::string_view name, const std::string& word) { return {name, &word, 0}; }

const std::vector<Table>& Tables() {
  using namespace qm::text;
  static const std::vector<Table> tables = {
      Of("Pos", PosWords),         Of("Comp", CompWords),       Of("Is", IsWords),
      Of("Year", YearWords),       Of("Person", PersonWords),   Of("MostLeast", MostLeastWords),
      Of("Unit", UnitWords),       Of("Wear", WearWords),       Of("Next", NextWords),
      Of("Measure", MeasureWords), Of("BeforeAfter", BeforeAfterWords),
      Of("The", TheWords),         Of("OrNor", OrNorWords),     Of("In", InWord),
      Of("AgesOf", AgesOfWord),    Of("While", WhileWord),      Of("Who", WhoWord),
      Of("Friend", FriendWord),    Of("And", AndWord),          Of("But", ButWord),
      Of("Standing", StandingWord), Of("Weighs", WeighsWord),   Of("HisHer", HisHerWord),
      Of("Neither", NeitherWord),  Of("AddUp", AddUpWord),      Of("Empty", EmptyWord),
  };
  return tables;
}

bool IsName(std::string_view s) {
  // A name starts with a letter and holds only letters and digits, so "PH" passes while "" and
  // "3x" do not.
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// "5" -> position 5; a name -> 0, the position being the value of that name.
bool ParsePosition(std::string_view s, int& position) {
  // Only a single digit 1..5 is literal; "6" or "0" fail here and, starting with a digit, also
  // fail as names.
  if (s.size() == 1 && s[0] >= '1' && s[0] <= '5') {
    position = s[0] - '0';
    return true;
  }
  position = 0;
  return IsName(s);
}

int CategoryOf(char letter) {
  switch (letter) {
    case 'N': return kNames;
    case 'C': return kClothes;
    case 'A': return kAges;
    case 'H': return kHeights;
    case 'W': return kWeights;
    default: return -1;
  }
}

}  // namespace

ClueTemplate::ClueTemplate(std::string_view notation, Meaning meaning)
    : notation_(notation), meaning_(meaning) {
  std::size_t at = 0;
  while (at < notation.size()) {
    const std::size_t open = notation.find('{', at);
    // When no '{' is left, open is npos and the substring runs to the end of the notation.
    const std::string_view text = notation.substr(at, open - at);
    if (text.find('}') != std::string_view::npos) Refuse("a '}' without its '{'");
    if (!text.empty()) {
      Piece piece;
      piece.words = {std::string(text), std::string(text)};
      pieces_.push_back(std::move(piece));
    }
    if (open == std::string_view::npos) break;
    const std::size_t close = notation.find('}', open);
    if (close == std::string_view::npos) Refuse("a '{' without its '}'");
    // Everything up to the first '}' is the slot, so braces do not nest.
    pieces_.push_back(ParseSlot(notation.substr(open + 1, close - open - 1)));
    at = close + 1;
  }
}

void ClueTemplate::Refuse(std::string_view why) const {
  throw std::invalid_argument("clue template \"" + notation_ + "\": " + std::string(why));
}

ClueTemplate::Piece ClueTemplate::ParseSlot(std::string_view slot) const {
  Piece piece;
  const std::size_t colon = slot.find(':');
  const std::string_view head = slot.substr(0, colon);
  const std::string_view tail = colon == std::string_view::npos ? "" : slot.substr(colon + 1);
  // The tests run in this order: '#', a category letter with ':', Pos:, Num: or Bare:, anything
  // with '?', and otherwise a word-table entry. So {A:PH} is a datum and {Pos:3} a position word.
  if (slot == "#") {
    piece.kind = Kind::ClueNumber;
  } else if (head.size() == 1 && CategoryOf(head[0]) >= 0 && colon != std::string_view::npos) {
    piece.kind = Kind::Datum;
    piece.category = CategoryOf(head[0]);
    if (!ParsePosition(tail, piece.position)) Refuse("no position in {" + std::string(slot) + "}");
    piece.name = tail;
  } else if (head == "Pos" && colon != std::string_view::npos) {
    piece.kind = Kind::PositionWord;
    if (!ParsePosition(tail, piece.position)) Refuse("no position in {" + std::string(slot) + "}");
    piece.name = tail;
  } else if ((head == "Num" || head == "Bare") && colon != std::string_view::npos) {
    piece.kind = Kind::Number;
    piece.bare = head == "Bare";
    // A tail like |d| asks for the absolute value and needs at least one character between the
    // bars.
    piece.absolute = tail.size() > 2 && tail.front() == '|' && tail.back() == '|';
    piece.name = piece.absolute ? tail.substr(1, tail.size() - 2) : tail;
    if (!IsName(piece.name)) Refuse("no value name in {" + std::string(slot) + "}");
  } else if (const std::size_t ask = slot.find('?'); ask != std::string_view::npos) {
    piece.kind = Kind::Choice;
    const std::string_view test = slot.substr(0, ask);
    const std::size_t gt = test.find('>');
    // Without '>' the bound is empty and the slot is refused, so a choice always carries a test
    // such as d>0 or d>-1.
    const std::string_view bound = test.substr(gt == std::string_view::npos ? test.size() : gt + 1);
    int above = 0;
    const auto [end, error] = std::from_chars(bound.data(), bound.data() + bound.size(), above);
    piece.name = test.substr(0, gt);
    if (!IsName(piece.name) || bound.empty() || error != std::errc{} ||
        end != bound.data() + bound.size()) {
      Refuse("no test like d>0 in {" + std::string(slot) + "}");
    }
    piece.above = above;
    const std::string_view sides = slot.substr(ask + 1);
    // A quoted side may hold a ':' of its own.
    const std::size_t split =
        sides.starts_with('\'') ? sides.find('\'', 1) + 1 : sides.find(':');
    // For {d>0?'a:b':c}, split lands just past the closing quote. A missing closing quote gives
    // npos + 1, which wraps to 0, and an unquoted side without ':' gives npos.
    if (split == 0 || split >= sides.size() || sides[split] != ':') {
      Refuse("no ':' between the two sides of {" + std::string(slot) + "}");
    }
    piece.words = ParseSide(sides.substr(0, split));
    piece.otherwise = ParseSide(sides.substr(split + 1));
  } else {
    // Anything else is a table word such as {Comp3}, or {Comp3|older} with its own english.
    piece.words = ParseWords(slot);
  }
  return piece;
}

ClueTemplate::Words ClueTemplate::ParseSide(std::string_view side) const {
  // A quoted side is literal and the same in both twins.
  if (side.size() >= 2 && side.front() == '\'' && side.back() == '\'') {
    const std::string text(side.substr(1, side.size() - 2));
    return {text, text};
  }
  return ParseWords(side);
}

ClueTemplate::Words ClueTemplate::ParseWords(std::string_view body) const {
  const std::size_t bar = body.find('|');
  const std::string_view word = body.substr(0, bar);
  std::size_t digits = word.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(word[digits - 1]))) --digits;
  const std::string_view name = word.substr(0, digits);
  const std::string_view index = word.substr(digits);
  for (const Table& table : Tables()) {
    if (table.name != name) continue;
    const std::string* chosen = nullptr;
    // A single word must come without an index and a table with one; an index past the table's
    // size matches nothing.
    if (table.size == 0 && index.empty()) chosen = table.words;
    if (table.size > 0 && !index.empty()) {
      std::size_t i = 0;
      std::from_chars(index.data(), index.data() + index.size(), i);
      if (i < table.size) chosen = table.words + i;
    }
    // The table names are distinct, so a matching table that yields no word ends the search and
    // the entry is refused.
    if (!chosen) break;
    const std::string_view english =
        bar == std::string_view::npos ? std::string_view(*chosen) : body.substr(bar + 1);
    return {*chosen, std::string(english)};
  }
  Refuse("no word-table entry " + std::string(word));
}

ClueTwins ClueTemplate::Render(const Grid5& solution, int number, ClueValues values) const {
  auto value = [&](const std::string& name) {
    for (const ClueValue& v : values)
      if (v.name == name) return v.value;
    throw std::logic_error("clue template \"" + notation_ + "\": no value " + name);
  };
  auto position = [&](const Piece& piece) {
    // A named position is the value truncated to int, checked to lie in 1..5.
    const int p = piece.position > 0 ? piece.position : static_cast<int>(value(piece.name));
    if (p < 1 || p > 5) {
      throw std::logic_error("clue template \"" + notation_ + "\": " + piece.name +
                             " is no position");
    }
    return p;
  };
  ClueTwins out;
  out.text.reserve(160);
  out.english.reserve(160);
  auto both = [&](const std::string& s) {
    out.text += s;
    out.english += s;
  };
  for (const Piece& piece : pieces_) {
    switch (piece.kind) {
      case Kind::Words:
        out.text += piece.words.text;
        out.english += piece.words.english;
        break;
      case Kind::ClueNumber:
        both(Num(number));
        break;
      case Kind::Datum:
        // A datum writes the Solution's value of that category at the position, so {N:5} writes
        // the name at position 5, the same in both twins.
        both(solution[piece.category][position(piece) - 1]);
        break;
      case Kind::PositionWord:
        both(text::PosWords[position(piece) - 1]);
        break;
      case Kind::Number: {
        const double x = piece.absolute ? std::fabs(value(piece.name)) : value(piece.name);
        both(piece.bare ? Bare(x) : Num(x));
        break;
      }
      case Kind::Choice: {
        // The first side is taken only when the value is strictly above the bound: with
        // {d>0?older:younger}, d = 0 or d = -2 gives younger, in line with Order's tie rule.
        const Words& w = value(piece.name) > piece.above ? piece.words : piece.otherwise;
        out.text += w.text;
        out.english += w.english;
        break;
      }
    }
  }
  return out;
}

Facts ClueTemplate::Mean(const Numbers& numbers, ClueValues values) const {
  // A template without a meaning adds no facts. The meaning reads these values by name through
  // Clue::V and Clue::Pos, which throw std::logic_error for a name not given here.
  return meaning_ ? meaning_(Clue(numbers, values)) : Facts{};
}

std::vector<ClueTemplate> ClueTemplates(std::initializer_list<ClueEntry> entries) {
  std::vector<ClueTemplate> templates;
  templates.reserve(entries.size());
  // Each entry is parsed here, so a malformed notation throws now rather than at rendering.
  for (const ClueEntry& e : entries) templates.emplace_back(e.notation, e.meaning);
  return templates;
}

}  // namespace qm::generator
