/*
 * Handles drags on the play window. A value moves between answer cells and choice boxes of one
 * category, and the hint key dropped on a spot places that category's solution value there. Drop
 * checks CanDrop first, and answer cells are written only through SetAnswer, so the deciding
 * outcome of the move is returned.
 */
#include "core/play/answer_grid.h"

#include "core/play/clock.h"

namespace qm::play {

namespace {

constexpr int kColours[5] = {0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x8080FF};

bool ValidSpot(const Spot& s) {
  // The hint key has no category or index to check.
  return s.kind == Spot::HintKey ||
         (s.category >= 0 && s.category < 5 && s.index >= 0 && s.index < 5);
}

CheckOutcome SetSpot(Game& g, const Spot& spot, const std::string& value) {
  if (spot.kind == Spot::AnswerCell) return SetAnswer(g, spot.category, spot.index, value);
  if (spot.kind == Spot::ChoiceBox) g.play.choices[spot.category][spot.index] = value;
  return CheckOutcome::Nothing;
}

void HideHint(Game& g) { g.play.hintVisible = false; }

CheckOutcome HintOnCell(Game& g, int c, int i) {
  const std::string solution = g.Solution[c][i];
  Row5& choices = g.play.choices[c];
  // The hint key may land on a filled cell, so that cell's value goes back to the first empty
  // choice box.
  if (!g.play.answers[c][i].empty()) {
    for (auto& box : choices) {
      if (box.empty()) {
        box = g.play.answers[c][i];
        break;
      }
    }
  }
  for (auto& box : choices) {
    if (box == solution) {
      box.clear();
      break;
    }
  }
  CheckOutcome outcome = CheckOutcome::Nothing;
  // If the solution value is already placed anywhere in the category, it is taken out there before
  // being written here.
  for (int k = 0; k < 5; ++k) {
    if (g.play.answers[c][k] == solution) {
      outcome = SetAnswer(g, c, k, std::string());
      break;
    }
  }
  outcome = Decisive(outcome, SetAnswer(g, c, i, solution));
  HideHint(g);
  return outcome;
}

CheckOutcome HintOnChoice(Game& g, int c, int j) {
  HideHint(g);
  const std::string value = g.play.choices[c][j];
  for (int p = 0; p < 5; ++p) {
    if (value.empty() || g.Solution[c][p] != value) continue;
    // The choice box takes whatever answer held that position, empty or not, while the cell gets
    // the solution value.
    g.play.choices[c][j] = g.play.answers[c][p];
    return SetAnswer(g, c, p, g.Solution[c][p]);
  }
  return CheckOutcome::Nothing;
}

}  // namespace

int CategoryColour(int category) { return category >= 0 && category < 5 ? kColours[category] : 0; }

const std::string& SpotText(const Game& g, const Spot& spot) {
  static const std::string kNone;
  if (!ValidSpot(spot) || spot.kind == Spot::HintKey) return kNone;
  return spot.kind == Spot::AnswerCell ? g.play.answers[spot.category][spot.index]
                                       : g.play.choices[spot.category][spot.index];
}

bool CanDrop(const Game& g, const Spot& source, const Spot& target) {
  if (!ValidSpot(source) || !ValidSpot(target) || target.kind == Spot::HintKey) return false;
  if (source.kind == Spot::HintKey) return g.play.hintVisible;
  // The colours differ for all five categories, so this test requires the same category.
  return SpotText(g, target).empty() && !SpotText(g, source).empty() &&
         CategoryColour(source.category) == CategoryColour(target.category);
}

DropResult Drop(Game& g, const Spot& source, const Spot& target) {
  if (!CanDrop(g, source, target)) return {};
  if (source.kind == Spot::HintKey) {
    return {true, target.kind == Spot::AnswerCell ? HintOnCell(g, target.category, target.index)
                                                 : HintOnChoice(g, target.category, target.index)};
  }
  const std::string value = SpotText(g, source);
  CheckOutcome outcome;
  // The source is emptied before the target is filled, so no check sees the value in two answer
  // cells. With both filled, the grid could count as full and be judged FullButWrong.
  if (target.kind == Spot::AnswerCell) {
    outcome = SetSpot(g, source, std::string());
    outcome = Decisive(outcome, SetSpot(g, target, value));
  } else {
    outcome = SetSpot(g, target, value);
    outcome = Decisive(outcome, SetSpot(g, source, std::string()));
  }
  return {true, outcome};
}

void ShowHintKey(Game& g) {
  g.play.hintVisible = true;
  AddHintPenalty(g);
}

}  // namespace qm::play
