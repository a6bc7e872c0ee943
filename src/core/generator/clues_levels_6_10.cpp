// Clue templates of levels 6 to 10, each with what it means beside it: fewer plain facts,
// more relations between people.
#include <cmath>

#include "core/generator/clue_levels.h"

namespace qm::generator {

// Writes ten templates by index, each with its own differences. Every d is the first-named
// person's value minus the second's, so a positive d picks the "more than" or "older than" side.
void WriteLevel6(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. {Person5|The person in the center is }{A:3}{Year0| years old},"
       "{Wear0| is wearing }{C:3}{And| and}{Weighs| weighs }{W:3}{Unit1| pounds}.",
       [](const Clue& c) -> Facts {
         return {Same(c.At(3), c.A(3)), Same(c.At(3), c.C(3)), Same(c.At(3), c.W(3))};
       }},
      {"{#}. {N:5}{Wear0| is wearing }{C:5}{And| and}{Weighs| weighs }{Num:|d|}"
       "{Unit1| pounds }{d>0?Comp0|more than :Comp1|less than }{N:3}.",
       [](const Clue& c) -> Facts {
         // d is computed below as W5 − W3: for 180 and 165 the clue says 15 pounds more than N3.
         return {Same(c.N(5), c.C(5)), Differ(c.Weight(c.N(5)), c.Weight(c.N(3)), c.V("d"))};
       }},
      {"{#}. {N:1}, {Person4|who is }{The1|the }{Pos0|first},{Is0| is }{H:1}"
       "{Unit2| inches tall},{And| and}{Weighs| weighs }{Num:|d|}{Unit1| pounds }"
       "{d>0?Comp0|more than :Comp1|less than }{HisHer|his/her}{Measure0| height}.",
       [](const Clue& c) -> Facts {
         // N1 is fixed at position 1 with height H1, and d below is weight minus height at 1.
         return {Same(c.N(1), c.At(1)), Same(c.N(1), c.H(1)),
                 Differ(c.Weight(c.N(1)), c.Height(c.N(1)), c.V("d"))};
       }},
      {"{#}. {N:4}{Is0| is }{A:4}{Year0| years old}.",
       [](const Clue& c) -> Facts { return {Same(c.N(4), c.A(4))}; }},
      {"{#}. {N:2}{Weighs| weighs }{W:2}{Unit1| pounds}{And| and }{Is0|is }{H:2}"
       "{Unit2| inches tall}.",
       [](const Clue& c) -> Facts { return {Same(c.N(2), c.W(2)), Same(c.N(2), c.H(2))}; }},
      {"{#}. {N:3}{Weighs| weighs }{Num:|d|}{Unit1| pounds }"
       "{d>0?Comp0|more than :Comp1|less than }{HisHer| his/her}{Measure0| height}.",
       [](const Clue& c) -> Facts {
         // The only fact here is weight minus height at 3; d is computed below as exactly that
         // difference.
         return {Differ(c.Weight(c.N(3)), c.Height(c.N(3)), c.V("d"))};
       }},
      // "The person next to X but NOT next to Y" names one person: the only one who stands
      // beside X and not beside Y (Y being someone else).
      {"{#}. {Person1|The person }{Next0|next to }{The1|the }{A:3}{Year4| year old}"
       "{But| but}{Next2| NOT next to }{The1|the }{Person9|person}{Person4| who is }{H:1}"
       "{Unit2| inches tall},{Wear0| is wearing }{C:4},{And| and}{Weighs| weighs }{W:4}"
       "{Unit1| pounds}.",
       [](const Clue& c) -> Facts {
         // In the solution the A3 person stands at 3, whose neighbours are 2 and 4. Position 2 is
         // next to the H1 person at 1, so the person meant stands at 4. That is the C4 wearer,
         // whose weight W4 the second fact ties.
         return {NextToButNot(c.A(3), c.H(1), c.C(4)), Same(c.C(4), c.W(4))};
       }},
      {"{#}. {Person10|The person on the far right is }{Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }{N:3},{And| and}{Is0| is }"
       "{H:5}{Unit2| inches tall}.",
       [](const Clue& c) -> Facts {
         // The far right is position 5, and d below is the age at 5 minus the age at 3.
         return {Same(c.At(5), c.H(5)), Differ(c.Age(c.At(5)), c.Age(c.N(3)), c.V("d"))};
       }},
      {"{#}. {Person8|The person who}{Wear0| is wearing }{C:1},{Is0| is }{Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }{N:4}{And| and}"
       "{Is1| is NOT }{Next0|next to }{Person7|the person who is wearing }{C:3}.",
       [](const Clue& c) -> Facts {
         // d is the age at 1 minus the age at 4. The NotNext holds because positions 1 and 3 are
         // not adjacent.
         return {Differ(c.Age(c.C(1)), c.Age(c.N(4)), c.V("d")), NotNext(c.C(1), c.C(3))};
       }},
      // "The person to his/her left" is one person: the one right beside him on the left.
      {"{#}. {Person8|The person who}{Wear0| is wearing }{C:2},{Is0| is }{Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }"
       "{Person11|the person to his/her left}.",
       [](const Clue& c) -> Facts {
         // Left is the lower position, as the far right is position 5, so LeftOf the wearer at 2
         // is the person at 1, and d below is the age at 2 minus the age at 1. For ages 28 and 35,
         // d = −7 and the clue says 7 years younger than.
         return {Differ(c.Age(c.C(2)), c.Age(LeftOf(c.C(2))), c.V("d"))};
       }},
  });
  w.Write(0, t[0]);
  w.Write(1, t[1], {{"d", w.WeightV(5) - w.WeightV(3)}});
  w.Write(2, t[2], {{"d", w.WeightV(1) - w.HeightV(1)}});
  w.Write(3, t[3]);
  w.Write(4, t[4]);
  w.Write(5, t[5], {{"d", w.WeightV(3) - w.HeightV(3)}});
  w.Write(6, t[6]);
  w.Write(7, t[7], {{"d", w.AgeV(5) - w.AgeV(3)}});
  w.Write(8, t[8], {{"d", w.AgeV(1) - w.AgeV(4)}});
  w.Write(9, t[9], {{"d", w.AgeV(2) - w.AgeV(1)}});
}

