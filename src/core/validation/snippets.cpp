/*
 * Reads the snippet rows of a puzzle's clues into a table for the validator, and turns rows it
 * cannot use into fault messages. ReadSnippets takes each row with an "is" or "is not" verb, and
 * Place checks that row's objects, relation and distance in turn. Describe rebuilds a snippet's
 * words for the remarks.
 */
#include "core/validation/snippets.h"

#include <algorithm>

#include "core/game/library_texts.h"
#include "core/records/fields.h"

namespace qm::validation {

using records::Trim;

namespace {

Relation RelationOf(const std::string& text) {
  if (text == "same as") return Relation::SameAs;
  if (text == "next to") return Relation::NextTo;
  if (text == "before") return Relation::Before;
  if (text == "apart from") return Relation::ApartFrom;
  return Relation::None;
}

// The object's number from 1, or 0 when the list does not hold it.
int ObjectNumber(const std::vector<std::string>& objects, const std::string& text) {
  // If the list holds the same text twice, the first one's number is returned.
  const auto it = std::find(objects.begin(), objects.end(), text);
  return it == objects.end() ? 0 : static_cast<int>(it - objects.begin()) + 1;
}

// A blank distance is none; otherwise one or two digits.
bool ReadDistance(const std::string& text, int& out) {
  // A blank distance and "0" both give 0, and "07" gives 7; three characters or any non-digit
  // fail.
  out = 0;
  if (text.empty()) return true;
  if (text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
      })) {
    return false;
  }
  out = std::stoi(text);
  return true;
}

// The snippet of one row, or the reason it cannot be placed in the matrix.
std::string Place(const records::LogicRec& rec, int r, const std::vector<std::string>& objects,
                  int positions, Snippet& s) {
  const std::string first = Trim(rec.ObjectA[r]), second = Trim(rec.ObjectB[r]);
  const std::string relation = Trim(rec.Logic[r]), distance = Trim(rec.Apart[r]);
  // The checks run in this order, and the first failure is the row's only fault.
  const int clue = s.clue, row = s.row;
  if (first.empty()) return text::SnippetNoFirstObject(clue, row);
  if (second.empty()) return text::SnippetNoSecondObject(clue, row);
  const int a = ObjectNumber(objects, first), b = ObjectNumber(objects, second);
  if (a == 0) return text::SnippetUnknownObject(clue, row, first);
  if (b == 0) return text::SnippetUnknownObject(clue, row, second);
  // Object numbers 1 to positions form the position group, which cannot be the first object.
  if (a <= positions) return text::SnippetFirstObjectPlace(clue, row, first);
  s.kind = RelationOf(relation);
  if (s.kind == Relation::None) return text::SnippetUnknownRelation(clue, row, relation);
  // Order and neighbourhood are read off the second object's row, which a position lacks.
  if ((s.kind == Relation::Before || s.kind == Relation::NextTo) && b <= positions) {
    return text::SnippetPlaceAfterRelation(clue, row, relation, second);
  }
  if (!ReadDistance(distance, s.distance)) return text::SnippetBadDistance(clue, row, distance);
  // s.a is kept relative to the positions while s.b stays absolute. With 5 positions, object 8 as
  // the first object gives s.a = 3.
  s.a = a - positions;
  s.b = b;
  // ReadSnippets only passes rows whose verb is "is" or "is not", so false here means "is not".
  s.is = Trim(rec.Isnot[r]) == "is";
  return "";
}

}  // namespace

SnippetReading ReadSnippets(const std::array<records::LogicRec, kSetClues>& clues,
                            const std::vector<std::string>& objects, int positions) {
  SnippetReading out;
  for (int c = 0; c < kSetClues; ++c) {
    for (int r = 0; r < kSnippetRows; ++r) {
      const std::string verb = Trim(clues[c].Isnot[r]);
      // Rows with any other verb, a blank one included, are skipped with no fault.
      if (verb != "is" && verb != "is not") continue;
      Snippet s;
      s.clue = c + 1;
      s.row = r + 1;
      const std::string fault = Place(clues[c], r, objects, positions, s);
      if (fault.empty()) {
        out.table.push_back(s);
      } else {
        out.faults.push_back(fault);
      }
    }
  }
  return out;
}

std::string Describe(const std::array<records::LogicRec, kSetClues>& clues, const Snippet& s) {
  // A snippet whose clue or row lies out of range gives an empty description.
  if (s.clue < 1 || s.clue > kSetClues || s.row < 1 || s.row > kSnippetRows) return "";
  const records::LogicRec& rec = clues[static_cast<std::size_t>(s.clue - 1)];
  const int r = s.row - 1;
  // The words follow the row's order: first object, verb, any distance, relation and second
  // object, as in "red is not 2 apart from green".
  std::string words = Trim(rec.ObjectA[r]) + " " + Trim(rec.Isnot[r]);
  if (!Trim(rec.Apart[r]).empty()) words += " " + Trim(rec.Apart[r]);
  words += " " + Trim(rec.Logic[r]) + " " + Trim(rec.ObjectB[r]);
  return text::SnippetWords(s.clue, s.row, words);
}

}  // namespace qm::validation
