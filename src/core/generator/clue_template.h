#pragma once
// A clue is written once, as a template with named slots, and rendered twice: in the
// game's word tables (the text the player sees) and in plain English (its hidden twin).
// Keeping each word-table entry next to its English wording is what stops the twins from
// drifting apart.
//
// Notation; every blank outside and inside the braces is part of the sentence:
//   text            the same in both renderings
//   {#}             the clue's display number, written as a computed number (" 7")
//   {N:p} {C:p} {A:p} {H:p} {W:p}
//                   the name, clothes, age, height or weight at position p, as stored;
//                   p is a digit 1-5 or the name of a computed position
//   {Pos:p}         the position word of position p ("first" ... "last")
//   {Num:x} {Num:|x|} {Bare:|x|}
//                   the computed value x (between bars: its absolute value), with the
//                   leading blank of computed numbers or, for Bare, without it
//   {Is0| is }      a word-table entry, named as its table without "Words" plus its index,
//                   and after the bar what the English says in its place; a single word
//                   drops "Word" and the index ({And| and }). Without a bar both
//                   renderings use the table's word.
//   {d>0?Comp0| more than:Comp1| less than}
//                   the side before the ':' when the computed value d is above the number
//                   after '>', the side after it otherwise; a side may also be a text in
//                   quotes ('ascending'), the same in both renderings. No blank pads the
//                   sides: like every other blank, it would be part of the sentence.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_state.h"
#include "core/generator/clue_meaning.h"

namespace qm::generator {

struct ClueTwins {
  std::string text;     // in the game's words
  std::string english;  // in plain English
};

class ClueTemplate {
 public:
  // Refuses (std::invalid_argument) a notation it cannot read: a mistyped slot then fails
  // the first build of its level, which the tests make for every level, instead of
  // showing up in a sentence.
  explicit ClueTemplate(std::string_view notation, Meaning meaning = nullptr);

  // `number` is the display number. A slot naming a value missing from `values`, or a
  // position outside 1..5, throws std::logic_error.
  ClueTwins Render(const Grid5& solution, int number, ClueValues values) const;
  // What the clue says, read with the same values as its text; nothing for a template
  // without a meaning.
  Facts Mean(const Numbers& numbers, ClueValues values) const;

 private:
  enum class Kind { Words, ClueNumber, Datum, PositionWord, Number, Choice };
  struct Words {
    std::string text;
    std::string english;
  };
  struct Piece {
    Kind kind = Kind::Words;
    Words words;           // Words; the first side of a Choice
    Words otherwise;       // the second side of a Choice
    int category = 0;      // Datum
    int position = 0;      // Datum, PositionWord: 1..5, or 0 when `name` gives it
    std::string name;      // the value a slot reads
    bool absolute = false;  // Number
    bool bare = false;      // Number
    double above = 0;       // Choice
  };

  Piece ParseSlot(std::string_view slot) const;
  Words ParseWords(std::string_view body) const;
  Words ParseSide(std::string_view side) const;
  [[noreturn]] void Refuse(std::string_view why) const;

  std::string notation_;
  std::vector<Piece> pieces_;
  Meaning meaning_;
};

// A template's text and, beside it, what it means.
struct ClueEntry {
  std::string_view notation;
  Meaning meaning;
};

// A level's templates, in template order k = 0, 1, ...
std::vector<ClueTemplate> ClueTemplates(std::initializer_list<ClueEntry> entries);

}  // namespace qm::generator