// Nine templates. The two-neighbour clue takes two differences; every other computed value is a
// single d.
void WriteLevel7(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. The person who is second weighs {W:2} pounds and is {H:2} inches tall.",
       [](const Clue& c) -> Facts { return {Same(c.At(2), c.W(2)), Same(c.At(2), c.H(2))}; }},
      {"{#}.  {N:5} is last and is {A:5} years old.",
       [](const Clue& c) -> Facts { return {Same(c.N(5), c.At(5)), Same(c.N(5), c.A(5))}; }},
      {"{#}.  The person wearing {C:3} is {A:3} years old and weighs {Num:|d|} pounds "
       "{d>0?Comp0|more than :Comp1|less than }his/her height.",
       [](const Clue& c) -> Facts {
         return {Same(c.C(3), c.A(3)), Differ(c.Weight(c.C(3)), c.Height(c.C(3)), c.V("d"))};
       }},
      {"{#}.  {N:1} weighs {Num:|d|} pounds {d>0?Comp0|more than :Comp1|less than }{N:2} who "
       "is {A:2} years old.",
       [](const Clue& c) -> Facts {
         return {Differ(c.Weight(c.N(1)), c.Weight(c.N(2)), c.V("d")), Same(c.N(2), c.A(2))};
       }},
      // "One neighbor ... his/her other": he has two, and either may be the first named.
      {"{#}.  The person who is {A:4} years old, is {Num:|d1|}"
       "{d1>0?Year1| years older:Year2| years younger} one neighbor, and {Num:|d2|}"
       "{d2>0?Year1| years older:Year2| years younger} his/her other.",
       [](const Clue& c) -> Facts { return {Neighbours(c.Age(c.A(4)), c.V("d1"), c.V("d2"))}; }},
      {"{#}.  The person who is {H:4} inches tall and is wearing {C:4} is NOT {A:3} years old.",
       [](const Clue& c) -> Facts { return {Same(c.H(4), c.C(4)), NotSame(c.H(4), c.A(3))}; }},
      {"{#}.  The person wearing {C:1} is {A:1} years old, and is next to the person wearing "
       "{C:2}.",
       [](const Clue& c) -> Facts { return {Same(c.C(1), c.A(1)), Next(c.C(1), c.C(2))}; }},
      {"{#}. {N:4} weighs {W:4} pounds.",
       [](const Clue& c) -> Facts { return {Same(c.N(4), c.W(4))}; }},
      // "The fifth person" is the one standing fifth, not the fifth one spoken of.
      {"{#}. {N:1} is {Num:|d|} inches {d>0?Comp4|taller than:Comp5|shorter than} the fifth "
       "person who is {H:5} inches tall.",
       [](const Clue& c) -> Facts {
         // At(5) is the person standing at position 5, whose height the first fact ties to H5. d
         // below is H1 − H5.
         return {Same(c.At(5), c.H(5)), Differ(c.Height(c.N(1)), c.Height(c.At(5)), c.V("d"))};
       }},
  });
  w.Write(0, t[0]);
  w.Write(1, t[1]);
  w.Write(2, t[2], {{"d", w.WeightV(3) - w.HeightV(3)}});
  w.Write(3, t[3], {{"d", w.WeightV(1) - w.WeightV(2)}});
  // Position 4's neighbours are 3 and 5, so d1 compares with 3 and d2 with 5. For ages 35, 40 and
  // 44 at 3, 4 and 5: d1 = 5 gives "5 years older" and d2 = −4 gives "4 years younger". Neighbours
  // gets both signed values but no side for either.
  w.Write(4, t[4], {{"d1", w.AgeV(4) - w.AgeV(3)}, {"d2", w.AgeV(4) - w.AgeV(5)}});
  w.Write(5, t[5]);
  w.Write(6, t[6]);
  w.Write(7, t[7]);
  w.Write(8, t[8], {{"d", w.HeightV(1) - w.HeightV(5)}});
}

