/*
 * Prepares an authored puzzle set for play. MissingForPlay and ChooseSet check a set, and
 * ChooseSet then copies its size, categories, clue texts and introduction into the game. SetRows
 * and LoadSetAnswers bring its answers into the data entry fields, CopySolution or a deal makes
 * the Solution, and SetClues writes the clues, rewriting them through RewriteClue and ReplaceAt
 * when the set shuffles. In a set without positions the first category is the key and every other
 * category moves up one.
 */
#include "core/generator/set_play.h"

#include <algorithm>

#include "core/generator/clues.h"
#include "core/generator/generate.h"
#include "core/records/fields.h"

namespace qm::generator {

namespace {

std::string Number(int n) { return std::to_string(n); }

using records::SameLetters;

// A name ends a word here: a blank, an apostrophe or a punctuation mark follows it.
bool EndsName(const std::string& text, std::size_t at) {
  // The end of the text also ends a name.
  if (at >= text.size()) return true;
  static const std::string kDelimiters = " ',.);?!";
  return kDelimiters.find(text[at]) != std::string::npos;
}

// The categories looked for at each word, in this order, and how many categories the puzzle
// needs for each to be in play.
struct Kind {
  int category;
  int inPlayFrom;
  bool wholeWord;
};
// Names need only one category, clothes two, ages three, heights four and weights five; with two
// categories only names and clothes are rewritten.
constexpr Kind kKinds[] = {{kNames, 1, true},
                           {kAges, 3, false},
                           {kClothes, 2, false},
                           {kHeights, 4, false},
                           {kWeights, 5, false}};

// Replaces the first value of a row found at `p`; returns whether one was.
bool ReplaceAt(std::string& text, std::size_t p, const Grid5& rows, const Grid5& solution,
               int numPositions, int numCategories) {
  // Rows are the outer loop, so every kind is tried on row 0 before row 1.
  for (int r = 0; r < numPositions && r < kMaxPositions; ++r) {
    for (const Kind& k : kKinds) {
      if (numCategories < k.inPlayFrom) continue;
      const std::string value = records::Trim(rows[k.category][r]);
      // Empty values and values running past the end of the text are passed over.
      if (value.empty() || p + value.size() > text.size()) continue;
      if (!SameLetters(std::string_view(text).substr(p, value.size()), value)) continue;
      if (k.wholeWord && !EndsName(text, p + value.size())) continue;
      text.replace(p, value.size(), records::Trim(solution[k.category][r]));
      return true;
    }
  }
  return false;
}

std::string Numbered(int slot, const std::string& clue) {
  return " " + Number(slot + 1) + ". " + clue;
}

}  // namespace

std::optional<std::string> MissingForPlay(const records::PuzzleSetRec& set) {
  // A size the game cannot show is ChooseSet's to report.
  if (set.NumPos < 3 || set.NumPos > kMaxPositions || set.NumCatg < 1 ||
      set.NumCatg > kMaxCategories) {
    return std::nullopt;
  }
  const int positions = set.NumPos;
  const int categories = set.NumCatg;
  std::optional<std::string> blank;
  int filled = 0;
  for (int c = 0; c < categories; ++c) {
    for (int p = 0; p < positions; ++p) {
      // Cells are scanned category by category, so column 2 of category 1 is reported before
      // column 1 of category 2.
      if (!records::Trim(set.Answers[p][c]).empty()) {
        ++filled;
      } else if (!blank) {
        const std::string name = records::Trim(set.Categories[c]);
        blank = "the answer in column " + Number(p + 1) + " of " +
                (name.empty() ? "category " + Number(c + 1) : name) + " is missing";
      }
    }
  }
  // No answers at all outranks a nameless category, which outranks a blank cell.
  if (filled == 0) return "it has no answers yet";
  for (int c = 0; c < categories; ++c) {
    if (records::Trim(set.Categories[c]).empty()) return "category " + Number(c + 1) + " has no name";
  }
  return blank;
}

std::optional<std::string> ChooseSet(Game& g, const records::PuzzleSetRec& set,
                                     const CluePieces& pieces, const std::string& intro) {
  const bool positions = records::HasPositions(set);
  // Every check comes before the first change to the game, so a refused set leaves it as it was.
  if (set.NumPos < 3 || set.NumPos > kMaxPositions) {
    return "it has " + Number(set.NumPos) + " positions, and a puzzle has 3 to 5";
  }
  if (set.NumCatg < 1 || set.NumCatg > kMaxCategories) {
    return "it has " + Number(set.NumCatg) + " categories, and a puzzle has 1 to 5";
  }
  if (!positions && set.NumCatg < 2) {
    return "its answers have no set order, so it needs a category besides the first";
  }
  g.PuzzleSetRec = set;
  g.PlayingSet = true;
  g.SetRandom = records::IsRandom(set);
  g.SetClueTexts.fill("");
  g.SetClueCount = 0;
  for (int k = 0; k < kSetClues; ++k) {
    // Pieces without text are dropped and the rest packed from slot 0, keeping their order.
    if (!records::Trim(pieces[k]).empty()) g.SetClueTexts[g.SetClueCount++] = pieces[k];
  }
  g.IntroText = intro;
  g.NumPositions = set.NumPos;
  g.SetOrdered = positions;
  // A set without positions plays one category fewer: a 3-category set shows 2, its first category
  // giving the key values.
  g.NumCategories = positions ? set.NumCatg : set.NumCatg - 1;
  g.KeyCategoryName = positions ? "" : records::Trim(set.Categories[0]);
  const int shift = positions ? 0 : 1;
  for (int i = 0; i < kMaxPositions; ++i) {
    g.KeyValues[i] = positions ? "" : records::Trim(set.Answers[i][0]);
    if (i + shift < kMaxCategories) g.CategoryNames[i] = records::Trim(set.Categories[i + shift]);
  }
  return std::nullopt;
}

Grid5 SetRows(const Game& g) {
  Grid5 rows;  // every text starts empty
  const int shift = g.SetOrdered ? 0 : 1;
  for (int c = 0; c + shift < kMaxCategories; ++c) {
    for (int i = 0; i < kMaxPositions; ++i) {
      rows[c][i] = records::Trim(g.PuzzleSetRec.Answers[i][c + shift]);
    }
  }
  return rows;
}

void LoadSetAnswers(Game& g) {
  const Grid5 rows = SetRows(g);
  const int categories = g.SetOrdered ? kMaxCategories : kMaxCategories - 1;
  for (int c = 0; c < categories; ++c) g.entry.fields[c] = rows[c];
  ApplyCategoryCaptions(g);
}

void CopySolution(Game& g) {
  g.Solution = g.entry.fields;
  g.GivenUp = false;
}

void SetClues(Game& g) {
  const int count = std::clamp(g.SetClueCount, 0, kSetClues);
  g.ClueText.fill("");
  g.ClueTextEnglish.fill("");
  g.ClueOrder.fill(0);
  if (!g.SetRandom) {
    for (int k = 0; k < count; ++k) {
      g.ClueOrder[k] = k;
      g.ClueTextEnglish[k] = g.SetClueTexts[k];
      g.ClueText[k] = Numbered(k, g.SetClueTexts[k]);
    }
  } else {
    // The set's random flag decides; the Solution must already be dealt, since each clue is
    // rewritten against it.
    g.ClueOrder = DrawClueOrder(count, g.random);
    const Grid5 rows = SetRows(g);
    for (int k = 0; k < count; ++k) {
      g.ClueTextEnglish[k] =
          RewriteClue(g.SetClueTexts[k], rows, g.Solution, g.NumPositions, g.NumCategories);
      // Clue k lands in its drawn slot and is numbered by that slot, so the shown numbers run in
      // order while the texts are shuffled.
      g.ClueText[g.ClueOrder[k]] = Numbered(g.ClueOrder[k], g.ClueTextEnglish[k]);
    }
  }
  // clueMax is the last slot's index, and 0 when there are no clues.
  g.play.clueMax = std::max(0, count - 1);
}

std::string RewriteClue(std::string clue, const Grid5& rows, const Grid5& solution,
                        int numPositions, int numCategories) {
  // Word by word over the stored 300 characters; five blanks mark the end of the text.
  constexpr std::size_t kEnd = 299;
  std::size_t p = 0;
  while (p < kEnd) {
    if (clue.compare(p, 5, "     ") == 0) break;
    ReplaceAt(clue, p, rows, solution, numPositions, numCategories);
    // The next word starts after the next blank at or after p, which may lie inside a value just
    // put in.
    const std::size_t blank = clue.find(' ', p);
    if (blank == std::string::npos) break;
    p = blank + 1;
  }
  return clue;
}

}  // namespace qm::generator
