// Clue templates of levels 1 to 5, each with what it means beside it. Each template always
// speaks of the same positions; the puzzle is new each time because the Solution is shuffled.
#include <initializer_list>

#include "core/generator/clue_levels.h"

namespace qm::generator {

// Finds the lightest and heaviest positions by weight, gives the other three positions to PA, PB
// and PC, picks Q and S, U, V around them, and writes all eight templates in order with one shared
// set of values. The static table is parsed on the first call only, and every later call renders
// the same parsed pieces.
void WriteLevel1(ClueWriter& w) {
  // PH the heaviest, PL the lightest, PA PB PC the others; Q a neighbour of PL; S the
  // person next to both U and V.
  static const auto t = ClueTemplates({
      {"{#}. {N:PH}{Is0| is }{A:PH}{Year0| years old}, {While|while }{N:PA}{Is1| is NOT }{A:PB}"
       "{Year0| years old}.",
       [](const Clue& c) -> Facts {
         return {Same(c.N("PH"), c.A("PH")), NotSame(c.N("PA"), c.A("PB"))};
       }},
      {"{#}. {Person0|The person who weighs the least, is standing }{Pos:PL},{Is0| is }{A:PL}"
       "{Year0| years old}{And| and }{Is0|is }{H:PL}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts {
         // The clue identifies PL only as the lightest person and never states a weight, so every
         // fact is tied to the weight at PL: where that person stands, their age and their height.
         return {Same(c.W("PL"), c.At("PL")), Same(c.W("PL"), c.A("PL")),
                 Same(c.W("PL"), c.H("PL"))};
       }},
      {"{#}. {Person1|The person who is }{A:PC}{Year0| years old}{And| and }{Wear0|is wearing }"
       "{C:PC},{Standing| is standing }{Pos:PC}.",
       [](const Clue& c) -> Facts {
         return {Same(c.A("PC"), c.C("PC")), Same(c.A("PC"), c.At("PC"))};
       }},
      // "Standing after" (or "before") someone: anywhere after him, not only right after;
      // where the clues mean the neighbour they say "next to".
      {"{#}. {N:PL} ,{Person4| who is }{A:PL}{Year0| years old},{Standing| is standing }"
       "{PL>1?BeforeAfter1|after :BeforeAfter0|before }{N:Q}.",
       [](const Clue& c) -> Facts {
         // One test, PL > 1, picks both the wording and the fact, so the two cannot disagree. When
         // PL > 1, Q = PL − 1 stands before PL and the clue says PL is after Q; when PL is 1, Q is
         // 2 and PL is before Q. For PL = 4: Q = 3 and the fact is Before(N(3), N(4)).
         return {Same(c.N("PL"), c.A("PL")), c.V("PL") > 1 ? Before(c.N("Q"), c.N("PL"))
                                                            : Before(c.N("PL"), c.N("Q"))};
       }},
      {"{#}. {Person2|The person standing }{Pos:PA},{Wear0| is wearing }{C:PA},{Weighs| weighs }"
       "{W:PA}{Unit1| pounds},{And| and }{Is0|is }{H:PA}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts {
         return {Same(c.At("PA"), c.C("PA")), Same(c.At("PA"), c.W("PA")),
                 Same(c.At("PA"), c.H("PA"))};
       }},
      {"{#}. {N:S}{Standing| is standing }{Next1|next to both }{N:U}{And| and }{N:V}.",
       [](const Clue& c) -> Facts { return {Next(c.N("S"), c.N("U")), Next(c.N("S"), c.N("V"))}; }},
      {"{#}. {Person3|The person who weighs }{MostLeast0|the most,}{Standing| is standing }"
       "{Pos:PH},{Wear0| is wearing }{C:PH}{And| and }{Is0|is }{H:PH}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts {
         return {Same(c.W("PH"), c.At("PH")), Same(c.W("PH"), c.C("PH")),
                 Same(c.W("PH"), c.H("PH"))};
       }},
      {"{#}. {N:PB}{Wear0| is wearing }{C:PB}{And| and }{Weighs|weighs }{Num:|d|}"
       "{Unit1| pounds }{d>0?Comp0| more than:Comp1| less than}{HisHer| his/her}"
       "{Measure0| height}.",
       [](const Clue& c) -> Facts {
         // Differ takes the signed d, weight minus height at PB, while the text shows only its
         // absolute value and lets the sign choose between "more than" and "less than". For weight
         // 150 and height 66, d = 84 and the clue says 84 pounds more than his/her height.
         return {Same(c.N("PB"), c.C("PB")),
                 Differ(c.Weight(c.N("PB")), c.Height(c.N("PB")), c.V("d"))};
       }},
  });
  // The comparisons are strict, so a tie keeps the position nearer 1: with two equally light
  // people, PL is the first of them, and the same holds for PH.
  int PL = 1, PH = 1;
  for (int p = 2; p <= 5; ++p) {
    if (w.WeightV(p) < w.WeightV(PL)) PL = p;
    if (w.WeightV(p) > w.WeightV(PH)) PH = p;
  }
  // Returns the first position from `from` upward that is not in `taken`, or 5 if every such
  // position is taken.
  auto lowest = [](int from, std::initializer_list<int> taken) {
    for (int p = from; p <= 5; ++p) {
      bool used = false;
      for (int t : taken) used = used || t == p;
      if (!used) return p;
    }
    return 5;
  };
  // With PH and PL at different positions, PA < PB < PC are the other three positions in ascending
  // order. The second smallest of three distinct positions is at least 2 and the largest at least
  // 3, so starting PB's search at 2 and PC's at 3 skips nothing. For PH = 2 and PL = 3: PA = 1, PB
  // = 4, PC = 5.
  const int PA = lowest(1, {PH, PL});
  const int PB = lowest(2, {PH, PL, PA});
  const int PC = lowest(3, {PH, PL, PA, PB});
  // Q is PL's left neighbour, or position 2 when PL is first, so Q stands next to PL in every
  // case.
  const int Q = PL == 1 ? 2 : PL - 1;
  int S, U, V;
  // In each branch U and V are the two positions on either side of S, so both Next facts hold on
  // the solution. PA is the smallest of three positions, so it is at most 3 and PA + 1 stays
  // within 1..5 in the last branch. For PA = 1, PL = 5, PH = 4, the first branch gives S = 3, U =
  // 2, V = 4.
  if (PA == 1 && PL == 5 && (PH == 3 || PH == 4)) {
    S = 3, U = 2, V = 4;
  } else if (PA == 1) {
    S = 2, U = 3, V = 1;
  } else {
    S = PA, U = PA - 1, V = PA + 1;
  }
  // d is the only value computed from the measurements. The others are positions, read by the same
  // name in a slot such as {N:PH} and in the meaning as c.N("PH").
  const ClueValues values = {
      {"PH", PH}, {"PL", PL}, {"PA", PA}, {"PB", PB}, {"PC", PC}, {"Q", Q},
      {"S", S},   {"U", U},   {"V", V},   {"d", w.WeightV(PB) - w.HeightV(PB)},
  };
  // Every template gets the whole set, and WriteAll tags each template's facts with its index k.
  w.WriteAll(t, values);
}

