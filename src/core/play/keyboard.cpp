/*
 * Moves a keyboard cursor over a lattice of ten rows by five columns: answer rows 0 to 4 sit above
 * choice rows 5 to 9, and the columns are positions. StepCursor walks the lattice past places the
 * puzzle does not show. LegalTargets and RefusalNote ask CanDrop from answer_grid about each shown
 * place. ReturnBox finds where a cell's value can go back to.
 */
#include "core/play/keyboard.h"

#include "core/game/text_tables.h"
#include "core/play/answer_grid.h"

namespace qm::play {

namespace {

// The cursor's lattice: rows 0..4 are the answer rows, 5..9 the choice rows; columns are the
// positions (and choice indexes).
constexpr int kLatticeRows = 10;

// For example, row 7, column 3 is the choice box of category 2 at index 3.
PlaySpot AtLattice(int row, int column) {
  return row < 5 ? PlaySpot{PlaySpot::AnswerCell, row, column}
                 : PlaySpot{PlaySpot::ChoiceBox, row - 5, column};
}

int LatticeRow(const PlaySpot& s) { return s.kind == PlaySpot::ChoiceBox ? s.category + 5 : s.category; }

}  // namespace

bool SpotShown(const Game& g, const PlaySpot& spot) {
  if (spot.kind == PlaySpot::HintKey) return g.play.hintVisible;
  return spot.category >= 0 && spot.category < 5 && spot.index >= 0 && spot.index < 5 &&
         g.play.categoryShown[spot.category] && g.play.positionShown[spot.index];
}

PlaySpot StepCursor(const Game& g, const PlaySpot& from, CursorStep step) {
  // The hint key, or a place not shown, yields a default PlaySpot.
  if (from.kind == PlaySpot::HintKey || !SpotShown(g, from)) return PlaySpot{};
  const int dRow = step == CursorStep::Up ? -1 : step == CursorStep::Down ? 1 : 0;
  const int dColumn = step == CursorStep::Left ? -1 : step == CursorStep::Right ? 1 : 0;
  int row = LatticeRow(from) + dRow;
  int column = from.index + dColumn;
  // Hidden places are stepped over in the same direction until a shown one is found or the lattice
  // ends.
  for (; row >= 0 && row < kLatticeRows && column >= 0 && column < 5;
       row += dRow, column += dColumn) {
    const PlaySpot next = AtLattice(row, column);
    if (SpotShown(g, next)) return next;
  }
  // A step off the lattice, or one with only hidden places ahead, leaves the cursor where it was.
  return from;
}

std::vector<PlaySpot> LegalTargets(const Game& g, const PlaySpot& source) {
  std::vector<PlaySpot> targets;
  for (int row = 0; row < kLatticeRows; ++row) {
    for (int column = 0; column < 5; ++column) {
      const PlaySpot target = AtLattice(row, column);
      if (SpotShown(g, target) && CanDrop(g, source, target)) targets.push_back(target);
    }
  }
  return targets;
}

std::string RefusalNote(const Game& g, const PlaySpot& source, const PlaySpot& target) {
  // Putting a value back where it came from, a drop on the hint key and an accepted drop all get
  // no note.
  if (source == target || target.kind == PlaySpot::HintKey || CanDrop(g, source, target)) return {};
  if (!SpotShown(g, target)) return {};
  if (source.kind == PlaySpot::HintKey) return text::NoHintKey;
  if (SpotText(g, source).empty()) return text::NothingToMove;
  // Different colours mean different categories, so the note names where the value belongs rather
  // than saying the place is full.
  if (CategoryColour(source.category) != CategoryColour(target.category)) {
    // A puzzle set names its own categories: its values are not names or ages.
    const std::string& noun = g.PlayingSet ? text::AnyValueNoun : text::ValueNouns[source.category];
    if (target.kind == PlaySpot::ChoiceBox) return noun + text::GoesBackToChoices;
    return noun + text::GoesInRow + g.play.rowCaptions[source.category] + text::RowWord;
  }
  // The categories match, so the refusal is taken to be a place that already holds a value.
  return target.kind == PlaySpot::AnswerCell ? text::CellTaken : text::BoxTaken;
}

std::optional<PlaySpot> ReturnBox(const Game& g, const PlaySpot& cell) {
  if (cell.kind != PlaySpot::AnswerCell) return std::nullopt;
  // The boxes are tried from index 0, so the lowest empty shown box of the category is picked.
  for (int j = 0; j < 5; ++j) {
    const PlaySpot box{PlaySpot::ChoiceBox, cell.category, j};
    if (SpotShown(g, box) && SpotText(g, box).empty()) return box;
  }
  return std::nullopt;
}

}  // namespace qm::play
