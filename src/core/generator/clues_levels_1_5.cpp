// Clue templates of levels 1 to 5. Each template always speaks of the same positions;
// the puzzle is new each time because the Solution is shuffled.
#include <cmath>

#include "core/generator/clue_builder.h"

namespace qm::generator {

using namespace qm::text;


void BuildLevel1(ClueBuilder& b) {
  int PL = 1, PH = 1;
  for (int p = 2; p <= 5; ++p) {
    if (b.WeightV(p) < b.WeightV(PL)) PL = p;
    if (b.WeightV(p) > b.WeightV(PH)) PH = p;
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

  b.Store(0,
          b.No(0) + ". " + b.N(PH) + IsWords[0] + b.A(PH) + YearWords[0] + ", " + WhileWord + b.N(PA) +
              IsWords[1] + b.A(PB) + YearWords[0] + ".",
          b.No(0) + ". " + b.N(PH) + " is " + b.A(PH) + " years old, while " + b.N(PA) + " is NOT " +
              b.A(PB) + " years old.");
  b.Store(1,
          b.No(1) + ". " + PersonWords[0] + b.PosWord(PL) + "," + IsWords[0] + b.A(PL) +
              YearWords[0] + AndWord + IsWords[0] + b.H(PL) + UnitWords[2] + ".",
          b.No(1) + ". The person who weighs the least, is standing " + b.PosWord(PL) + ", is " +
              b.A(PL) + " years old and is " + b.H(PL) + " inches tall.");
  b.Store(2,
          b.No(2) + ". " + PersonWords[1] + b.A(PC) + YearWords[0] + AndWord + WearWords[0] + b.C(PC) +
              "," + StandingWord + b.PosWord(PC) + ".",
          b.No(2) + ". The person who is " + b.A(PC) + " years old and is wearing " + b.C(PC) +
              ", is standing " + b.PosWord(PC) + ".");
  const int Q = PL == 1 ? 2 : PL - 1;
  const std::string& beforeAfter = PL == 1 ? BeforeAfterWords[0] : BeforeAfterWords[1];
  b.Store(3,
          b.No(3) + ". " + b.N(PL) + " ," + PersonWords[4] + b.A(PL) + YearWords[0] + "," +
              StandingWord + beforeAfter + b.N(Q) + ".",
          b.No(3) + ". " + b.N(PL) + " , who is " + b.A(PL) + " years old, is standing " +
              (PL == 1 ? "before " : "after ") + b.N(Q) + ".");
  b.Store(4,
          b.No(4) + ". " + PersonWords[2] + b.PosWord(PA) + "," + WearWords[0] + b.C(PA) + "," +
              WeighsWord + b.W(PA) + UnitWords[1] + "," + AndWord + IsWords[0] + b.H(PA) +
              UnitWords[2] + ".",
          b.No(4) + ". The person standing " + b.PosWord(PA) + ", is wearing " + b.C(PA) +
              ", weighs " + b.W(PA) + " pounds, and is " + b.H(PA) + " inches tall.");
  int S, U, V;
  if (PA == 1 && PL == 5 && (PH == 3 || PH == 4)) {
    S = 3, U = 2, V = 4;
  } else if (PA == 1) {
    S = 2, U = 3, V = 1;
  } else {
    S = PA, U = PA - 1, V = PA + 1;
  }
  b.Store(5, b.No(5) + ". " + b.N(S) + StandingWord + NextWords[1] + b.N(U) + AndWord + b.N(V) + ".",
          b.No(5) + ". " + b.N(S) + " is standing next to both " + b.N(U) + " and " + b.N(V) + ".");
  b.Store(6,
          b.No(6) + ". " + PersonWords[3] + MostLeastWords[0] + StandingWord + b.PosWord(PH) + "," +
              WearWords[0] + b.C(PH) + AndWord + IsWords[0] + b.H(PH) + UnitWords[2] + ".",
          b.No(6) + ". The person who weighs the most, is standing " + b.PosWord(PH) +
              ", is wearing " + b.C(PH) + " and is " + b.H(PH) + " inches tall.");
  const double d = b.WeightV(PB) - b.HeightV(PB);
  b.Store(7,
          b.No(7) + ". " + b.N(PB) + WearWords[0] + b.C(PB) + AndWord + WeighsWord + Num(std::fabs(d)) +
              UnitWords[1] + CompWords[d > 0 ? 0 : 1] + HisHerWord + MeasureWords[0] + ".",
          b.No(7) + ". " + b.N(PB) + " is wearing " + b.C(PB) + " and weighs " + Num(std::fabs(d)) +
              " pounds " + (d > 0 ? " more than" : " less than") + " his/her height.");
}

void BuildLevel2(ClueBuilder& b) {
  b.Store(0,
          b.No(0) + ". " + b.N(5) + WearWords[0] + b.C(5) + AndWord + IsWords[0] + PosWords[5] + ".",
          b.No(0) + ". " + b.N(5) + " is wearing " + b.C(5) + " and is in the last position.");
  b.Store(1,
          b.No(1) + ". " + b.N(4) + IsWords[0] + NextWords[0] + PersonWords[7] + b.C(5) + AndWord +
              WeighsWord + b.W(4) + UnitWords[1] + AndWord + IsWords[0] + b.H(4) + UnitWords[2] + ".",
          b.No(1) + ". " + b.N(4) + " is next to the person wearing " + b.C(5) + " and weighs " + b.W(4) +
              " pounds  and is " + b.H(4) + " inches tall.");
  b.Store(2,
          b.No(2) + ". " + PersonWords[1] + b.A(1) + YearWords[0] + AndWord + WearWords[0] + b.C(1) +
              IsWords[0] + PosWords[0] + ".",
          b.No(2) + ".  The person who is " + b.A(1) + " years old and is wearing " + b.C(1) +
              " is first.");
  b.Store(3,
          b.No(3) + ". " + b.N(2) + IsWords[0] + NextWords[0] + PersonWords[7] + b.C(1) + AndWord +
              IsWords[0] + b.A(2) + YearWords[0] + ".",
          b.No(3) + ". " + b.N(2) + " is next to the person wearing " + b.C(1) + " and is " + b.A(2) +
              " years old.");
  b.Store(4,
          b.No(4) + ". " + b.N(3) + IsWords[0] + PosWords[2] + AndWord + WeighsWord + b.W(3) +
              UnitWords[1] + AndWord + IsWords[0] + b.H(3) + UnitWords[2] + ".",
          b.No(4) + ". " + b.N(3) + " is in the center and weighs " + b.W(3) + " pounds and is " + b.H(3) +
              " inches tall.");
  b.Store(5,
          b.No(5) + ". " + PersonWords[8] + WearWords[0] + b.C(2) + WeighsWord + b.W(2) + UnitWords[1] +
              AndWord + IsWords[0] + b.H(2) + UnitWords[2] + ".",
          b.No(5) + ". The person who is wearing " + b.C(2) + " weighs " + b.W(2) + " pounds and is " +
              b.H(2) + " inches tall.");
  const double d = b.AgeV(5) - b.AgeV(2);
  b.Store(6,
          b.No(6) + ". " + PersonWords[1] + b.H(5) + UnitWords[2] + AndWord + IsWords[0] + b.W(5) +
              UnitWords[1] + "," + IsWords[0] + Num(std::fabs(d)) + YearWords[d > 0 ? 1 : 2] +
              b.N(2) + ".",
          b.No(6) + ". The person who is " + b.H(5) + " inches tall and is " + b.W(5) + " pounds, is " +
              Num(std::fabs(d)) + (d > 0 ? " years older" : " years younger") + " than " + b.N(2) +
              ".");
  b.Store(7,
          b.No(7) + ". " + b.N(3) + IsWords[0] + b.A(3) + YearWords[0] + "," + ButWord + WearWords[1] +
              b.C(4) + ".",
          b.No(7) + ". " + b.N(3) + " is " + b.A(3) + " years old, but is NOT wearing " + b.C(4) + ".");
}

void BuildLevel3(ClueBuilder& b) {
  const int Y = static_cast<int>(10 * b.random().Next());
  const double A5 = b.AgeV(5) + Y;
  const double A2 = b.AgeV(2) + Y;
  b.Store(0,
          b.No(0) + ". " + InWord + Num(Y) + YearWords[3] + b.N(5) + IsWords[2] + Num(A5) +
              YearWords[0] + AndWord + b.N(2) + IsWords[2] + Num(A2) + YearWords[0] + ".",
          b.No(0) + ". In " + Num(Y) + " years, " + b.N(5) + " will be " + Num(A5) +
              " years old and " + b.N(2) + " will be " + Num(A2) + " years old.");
  const double d = b.WeightV(3) - b.HeightV(3);
  b.Store(1,
          b.No(1) + ". " + PersonWords[5] + b.A(3) + YearWords[0] + "," + AndWord + WeighsWord +
              Num(std::fabs(d)) + UnitWords[1] + CompWords[d > 0 ? 0 : 1] + HisHerWord +
              MeasureWords[0] + ".",
          b.No(1) + ". The person in the middle is " + b.A(3) + " years old, and weighs " +
              Num(std::fabs(d)) + " pounds " + (d > 0 ? " more" : " less") + " than his/her height.");
  b.Store(2,
          b.No(2) + ". " + PersonWords[1] + b.A(5) + YearWords[0] + AndWord + WearWords[0] + b.C(5) +
              "," + IsWords[3] + PosWords[4] + ".",
          b.No(2) + ". The person who is " + b.A(5) + " years old and is wearing " + b.C(5) +
              ", is last.");
  b.Store(3, b.No(3) + ". " + b.N(2) + IsWords[0] + NextWords[0] + PersonWords[7] + b.C(1) + ".",
          b.No(3) + ". " + b.N(2) + " is next to the person wearing " + b.C(1) + ".");
  b.Store(4,
          b.No(4) + ". " + TheWords[0] + b.A(1) + YearWords[4] + WeighsWord + b.W(1) + UnitWords[1] +
              "," + AndWord + StandingWord + PosWords[0] + ".",
          b.No(4) + ". The " + b.A(1) + " year old weighs " + b.W(1) + " pounds, and is standing first.");
  b.Store(5,
          b.No(5) + ". " + b.N(4) + IsWords[0] + b.H(4) + UnitWords[2] + "," + AndWord + WeighsWord +
              b.W(4) + UnitWords[1] + "," + AndWord + WearWords[1] + b.C(3) + ".",
          b.No(5) + ". " + b.N(4) + " is " + b.H(4) + " inches tall, and weighs " + b.W(4) +
              " pounds, and is NOT wearing " + b.C(3) + ".");
  b.Store(6,
          b.No(6) + ". " + b.N(1) + WearWords[0] + b.C(1) + "," + AndWord + IsWords[0] + b.H(1) +
              UnitWords[2] + ".",
          b.No(6) + ". " + b.N(1) + " is wearing " + b.C(1) + ", and is " + b.H(1) + " inches tall.");
  b.Store(7,
          b.No(7) + ". " + PersonWords[8] + WearWords[0] + b.C(2) + IsWords[0] + b.H(2) + UnitWords[2] +
              AndWord + IsWords[0] + b.W(2) + UnitWords[1] + "," + StandingWord + NextWords[0] +
              b.N(1) + ".",
          b.No(7) + ". The person who is wearing " + b.C(2) + " is " + b.H(2) + " inches tall and is " +
              b.W(2) + " pounds, is standing next to " + b.N(1) + ".");
}

void BuildLevel4(ClueBuilder& b) {
  b.Store(0,
          b.No(0) + ". " + b.N(3) + WearWords[0] + b.C(3) + "," + IsWords[0] + b.H(3) + UnitWords[2] +
              AndWord + StandingWord + PosWords[2] + ".",
          b.No(0) + ". " + b.N(3) + " is wearing " + b.C(3) + ", is " + b.H(3) +
              " inches tall and is standing in the middle.");
  b.Store(1,
          b.No(1) + ". " + NeitherWord + TheWords[2] + b.A(1) + YearWords[4] + OrNorWords[1] +
              TheWords[2] + b.A(5) + YearWords[4] + StandingWord + NextWords[0] + PersonWords[7] +
              b.C(3) + ".",
          b.No(1) + ". Neither the " + b.A(1) + " year old nor the " + b.A(5) +
              " year old is standing next to the person wearing " + b.C(3) + ".");
  double d = b.WeightV(1) - b.WeightV(3);
  b.Store(2,
          b.No(2) + ". " + b.N(1) + IsWords[1] + b.H(2) + UnitWords[2] + OrNorWords[0] + b.H(4) +
              UnitWords[2] + AndWord + WeighsWord + Num(std::fabs(d)) + UnitWords[1] +
              CompWords[d > 0 ? 0 : 1] + b.N(3) + WeighsWord + ".",
          b.No(2) + ". " + b.N(1) + " is NOT " + b.H(2) + " inches tall or " + b.H(4) +
              " inches tall and weighs " + Num(std::fabs(d)) +
              (d > 0 ? " pounds more" : " pounds less") + " than the weight of " + b.N(3) + ".");
  b.Store(3,
          b.No(3) + ". " + TheWords[0] + PosWords[1] + PersonWords[12] + b.N(2) + "," + WearWords[0] +
              b.C(2) + AndWord + IsWords[0] + b.A(2) + YearWords[0] + ".",
          b.No(3) + ". The second person " + b.N(2) + ", is wearing " + b.C(2) + " and is " + b.A(2) +
              " years old.");
  const double S = b.AgeV(5) + b.AgeV(4);
  d = b.AgeV(5) - b.AgeV(4);
  b.Store(4,
          b.No(4) + ". " + AgesOfWord + b.N(5) + AndWord + b.N(4) + AddUpWord + Num(S) + YearWords[0] +
              ". " + b.N(5) + ", " + WhoWord + WearWords[0] + b.C(5) + IsWords[0] +
              CompWords[d > 0 ? 6 : 7] + EmptyWord + ".",
          b.No(4) + ". The ages of " + b.N(5) + " and " + b.N(4) + " add up to " + Num(S) +
              " years old. " + b.N(5) + ", who is wearing " + b.C(5) + " is " +
              CompWords[d > 0 ? 6 : 7] + ".");
  b.Store(5,
          b.No(5) + ". " + PersonWords[3] + b.W(5) + UnitWords[1] + AndWord + IsWords[0] + b.H(5) +
              UnitWords[2] + "," + IsWords[0] + PosWords[4] + ".",
          b.No(5) + ". The person who weighs " + b.W(5) + " pounds and is " + b.H(5) +
              " inches tall, is last.");
  b.Store(6,
          b.No(6) + ". " + PersonWords[8] + WearWords[0] + b.C(1) + IsWords[3] + NextWords[0] +
              PersonWords[7] + b.C(2) + "," + ButWord + IsWords[1] + NextWords[0] + HisHerWord +
              FriendWord + ", " + TheWords[2] + b.A(3) + YearWords[4] + ".",
          b.No(6) + ". The person who is wearing " + b.C(1) + " is next to the person wearing " +
              b.C(2) + ", but is NOT next to his/her friend, the " + b.A(3) + " year old.");
  b.Store(7,
          b.No(7) + ". " + PersonWords[8] + WearWords[0] + b.C(4) + IsWords[0] + b.H(4) + UnitWords[2] +
              "," + AndWord + WeighsWord + b.W(4) + UnitWords[1] + ".",
          b.No(7) + ". The person wearing " + b.C(4) + " is " + b.H(4) + " inches tall, and weighs " +
              b.W(4) + " pounds.");
  d = b.WeightV(1) - b.WeightV(2);
  b.Store(8,
          b.No(8) + ". " + PersonWords[3] + b.W(1) + UnitWords[1] + "," + IsWords[0] + b.H(1) +
              UnitWords[2] + "," + AndWord + WeighsWord + Num(std::fabs(d)) + UnitWords[1] +
              CompWords[d > 0 ? 0 : 1] + b.N(2) + ".",
          b.No(8) + ". The person who weighs " + b.W(1) + " pounds, is " + b.H(1) +
              " inches tall, and weighs " + Num(std::fabs(d)) +
              (d > 0 ? " pounds more" : " pounds less") + " than " + b.N(2) + ".");
}

void BuildLevel5(ClueBuilder& b) {
  b.Both(0, b.No(0) + ". The first and last positions are occupied by " + b.N(5) + " and " + b.N(1) +
                ", but NOT necessarily in that order. One of them is " + b.H(5) +
                " inches tall and weighs " + b.W(5) + " pounds.");
  double d = b.WeightV(1) - b.HeightV(1);
  b.Both(1, b.No(1) + ". The person wearing " + b.C(1) + " is first and weighs " + Num(std::fabs(d)) +
                " pounds " + CompWords[d > 0 ? 0 : 1] + "his/her height.");
  d = b.AgeV(2) - b.AgeV(3);
  b.Store(2, b.No(2) + ". " + b.N(2) + " is " + Num(std::fabs(d)) + YearWords[d > 0 ? 1 : 2] + b.N(3) + ".",
          b.No(2) + ". " + b.N(2) + " is " + Num(std::fabs(d)) + " years " +
              (d > 0 ? "older" : "younger") + " than " + b.N(3) + ".");
  b.Both(3, b.No(3) + ". The person who is " + b.A(3) +
                " years old is in the middle, and is next to the person who is " + b.H(4) +
                " inches tall and weighs " + b.W(4) + " pounds.");
  b.Both(4, b.No(4) + ". The person wearing " + b.C(2) + " weighs " + b.W(2) + " pounds and is " + b.H(2) +
                " inches tall.");
  b.Both(5, b.No(5) + ". The person who is " + b.A(5) + " years old, is  " + b.H(5) +
                " inches tall, and is wearing " + b.C(5) + ".");
  b.Both(6, b.No(6) + ". The person wearing " + b.C(4) + " is " + b.A(4) + " years old and is " + b.H(4) +
                " inches tall.");
  b.Both(7, b.No(7) + ". The person wearing " + b.C(5) + " is NOT next to the person who is " + b.A(2) +
                " years old.");
  b.Both(8, b.No(8) + ". " + b.N(1) + " is next to the person wearing " + b.C(2) + ".");
}

}  // namespace qm::generator