// Every template speaks of fixed positions. Only d, the age at 5 minus the age at 2, is computed.
void WriteLevel2(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. {N:5}{Wear0| is wearing }{C:5}{And| and }{Is0|is }{Pos5|in the last position}.",
       [](const Clue& c) -> Facts { return {Same(c.N(5), c.C(5)), Same(c.N(5), c.At(5))}; }},
      {"{#}. {N:4}{Is0| is }{Next0|next to }{Person7|the person wearing }{C:5}{And| and }"
       "{Weighs|weighs }{W:4}{Unit1| pounds }{And| and }{Is0|is }{H:4}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts {
         // Positions 4 and 5 are side by side, so the person named at 4 stands next to whoever
         // wears the clothes stored at 5.
         return {Next(c.N(4), c.C(5)), Same(c.N(4), c.W(4)), Same(c.N(4), c.H(4))};
       }},
      {"{#}. {Person1| The person who is }{A:1}{Year0| years old}{And| and }{Wear0|is wearing }"
       "{C:1}{Is0| is }{Pos0|first}.",
       [](const Clue& c) -> Facts { return {Same(c.A(1), c.C(1)), Same(c.A(1), c.At(1))}; }},
      {"{#}. {N:2}{Is0| is }{Next0|next to }{Person7|the person wearing }{C:1}{And| and }"
       "{Is0|is }{A:2}{Year0| years old}.",
       [](const Clue& c) -> Facts { return {Next(c.N(2), c.C(1)), Same(c.N(2), c.A(2))}; }},
      {"{#}. {N:3}{Is0| is }{Pos2|in the center}{And| and }{Weighs|weighs }{W:3}"
       "{Unit1| pounds}{And| and }{Is0|is }{H:3}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts {
         return {Same(c.N(3), c.At(3)), Same(c.N(3), c.W(3)), Same(c.N(3), c.H(3))};
       }},
      {"{#}. {Person8|The person who}{Wear0| is wearing }{C:2}{Weighs| weighs }{W:2}"
       "{Unit1| pounds}{And| and }{Is0|is }{H:2}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts { return {Same(c.C(2), c.W(2)), Same(c.C(2), c.H(2))}; }},
      {"{#}. {Person1|The person who is }{H:5}{Unit2| inches tall}{And| and }{Is0|is }{W:5}"
       "{Unit1| pounds},{Is0| is }{Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }{N:2}.",
       [](const Clue& c) -> Facts {
         // d keeps the order of the two people in the sentence: for ages 30 at 5 and 24 at 2, d =
         // 6 and the clue says 6 years older than N2.
         return {Same(c.H(5), c.W(5)), Differ(c.Age(c.H(5)), c.Age(c.N(2)), c.V("d"))};
       }},
      {"{#}. {N:3}{Is0| is }{A:3}{Year0| years old},{But| but}{Wear1| is NOT wearing }{C:4}.",
       [](const Clue& c) -> Facts { return {Same(c.N(3), c.A(3)), NotSame(c.N(3), c.C(4))}; }},
  });
  w.WriteAll(t, {{"d", w.AgeV(5) - w.AgeV(2)}});
}

