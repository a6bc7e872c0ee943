/*
 * Builds the three Learn to Solve lessons and turns a lesson's texts into numbers for the solver
 * and the grid. Find maps a value's text to its (category, index) in `answers`, or "@n" to (-1,
 * n-1). LessonFacts uses Find to make one constraint per clue fact, tagged with its clue's index.
 * Each constraint's test compares the two objects' places through PlaceOf. Numbered maps a step's
 * marked cell the same way, and Lessons() builds the list on its first call and returns that same
 * list afterwards.
 */
#include "core/help/lessons.h"

#include <cstdlib>

namespace qm::help {

namespace {

// How to make a mark, said once per lesson where it is first needed.
const std::string kYesHow = "Click the lit box (or press Y on it) to mark Yes.";
// Appended to the text of the first step that asks for a No, as kYesHow is to the first Yes steps.
const std::string kNoHow = "Right-click the lit box (or press N on it) to mark No.";

// Lessons 1 and 2 are puzzles of their own, with clues and scripted steps; lesson 3 sets only
// level and seed, leaving positions at 0 and steps empty.
std::vector<Lesson> MakeLessons() {
  std::vector<Lesson> all;

  Lesson first;
  first.title = "Lesson 1: Reading a clue, and the grid's own rules";
  first.intro =
      "Three people stand in a line. Find where each stands and what each wears. Each box of "
      "the grid joins two things: a Yes says they belong to the same person, a No that they "
      "do not.";
  // Only the first `categories` entries of categoryNames and answers are used; the blank names
  // fill out the five-wide row.
  first.positions = 3;
  first.categories = 2;
  first.categoryNames = {"NAMES", "CLOTHES", "", "", ""};
  // The answers are the solution itself: value v of each category stands at position v+1, so OSCAR
  // is first, KESSIA second and ORLINE third, as the steps conclude.
  first.answers = {Row5{"OSCAR", "KESSIA", "ORLINE"}, Row5{"A JACKET", "A HAT", "GLOVES"}};
  // In each fact, "@n" names position n counted from 1; Find turns it into place n-1.
  first.clues = {
      {"OSCAR is standing first.", {{Says::Is, "OSCAR", "@1"}}},
      {"ORLINE is not standing second.", {{Says::IsNot, "ORLINE", "@2"}}},
      {"KESSIA is wearing A HAT.", {{Says::Is, "KESSIA", "A HAT"}}},
      {"The person wearing GLOVES is standing third.", {{Says::Is, "GLOVES", "@3"}}},
  };
  // Each step lists its clues numbered from 1 as the text cites them. An empty list marks a step
  // taken from the grid's own rules. The mark is {value, other, Yes?}.
  first.steps = {
      {{1},
       "Clue 1 says it straight out: OSCAR is standing first. The lit box is where OSCAR's row "
       "meets position 1. " + kYesHow,
       {"OSCAR", "@1", true}},
      {{2},
       "See the No marks the grid added: OSCAR stands in one place only, and one person stands "
       "first, so a Yes rules out the rest of its row and its column. Clue 2 says ORLINE is not "
       "standing second. " + kNoHow,
       {"ORLINE", "@2", false}},
      {{},
       "ORLINE's row has one empty box left: position 1 is OSCAR's, clue 2 ruled out 2. The "
       "last empty box of a row must be Yes: ORLINE is standing third. " + kYesHow,
       {"ORLINE", "@3", true}},
      {{},
       "Now KESSIA's row has one empty box left, at position 2: KESSIA is standing second.",
       {"KESSIA", "@2", true}},
      {{3},
       "Clue 3 joins two things about one person: KESSIA is wearing A HAT. Mark Yes where "
       "KESSIA's row meets A HAT's column.",
       {"KESSIA", "A HAT", true}},
      {{3},
       "KESSIA stands second and wears A HAT, so A HAT stands second too: what is true of a "
       "person is true of what the person wears.",
       {"A HAT", "@2", true}},
      {{4}, "Clue 4 says it straight out: the person wearing GLOVES is standing third.",
       {"GLOVES", "@3", true}},
      {{},
       "One box of A JACKET's row is left empty: A JACKET stands first. That mark completes "
       "the puzzle.",
       {"A JACKET", "@1", true}},
  };
  first.learned =
      "You read clues that say a thing straight out, and you used the grid's own rules: a Yes "
      "rules out the rest of its row and column, and the last empty box of a row must be Yes.";
  all.push_back(first);

  // Four positions and three categories; the answers below again list each category's values in
  // standing order.
  Lesson second;
  second.title = "Lesson 2: Positions, and two clues together";
  second.intro =
      "Four people this time, with their clothes and ages. Many clues speak of where people "
      "stand compared with each other. Position 1 is at the left of the line.";
  second.positions = 4;
  second.categories = 3;
  second.categoryNames = {"NAMES", "CLOTHES", "AGES", "", ""};
  second.answers = {Row5{"HUGO", "ORLINE", "KESSIA", "OSCAR"},
                    Row5{"GLOVES", "A JACKET", "NO SHOES", "A HAT"}, Row5{"30", "5", "46", "9"}};
  // FirstOrLast facts leave b empty; LessonFacts never looks b up for them.
  second.clues = {
      {"HUGO is standing first or last.", {{Says::FirstOrLast, "HUGO", ""}}},
      {"HUGO is standing left of KESSIA.", {{Says::LeftOf, "HUGO", "KESSIA"}}},
      {"ORLINE is standing next to HUGO.", {{Says::NextTo, "ORLINE", "HUGO"}}},
      {"The person wearing A HAT is standing last.", {{Says::Is, "A HAT", "@4"}}},
      {"OSCAR is wearing A HAT.", {{Says::Is, "OSCAR", "A HAT"}}},
      {"The person wearing NO SHOES is standing next to the person wearing A HAT.",
       {{Says::NextTo, "NO SHOES", "A HAT"}}},
      {"The person wearing GLOVES is standing left of the person wearing A JACKET.",
       {{Says::LeftOf, "GLOVES", "A JACKET"}}},
      {"The person who is 30 years old is standing first.", {{Says::Is, "30", "@1"}}},
      {"The person who is 9 years old is wearing A HAT.", {{Says::Is, "9", "A HAT"}}},
      {"The person who is 5 years old is standing next to the person who is 30 years old.",
       {{Says::NextTo, "5", "30"}}},
  };
  // Steps {1, 2}, {4, 5} and {4, 9} join two clues, and the step text cites both.
  second.steps = {
      {{1},
       "\"First or last\" rules out every place between: HUGO is not standing second. " +
           kNoHow,
       {"HUGO", "@2", false}},
      {{1}, "For the same reason HUGO is not standing third.", {"HUGO", "@3", false}},
      {{2},
       "\"Left of\" means somewhere to the left, not always just beside. Someone stands left "
       "of KESSIA, so KESSIA is not standing first.",
       {"KESSIA", "@1", false}},
      {{1, 2},
       "Two clues together: clue 2 puts HUGO left of someone, so HUGO is not last; clue 1 says "
       "first or last. So HUGO is standing first. " + kYesHow,
       {"HUGO", "@1", true}},
      {{3},
       "\"Next to\" means just beside. HUGO stands first, and the only place beside the first "
       "is the second: ORLINE is standing second.",
       {"ORLINE", "@2", true}},
      {{4}, "Clue 4: the person wearing A HAT is standing last, at position 4.",
       {"A HAT", "@4", true}},
      {{4, 5},
       "Two clues together: OSCAR wears A HAT (clue 5), and A HAT stands last (clue 4). So "
       "OSCAR is standing last.",
       {"OSCAR", "@4", true}},
      {{},
       "KESSIA's row has one empty box left: KESSIA is standing third.",
       {"KESSIA", "@3", true}},
      {{6},
       "A HAT stands last, and the only place beside the last is the third: NO SHOES is "
       "standing third.",
       {"NO SHOES", "@3", true}},
      {{7},
       "GLOVES and A JACKET are left for positions 1 and 2, and GLOVES stands left of A "
       "JACKET: GLOVES is standing first.",
       {"GLOVES", "@1", true}},
      {{}, "One empty box is left in A JACKET's row: A JACKET is standing second.",
       {"A JACKET", "@2", true}},
      {{8}, "Clue 8 says it straight out: the person who is 30 is standing first.",
       {"30", "@1", true}},
      {{4, 9},
       "Two clues together: the 9-year-old wears A HAT (clue 9), and A HAT stands last "
       "(clue 4). So the person who is 9 is standing last.",
       {"9", "@4", true}},
      {{10},
       "The 30-year-old stands first, and only the second is beside the first: the person "
       "who is 5 is standing second.",
       {"5", "@2", true}},
      {{}, "The last empty box of the row of 46: the person who is 46 is standing third.",
       {"46", "@3", true}},
  };
  second.learned =
      "You read positions: \"first or last\" rules out the places between, \"left of\" rules "
      "out the first place for the one on the right and the last for the one on the left, "
      "\"next to\" means just beside. And you put two clues together where neither says "
      "enough alone.";
  all.push_back(second);

  // No positions, clues or steps: the puzzle is dealt from level and seed instead of being written
  // here.
  Lesson whole;
  whole.title = "Lesson 3: A whole level-5 puzzle";
  whole.intro =
      "Five people, five things each. Solve it your way, with everything you have learned. "
      "Whenever you are stuck, press \"Next step\": the panel says which clue helps and lights "
      "the box. Nothing is timed or counted.";
  whole.level = 5;
  whole.seed = 2718;
  whole.learned =
      "You solved a whole standard puzzle. From now on every game offers Explain Next Step "
      "when you are stuck, and the option to keep its explanations in this panel.";
  all.push_back(whole);
  return all;
}

// A value of the lesson as (category, value), or a position as (-1, position).
std::optional<std::pair<int, int>> Find(const Lesson& lesson, const std::string& text) {
  // "@n" needs at least one character after '@'. atoi gives 0 for non-digits, so "@x" and "@0"
  // both become p = -1 and are rejected. So is "@4" in a 3-position lesson, since p = 3 is not
  // below 3. "@2" gives (-1, 1).
  if (text.size() >= 2 && text[0] == '@') {
    const int p = std::atoi(text.c_str() + 1) - 1;
    if (p < 0 || p >= lesson.positions) return std::nullopt;
    return std::pair{-1, p};
  }
  // Only categories and positions in use are searched, and the first equal text wins; "A HAT" in
  // lesson 1 gives (1, 1).
  for (int c = 0; c < lesson.categories; ++c)
    for (int v = 0; v < lesson.positions; ++v)
      if (lesson.answers[c][v] == text) return std::pair{c, v};
  return std::nullopt;
}

// A position is its own place; a value's place is read from the arrangement's `where` at
// [category][value].
int PlaceOf(const solver::Arrangement& a, std::pair<int, int> object) {
  return object.first < 0 ? object.second : a.where[object.first][object.second];
}

}  // namespace

// A function-local static, so the lessons are built once, on first use, and the same vector is
// returned after.
const std::vector<Lesson>& Lessons() {
  static const std::vector<Lesson> all = MakeLessons();
  return all;
}

solver::Constraints LessonFacts(const Lesson& lesson) {
  solver::Constraints facts;
  // k counts clues from 0, so clue 1's facts go into group 0.
  for (int k = 0; k < static_cast<int>(lesson.clues.size()); ++k) {
    for (const LessonFact& f : lesson.clues[k].facts) {
      const auto a = Find(lesson, f.a);
      // FirstOrLast gets a placeholder position, since its test reads only p. A b text that names
      // nothing becomes category -2, which the next line rejects.
      const auto b = f.says == Says::FirstOrLast ? std::pair{-1, 0} : Find(lesson, f.b).value_or(std::pair{-2, 0});
      // A fact is dropped when its first text is unknown or is a position, or its second is
      // unknown.
      if (!a || a->first < 0 || b.first < -1) continue;
      solver::Constraint fact;
      fact.group = k;
      // One bit per category the fact touches; positions add none. "KESSIA is wearing A HAT" sets
      // bits 0 and 1 (3), and "OSCAR is standing first" sets bit 0 alone (1).
      fact.categories = 1u << a->first;
      if (b.first >= 0) fact.categories |= 1u << b.first;
      // Zero-based last place: 3 in lesson 2, where FirstOrLast accepts places 0 and 3.
      const int last = lesson.positions - 1;
      // Everything is captured by value, so the test needs neither the lesson nor the loop's
      // variables once built.
      fact.holds = [says = f.says, a = *a, b, last](const solver::Arrangement& arr) {
        // Both places are zero-based. For "ORLINE is standing next to HUGO" in lesson 2's answers,
        // p = 1 and q = 0, so |1 - 0| = 1 holds.
        const int p = PlaceOf(arr, a), q = PlaceOf(arr, b);
        switch (says) {
          case Says::Is: return p == q;
          case Says::IsNot: return p != q;
          case Says::NextTo: return std::abs(p - q) == 1;
          // Strictly left at any distance, so equal places fail.
          case Says::LeftOf: return p < q;
          case Says::FirstOrLast: return p == 0 || p == last;
        }
        return false;
      };
      facts.push_back(std::move(fact));
    }
  }
  return facts;
}

// The first text must be a value. The second may be a position (other = -1) or a value of another
// category. {"A HAT", "@2"} in lesson 1 gives {1, 1, -1, 1}, and {"KESSIA", "A HAT"} gives {0, 1,
// 1, 1}. The cell's yes flag plays no part.
std::optional<NumberedCell> Numbered(const Lesson& lesson, const LessonCell& cell) {
  const auto a = Find(lesson, cell.value), b = Find(lesson, cell.other);
  if (!a || !b || a->first < 0 || a->first == b->first) return std::nullopt;
  return NumberedCell{a->first, a->second, b->first, b->second};
}

}  // namespace qm::help