// Ten templates; the first six take computed values and the last four take none.
void WriteLevel8(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. The person in the middle weighs {Num:|d|} pounds "
       "{d>0?Comp0|more than :Comp1|less than }his/her height.",
       [](const Clue& c) -> Facts {
         return {Differ(c.Weight(c.At(3)), c.Height(c.At(3)), c.V("d"))};
       }},
      {"{#}. The first person is {Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }the last person.",
       [](const Clue& c) -> Facts { return {Differ(c.Age(c.At(1)), c.Age(c.At(5)), c.V("d"))}; }},
      {"{#}. {N:4} is wearing {C:4} and is NOT next to {N:2} but is next to the person who "
       "weighs {W:5} pounds.",
       [](const Clue& c) -> Facts {
         return {Same(c.N(4), c.C(4)), NotNext(c.N(4), c.N(2)), Next(c.N(4), c.W(5))};
       }},
      // "Standing in ascending order": their ages rise from the left one to the right one,
      // whichever of the two is named first.
      {"{#}. The ages of {N:2} and the person wearing {C:3} add up to {Num:S} years old. They "
       "are standing in {d>0?'ascending':'descending'} order.",
       [](const Clue& c) -> Facts {
         // d is the age at 3 minus the age at 2. Position 2 stands left of 3, so d > 0 means the
         // ages rise from left to right. For ages 20 at 2 and 35 at 3: S = 55, d = 15,
         // 'ascending'. NotSame keeps the two named people distinct.
         return {NotSame(c.N(2), c.C(3)), Sum(c.Age(c.N(2)), c.Age(c.C(3)), c.V("S")),
                 Ascending(c.Age(c.N(2)), c.Age(c.C(3)), c.V("d"))};
       }},
      {"{#}.  The {A:1} year old, who weighs {W:1} pounds, weighs {Num:|d|} pounds "
       "{d>0?Comp0:Comp1}{N:5}.",
       [](const Clue& c) -> Facts {
         return {Same(c.A(1), c.W(1)), Differ(c.Weight(c.A(1)), c.Weight(c.N(5)), c.V("d"))};
       }},
      // "An immediate neighbor": one of them, either side.
      {"{#}. The person who is {A:4} years old, weighs {Num:|d1|} pounds "
       "{d1>0?Comp0|more than :Comp1|less than }his/her height and {Num:|d2|} pounds "
       "{d2>0?Comp0|more than :Comp1|less than }an immediate neighbor.",
       [](const Clue& c) -> Facts {
         // The facts allow either neighbour of the A4 person. In the solution, d2 below is W4 −
         // W3, which is the left neighbour, and d1 is W4 − H4.
         const Quantity weight = c.Weight(c.A(4));
         return {Differ(weight, c.Height(c.A(4)), c.V("d1")),
                 Either(Differ(weight, c.Weight(LeftOf(c.A(4))), c.V("d2")),
                        Differ(weight, c.Weight(RightOf(c.A(4))), c.V("d2")))};
       }},
      {"{#}. The person wearing {C:2} weighs {W:2} pounds and is NOT next to the person "
       "wearing {C:5}.",
       [](const Clue& c) -> Facts { return {Same(c.C(2), c.W(2)), NotNext(c.C(2), c.C(5))}; }},
      {"{#}. {N:2} weighs {W:2} pounds and is {H:2} inches tall.",
       [](const Clue& c) -> Facts { return {Same(c.N(2), c.W(2)), Same(c.N(2), c.H(2))}; }},
      {"{#}. {N:1} is NOT next to the person wearing {C:5} and is NOT wearing {C:3}.",
       [](const Clue& c) -> Facts { return {NotNext(c.N(1), c.C(5)), NotSame(c.N(1), c.C(3))}; }},
      {"{#}. The person who is {A:4} years old, is next to the person who is {H:5} inches "
       "tall.",
       [](const Clue& c) -> Facts { return {Next(c.A(4), c.H(5))}; }},
  });
  w.Write(0, t[0], {{"d", w.WeightV(3) - w.HeightV(3)}});
  w.Write(1, t[1], {{"d", w.AgeV(1) - w.AgeV(5)}});
  w.Write(2, t[2]);
  w.Write(3, t[3], {{"S", w.AgeV(3) + w.AgeV(2)}, {"d", w.AgeV(3) - w.AgeV(2)}});
  w.Write(4, t[4], {{"d", w.WeightV(1) - w.WeightV(5)}});
  w.Write(5, t[5], {{"d1", w.WeightV(4) - w.HeightV(4)}, {"d2", w.WeightV(4) - w.WeightV(3)}});
  // Templates 6 to 9 need no values. The bound 10 equals the number of templates and ClueCount(8).
  for (int k = 6; k < 10; ++k) w.Write(k, t[k]);
}