// Makes the level's one draw, Y, after the display order, and writes the eight templates with two
// ages shifted Y years ahead.
void WriteLevel3(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. {In|In }{Num:Y}{Year3| years, }{N:5}{Is2| will be }{Num:A5}{Year0| years old}"
       "{And| and }{N:2}{Is2| will be }{Num:A2}{Year0| years old}.",
       [](const Clue& c) -> Facts {
         // Subtracting Y gives back the present age whatever Y was drawn. For age 25 and Y = 7,
         // the clue says 32 and the fact is 32 − 7 = 25. This is why ClueMeaning, whose draws are
         // all 0, gets the same facts.
         return {Is(c.Age(c.N(5)), c.V("A5") - c.V("Y")), Is(c.Age(c.N(2)), c.V("A2") - c.V("Y"))};
       }},
      {"{#}. {Person5|The person in the middle is }{A:3}{Year0| years old},{And| and }"
       "{Weighs|weighs }{Num:|d|}{Unit1| pounds }{d>0?Comp0| more than:Comp1| less than}"
       "{HisHer| his/her}{Measure0| height}.",
       [](const Clue& c) -> Facts {
         return {Same(c.At(3), c.A(3)), Differ(c.Weight(c.At(3)), c.Height(c.At(3)), c.V("d"))};
       }},
      {"{#}. {Person1|The person who is }{A:5}{Year0| years old}{And| and }{Wear0|is wearing }"
       "{C:5},{Is3| is }{Pos4|last}.",
       [](const Clue& c) -> Facts { return {Same(c.A(5), c.C(5)), Same(c.A(5), c.At(5))}; }},
      {"{#}. {N:2}{Is0| is }{Next0|next to }{Person7|the person wearing }{C:1}.",
       [](const Clue& c) -> Facts { return {Next(c.N(2), c.C(1))}; }},
      {"{#}. {The0|The }{A:1}{Year4| year old}{Weighs| weighs }{W:1}{Unit1| pounds},"
       "{And| and}{Standing| is standing }{Pos0|first}.",
       [](const Clue& c) -> Facts { return {Same(c.A(1), c.W(1)), Same(c.A(1), c.At(1))}; }},
      {"{#}. {N:4}{Is0| is }{H:4}{Unit2| inches tall},{And| and}{Weighs| weighs }{W:4}"
       "{Unit1| pounds},{And| and}{Wear1| is NOT wearing }{C:3}.",
       [](const Clue& c) -> Facts {
         return {Same(c.N(4), c.H(4)), Same(c.N(4), c.W(4)), NotSame(c.N(4), c.C(3))};
       }},
      {"{#}. {N:1}{Wear0| is wearing }{C:1},{And| and}{Is0| is }{H:1}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts { return {Same(c.N(1), c.C(1)), Same(c.N(1), c.H(1))}; }},
      {"{#}. {Person8|The person who}{Wear0| is wearing }{C:2}{Is0| is }{H:2}"
       "{Unit2| inches tall}{And| and }{Is0|is }{W:2}{Unit1| pounds},"
       "{Standing| is standing }{Next0|next to }{N:1}.",
       [](const Clue& c) -> Facts {
         // Position 2 is next to position 1, so the wearer at 2 does stand next to N(1).
         return {Same(c.C(2), c.H(2)), Same(c.C(2), c.W(2)), Next(c.C(2), c.N(1))};
       }},
  });
  // Y years from now: the one draw of a level after the display order.
  const int Y = static_cast<int>(10 * w.random().Next());
  // A5 and A2 are the ages at 5 and 2 plus Y, and d is weight minus height at 3. With Y = 0 the
  // first clue states the present ages.
  const ClueValues values = {
      {"Y", Y},
      {"A5", w.AgeV(5) + Y},
      {"A2", w.AgeV(2) + Y},
      {"d", w.WeightV(3) - w.HeightV(3)},
  };
  w.WriteAll(t, values);
}

