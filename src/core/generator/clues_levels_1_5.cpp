// Clue templates of levels 1 to 5. Each template always speaks of the same positions;
// the puzzle is new each time because the Solution is shuffled.
#include <initializer_list>

#include "core/generator/clue_levels.h"

namespace qm::generator {

void WriteLevel1(ClueWriter& w) {
  // PH the heaviest, PL the lightest, PA PB PC the others; Q a neighbour of PL; S the
  // person next to both U and V.
  static const auto t = ClueTemplates({
      "{#}. {N:PH}{Is0| is }{A:PH}{Year0| years old}, {While|while }{N:PA}{Is1| is NOT }{A:PB}"
      "{Year0| years old}.",
      "{#}. {Person0|The person who weighs the least, is standing }{Pos:PL},{Is0| is }{A:PL}"
      "{Year0| years old}{And| and }{Is0|is }{H:PL}{Unit2| inches tall}.",
      "{#}. {Person1|The person who is }{A:PC}{Year0| years old}{And| and }{Wear0|is wearing }"
      "{C:PC},{Standing| is standing }{Pos:PC}.",
      "{#}. {N:PL} ,{Person4| who is }{A:PL}{Year0| years old},{Standing| is standing }"
      "{PL>1?BeforeAfter1|after :BeforeAfter0|before }{N:Q}.",
      "{#}. {Person2|The person standing }{Pos:PA},{Wear0| is wearing }{C:PA},{Weighs| weighs }"
      "{W:PA}{Unit1| pounds},{And| and }{Is0|is }{H:PA}{Unit2| inches tall}.",
      "{#}. {N:S}{Standing| is standing }{Next1|next to both }{N:U}{And| and }{N:V}.",
      "{#}. {Person3|The person who weighs }{MostLeast0|the most,}{Standing| is standing }"
      "{Pos:PH},{Wear0| is wearing }{C:PH}{And| and }{Is0|is }{H:PH}{Unit2| inches tall}.",
      "{#}. {N:PB}{Wear0| is wearing }{C:PB}{And| and }{Weighs|weighs }{Num:|d|}"
      "{Unit1| pounds }{d>0?Comp0| more than:Comp1| less than}{HisHer| his/her}"
      "{Measure0| height}.",
  });
  int PL = 1, PH = 1;
  for (int p = 2; p <= 5; ++p) {
    if (w.WeightV(p) < w.WeightV(PL)) PL = p;
    if (w.WeightV(p) > w.WeightV(PH)) PH = p;
  }
  auto lowest = [](int from, std::initializer_list<int> taken) {
    for (int p = from; p <= 5; ++p) {
      bool used = false;
      for (int t : taken) used = used || t == p;
      if (!used) return p;
    }
    return 5;
  };
  const int PA = lowest(1, {PH, PL});
  const int PB = lowest(2, {PH, PL, PA});
  const int PC = lowest(3, {PH, PL, PA, PB});
  const int Q = PL == 1 ? 2 : PL - 1;
  int S, U, V;
  if (PA == 1 && PL == 5 && (PH == 3 || PH == 4)) {
    S = 3, U = 2, V = 4;
  } else if (PA == 1) {
    S = 2, U = 3, V = 1;
  } else {
    S = PA, U = PA - 1, V = PA + 1;
  }
  const ClueValues values = {
      {"PH", PH}, {"PL", PL}, {"PA", PA}, {"PB", PB}, {"PC", PC}, {"Q", Q},
      {"S", S},   {"U", U},   {"V", V},   {"d", w.WeightV(PB) - w.HeightV(PB)},
  };
  w.WriteAll(t, values);
}

void WriteLevel2(ClueWriter& w) {
  static const auto t = ClueTemplates({
      "{#}. {N:5}{Wear0| is wearing }{C:5}{And| and }{Is0|is }{Pos5|in the last position}.",
      "{#}. {N:4}{Is0| is }{Next0|next to }{Person7|the person wearing }{C:5}{And| and }"
      "{Weighs|weighs }{W:4}{Unit1| pounds }{And| and }{Is0|is }{H:4}{Unit2| inches tall}.",
      "{#}. {Person1| The person who is }{A:1}{Year0| years old}{And| and }{Wear0|is wearing }"
      "{C:1}{Is0| is }{Pos0|first}.",
      "{#}. {N:2}{Is0| is }{Next0|next to }{Person7|the person wearing }{C:1}{And| and }"
      "{Is0|is }{A:2}{Year0| years old}.",
      "{#}. {N:3}{Is0| is }{Pos2|in the center}{And| and }{Weighs|weighs }{W:3}"
      "{Unit1| pounds}{And| and }{Is0|is }{H:3}{Unit2| inches tall}.",
      "{#}. {Person8|The person who}{Wear0| is wearing }{C:2}{Weighs| weighs }{W:2}"
      "{Unit1| pounds}{And| and }{Is0|is }{H:2}{Unit2| inches tall}.",
      "{#}. {Person1|The person who is }{H:5}{Unit2| inches tall}{And| and }{Is0|is }{W:5}"
      "{Unit1| pounds},{Is0| is }{Num:|d|}"
      "{d>0?Year1| years older than :Year2| years younger than }{N:2}.",
      "{#}. {N:3}{Is0| is }{A:3}{Year0| years old},{But| but}{Wear1| is NOT wearing }{C:4}.",
  });
  w.WriteAll(t, {{"d", w.AgeV(5) - w.AgeV(2)}});
}

void WriteLevel3(ClueWriter& w) {
  static const auto t = ClueTemplates({
      "{#}. {In|In }{Num:Y}{Year3| years, }{N:5}{Is2| will be }{Num:A5}{Year0| years old}"
      "{And| and }{N:2}{Is2| will be }{Num:A2}{Year0| years old}.",
      "{#}. {Person5|The person in the middle is }{A:3}{Year0| years old},{And| and }"
      "{Weighs|weighs }{Num:|d|}{Unit1| pounds }{d>0?Comp0| more than:Comp1| less than}"
      "{HisHer| his/her}{Measure0| height}.",
      "{#}. {Person1|The person who is }{A:5}{Year0| years old}{And| and }{Wear0|is wearing }"
      "{C:5},{Is3| is }{Pos4|last}.",
      "{#}. {N:2}{Is0| is }{Next0|next to }{Person7|the person wearing }{C:1}.",
      "{#}. {The0|The }{A:1}{Year4| year old}{Weighs| weighs }{W:1}{Unit1| pounds},"
      "{And| and}{Standing| is standing }{Pos0|first}.",
      "{#}. {N:4}{Is0| is }{H:4}{Unit2| inches tall},{And| and}{Weighs| weighs }{W:4}"
      "{Unit1| pounds},{And| and}{Wear1| is NOT wearing }{C:3}.",
      "{#}. {N:1}{Wear0| is wearing }{C:1},{And| and}{Is0| is }{H:1}{Unit2| inches tall}.",
      "{#}. {Person8|The person who}{Wear0| is wearing }{C:2}{Is0| is }{H:2}"
      "{Unit2| inches tall}{And| and }{Is0|is }{W:2}{Unit1| pounds},"
      "{Standing| is standing }{Next0|next to }{N:1}.",
  });
  // Y years from now: the one draw of a level after the display order.
  const int Y = static_cast<int>(10 * w.random().Next());
  const ClueValues values = {
      {"Y", Y},
      {"A5", w.AgeV(5) + Y},
      {"A2", w.AgeV(2) + Y},
      {"d", w.WeightV(3) - w.HeightV(3)},
  };
  w.WriteAll(t, values);
}

void WriteLevel4(ClueWriter& w) {
  static const auto t = ClueTemplates({
      "{#}. {N:3}{Wear0| is wearing }{C:3},{Is0| is }{H:3}{Unit2| inches tall}{And| and}"
      "{Standing| is standing }{Pos2|in the middle}.",
      "{#}. {Neither|Neither }{The2|the }{A:1}{Year4| year old}{OrNor1| nor }{The2|the }"
      "{A:5}{Year4| year old}{Standing| is standing }{Next0|next to }"
      "{Person7|the person wearing }{C:3}.",
      "{#}. {N:1}{Is1| is NOT }{H:2}{Unit2| inches tall}{OrNor0| or }{H:4}"
      "{Unit2| inches tall}{And| and }{Weighs|weighs }{Num:|d|}{Unit1| pounds}"
      "{d>0?Comp0| more than the weight of :Comp1| less than the weight of }{N:3}{Weighs|}.",
      "{#}. {The0|The }{Pos1|second}{Person12| person }{N:2},{Wear0| is wearing }{C:2}"
      "{And| and }{Is0|is }{A:2}{Year0| years old}.",
      "{#}. {AgesOf|The ages of }{N:5}{And| and }{N:4}{AddUp| add up to }{Num:S}"
      "{Year0| years old}. {N:5}, {Who|who}{Wear0| is wearing }{C:5}{Is0| is }"
      "{d>0?Comp6:Comp7}{Empty|}.",
      "{#}. {Person3|The person who weighs }{W:5}{Unit1| pounds}{And| and }{Is0|is }{H:5}"
      "{Unit2| inches tall},{Is0| is }{Pos4|last}.",
      "{#}. {Person8|The person who}{Wear0| is wearing }{C:1}{Is3| is }{Next0|next to }"
      "{Person7|the person wearing }{C:2},{But| but}{Is1| is NOT }{Next0|next to }"
      "{HisHer|his/her }{Friend|friend}, {The2|the }{A:3}{Year4| year old}.",
      "{#}. {Person8|The person}{Wear0| wearing }{C:4}{Is0| is }{H:4}{Unit2| inches tall},"
      "{And| and}{Weighs| weighs }{W:4}{Unit1| pounds}.",
      "{#}. {Person3|The person who weighs }{W:1}{Unit1| pounds},{Is0| is }{H:1}"
      "{Unit2| inches tall},{And| and}{Weighs| weighs }{Num:|d|}{Unit1| pounds}"
      "{d>0?Comp0| more than :Comp1| less than }{N:2}.",
  });
  w.Write(0, t[0]);
  w.Write(1, t[1]);
  w.Write(2, t[2], {{"d", w.WeightV(1) - w.WeightV(3)}});
  w.Write(3, t[3]);
  w.Write(4, t[4], {{"S", w.AgeV(5) + w.AgeV(4)}, {"d", w.AgeV(5) - w.AgeV(4)}});
  w.Write(5, t[5]);
  w.Write(6, t[6]);
  w.Write(7, t[7]);
  w.Write(8, t[8], {{"d", w.WeightV(1) - w.WeightV(2)}});
}

// The game's words and the English are one text here but for template 2.
void WriteLevel5(ClueWriter& w) {
  static const auto t = ClueTemplates({
      "{#}. The first and last positions are occupied by {N:5} and {N:1}, but NOT "
      "necessarily in that order. One of them is {H:5} inches tall and weighs {W:5} pounds.",
      "{#}. The person wearing {C:1} is first and weighs {Num:|d|} pounds {d>0?Comp0:Comp1}"
      "his/her height.",
      "{#}. {N:2} is {Num:|d|}{d>0?Year1| years older than :Year2| years younger than }{N:3}.",
      "{#}. The person who is {A:3} years old is in the middle, and is next to the person who "
      "is {H:4} inches tall and weighs {W:4} pounds.",
      "{#}. The person wearing {C:2} weighs {W:2} pounds and is {H:2} inches tall.",
      "{#}. The person who is {A:5} years old, is  {H:5} inches tall, and is wearing {C:5}.",
      "{#}. The person wearing {C:4} is {A:4} years old and is {H:4} inches tall.",
      "{#}. The person wearing {C:5} is NOT next to the person who is {A:2} years old.",
      "{#}. {N:1} is next to the person wearing {C:2}.",
  });
  w.Write(0, t[0]);
  w.Write(1, t[1], {{"d", w.WeightV(1) - w.HeightV(1)}});
  w.Write(2, t[2], {{"d", w.AgeV(2) - w.AgeV(3)}});
  for (int k = 3; k < 9; ++k) w.Write(k, t[k]);
}

}  // namespace qm::generator
