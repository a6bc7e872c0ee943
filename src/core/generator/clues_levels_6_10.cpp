// Clue templates of levels 6 to 10: fewer plain facts, more relations between people.
#include <cmath>

#include "core/generator/clue_builder.h"

namespace qm::generator {

using namespace qm::text;

namespace {
std::string Abs(double d) { return Num(std::fabs(d)); }
const char* MoreLessThan(double d) { return d > 0 ? "more than " : "less than "; }
const char* OlderYounger(double d) { return d > 0 ? " years older" : " years younger"; }
}  // namespace

void BuildLevel6(ClueBuilder& b) {
  b.Store(0,
          b.No(0) + ". " + PersonWords[5] + b.A(3) + YearWords[0] + "," + WearWords[0] + b.C(3) +
              AndWord + WeighsWord + b.W(3) + UnitWords[1] + ".",
          b.No(0) + ". The person in the center is " + b.A(3) + " years old, is wearing " +
              b.C(3) + " and weighs " + b.W(3) + " pounds.");
  double d = b.WeightV(5) - b.WeightV(3);
  b.Store(1,
          b.No(1) + ". " + b.N(5) + WearWords[0] + b.C(5) + AndWord + WeighsWord + Abs(d) +
              UnitWords[1] + CompWords[d > 0 ? 0 : 1] + b.N(3) + ".",
          b.No(1) + ". " + b.N(5) + " is wearing " + b.C(5) + " and weighs " + Abs(d) +
              " pounds " + MoreLessThan(d) + b.N(3) + ".");
  d = b.WeightV(1) - b.HeightV(1);
  b.Store(2,
          b.No(2) + ". " + b.N(1) + ", " + PersonWords[4] + TheWords[1] + PosWords[0] + "," +
              IsWords[0] + b.H(1) + UnitWords[2] + "," + AndWord + WeighsWord + Abs(d) +
              UnitWords[1] + CompWords[d > 0 ? 0 : 1] + HisHerWord + MeasureWords[0] + ".",
          b.No(2) + ". " + b.N(1) + ", who is the first, is " + b.H(1) +
              " inches tall, and weighs " + Abs(d) + " pounds " + MoreLessThan(d) +
              "his/her height.");
  b.Store(3, b.No(3) + ". " + b.N(4) + IsWords[0] + b.A(4) + YearWords[0] + ".",
          b.No(3) + ". " + b.N(4) + " is " + b.A(4) + " years old.");
  b.Store(4,
          b.No(4) + ". " + b.N(2) + WeighsWord + b.W(2) + UnitWords[1] + AndWord + IsWords[0] +
              b.H(2) + UnitWords[2] + ".",
          b.No(4) + ". " + b.N(2) + " weighs " + b.W(2) + " pounds and is " + b.H(2) +
              " inches tall.");
  d = b.WeightV(3) - b.HeightV(3);
  b.Store(5,
          b.No(5) + ". " + b.N(3) + WeighsWord + Abs(d) + UnitWords[1] + CompWords[d > 0 ? 0 : 1] +
              HisHerWord + MeasureWords[0] + ".",
          b.No(5) + ". " + b.N(3) + " weighs " + Abs(d) + " pounds " + MoreLessThan(d) +
              " his/her height.");
  b.Store(6,
          b.No(6) + ". " + PersonWords[1] + NextWords[0] + TheWords[1] + b.A(3) + YearWords[4] +
              ButWord + NextWords[2] + TheWords[1] + PersonWords[9] + PersonWords[4] + b.H(1) +
              UnitWords[2] + "," + WearWords[0] + b.C(4) + "," + AndWord + WeighsWord + b.W(4) +
              UnitWords[1] + ".",
          b.No(6) + ". The person next to the " + b.A(3) +
              " year old but NOT next to the person who is " + b.H(1) + " inches tall, is wearing " +
              b.C(4) + ", and weighs " + b.W(4) + " pounds.");
  d = b.AgeV(5) - b.AgeV(3);
  b.Store(7,
          b.No(7) + ". " + PersonWords[10] + Abs(d) + YearWords[d > 0 ? 1 : 2] + b.N(3) + "," +
              AndWord + IsWords[0] + b.H(5) + UnitWords[2] + ".",
          b.No(7) + ". The person on the far right is " + Abs(d) + OlderYounger(d) + " than " +
              b.N(3) + ", and is " + b.H(5) + " inches tall.");
  d = b.AgeV(1) - b.AgeV(4);
  b.Store(8,
          b.No(8) + ". " + PersonWords[8] + WearWords[0] + b.C(1) + "," + IsWords[0] + Abs(d) +
              YearWords[d > 0 ? 1 : 2] + b.N(4) + AndWord + IsWords[1] + NextWords[0] +
              PersonWords[7] + b.C(3) + ".",
          b.No(8) + ". The person who is wearing " + b.C(1) + ", is " + Abs(d) + OlderYounger(d) +
              " than " + b.N(4) + " and is NOT next to the person who is wearing " + b.C(3) + ".");
  d = b.AgeV(2) - b.AgeV(1);
  b.Store(9,
          b.No(9) + ". " + PersonWords[8] + WearWords[0] + b.C(2) + "," + IsWords[0] + Abs(d) +
              YearWords[d > 0 ? 1 : 2] + PersonWords[11] + ".",
          b.No(9) + ". The person who is wearing " + b.C(2) + ", is " + Abs(d) + OlderYounger(d) +
              " than the person to his/her left.");
}

void BuildLevel7(ClueBuilder& b) {
  b.Both(0, b.No(0) + ". The person who is second weighs " + b.W(2) + " pounds and is " + b.H(2) +
                " inches tall.");
  b.Both(1, b.No(1) + ".  " + b.N(5) + " is last and is " + b.A(5) + " years old.");
  double d = b.WeightV(3) - b.HeightV(3);
  const std::string k2 = b.No(2) + ".  The person wearing " + b.C(3) + " is " + b.A(3) +
                         " years old and weighs " + Abs(d) + " pounds ";
  b.Store(2, k2 + CompWords[d > 0 ? 0 : 1] + "his/her height.",
          k2 + MoreLessThan(d) + "his/her height.");
  d = b.WeightV(1) - b.WeightV(2);
  const std::string k3 = b.No(3) + ".  " + b.N(1) + " weighs " + Abs(d) + " pounds ";
  const std::string k3tail = b.N(2) + " who is " + b.A(2) + " years old.";
  b.Store(3, k3 + CompWords[d > 0 ? 0 : 1] + k3tail, k3 + MoreLessThan(d) + k3tail);
  const double d1 = b.AgeV(4) - b.AgeV(3);
  const double d2 = b.AgeV(4) - b.AgeV(5);
  const std::string k4 = b.No(4) + ".  The person who is " + b.A(4) + " years old, is " + Abs(d1);
  b.Store(4,
          k4 + YearWords[d1 > 0 ? 1 : 2] + " one neighbor, and " + Abs(d2) +
              YearWords[d2 > 0 ? 1 : 2] + " his/her other.",
          k4 + OlderYounger(d1) + " one neighbor, and " + Abs(d2) + OlderYounger(d2) +
              " his/her other.");
  b.Both(5, b.No(5) + ".  The person who is " + b.H(4) + " inches tall and is wearing " + b.C(4) +
                " is NOT " + b.A(3) + " years old.");
  b.Both(6, b.No(6) + ".  The person wearing " + b.C(1) + " is " + b.A(1) +
                " years old, and is next to the person wearing " + b.C(2) + ".");
  b.Both(7, b.No(7) + ". " + b.N(4) + " weighs " + b.W(4) + " pounds.");
  d = b.HeightV(1) - b.HeightV(5);
  b.Store(8,
          b.No(8) + ". " + b.N(1) + " is " + Abs(d) + " inches " + CompWords[d > 0 ? 4 : 5] +
              " the fifth person who is " + b.H(5) + " inches tall.",
          b.No(8) + ". " + b.N(1) + " is " + Abs(d) + " inches " + (d > 0 ? "taller" : "shorter") +
              " than the fifth person who is " + b.H(5) + " inches tall.");
}

void BuildLevel8(ClueBuilder& b) {
  double d = b.WeightV(3) - b.HeightV(3);
  b.Store(0,
          b.No(0) + ". The person in the middle weighs " + Abs(d) + " pounds " +
              CompWords[d > 0 ? 0 : 1] + "his/her height.",
          b.No(0) + ". The person in the middle weighs " + Abs(d) + " pounds " +
              (d > 0 ? "more" : "less") + " than his/her height.");
  d = b.AgeV(1) - b.AgeV(5);
  b.Store(1, b.No(1) + ". The first person is " + Abs(d) + YearWords[d > 0 ? 1 : 2] + "the last person.",
          b.No(1) + ". The first person is " + Abs(d) + " years " + (d > 0 ? "older" : "younger") +
              " than the last person.");
  b.Both(2, b.No(2) + ". " + b.N(4) + " is wearing " + b.C(4) + " and is NOT next to " + b.N(2) +
                " but is next to the person who weighs " + b.W(5) + " pounds.");
  const double S = b.AgeV(3) + b.AgeV(2);
  d = b.AgeV(3) - b.AgeV(2);
  b.Both(3, b.No(3) + ". The ages of " + b.N(2) + " and the person wearing " + b.C(3) +
                " add up to " + Num(S) + " years old. They are standing in " +
                (d > 0 ? "ascending" : "descending") + " order.");
  d = b.WeightV(1) - b.WeightV(5);
  b.Both(4, b.No(4) + ".  The " + b.A(1) + " year old, who weighs " + b.W(1) + " pounds, weighs " +
                Abs(d) + " pounds " + CompWords[d > 0 ? 0 : 1] + b.N(5) + ".");
  const double d1 = b.WeightV(4) - b.HeightV(4);
  const double d2 = b.WeightV(4) - b.WeightV(3);
  const std::string k5 =
      b.No(5) + ". The person who is " + b.A(4) + " years old, weighs " + Abs(d1) + " pounds ";
  b.Store(5,
          k5 + CompWords[d1 > 0 ? 0 : 1] + "his/her height and " + Abs(d2) + " pounds " +
              CompWords[d2 > 0 ? 0 : 1] + "an immediate neighbor.",
          k5 + MoreLessThan(d1) + "his/her height and " + Abs(d2) + " pounds " +
              MoreLessThan(d2) + "an immediate neighbor.");
  b.Both(6, b.No(6) + ". The person wearing " + b.C(2) + " weighs " + b.W(2) +
                " pounds and is NOT next to the person wearing " + b.C(5) + ".");
  b.Both(7, b.No(7) + ". " + b.N(2) + " weighs " + b.W(2) + " pounds and is " + b.H(2) +
                " inches tall.");
  b.Both(8, b.No(8) + ". " + b.N(1) + " is NOT next to the person wearing " + b.C(5) + " " +
                "and is NOT wearing " + b.C(3) + ".");
  b.Both(9, b.No(9) + ". The person who is " + b.A(4) + " years old, is next to the person who is " +
                b.H(5) + " inches tall.");
}

void BuildLevel9(ClueBuilder& b) {
  double d1 = b.WeightV(1) - b.WeightV(5);
  double d2 = b.HeightV(1) - b.HeightV(5);
  b.Store(0,
          b.No(0) + ". " + PersonWords[6] + Bare(std::fabs(d1)) + UnitWords[1] +
              CompWords[d1 > 0 ? 2 : 3] + AndWord + IsWords[0] + Abs(d2) + UnitWords[0] +
              CompWords[d2 > 0 ? 4 : 5] + b.N(5) + ".",
          b.No(0) + ". The first person is " + Bare(std::fabs(d1)) + " pounds " +
              (d1 > 0 ? "heavier" : "lighter") + " and is " + Abs(d2) + " inches " +
              (d2 > 0 ? "taller" : "shorter") + " than " + b.N(5) + ".");
  double d = b.AgeV(3) - b.AgeV(2);
  b.Store(1,
          b.No(1) + ". The person wearing " + b.C(3) + " is " + Abs(d) + YearWords[d > 0 ? 1 : 2] +
              "the person who is " + b.H(2) + " inches tall.",
          b.No(1) + ". The person wearing " + b.C(3) + " is " + Abs(d) + " years " +
              (d > 0 ? "older" : "younger") + " than the person who is " + b.H(2) + " inches tall.");
  b.Both(2, b.No(2) + ". " + b.N(4) + " is next to " + b.N(5) + ", who is wearing " + b.C(5) + ".");
  const double S = b.WeightV(2) + b.WeightV(3);
  const int heavier = b.WeightV(2) < b.WeightV(3) ? 3 : 2;
  b.Both(3, b.No(3) + ". The total weight of " + b.N(2) + " and " + b.N(3) + " is " + Num(S) +
                " pounds, " + b.N(heavier) + " weighs more.");
  d = b.AgeV(4) - b.AgeV(1);
  b.Store(4,
          b.No(4) + ".  The person wearing " + b.C(4) + " is " + Abs(d) + YearWords[d > 0 ? 1 : 2] +
              b.N(1) + ".",
          b.No(4) + ".  The person wearing " + b.C(4) + " is " + Abs(d) + " years " +
              (d > 0 ? "older than " : "younger than ") + b.N(1) + ".");
  const double G = std::fabs(b.AgeV(3) - b.AgeV(1));
  b.Both(5, b.No(5) + ". The person wearing " + b.C(2) + " is NOT next to the person who weighs " +
                b.W(4) + " pounds " + " and is " + b.H(4) +
                " inches tall, but is between the two people who are " + Bare(G) +
                " years apart in age.");
  d1 = b.AgeV(3) - b.AgeV(4);
  d2 = b.AgeV(5) - b.AgeV(4);
  const std::string k6 = b.No(6) + ".  " + b.N(4) + " is standing between one person who is " + Abs(d1);
  b.Store(6,
          k6 + " years" + CompWords[d1 > 0 ? 6 : 7] + " and another who is " + Abs(d2) +
              YearWords[3] + CompWords[d2 > 0 ? 6 : 7] + ".",
          k6 + " years " + (d1 > 0 ? "older" : "younger") + " and another who is " + Abs(d2) +
              " years " + (d2 > 0 ? "older" : "younger") + ".");
  b.Both(7, b.No(7) + ".  " + b.N(2) + " is wearing " + b.C(2) + ".");
}

void BuildLevel10(ClueBuilder& b) {
  const int older = b.AgeV(3) < b.AgeV(1) ? 1 : 3;
  const int younger = older == 1 ? 3 : 1;
  const double Y = b.AgeV(younger);
  const double D = std::fabs(b.AgeV(1) - b.AgeV(3));
  std::string k0;
  if (D <= Y) {
    const double n = Y - D;
    k0 = n == 0 ? b.No(0) + ". " + b.N(older) + " is double the age of " + b.N(younger) + "."
                : b.No(0) + ". In " + Num(n) + " years, " + b.N(older) +
                      " will be double the current age of " + b.N(younger) + ".";
  } else {
    k0 = b.No(0) + ". " + Num(D - Y) + " years ago, " + b.N(older) +
         " was double the current age of " + b.N(younger) + ".";
  }
  b.Both(0, k0);
  b.Both(1, b.No(1) + ". Neither the " + b.A(5) + " year old, who is wearing " + b.C(5) +
                ", nor the " + b.A(3) + " year old, nor the " + b.A(1) +
                " year old, is standing next to each other.");
  b.Both(2, b.No(2) + ". " + b.N(1) + " is NOT next to " + b.N(4) + " who is wearing " + b.C(4) + ".");
  const double d1 = b.WeightV(3) - b.WeightV(2);
  const double d2 = b.WeightV(3) - b.WeightV(4);
  const std::string k3 = b.No(3) + ". The person wearing " + b.C(3) + " weighs " + Abs(d1) + " pounds ";
  b.Store(3,
          k3 + CompWords[d1 > 0 ? 0 : 1] + "the person who is " + b.A(2) + " years old, and " +
              Abs(d2) + " pounds " + CompWords[d2 > 0 ? 0 : 1] + "the person who is " + b.H(4) +
              " inches tall.",
          k3 + (d1 > 0 ? "more" : "less") + " than the person who is " + b.A(2) +
              " years old, and " + Abs(d2) + " pounds " + (d2 > 0 ? "more" : "less") +
              " than the person who is " + b.H(4) + " inches tall.");
  const double d = b.WeightV(1) - b.HeightV(1);
  const std::string k4 = b.No(4) + ".  The person wearing " + b.C(1) + " weighs " + Abs(d) + " pounds ";
  b.Store(4, k4 + CompWords[d > 0 ? 0 : 1] + "his/her height.",
          k4 + (d > 0 ? "more" : "less") + " than his/her height.");
  b.Both(5, b.No(5) + ". The person who is " + b.H(3) + " inches tall, and weighs  " + b.W(3) +
                " pounds, is standing right before the person who weighs " + b.W(4) + " pounds.");
  const double dh = b.HeightV(1) - b.HeightV(5);
  b.Both(6, b.No(6) + ". " + b.N(1) + " is " + Abs(dh) + " inches " + CompWords[dh > 0 ? 4 : 5] +
                b.N(5) + ", who is standing somewhere to the right of " + b.N(1) + ".");
  b.Both(7, b.No(7) + ". " + b.N(2) + " is " + b.A(2) + " years old.");
}

}  // namespace qm::generator