// Eight templates. Template 3 also takes, as a value, the position of the heavier of positions 2
// and 3.
void WriteLevel9(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"{#}. {Person6|The first person is }{Bare:|d1|}{Unit1| pounds}"
       "{d1>0?Comp2| heavier:Comp3| lighter}{And| and }{Is0|is }{Num:|d2|}{Unit0| inches}"
       "{d2>0?Comp4| taller than :Comp5| shorter than }{N:5}.",
       [](const Clue& c) -> Facts {
         return {Differ(c.Weight(c.At(1)), c.Weight(c.N(5)), c.V("d1")),
                 Differ(c.Height(c.At(1)), c.Height(c.N(5)), c.V("d2"))};
       }},
      {"{#}. The person wearing {C:3} is {Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }the person who is {H:2} "
       "inches tall.",
       [](const Clue& c) -> Facts { return {Differ(c.Age(c.C(3)), c.Age(c.H(2)), c.V("d"))}; }},
      {"{#}. {N:4} is next to {N:5}, who is wearing {C:5}.",
       [](const Clue& c) -> Facts { return {Next(c.N(4), c.N(5)), Same(c.N(5), c.C(5))}; }},
      {"{#}. The total weight of {N:2} and {N:3} is {Num:S} pounds, {N:heavier} weighs more.",
       [](const Clue& c) -> Facts {
         // The template compares only positions 2 and 3, so the lighter one is whichever of them
         // "heavier" is not.
         const int lighter = c.Pos("heavier") == 2 ? 3 : 2;
         const Quantity heavy = c.Weight(c.N("heavier"));
         const Quantity light = c.Weight(c.N(lighter));
         // Sum takes the total, and Order takes the margin: the heavier person's weight minus the
         // other's, which is never negative.
         return {Sum(heavy, light, c.V("S")), Order(heavy, light, c.V("margin"))};
       }},
      {"{#}.  The person wearing {C:4} is {Num:|d|}"
       "{d>0?Year1| years older than :Year2| years younger than }{N:1}.",
       [](const Clue& c) -> Facts { return {Differ(c.Age(c.C(4)), c.Age(c.N(1)), c.V("d"))}; }},
      // "Between the two people who are G years apart": somewhere between them, one on each
      // side; should more than two people be G years apart, between some such two.
      {"{#}. The person wearing {C:2} is NOT next to the person who weighs {W:4} pounds  and "
       "is {H:4} inches tall, but is between the two people who are {Bare:G} years apart in "
       "age.",
       [](const Clue& c) -> Facts {
         // G below is |age at 3 − age at 1|, so the C2 wearer at 2 stands between the two people
         // at 1 and 3. The W4/H4 person at 4 is not adjacent to 2. For ages 30 and 42, G = 12.
         return {Same(c.W(4), c.H(4)), NotNext(c.C(2), c.W(4)),
                 BetweenApart(c.C(2), c.Ages(), c.V("G"))};
       }},
      // "Standing between" the two: one somewhere on each side, not necessarily beside him.
      {"{#}.  {N:4} is standing between one person who is {Num:|d1|} years"
       "{d1>0?Comp6| older:Comp7| younger} and another who is {Num:|d2|}{Year3| years }"
       "{d2>0?Comp6|older:Comp7|younger}.",
       [](const Clue& c) -> Facts {
         // Both values are the other person's age minus N4's: d1 = age at 3 − age at 4 and d2 =
         // age at 5 − age at 4, so a positive value reads "older". For 50, 41 and 38: d1 = 9
         // (older) and d2 = −3 (3 years younger).
         return {BetweenDiffering(c.Age(c.N(4)), c.V("d1"), c.V("d2"))};
       }},
      {"{#}.  {N:2} is wearing {C:2}.",
       [](const Clue& c) -> Facts { return {Same(c.N(2), c.C(2))}; }},
  });
  w.Write(0, t[0], {{"d1", w.WeightV(1) - w.WeightV(5)}, {"d2", w.HeightV(1) - w.HeightV(5)}});
  w.Write(1, t[1], {{"d", w.AgeV(3) - w.AgeV(2)}});
  w.Write(2, t[2]);
  // Ties go to 2, because heavier is 3 only when the weight at 2 is strictly less. 5 − heavier is
  // the other of 2 and 3, and on a tie the margin is 0. For W2 = 150 and W3 = 170: heavier = 3, S
  // = 320, margin = 20.
  const int heavier = w.WeightV(2) < w.WeightV(3) ? 3 : 2;
  w.Write(3, t[3],
          {{"S", w.WeightV(2) + w.WeightV(3)},
           {"heavier", heavier},
           {"margin", w.WeightV(heavier) - w.WeightV(5 - heavier)}});
  w.Write(4, t[4], {{"d", w.AgeV(4) - w.AgeV(1)}});
  // The absolute value is taken because the clue shows G without a sign or a choice of words.
  w.Write(5, t[5], {{"G", std::fabs(w.AgeV(3) - w.AgeV(1))}});
  w.Write(6, t[6], {{"d1", w.AgeV(3) - w.AgeV(4)}, {"d2", w.AgeV(5) - w.AgeV(4)}});
  w.Write(7, t[7]);
}

