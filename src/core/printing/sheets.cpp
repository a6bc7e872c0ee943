#include "core/printing/sheets.h"

#include <algorithm>

#include "core/records/fields.h"

namespace qm::printing {

namespace {

SheetShape ShapeOf(const Game& g) {
  return {std::clamp(g.NumPositions, 0, kMaxPositions),
          std::clamp(g.NumCategories, 0, kMaxCategories)};
}

// The category names as the play window's answer grid shows them.
Row5 CategoryLabels(const Game& g, const SheetShape& shape) {
  Row5 labels{};
  for (int c = 0; c < shape.categories; ++c) labels[c] = records::Trim(g.CategoryNames[c]);
  return labels;
}

}  // namespace

ClueSheet CluesOf(const std::array<std::string, kClueSlots>& clueText, int clueCount) {
  const int count = std::clamp(clueCount, 0, kClueSlots);
  ClueSheet sheet;
  sheet.clues.assign(std::max(kClueLines, count), std::string());
  std::copy_n(clueText.begin(), count, sheet.clues.begin());
  return sheet;
}

ClueSheet CluesOf(const Game& g) { return CluesOf(g.ClueText, g.play.clueMax + 1); }

ChoiceSheet ChoicesOf(const Game& g) {
  ChoiceSheet sheet;
  sheet.shape = ShapeOf(g);
  sheet.categories = CategoryLabels(g, sheet.shape);
  for (int c = 0; c < sheet.shape.categories; ++c) {
    for (int i = 0; i < sheet.shape.positions; ++i) {
      sheet.values[c][i] = records::Trim(g.entry.fields[c][i]);
    }
  }
  return sheet;
}

GridSheet WorksheetOf(const Game& g) {
  GridSheet sheet;
  sheet.shape = ShapeOf(g);
  sheet.categories = CategoryLabels(g, sheet.shape);
  // A library puzzle without positions lines its people up by the values of its first
  // category, the one the game keeps out of the categories in play.
  const bool positions = !g.PlayingSet || g.SetOrdered;
  for (int i = 0; i < sheet.shape.positions; ++i) {
    sheet.positions[i] = positions ? std::to_string(i + 1)
                                   : records::Upper(records::Trim(g.PuzzleSetRec.Answers[i][0]));
  }
  return sheet;
}

}  // namespace qm::printing
