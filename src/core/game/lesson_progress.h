#pragma once
// LESSONS.TXT: per player, whether Learn to Solve may still be offered, the lessons finished
// and whether explanations go to the panel. One line per player: the name as the player file
// keeps it (15 characters), a tab, the offer ("P" pending, "D" declined, "-" never offered),
// a tab, the lessons finished, a tab, "Y" or "N" for the panel.
#include <string>
#include <vector>

#include "core/game/game_state.h"

namespace qm {

enum class LessonOffer { Never, Pending, Declined };

struct LessonProgress {
  std::string player;  // 15 characters
  LessonOffer offer = LessonOffer::Never;
  int finished = 0;  // lessons 1..finished are done
  bool panel = false;
  bool operator==(const LessonProgress&) const = default;
};

std::string EncodeLessonFile(const std::vector<LessonProgress>& all);
// Lines that do not read are left out: a damaged file costs a player's progress, not the game.
std::vector<LessonProgress> DecodeLessonFile(const std::string& bytes);

// The current player's progress (a fresh one when the file has none).
LessonProgress ReadLessonProgress(Game& g);
// Keeps the player's progress, the other players' lines as they were; a failure is reported
// and the old file stays.
bool WriteLessonProgress(Game& g, const LessonProgress& progress);

}  // namespace qm