// Clue 0 is chosen at write time from three double-age wordings. The empty t[0] is never written;
// it only keeps t's indices equal to the clue indices.
void WriteLevel10(ClueWriter& w) {
  static const auto t = ClueTemplates({
      {"", nullptr},  // the double-age clue: one of the three below
      // "Neither ... nor ... is standing next to each other": no two of the three stand side
      // by side.
      {"{#}. Neither the {A:5} year old, who is wearing {C:5}, nor the {A:3} year old, nor the "
       "{A:1} year old, is standing next to each other.",
       [](const Clue& c) -> Facts {
         // Positions 5, 3 and 1 are pairwise not adjacent, so all three NotNext facts hold on the
         // solution.
         return {Same(c.A(5), c.C(5)), NotNext(c.A(5), c.A(3)), NotNext(c.A(5), c.A(1)),
                 NotNext(c.A(3), c.A(1))};
       }},
      {"{#}. {N:1} is NOT next to {N:4} who is wearing {C:4}.",
       [](const Clue& c) -> Facts { return {NotNext(c.N(1), c.N(4)), Same(c.N(4), c.C(4))}; }},
      {"{#}. The person wearing {C:3} weighs {Num:|d1|} pounds "
       "{d1>0?Comp0|more than :Comp1|less than }the person who is {A:2} years old, and "
       "{Num:|d2|} pounds {d2>0?Comp0|more than :Comp1|less than }the person who is {H:4} "
       "inches tall.",
       [](const Clue& c) -> Facts {
         // d1 and d2 below are W3 − W2 and W3 − W4, both taken from the C3 wearer's side.
         return {Differ(c.Weight(c.C(3)), c.Weight(c.A(2)), c.V("d1")),
                 Differ(c.Weight(c.C(3)), c.Weight(c.H(4)), c.V("d2"))};
       }},
      {"{#}.  The person wearing {C:1} weighs {Num:|d|} pounds "
       "{d>0?Comp0|more than :Comp1|less than }his/her height.",
       [](const Clue& c) -> Facts {
         return {Differ(c.Weight(c.C(1)), c.Height(c.C(1)), c.V("d"))};
       }},
      {"{#}. The person who is {H:3} inches tall, and weighs  {W:3} pounds, is standing right "
       "before the person who weighs {W:4} pounds.",
       [](const Clue& c) -> Facts { return {Same(c.H(3), c.W(3)), Same(RightOf(c.H(3)), c.W(4))}; }},
      {"{#}. {N:1} is {Num:|d|} inches {d>0?Comp4:Comp5}{N:5}, who is standing somewhere to "
       "the right of {N:1}.",
       [](const Clue& c) -> Facts {
         // Before(N1, N5) says 1 stands somewhere left of 5. d below is H1 − H5.
         return {Differ(c.Height(c.N(1)), c.Height(c.N(5)), c.V("d")), Before(c.N(1), c.N(5))};
       }},
      {"{#}. {N:2} is {A:2} years old.",
       [](const Clue& c) -> Facts { return {Same(c.N(2), c.A(2))}; }},
  });
  // In n years the older will be twice the younger's present age, or was n years ago.
  static const auto doubleAge = ClueTemplates({
      {"{#}. {N:older} is double the age of {N:younger}.",
       [](const Clue& c) -> Facts {
         // Each wording gives the ages weights 1 and −2, and the constants 0, −n and n match older
         // = 2·younger, older + n = 2·younger and older − n = 2·younger.
         return {Linear({{c.Age(c.N("older")), 1}, {c.Age(c.N("younger")), -2}}, 0)};
       }},
      {"{#}. In {Num:n} years, {N:older} will be double the current age of {N:younger}.",
       [](const Clue& c) -> Facts {
         return {Linear({{c.Age(c.N("older")), 1}, {c.Age(c.N("younger")), -2}}, -c.V("n"))};
       }},
      {"{#}. {Num:n} years ago, {N:older} was double the current age of {N:younger}.",
       [](const Clue& c) -> Facts {
         return {Linear({{c.Age(c.N("older")), 1}, {c.Age(c.N("younger")), -2}}, c.V("n"))};
       }},
  });
  // Ties go to 3: older is 1 only when the age at 3 is strictly less.
  const int older = w.AgeV(3) < w.AgeV(1) ? 1 : 3;
  const int younger = older == 1 ? 3 : 1;
  const double Y = w.AgeV(younger);
  const double D = std::fabs(w.AgeV(1) - w.AgeV(3));
  // With Y the younger person's age and D the gap, the older is Y + D, and older ± n = 2Y gives n
  // = |Y − D|. That is n years ahead when D < Y, n years ago when D > Y, and now when D = Y. For
  // ages 20 at 1 and 50 at 3: Y = 20, D = 30, n = 10, wording 2 (50 − 10 = 40). For 30 and 40: n =
  // 20, wording 1 (40 + 20 = 60).
  const double n = D <= Y ? Y - D : D - Y;
  const int wording = D > Y ? 2 : n > 0 ? 1 : 0;
  // Clue 0 is written from the chosen wording, not from t[0]. n is passed even when wording 0,
  // which shows no number, is chosen.
  w.Write(0, doubleAge[wording], {{"older", older}, {"younger", younger}, {"n", n}});
  w.Write(1, t[1]);
  w.Write(2, t[2]);
  w.Write(3, t[3], {{"d1", w.WeightV(3) - w.WeightV(2)}, {"d2", w.WeightV(3) - w.WeightV(4)}});
  w.Write(4, t[4], {{"d", w.WeightV(1) - w.HeightV(1)}});
  w.Write(5, t[5]);
  w.Write(6, t[6], {{"d", w.HeightV(1) - w.HeightV(5)}});
  w.Write(7, t[7]);
}

}  // namespace qm::generator
