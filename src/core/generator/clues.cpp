#include "core/generator/clues.h"

#include "core/generator/clue_builder.h"

namespace qm::generator {

namespace {
constexpr int kCounts[] = {0, 8, 8, 8, 9, 9, 10, 9, 10, 8, 8};
using BuildFn = void (*)(ClueBuilder&);
constexpr BuildFn kBuilders[] = {nullptr,     BuildLevel1, BuildLevel2, BuildLevel3,
                                 BuildLevel4, BuildLevel5, BuildLevel6, BuildLevel7,
                                 BuildLevel8, BuildLevel9, BuildLevel10};
}  // namespace

int ClueCount(int level) { return level >= 1 && level <= 10 ? kCounts[level] : 0; }

ClueBuilder::ClueBuilder(Game& g, int count) : g_(g) {
  g_.ClueOrder.fill(0);
  g_.ClueText.fill("");
  for (int i = 0; i < count; ++i) {
    for (;;) {
      const int x = static_cast<int>(count * g_.random.Next());
      if (x < 0 || x >= count || g_.ClueOrder[x] != 0) continue;
      g_.ClueOrder[x] = i;
      break;
    }
  }
  g_.play.clueMax = count - 1;
}

std::string ClueBuilder::ClueNo(int k) const { return Num(g_.ClueOrder[k] + 1); }

void ClueBuilder::Store(int k, const std::string& clue, const std::string& english) {
  g_.ClueText[g_.ClueOrder[k]] = clue;
  g_.ClueTextEnglish[g_.ClueOrder[k]] = english;
}

void BuildClues(Game& g, int level) {
  if (level < 1 || level > 10) level = 1;
  ClueBuilder builder(g, kCounts[level]);
  kBuilders[level](builder);
}

}  // namespace qm::generator