// Writes each template by its index with only the values its slots and facts read; a template
// without computed values is written with none.
void WriteLevel4(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. {N:3}{Wear0| is wearing }{C:3},{Is0| is }{H:3}{Unit2| inches tall}{And| and}"
       "{Standing| is standing }{Pos2|in the middle}.",
       [](const Clue& c) -> Facts {
         return {Same(c.N(3), c.C(3)), Same(c.N(3), c.H(3)), Same(c.N(3), c.At(3))};
       }},
      {"{#}. {Neither|Neither }{The2|the }{A:1}{Year4| year old}{OrNor1| nor }{The2|the }"
       "{A:5}{Year4| year old}{Standing| is standing }{Next0|next to }"
       "{Person7|the person wearing }{C:3}.",
       [](const Clue& c) -> Facts { return {NotNext(c.A(1), c.C(3)), NotNext(c.A(5), c.C(3))}; }},
      {"{#}. {N:1}{Is1| is NOT }{H:2}{Unit2| inches tall}{OrNor0| or }{H:4}"
       "{Unit2| inches tall}{And| and }{Weighs|weighs }{Num:|d|}{Unit1| pounds}"
       "{d>0?Comp0| more than the weight of :Comp1| less than the weight of }{N:3}{Weighs|}.",
       [](const Clue& c) -> Facts {
         // d is computed below as the weight at 1 minus the weight at 3: for 160 and 145 the clue
         // says 15 pounds more than the weight of N3.
         return {NotSame(c.N(1), c.H(2)), NotSame(c.N(1), c.H(4)),
                 Differ(c.Weight(c.N(1)), c.Weight(c.N(3)), c.V("d"))};
       }},
      {"{#}. {The0|The }{Pos1|second}{Person12| person }{N:2},{Wear0| is wearing }{C:2}"
       "{And| and }{Is0|is }{A:2}{Year0| years old}.",
       [](const Clue& c) -> Facts {
         return {Same(c.N(2), c.At(2)), Same(c.N(2), c.C(2)), Same(c.N(2), c.A(2))};
       }},
      // "N5 is older" (or younger): than the other of the two, N4.
      {"{#}. {AgesOf|The ages of }{N:5}{And| and }{N:4}{AddUp| add up to }{Num:S}"
       "{Year0| years old}. {N:5}, {Who|who}{Wear0| is wearing }{C:5}{Is0| is }"
       "{d>0?Comp6:Comp7}{Empty|}.",
       [](const Clue& c) -> Facts {
         // S and d come from the same two ages. Sum gets the total, and Order gets the signed
         // difference, whose sign alone picks the word after "is". For ages 31 at 5 and 27 at 4: S
         // = 58, d = 4.
         return {Sum(c.Age(c.N(5)), c.Age(c.N(4)), c.V("S")), Same(c.N(5), c.C(5)),
                 Order(c.Age(c.N(5)), c.Age(c.N(4)), c.V("d"))};
       }},
      {"{#}. {Person3|The person who weighs }{W:5}{Unit1| pounds}{And| and }{Is0|is }{H:5}"
       "{Unit2| inches tall},{Is0| is }{Pos4|last}.",
       [](const Clue& c) -> Facts { return {Same(c.W(5), c.H(5)), Same(c.W(5), c.At(5))}; }},
      // A friend is somebody else: the A3 year old is not the C1 wearer himself.
      {"{#}. {Person8|The person who}{Wear0| is wearing }{C:1}{Is3| is }{Next0|next to }"
       "{Person7|the person wearing }{C:2},{But| but}{Is1| is NOT }{Next0|next to }"
       "{HisHer|his/her }{Friend|friend}, {The2|the }{A:3}{Year4| year old}.",
       [](const Clue& c) -> Facts {
         return {Next(c.C(1), c.C(2)), NotNext(c.C(1), c.A(3)), NotSame(c.C(1), c.A(3))};
       }},
      {"{#}. {Person8|The person}{Wear0| wearing }{C:4}{Is0| is }{H:4}{Unit2| inches tall},"
       "{And| and}{Weighs| weighs }{W:4}{Unit1| pounds}.",
       [](const Clue& c) -> Facts { return {Same(c.C(4), c.H(4)), Same(c.C(4), c.W(4))}; }},
      {"{#}. {Person3|The person who weighs }{W:1}{Unit1| pounds},{Is0| is }{H:1}"
       "{Unit2| inches tall},{And| and}{Weighs| weighs }{Num:|d|}{Unit1| pounds}"
       "{d>0?Comp0| more than :Comp1| less than }{N:2}.",
       [](const Clue& c) -> Facts {
         // The first person is identified by the weight stored at 1, and d below is W1 − W2.
         return {Same(c.W(1), c.H(1)), Differ(c.Weight(c.W(1)), c.Weight(c.N(2)), c.V("d"))};
       }},
  });
  w.Write(0, t[0]);
  w.Write(1, t[1]);
  // Every d in this level is the first-named person's value minus the second's, so a positive d
  // picks the "more than" side.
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
      // "One of them": the H5 tall person is one of the two at the ends.
      {"{#}. The first and last positions are occupied by {N:5} and {N:1}, but NOT "
       "necessarily in that order. One of them is {H:5} inches tall and weighs {W:5} pounds.",
       [](const Clue& c) -> Facts {
         // The first two facts use Either, so neither says who stands first. The last one says the
         // H5 person is N5 or N1, as "one of them" does, and Same(H5, W5) ties that person's
         // height to the weight.
         return {Either(Same(c.N(5), c.At(1)), Same(c.N(5), c.At(5))),
                 Either(Same(c.N(1), c.At(1)), Same(c.N(1), c.At(5))), Same(c.H(5), c.W(5)),
                 Either(Same(c.H(5), c.N(5)), Same(c.H(5), c.N(1)))};
       }},
      {"{#}. The person wearing {C:1} is first and weighs {Num:|d|} pounds {d>0?Comp0:Comp1}"
       "his/her height.",
       [](const Clue& c) -> Facts {
         return {Same(c.C(1), c.At(1)), Differ(c.Weight(c.C(1)), c.Height(c.C(1)), c.V("d"))};
       }},
      {"{#}. {N:2} is {Num:|d|}{d>0?Year1| years older than :Year2| years younger than }{N:3}.",
       [](const Clue& c) -> Facts { return {Differ(c.Age(c.N(2)), c.Age(c.N(3)), c.V("d"))}; }},
      {"{#}. The person who is {A:3} years old is in the middle, and is next to the person who "
       "is {H:4} inches tall and weighs {W:4} pounds.",
       [](const Clue& c) -> Facts {
         // A3 stands at 3, and the H4/W4 person at 4, so the Next fact holds.
         return {Same(c.A(3), c.At(3)), Same(c.H(4), c.W(4)), Next(c.A(3), c.H(4))};
       }},
      {"{#}. The person wearing {C:2} weighs {W:2} pounds and is {H:2} inches tall.",
       [](const Clue& c) -> Facts { return {Same(c.C(2), c.W(2)), Same(c.C(2), c.H(2))}; }},
      {"{#}. The person who is {A:5} years old, is  {H:5} inches tall, and is wearing {C:5}.",
       [](const Clue& c) -> Facts { return {Same(c.A(5), c.H(5)), Same(c.A(5), c.C(5))}; }},
      {"{#}. The person wearing {C:4} is {A:4} years old and is {H:4} inches tall.",
       [](const Clue& c) -> Facts { return {Same(c.C(4), c.A(4)), Same(c.C(4), c.H(4))}; }},
      {"{#}. The person wearing {C:5} is NOT next to the person who is {A:2} years old.",
       [](const Clue& c) -> Facts { return {NotNext(c.C(5), c.A(2))}; }},
      {"{#}. {N:1} is next to the person wearing {C:2}.",
       [](const Clue& c) -> Facts { return {Next(c.N(1), c.C(2))}; }},
  });
  w.Write(0, t[0]);
  // d is weight minus height at 1, where the C1 wearer stands first.
  w.Write(1, t[1], {{"d", w.WeightV(1) - w.HeightV(1)}});
  w.Write(2, t[2], {{"d", w.AgeV(2) - w.AgeV(3)}});
  // Templates 3 to 8 take no values. The bound 9 equals both the number of templates and
  // ClueCount(5).
  for (int k = 3; k < 9; ++k) w.Write(k, t[k]);
}

}  // namespace qm::generator
