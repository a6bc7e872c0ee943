#pragma once
// What every level's clue builder shares: the display order, the solution slots by position
// number (1..5), the number writers, and storing a template's two texts.
#include <string>

#include "core/game/game_state.h"
#include "core/game/text_tables.h"
#include "core/generator/data_entry.h"

namespace qm::generator {

class ClueBuilder {
 public:
  ClueBuilder(Game& g, int count);

  const std::string& Name(int p) const { return g_.Solution[kNames][p - 1]; }
  const std::string& Clothes(int p) const { return g_.Solution[kClothes][p - 1]; }
  const std::string& Age(int p) const { return g_.Solution[kAges][p - 1]; }
  const std::string& Height(int p) const { return g_.Solution[kHeights][p - 1]; }
  const std::string& Weight(int p) const { return g_.Solution[kWeights][p - 1]; }
  double AgeV(int p) const { return NumValue(Age(p)); }
  double HeightV(int p) const { return NumValue(Height(p)); }
  double WeightV(int p) const { return NumValue(Weight(p)); }

  // Short forms for the templates: Name[p], Clothes[p], Age[p], Height[p], Weight[p], ClueNo.
  const std::string& N(int p) const { return Name(p); }
  const std::string& C(int p) const { return Clothes(p); }
  const std::string& A(int p) const { return Age(p); }
  const std::string& H(int p) const { return Height(p); }
  const std::string& W(int p) const { return Weight(p); }
  std::string No(int k) const { return ClueNo(k); }

  static const std::string& PosWord(int p) { return text::PosWords[p - 1]; }
  // The display number of template k: a blank and ClueOrder(k) + 1.
  std::string ClueNo(int k) const;

  void Store(int k, const std::string& clue, const std::string& english);
  void Both(int k, const std::string& clue) { Store(k, clue, clue); }

  Random& random() { return g_.random; }

 private:
  Game& g_;
};

void BuildLevel1(ClueBuilder& b);
void BuildLevel2(ClueBuilder& b);
void BuildLevel3(ClueBuilder& b);
void BuildLevel4(ClueBuilder& b);
void BuildLevel5(ClueBuilder& b);
void BuildLevel6(ClueBuilder& b);
void BuildLevel7(ClueBuilder& b);
void BuildLevel8(ClueBuilder& b);
void BuildLevel9(ClueBuilder& b);
void BuildLevel10(ClueBuilder& b);

}  // namespace qm::generator
