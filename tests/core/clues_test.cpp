// Clue texts, character for character, on fixed solutions.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/generator/clue_template.h"
#include "core/generator/clues.h"
#include "test_world.h"

namespace qm {
namespace {

// Each Row5 lists one category's values by standing position, so names[0] is the person standing
// first; tests change single entries to steer which case a clue template takes.
struct People {
  Row5 names{"ORLINE", "OSCAR", "KESSIA", "HUGO", "NORMA"};
  Row5 clothes{"A HAT", "GLOVES", "A JACKET", "NO SHOES", "A BELT"};
  Row5 ages{"5", "9", "30", "46", "60"};
  Row5 heights{"40", "48", "60", "65", "74"};
  Row5 weights{"40", "75", "96", "125", "165"};
};

// The categories go in the order names, clothes, ages, heights, weights, so SolutionOf(p)[c][i] is
// category c at position i.
Grid5 SolutionOf(const People& p) { return {p.names, p.clothes, p.ages, p.heights, p.weights}; }

// Builds a level's clues with the display order 1..N in template order.
struct Built {
  generator::ClueSet clues;
  // The first n scripted draws are the midpoints of n equal slices of [0, 1), rising, one per
  // clue; any `extra` values follow them for the draws a level's templates make afterwards.
  Built(int level, const People& p, std::vector<double> extra = {}) {
    test::SeededRandom random;
    const int n = generator::ClueCount(level);
    // For n = 8 this gives 0.0625, 0.1875, …, 0.9375, each in its own eighth.
    for (int i = 0; i < n; ++i) random.script.push_back((i + 0.5) / n);
    for (double r : extra) random.script.push_back(r);
    clues = generator::BuildClues(SolutionOf(p), level, random);
  }
  // k is the 0-based display slot, so Text(0) is the clue numbered " 1.".
  const std::string& Text(int k) const { return clues.ClueText[k]; }
  // The English text can differ from Text in spacing and wording, so tests check the two
  // separately.
  const std::string& English(int k) const { return clues.ClueTextEnglish[k]; }
};

// Text keeps the doubled spaces left by the template's fill-ins ("is  60"), while English closes
// some of them up; both are matched exactly.
TEST(Clues, LevelOneDerivedPositions) {
  const Built b(1, People{});
  EXPECT_EQ(b.Text(0), " 1. NORMA is  60 years old, while OSCAR is NOT 30 years old.");
  EXPECT_EQ(b.English(0), " 1. NORMA is 60 years old, while OSCAR is NOT 30 years old.");
  EXPECT_EQ(b.Text(1),
            " 2. The person who weighs the least, is standing first, is  5 years old and  is  40 "
            "inches tall.");
  EXPECT_EQ(b.Text(2),
            " 3. The person who is 46 years old and  is wearing NO SHOES, is standing fourth.");
  EXPECT_EQ(b.Text(3), " 4. ORLINE , who is 5 years old, is standing  before OSCAR.");
  EXPECT_EQ(b.English(3), " 4. ORLINE , who is 5 years old, is standing before OSCAR.");
  EXPECT_EQ(b.Text(5), " 6. OSCAR is standing  next to both ORLINE and KESSIA.");
  EXPECT_EQ(b.Text(6),
            " 7. The person who weighs the most is standing last, is wearing A BELT and  is  74 "
            "inches tall.");
  // 36 is the middle person's weight minus height: 96 − 60.
  EXPECT_EQ(b.Text(7),
            " 8. KESSIA is wearing A JACKET and  weighs  36 pounds more than  his/her  height.");
  EXPECT_EQ(b.English(7),
            " 8. KESSIA is wearing A JACKET and weighs  36 pounds  more than his/her height.");
  // clueMax is the last used index, one less than the eight clues at level one.
  EXPECT_EQ(b.clues.clueMax, 7);
}

// Only the weights change from case to case, which moves the lightest and heaviest people and so
// changes which neighbours clues 4 and 6 name.
TEST(Clues, LevelOneNeighbourAndNextToBothCases) {
  struct Case {
    Row5 weights;
    std::string template3;
    std::string template5;
  };
  const Case cases[] = {
      // Lightest at 2: the person before it, with " after "; position 1 is then the first other.
      {{"75", "40", "96", "125", "165"}, " 4. OSCAR , who is 9 years old, is standing  after ORLINE.",
       " 6. OSCAR is standing  next to both KESSIA and ORLINE."},
      // Position 1 neither lightest nor heaviest; lightest 5, heaviest 3: 3 is next to 2 and 4.
      {{"100", "110", "200", "120", "50"}, " 4. NORMA , who is 60 years old, is standing  after HUGO.",
       " 6. KESSIA is standing  next to both OSCAR and HUGO."},
      // ... heaviest at 2 instead: 2 is next to 3 and 1.
      {{"100", "200", "120", "110", "50"}, " 4. NORMA , who is 60 years old, is standing  after HUGO.",
       " 6. OSCAR is standing  next to both KESSIA and ORLINE."},
  };
  // A fresh People per case, so no case's weights leak into the next.
  for (const auto& c : cases) {
    People p;
    p.weights = c.weights;
    const Built b(1, p);
    EXPECT_EQ(b.Text(3), c.template3);
    EXPECT_EQ(b.Text(5), c.template5);
  }
}

TEST(Clues, LevelThreeYearsFromNowMayBeNought) {
  const Built b(3, People{}, {0.0});
  EXPECT_EQ(b.Text(0), " 1. In  0 years NORMA will be  60 years old and OSCAR will be  9 years old.");
  EXPECT_EQ(b.English(0),
            " 1. In  0 years, NORMA will be  60 years old and OSCAR will be  9 years old.");
  const Built later(3, People{}, {0.75});
  EXPECT_EQ(later.Text(0),
            " 1. In  7 years NORMA will be  67 years old and OSCAR will be  16 years old.");
}

TEST(Clues, ADifferenceOfNoughtTakesTheSecondWord) {
  People p;
  // The middle person is 60 inches tall, so weight minus height is 0, and the zero case takes
  // "less".
  p.weights[2] = "60";  // the person in the middle weighs as much as he or she is tall
  const Built b(6, p);
  EXPECT_EQ(b.Text(5), " 6. KESSIA weighs  0 pounds less than  his/her  height.");
  EXPECT_EQ(b.English(5), " 6. KESSIA weighs  0 pounds less than  his/her height.");
}

TEST(Clues, LevelNineWritesSomeNumbersBare) {
  const Built b(9, People{});
  EXPECT_EQ(b.Text(0),
            " 1. The first person is 125 pounds lighter than  and  is   34 inches shorter than "
            "NORMA.");
  EXPECT_EQ(b.English(0),
            " 1. The first person is 125 pounds lighter and is  34 inches shorter than NORMA.");
  // OSCAR's 75 plus KESSIA's 96 is 171, and 96 > 75 names KESSIA as the heavier.
  EXPECT_EQ(b.Text(3), " 4. The total weight of OSCAR and KESSIA is  171 pounds, KESSIA weighs more.");
  // The person wearing GLOVES stands second; HUGO, at 125 pounds and 65 inches, stands fourth;
  // ORLINE (5) and KESSIA (30) are 25 years apart.
  EXPECT_EQ(b.Text(5),
            " 6. The person wearing GLOVES is NOT next to the person who weighs 125 pounds  and is "
            "65 inches tall, but is between the two people who are 25 years apart in age.");
  // HUGO, 46, stands between KESSIA, 30 (16 younger), and NORMA, 60 (14 older).
  EXPECT_EQ(b.Text(6),
            " 7.  HUGO is standing between one person who is  16 years younger and another who is  "
            "14 years  older.");
}

// Each case sets the first and third persons' ages: 40 is 2 × 20 now; 40 + 20 = 60 = 2 × 30; 70 −
// 30 = 40 = 2 × 20; and 40 = 2 × 20 with the roles swapped.
TEST(Clues, LevelTenDoubleAge) {
  struct Case {
    std::string age1, age3, text;
  };
  const Case cases[] = {
      {"40", "20", " 1. ORLINE is double the age of KESSIA."},
      {"40", "30", " 1. In  20 years, ORLINE will be double the current age of KESSIA."},
      {"70", "20", " 1.  30 years ago, ORLINE was double the current age of KESSIA."},
      {"20", "40", " 1. KESSIA is double the age of ORLINE."},
  };
  for (const auto& c : cases) {
    People p;
    p.ages[0] = c.age1;
    p.ages[2] = c.age3;
    const Built b(10, p);
    EXPECT_EQ(b.Text(0), c.text);
    EXPECT_EQ(b.English(0), c.text);
  }
}

TEST(Clues, LevelsSevenAndEightRelations) {
  const Built seven(7, People{});
  // HUGO, 46, is 16 older than KESSIA, 30, and 14 younger than NORMA, 60.
  EXPECT_EQ(seven.Text(4),
            " 5.  The person who is 46 years old, is  16 years older than  one neighbor, and  14 "
            "years younger than  his/her other.");
  EXPECT_EQ(seven.English(4),
            " 5.  The person who is 46 years old, is  16 years older one neighbor, and  14 years "
            "younger his/her other.");
  // ORLINE is 40 inches tall against NORMA's 74, so 34 shorter.
  EXPECT_EQ(seven.Text(8),
            " 9. ORLINE is  34 inches  shorter than  the fifth person who is 74 inches tall.");
  const Built eight(8, People{});
  // OSCAR, 9, plus KESSIA, in A JACKET and 30, is 39, and they stand second and third with ages
  // rising.
  EXPECT_EQ(eight.Text(3),
            " 4. The ages of OSCAR and the person wearing A JACKET add up to  39 years old. They "
            "are standing in ascending order.");
  People p;
  // Making the third person 7 puts the ages 9 then 7 in falling order.
  p.ages[2] = "7";
  const Built descending(8, p);
  EXPECT_NE(descending.Text(3).find("descending order."), std::string::npos);
}

// Each level is built from its own seed, so the display order is drawn rather than scripted.
TEST(Clues, EveryLevelNumbersItsCluesOneToN) {
  for (int level = 1; level <= 10; ++level) {
    test::SeededRandom random(static_cast<unsigned>(level));
    const generator::ClueSet clues = generator::BuildClues(SolutionOf(People{}), level, random);
    const int n = generator::ClueCount(level);
    EXPECT_EQ(clues.clueMax, n - 1);
    // The first n entries of ClueOrder must all differ: a permutation of the n clues.
    std::set<int> order(clues.ClueOrder.begin(), clues.ClueOrder.begin() + n);
    EXPECT_EQ(order.size(), static_cast<std::size_t>(n)) << "level " << level;
    for (int slot = 0; slot < n; ++slot) {
      const std::string prefix = " " + std::to_string(slot + 1) + ".";
      EXPECT_EQ(clues.ClueText[slot].substr(0, prefix.size()), prefix) << "level " << level;
      EXPECT_EQ(clues.ClueTextEnglish[slot].substr(0, prefix.size()), prefix);
    }
    // The slot after the last clue is left empty.
    EXPECT_EQ(clues.ClueText[n], "");
  }
}

// A mistyped slot has to fail the first time its level is built, never reach a clue.
TEST(ClueTemplates, RefuseWhatTheyCannotRead) {
  // Each notation breaks one rule of the template language, named beside it.
  const char* const unreadable[] = {
      "{#}. {N:PH",           // a slot left open
      "{#}. N:PH}.",          // a slot never opened
      "{Iss0| is }",          // no such word table
      "{Is4| is }",           // past the end of the table
      "{Is| is }",            // a table word without its index
      "{And0| and }",         // a single word with one
      "{N:6}",                // no such position
      "{Num:}",               // a number naming no value
      "{d?Comp0:Comp1}",      // a choice without its bound
      "{d>0?Comp0| more}",    // a choice with one side
      "{d>0?'more:Comp1}",    // a quoted side left open
  };
  for (const char* notation : unreadable) {
    // Building the template must throw, before any solution is rendered.
    EXPECT_THROW(generator::ClueTemplate{notation}, std::invalid_argument) << notation;
  }
  const generator::ClueTemplate t("{#}. {N:PL} weighs {Num:|d|} pounds.");
  const Grid5 solution = SolutionOf(People{});
  // PL = 2 names the second person, OSCAR, so positions count from 1; |d| turns −4 into 4.
  EXPECT_EQ(t.Render(solution, 3, {{"PL", 2}, {"d", -4.0}}).text, " 3. OSCAR weighs  4 pounds.");
  // A value the template uses but the call leaves out fails at render time, not at construction.
  EXPECT_THROW(t.Render(solution, 3, {{"PL", 2}}), std::logic_error);
  // Position 0 is outside 1..5 and fails at render time.
  EXPECT_THROW(t.Render(solution, 3, {{"PL", 0}, {"d", 4.0}}), std::logic_error);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The clue text after its number: the display order is drawn anew each time.
std::string Body(const std::string& clue) { return clue.substr(clue.find('.')); }

// The names and values are set out so that, at level four, the built clues' texts can be compared
// with those read from the clues-level4.txt fixture.
TEST(Clues, LevelFourMatchesTheReferenceSavedGame) {
  People p;
  p.names = {"HUGO", "NORMA", "ORLINE", "KESSIA", "OSCAR"};
  p.clothes = {"A BELT", "A HAT", "NO SHOES", "GLOVES", "A JACKET"};
  p.ages = {"46", "60", "5", "30", "9"};
  p.heights = {"65", "74", "40", "60", "48"};
  p.weights = {"125", "165", "40", "96", "75"};
  const Built b(4, p);
  // Multisets, because the display order is drawn, so only the bodies, counted with repeats, can
  // match.
  std::multiset<std::string> built, reference;
  for (int k = 0; k < 9; ++k) built.insert(Body(b.Text(k)));
  std::istringstream lines(test::ReadBytes(test::Fixture("clues-level4.txt")));
  for (std::string line; std::getline(lines, line);) {
    // Each fixture line loses its first and last characters; lines of two characters or fewer are
    // skipped.
    if (line.size() > 2) reference.insert(Body(line.substr(1, line.size() - 2)));
  }
  EXPECT_EQ(built, reference);
}

}  // namespace
}  // namespace qm
