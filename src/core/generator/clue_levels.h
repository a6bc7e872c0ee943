#pragma once
// What the ten levels' clue rules share: the solution's numbers by position (1..5), and
// rendering a template into the slot its display order gives it.
#include "core/generator/clue_template.h"
#include "core/generator/clues.h"

namespace qm::generator {

class ClueWriter {
 public:
  // Writing both the clues and their meaning, or (`render` false) their meaning alone.
  ClueWriter(const Grid5& solution, Random& random, ClueSet& clues, bool render = true)
      : solution_(solution), numbers_(NumbersOf(solution)), random_(random), clues_(clues),
        render_(render) {}

  double AgeV(int p) const;
  double HeightV(int p) const;
  double WeightV(int p) const;
  Random& random() { return random_; }

  // Template k goes to slot ClueOrder[k], numbered from its slot.
  void Write(int k, const ClueTemplate& t, ClueValues values = {});
  // Every template of a level whose templates share their values.
  void WriteAll(const std::vector<ClueTemplate>& templates, ClueValues values);

 private:
  const Grid5& solution_;
  Numbers numbers_;
  Random& random_;
  ClueSet& clues_;
  bool render_;
};

void WriteLevel1(ClueWriter& w);
void WriteLevel2(ClueWriter& w);
void WriteLevel3(ClueWriter& w);
void WriteLevel4(ClueWriter& w);
void WriteLevel5(ClueWriter& w);
void WriteLevel6(ClueWriter& w);
void WriteLevel7(ClueWriter& w);
void WriteLevel8(ClueWriter& w);
void WriteLevel9(ClueWriter& w);
void WriteLevel10(ClueWriter& w);

}  // namespace qm::generator
