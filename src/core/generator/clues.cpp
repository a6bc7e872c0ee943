#include "core/generator/clues.h"

#include <algorithm>

#include "core/generator/clue_levels.h"
#include "core/generator/data_entry.h"

namespace qm::generator {

namespace {

constexpr int kCounts[] = {0, 8, 8, 8, 9, 9, 10, 9, 10, 8, 8};
using WriteFn = void (*)(ClueWriter&);
constexpr WriteFn kLevels[] = {nullptr,     WriteLevel1, WriteLevel2, WriteLevel3,
                               WriteLevel4, WriteLevel5, WriteLevel6, WriteLevel7,
                               WriteLevel8, WriteLevel9, WriteLevel10};

}  // namespace

// Each i goes to a slot drawn until a free one comes up. The slot given 0 still looks free
// and may be taken again; the one slot no later i takes keeps the 0, so the result is a
// permutation all the same. The draws must stay exactly these: the same numbers from
// `random` have to give the same puzzle.
std::array<int, kClueSlots> DrawClueOrder(int count, Random& random) {
  std::array<int, kClueSlots> order{};
  count = std::min(count, kClueSlots);
  for (int i = 0; i < count; ++i) {
    for (;;) {
      const int x = static_cast<int>(count * random.Next());
      if (x < 0 || x >= count || order[x] != 0) continue;
      order[x] = i;
      break;
    }
  }
  return order;
}

namespace {

// Stands in for the game's generator where only the meaning is wanted.
class NoDraws : public Random {
 public:
  double Next() override { return 0; }
  void Reseed() override {}
};

}  // namespace

int ClueCount(int level) { return level >= 1 && level <= 10 ? kCounts[level] : 0; }

double ClueWriter::AgeV(int p) const { return NumValue(solution_[kAges][p - 1]); }
double ClueWriter::HeightV(int p) const { return NumValue(solution_[kHeights][p - 1]); }
double ClueWriter::WeightV(int p) const { return NumValue(solution_[kWeights][p - 1]); }

void ClueWriter::Write(int k, const ClueTemplate& t, ClueValues values) {
  for (solver::Constraint& c : t.Mean(numbers_, values)) {
    c.group = k;  // an explanation names the clue behind a fact
    clues_.constraints.push_back(std::move(c));
  }
  if (!render_) return;
  const int slot = clues_.ClueOrder[k];
  ClueTwins twins = t.Render(solution_, slot + 1, values);
  clues_.ClueText[slot] = std::move(twins.text);
  clues_.ClueTextEnglish[slot] = std::move(twins.english);
}

void ClueWriter::WriteAll(const std::vector<ClueTemplate>& templates, ClueValues values) {
  for (int k = 0; k < static_cast<int>(templates.size()); ++k) Write(k, templates[k], values);
}

ClueSet BuildClues(const Grid5& solution, int level, Random& random) {
  if (level < 1 || level > 10) level = 1;
  ClueSet clues;
  clues.ClueOrder = DrawClueOrder(kCounts[level], random);
  clues.clueMax = kCounts[level] - 1;
  ClueWriter writer(solution, random, clues);
  kLevels[level](writer);
  return clues;
}

solver::Constraints ClueMeaning(const Grid5& solution, int level) {
  if (level < 1 || level > 10) level = 1;
  ClueSet clues;
  NoDraws random;
  ClueWriter writer(solution, random, clues, false);
  kLevels[level](writer);
  return std::move(clues.constraints);
}

}  // namespace qm::generator
