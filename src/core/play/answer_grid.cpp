#include "core/play/answer_grid.h"

#include "core/game/text_tables.h"
#include "core/play/clock.h"
#include "core/play/game_flow.h"

namespace qm::play {

namespace {

constexpr int kColours[5] = {0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x8080FF};

bool ValidSpot(const Spot& s) {
  return s.kind == Spot::HintKey ||
         (s.category >= 0 && s.category < 5 && s.index >= 0 && s.index < 5);
}

void SetSpot(Game& g, const Spot& spot, const std::string& value) {
  if (spot.kind == Spot::AnswerCell) {
    SetAnswer(g, spot.category, spot.index, value);
  } else if (spot.kind == Spot::ChoiceBox) {
    g.play.choices[spot.category][spot.index] = value;
  }
}

void HideHint(Game& g) { g.play.hintVisible = false; }

void HintOnCell(Game& g, int c, int i) {
  const std::string solution = g.Solution[c][i];
  Row5& choices = g.play.choices[c];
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
  for (int k = 0; k < 5; ++k) {
    if (g.play.answers[c][k] == solution) {
      SetAnswer(g, c, k, std::string());
      break;
    }
  }
  SetAnswer(g, c, i, solution);
  HideHint(g);
}

void HintOnChoice(Game& g, int c, int j) {
  HideHint(g);
  const std::string value = g.play.choices[c][j];
  for (int p = 0; p < 5; ++p) {
    if (value.empty() || g.Solution[c][p] != value) continue;
    g.play.choices[c][j] = g.play.answers[c][p];
    SetAnswer(g, c, p, g.Solution[c][p]);
    return;
  }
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
  return SpotText(g, target).empty() && !SpotText(g, source).empty() &&
         CategoryColour(source.category) == CategoryColour(target.category);
}

bool Drop(Game& g, const Spot& source, const Spot& target) {
  if (!CanDrop(g, source, target)) return false;
  if (source.kind == Spot::HintKey) {
    if (target.kind == Spot::AnswerCell) {
      HintOnCell(g, target.category, target.index);
    } else {
      HintOnChoice(g, target.category, target.index);
    }
    return true;
  }
  const std::string value = SpotText(g, source);
  if (target.kind == Spot::AnswerCell) {
    SetSpot(g, source, std::string());
    SetSpot(g, target, value);
  } else {
    SetSpot(g, target, value);
    SetSpot(g, source, std::string());
  }
  return true;
}

void HintCommand(Game& g) {
  if (IsComplete(g)) {
    Say(g, "I Don't Have Any Hints", Icon::Exclamation, Buttons::Ok, "HINTS");
    return;
  }
  if (g.HintsTaken == 0 &&
      Say(g, text::MsgText[3], Icon::Question, Buttons::YesNo, text::MsgText[12]) != Answer::Yes) {
    return;
  }
  g.play.hintVisible = true;
  AddHintPenalty(g);
}

}  // namespace qm::play
