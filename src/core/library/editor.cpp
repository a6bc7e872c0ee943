/*
 * Holds the puzzle editor's rules over its state and document. ClearEditor and LoadEditor fill the
 * state, and both end with Layout, which derives which answer columns and category rows show from
 * the sizes. UnlabelledCategory and SaveWarnings check a document before saving. RecordOf and
 * PiecesOf turn the document into a library record and clue pieces. FillObjectLists builds the
 * clue-logic choice lists from the answers.
 */
#include "core/library/editor.h"

#include "core/game/library_texts.h"
#include "core/library/clue_texts.h"
#include "core/records/fields.h"

namespace qm::library {

using records::Trim;

void ClearEditor(EditorState& e) {
  e.document() = PuzzleDocument{};
  e.name.clear();
  e.exportEnabled = true;
  e.nameTyped = false;
  Layout(e);
}

void Layout(EditorState& e) {
  for (int i = 0; i < 5; ++i) {
    e.columnShown[i] = i < e.positions;
    // Row 0 is shown whatever the category count.
    e.rowShown[i] = i == 0 || i < e.categories;
  }
}

void LoadEditor(EditorState& e, const records::PuzzleSetRec& rec, const CluePieces& pieces) {
  e.changed = {};
  e.clues = TrimmedClues(pieces);
  e.intro = JoinIntroduction(pieces);
  e.author = Trim(rec.Author);
  e.email = Trim(rec.Email);
  e.website = Trim(rec.Website);
  e.level = InRange(rec.Level, 1, 10, 5);
  e.positions = InRange(rec.NumPos, 3, 5, 5);
  e.categories = InRange(rec.NumCatg, 1, 5, 5);
  e.random = records::IsRandom(rec);
  e.ordered = records::HasPositions(rec);
  for (int c = 0; c < 5; ++c) {
    e.category[c] = Trim(rec.Categories[c]);
    for (int p = 0; p < 5; ++p) {
      // The record's sizes decide which answers load, not the clamped editor sizes. The record
      // holds answers as [position][category] while the editor holds [category][position].
      const bool inPuzzle = p < rec.NumPos && c < rec.NumCatg;
      e.answers[c][p] = inPuzzle ? Trim(rec.Answers[p][c]) : "";
    }
  }
  Layout(e);
}

// Positions form the outer loop, so an answer at position 1 of category 3 is found before one at
// position 2 of category 1.
std::optional<int> UnlabelledCategory(const PuzzleDocument& e) {
  for (int p = 0; p < 5; ++p)
    for (int c = 0; c < 5; ++c)
      if (!Trim(e.answers[c][p]).empty() && Trim(e.category[c]).empty()) return c;
  return std::nullopt;
}

std::vector<std::string> SaveWarnings(const PuzzleDocument& e) {
  std::vector<std::string> warnings;
  bool missing = false;
  // Stops scanning once one answer is missing. An unnamed category never triggers this warning,
  // and category 0 always counts as in use.
  for (int p = 0; p < e.positions && p < 5 && !missing; ++p) {
    for (int c = 0; c < 5; ++c) {
      const bool inUse = c == 0 || c < e.categories;
      if (inUse && !Trim(e.category[c]).empty() && Trim(e.answers[c][p]).empty()) missing = true;
    }
  }
  if (missing) warnings.push_back(text::AnswersMissing);
  if (Trim(e.category[0]).empty()) warnings.push_back(text::NoCategory);
  return warnings;
}

records::PuzzleSetRec RecordOf(const PuzzleDocument& e) {
  records::PuzzleSetRec r;
  r.PuzzleName = Trim(e.docName);
  r.RandomFlag = records::FlagLetter(e.random);
  r.Reserved2 = "Y";
  r.Author = e.author;
  r.Email = e.email;
  r.Website = e.website;
  r.Level = e.level;
  r.NumPos = e.positions;
  r.NumCatg = e.categories;
  r.OrderFlag = records::FlagLetter(e.ordered);
  for (int c = 0; c < 5; ++c) {
    r.Categories[c] = e.category[c];
    r.Types[c] = "A";
    // Transposes back into the record's [position][category] order, hidden boxes included.
    for (int p = 0; p < 5; ++p) r.Answers[p][c] = e.answers[c][p];
  }
  return r;
}

CluePieces PiecesOf(const PuzzleDocument& e) { return library::PiecesOf(e.clues, e.intro); }

std::vector<std::string> SecondObjects(const Grid5& answers, int positions, int categories,
                                       bool ordered) {
  std::vector<std::string> objects;
  // Both sizes are capped at 5 so the loops stay inside the 5 x 5 grid.
  positions = std::min(positions, 5);
  if (ordered) {
    for (int p = 1; p <= positions; ++p) objects.push_back("Position " + std::to_string(p));
  }
  for (int c = 0; c < std::min(categories, 5); ++c) {
    for (int p = 0; p < positions; ++p) objects.push_back(Trim(answers[c][p]));
  }
  return objects;
}

void FillObjectLists(EditorState& e) {
  e.objectsB = SecondObjects(e.answers, e.positions, e.categories, e.ordered);
  // The first object is never a position, nor a key value standing for one.
  const std::size_t skip = static_cast<std::size_t>(std::clamp(e.positions, 0, 5));
  e.objectsA.assign(e.objectsB.begin() + static_cast<std::ptrdiff_t>(std::min(skip, e.objectsB.size())),
                    e.objectsB.end());
}

}  // namespace qm::library
