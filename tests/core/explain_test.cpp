// "Explain Next Step": the next deduction from the clues' meanings and the player's marks,
// never from where the values really stand.
#include <gtest/gtest.h>

#include <memory>

#include "core/explain/explain.h"
#include "core/explain/profile.h"
#include "core/explain/wording.h"
#include "core/game/text_tables.h"
#include "core/generator/clue_meaning.h"
#include "core/session/explain_events.h"
#include "core/session/logic_events.h"
#include "core/solver/solver.h"
#include "standard_game.h"

namespace qm {
namespace {

using explain::Grid;
using explain::Mark;
using explain::Marks;
using explain::Step;
using generator::Who;

// A small puzzle of three people, by hand: names ANN BOB CAL, clothes HAT BELT CAP.
struct Small {
  solver::Constraints facts;
  explain::Puzzle puzzle;
};

Who Name(int v) { return {kNames, v}; }
Who Wear(int v) { return {kClothes, v}; }
Who At(int q) { return {-1, q}; }

std::unique_ptr<Small> MakeSmall(int categories,
                                 std::vector<std::pair<std::string, solver::Constraints>> clues) {
  auto s = std::make_unique<Small>();
  for (std::size_t k = 0; k < clues.size(); ++k) {
    for (auto& f : clues[k].second) {
      f.group = static_cast<int>(k);
      s->facts.push_back(f);
    }
  }
  std::vector<int> order;
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < clues.size(); ++k) {
    order.push_back(static_cast<int>(k));
    texts.push_back(" " + std::to_string(k + 1) + ". " + clues[k].first);
  }
  s->puzzle.shape = {3, categories};
  s->puzzle.clues = explain::GroupClues(s->facts, order, texts);
  s->puzzle.values[0] = {"1", "2", "3"};
  s->puzzle.values[1] = {"ANN", "BOB", "CAL"};
  s->puzzle.values[2] = {"HAT", "BELT", "CAP"};
  s->puzzle.categoryNames = {"NAMES", "CLOTHES"};
  return s;
}

Mark Placed(int category, int value, int position) {
  return {{0, position, category + 1, value}, true};
}

Marks OnGrid(std::initializer_list<Mark> made, int positions = 3) {
  Marks marks;
  for (const Mark& m : made) explain::MarkOnGrid(marks, m, positions);
  return marks;
}

// Small puzzles, marks, and the sentence: the clue numbers, their words, and the fact.
TEST(ExplainNextStep, SmallPuzzlesGiveTheExpectedSentence) {
  auto people = MakeSmall(2, {{"ANN is standing first.", {generator::Same(Name(0), At(0))}},
                              {"CAL is wearing CAP.", {generator::Same(Name(2), Wear(2))}},
                              {"BOB is not standing last.", {generator::NotSame(Name(1), At(2))}}});
  auto between = MakeSmall(1, {{"ANN is first or second.",
                                {generator::Either(generator::Same(Name(0), At(0)),
                                                   generator::Same(Name(0), At(1)))}},
                               {"ANN is second or third.",
                                {generator::Either(generator::Same(Name(0), At(1)),
                                                   generator::Same(Name(0), At(2)))}}});
  auto loose = MakeSmall(1, {{"ANN is standing first.", {generator::Same(Name(0), At(0))}}});
  auto loose2 = MakeSmall(2, {{"ANN is standing first.", {generator::Same(Name(0), At(0))}}});
  auto wears = MakeSmall(2, {{"ANN is wearing CAP.", {generator::Same(Name(0), Wear(2))}}});
  struct Case {
    const char* what;
    const explain::Puzzle& puzzle;
    Grid grid;
    Marks marks;
    Step step;
    std::string sentence;
  };
  const Case cases[] = {
      {"one clue from an empty grid", people->puzzle, Grid::Logic, {}, Step::OneClue,
       "Clue 1: ANN is standing first. So ANN is in position 1."},
      {"the next clue once its fact is marked", people->puzzle, Grid::Logic,
       OnGrid({Placed(kNames, 0, 0)}), Step::OneClue,
       "Clue 2 says so: CAL is wearing CAP."},
      {"a clue with the marks: BOB is not last and ANN is first", people->puzzle, Grid::Logic,
       OnGrid({Placed(kNames, 0, 0), {{1, 2, 2, 2}, true}}), Step::OneClue,
       "Clue 3: BOB is not standing last. As your marks already show, BOB is not in position 1. "
       "So BOB is in position 2."},
      {"the fact the clue states, before what follows from it with the marks", wears->puzzle,
       Grid::Logic, OnGrid({Placed(kNames, 0, 0)}), Step::OneClue,
       "Clue 1 says so: ANN is wearing CAP."},
      {"a wrong Yes, with the clue that rules it out", people->puzzle, Grid::Logic,
       OnGrid({Placed(kNames, 1, 0)}), Step::WrongMark,
       "Your mark that BOB is in position 1 cannot stand: clue 1 rules it out. Clue 1: ANN is "
       "standing first."},
      {"a wrong No", people->puzzle, Grid::Logic, {{{1, 2, 2, 2}, false}}, Step::WrongMark,
       "Your mark that CAL is not wearing CAP cannot stand: clue 2 rules it out. Clue 2: CAL is "
       "wearing CAP."},
      {"a wrong answer on the answer grid", people->puzzle, Grid::Answers,
       {Placed(kNames, 2, 0)}, Step::WrongMark,
       "Your answer that CAL is in position 1 cannot stand: clue 1 rules it out. Clue 1: ANN is "
       "standing first."},
      {"two clues together, where neither alone places anyone", between->puzzle, Grid::Answers,
       {}, Step::TwoClues,
       "Clue 1: ANN is first or second. Clue 2: ANN is second or third. So ANN is in "
       "position 2."},
      {"the grid's own bookkeeping: the last open answer", between->puzzle, Grid::Answers,
       {Placed(kNames, 0, 1), Placed(kNames, 1, 0)}, Step::Bookkeeping,
       "The grid's own rules settle it: with your marks so far, CAL is in position 3."},
      {"the grid's own rules settle all they can at once", loose2->puzzle, Grid::Logic,
       OnGrid({Placed(kNames, 0, 0), {{1, 0, 2, 0}, false}, {{1, 0, 2, 1}, false}}),
       Step::Bookkeeping,
       "The grid's own rules settle these with your marks so far: The person wearing CAP is in "
       "position 1. ANN is wearing CAP."},
      {"nothing follows: the answer with the fewest possibilities", loose->puzzle,
       Grid::Answers, {Placed(kNames, 0, 0)}, Step::Fewest,
       "No single step follows from one or two clues. The person in position 2 has the fewest "
       "possibilities left in NAMES: BOB or CAL. Either is a valid answer: each fits all the "
       "clues and your marks."},
      {"a full grid", loose->puzzle, Grid::Answers,
       {Placed(kNames, 0, 0), Placed(kNames, 1, 1), Placed(kNames, 2, 2)}, Step::Nothing,
       "Every answer is in place."},
  };
  for (const Case& c : cases) {
    const explain::Explanation e = explain::Explain(c.puzzle, {c.grid, c.marks});
    EXPECT_EQ(e.step, c.step) << c.what;
    EXPECT_EQ(e.sentence, c.sentence) << c.what;
  }
}

// The sums behind a clue's numbers, from the values of the puzzle: a difference within one
// kind of value, a total, a difference between two kinds; nothing for a value itself or for
// what is not a plain sum.
TEST(ExplainNextStep, TheSumsBehindAClueAreShown) {
  explain::Puzzle p;
  p.shape = {5, 5};
  p.values[kAges + 1] = {"5", "9", "30", "46", "60"};
  p.values[kHeights + 1] = {"40", "48", "60", "65", "74"};
  p.values[kWeights + 1] = {"40", "75", "96", "125", "165"};
  struct Case {
    std::string clue, said;
  };
  const Case cases[] = {
      {"The first person is 50 pounds lighter than  and  is   5 inches shorter than HUGO.",
       " Only 75 and 125 pounds are 50 apart: 75 + 50 = 125. Only 60 and 65 inches are 5 apart: "
       "60 + 5 = 65."},
      {"The total weight of KESSIA and OSCAR is  136 pounds, KESSIA weighs more.",
       " Only 40 and 96 pounds add up to 136: 40 + 96 = 136."},
      {"KESSIA is wearing GLOVES and weighs 15 pounds more than his/her height.",
       " The one sum that fits: 60 + 15 = 75 (60 inches, 75 pounds)."},
      {"HUGO weighs 25 pounds less than his/her height.",
       " The one sum that fits: 40 + 25 = 65 (40 pounds, 65 inches)."},
      {"The person wearing A JACKET is between the two people who are 55 years apart in age.",
       " Only 5 and 60 years are 55 apart: 5 + 55 = 60."},
      {"NORMA is standing between one person who is 25 years younger and another who is  16 "
       "years older.",
       " Only 5 and 30 years are 25 apart: 5 + 25 = 30. Only 30 and 46 years are 16 apart: "
       "30 + 16 = 46."},
      {"OSCAR is standing between one person who is  30 years older and another who is  25 "
       "years  younger.",
       " Only 30 and 60 years are 30 apart: 30 + 30 = 60. Only 5 and 30 years are 25 apart: "
       "5 + 25 = 30."},
      {"The person who weighs 96 pounds is 16 years older than HUGO.",
       " Only 30 and 46 years are 16 apart: 30 + 16 = 46."},
      {"NORMA is 60 years old.", ""},
      {"In 5 years, NORMA will be 35 years old.", ""},
      {"In 4 years, ORLINE will be double the current age of HUGO.", ""},
  };
  for (const Case& c : cases) {
    p.clues = {{1, c.clue, {}}};
    EXPECT_EQ(explain::Arithmetic(p, {0}), c.said) << c.clue;
  }
}

// A dealt standard puzzle of `level`, as the game reads it; `skip` draws make it another one.
struct Dealt {
  test::World w;
  explain::Puzzle puzzle;
};

std::unique_ptr<Dealt> Deal(int level, int skip) {
  auto d = std::make_unique<Dealt>();
  for (int i = 0; i < skip; ++i) d->w.random.Next();
  test::StartStandardGame(d->w, level);
  d->puzzle = *session::ExplainedPuzzle(d->w.game);
  return d;
}

explain::Facts AllFacts(const explain::Puzzle& p) {
  explain::Facts all;
  for (const auto& c : p.clues) all.insert(all.end(), c.facts.begin(), c.facts.end());
  return all;
}

// The arrangement the answers of a full grid make.
solver::Arrangement ArrangementOf(const Marks& marks) {
  const auto answers = explain::Answers(marks);
  solver::Arrangement a = solver::Unplaced(5);
  for (int c = 0; c < 5; ++c) {
    for (int q = 0; q < 5; ++q) {
      a.at[c][q] = static_cast<std::int8_t>(answers[c][q]);
      if (answers[c][q] >= 0) a.where[c][answers[c][q]] = static_cast<std::int8_t>(q);
    }
  }
  return a;
}

bool Fits(const explain::Puzzle& p, const solver::Arrangement& a) {
  for (const auto* f : AllFacts(p))
    if (!f->holds(a)) return false;
  return true;
}

// Following the explanations of a level-9 puzzle whose clues allow two arrangements: what the
// grid's own rules settle comes in one step, never in two steps in a row, and the choice the
// clues leave says that either answer is valid.
TEST(ExplainNextStep, TheGridsOwnRulesTakeOneStepAndAFreeChoiceIsSaidToBeOne) {
  auto d = Deal(9, 3);
  Marks marks;
  Step last = Step::Nothing;
  int bookkeeping = 0, choices = 0;
  for (int step = 0; step < 300; ++step) {
    const explain::Explanation e = explain::Explain(d->puzzle, {Grid::Logic, marks});
    if (!e.fact || e.step == Step::Nothing) break;
    ASSERT_NE(e.step, Step::WrongMark) << e.sentence;
    if (e.step == Step::Bookkeeping) {
      ++bookkeeping;
      EXPECT_NE(last, Step::Bookkeeping) << e.sentence;
    }
    if (e.step == Step::Fewest && e.possibilities > 1) {
      ++choices;
      EXPECT_TRUE(e.anyIsValid) << e.sentence;
      EXPECT_NE(e.sentence.find("Either is a valid answer"), std::string::npos) << e.sentence;
    }
    for (const Mark& m : e.settled) explain::MarkOnGrid(marks, m, 5);
    last = e.step;
  }
  EXPECT_GT(bookkeeping, 0);
  EXPECT_GT(choices, 0);
}

// What a step says the marks already show is so, and with its clues it is enough: the cells
// it names follow from the player's marks, and the clues with those cells alone rule out every
// arrangement against the fact.
TEST(ExplainNextStep, TheMarksAStepReliesOnHoldAndSufficeWithItsClues) {
  for (int level : {1, 6, 9}) {
    auto d = Deal(level, 5 + level);
    Marks marks;
    for (int step = 0; step < 200; ++step) {
      const explain::Explanation e = explain::Explain(d->puzzle, {Grid::Logic, marks});
      if (!e.fact || e.step == Step::Nothing) break;
      if (e.step == Step::OneClue || e.step == Step::TwoClues) {
        explain::Knowledge shown({5, 5});
        for (const Mark& m : marks) shown.Set(m);
        ASSERT_TRUE(shown.Close());
        explain::Knowledge relied({5, 5});
        for (const Mark& m : e.premises) {
          EXPECT_TRUE(m.yes ? shown.Certain(m.cell) : !shown.Allows(m.cell)) << e.sentence;
          relied.Set(m);
        }
        relied.Set({e.fact->cell, !e.fact->yes});
        explain::Facts facts;
        for (const auto& c : d->puzzle.clues)
          if (std::find(e.clues.begin(), e.clues.end(), c.number) != e.clues.end())
            facts.insert(facts.end(), c.facts.begin(), c.facts.end());
        const explain::Walk walk = explain::Explore(relied, facts, 31);
        EXPECT_TRUE(walk.complete && walk.found == 0) << "level " << level << ": " << e.sentence;
      }
      for (const Mark& m : e.settled) explain::MarkOnGrid(marks, m, 5);
    }
  }
}

// Asking again and again from an empty grid, and doing what each answer says, solves every
// puzzle sampled, on either grid, with an arrangement that fits every clue.
TEST(ExplainNextStep, RepeatedUseSolvesSampledPuzzlesOfEveryLevel) {
  for (int level = 1; level <= 10; ++level) {
    for (int sample = 0; sample < 3; ++sample) {
      auto d = Deal(level, 13 * sample + level);
      for (Grid grid : {Grid::Logic, Grid::Answers}) {
        const explain::Profile profile = explain::Play(d->puzzle, grid);
        EXPECT_TRUE(profile.solved) << "level " << level << " sample " << sample;
        EXPECT_TRUE(Fits(d->puzzle, ArrangementOf(profile.marks)))
            << "level " << level << " sample " << sample;
        EXPECT_GE(profile.deepest, 1);
      }
    }
  }
}

// A cell that one clue settles alone is explained from that clue: never from two clues, the
// grid's own rules or the fewest possibilities. A costly clue early in the list once spent the
// search's whole allowance before a simple later one was tried.
TEST(ExplainNextStep, ACellOneClueSettlesIsNeverExplainedFromMore) {
  struct Sample {
    int level, skip;
  };
  for (const Sample& s : {Sample{2, 2}, Sample{6, 6}, Sample{9, 16}, Sample{10, 24}}) {
    auto d = Deal(s.level, s.skip);
    Marks marks;
    bool missed = false;
    for (int step = 0; step < 200 && !missed; ++step) {
      const explain::Explanation e = explain::Explain(d->puzzle, {Grid::Logic, marks});
      if (!e.fact) break;
      const std::size_t clues = e.step == Step::OneClue ? 0 : d->puzzle.clues.size();
      for (std::size_t i = 0; i < clues && !missed; ++i) {
        explain::Puzzle alone = d->puzzle;
        alone.clues = {d->puzzle.clues[i]};
        const explain::Explanation single = explain::Explain(alone, {Grid::Logic, marks});
        missed = single.step == Step::OneClue;
        EXPECT_FALSE(missed) << "level " << s.level << " step " << step << ": " << e.sentence
                             << "\nwhile alone: " << single.sentence;
      }
      explain::MarkOnGrid(marks, *e.fact, 5);
    }
  }
}

// The explanations say only what the clues say: on a level-9 puzzle played toward its other
// arrangement (persons 3 and 5 swapped), each fact holds there too, and the player gets there.
TEST(ExplainNextStep, TheOtherArrangementOfALevel9PuzzleIsNeverContradicted) {
  auto d = Deal(9, 3);
  std::vector<solver::Arrangement> found;
  explain::Knowledge none({5, 5});
  explain::Explore(none, AllFacts(d->puzzle), 31, nullptr, {}, &found);
  ASSERT_EQ(found.size(), 2u);
  const solver::Arrangement identity = solver::Identity();
  const solver::Arrangement other = found[0].at == identity.at ? found[1] : found[0];
  auto holdsThere = [&](const Mark& m) {
    const explain::Cell& c = m.cell;
    const int personA = c.a == 0 ? c.u : other.where[c.a - 1][c.u];
    const int personB = other.where[c.b - 1][c.w];
    return (personA == personB) == m.yes;
  };
  Marks marks;
  for (int step = 0; step < 500 && explain::Answers(marks) != [&] {
         std::array<std::array<int, 5>, 5> a;
         for (int c = 0; c < 5; ++c)
           for (int q = 0; q < 5; ++q) a[c][q] = other.at[c][q];
         return a;
       }();
       ++step) {
    const explain::Explanation e = explain::Explain(d->puzzle, {Grid::Logic, marks});
    ASSERT_TRUE(e.fact) << e.sentence;
    ASSERT_NE(e.step, Step::WrongMark) << e.sentence;
    Mark next = *e.fact;
    if (e.step == Step::Fewest) {
      // A choice the clues leave open: the player takes the other arrangement's value, which
      // must be among those offered.
      next.cell.w = other.at[next.cell.b - 1][next.cell.u];
      EXPECT_NE(e.sentence.find(d->puzzle.values[next.cell.b][next.cell.w]), std::string::npos)
          << e.sentence;
    } else {
      EXPECT_TRUE(holdsThere(next)) << e.sentence;
    }
    explain::MarkOnGrid(marks, next, 5);
  }
  for (int c = 0; c < 5; ++c)
    for (int q = 0; q < 5; ++q) EXPECT_EQ(explain::Answers(marks)[c][q], other.at[c][q]);
}

// A mark no arrangement agrees with is named before any other step, wherever on a solving
// path it is made, on either grid.
TEST(ExplainNextStep, AWrongMarkIsNamedFirst) {
  for (int level : {1, 4, 7, 10}) {
    auto d = Deal(level, level);
    std::vector<solver::Arrangement> fitting;
    explain::Explore(explain::Knowledge({5, 5}), AllFacts(d->puzzle), 31, nullptr, {},
                     &fitting);
    for (Grid grid : {Grid::Logic, Grid::Answers}) {
      Marks marks;
      for (int step = 0; step < 8; ++step) {
        // A name no fitting arrangement puts at position `q`.
        for (int q = 0; q < 5; ++q) {
          int wrong = -1;
          for (int v = 0; v < 5 && wrong < 0; ++v) {
            bool somewhere = false;
            for (const auto& a : fitting) somewhere = somewhere || a.at[kNames][q] == v;
            const bool free = std::none_of(marks.begin(), marks.end(), [&](const Mark& m) {
              return m.yes && m.cell.a == 0 && m.cell.b == 1 && (m.cell.u == q || m.cell.w == v);
            });
            if (!somewhere && free) wrong = v;
          }
          if (wrong < 0) continue;
          Marks withWrong = marks;
          const Mark bad = Placed(kNames, wrong, q);
          withWrong.push_back(bad);
          const explain::Explanation e = explain::Explain(d->puzzle, {grid, withWrong});
          EXPECT_EQ(e.step, Step::WrongMark) << "level " << level << ": " << e.sentence;
          EXPECT_EQ(e.fact, bad) << "level " << level << ": " << e.sentence;
          EXPECT_EQ(e.sentence.rfind("Your ", 0), 0u) << e.sentence;
          EXPECT_FALSE(e.clues.empty()) << e.sentence;
          break;
        }
        marks = explain::Play(d->puzzle, grid, marks, 1).marks;
      }
    }
  }
}

// On the logic grid window: the question before the first hint, the penalty, the sentence,
// and the lit cell until the next move; a level-1 game solved by clicking what it lights.
TEST(ExplainNextStep, TheLogicGridWindowLightsTheCellAndSolvesByFollowingIt) {
  test::World w;
  Game& g = w.game;
  g.logicGridAvailable = true;
  session::StartUp(g);
  g.enterPlayer.box = "Lena";
  session::EnterPlayerOk(g);
  session::OptionsDataClick(g, 1);
  session::OptionsGridClick(g, 1);
  session::OptionsGenerate(g);
  w.ui.messages.clear();

  session::ExplainNextStep(g, true);  // the question, answered No
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].text, text::MsgText[3]);
  EXPECT_EQ(g.HintsTaken, 0);
  EXPECT_EQ(g.logic.explained, -1);

  w.ui.answers = {Answer::Yes};
  int moves = 0;
  while (!IsComplete(g) && moves < 400) {
    const auto puzzle = session::ExplainedPuzzle(g);
    const auto e = explain::Explain(*puzzle, {Grid::Logic, session::LogicGridMarks(g)});
    const int hints = g.HintsTaken;
    w.ui.messages.clear();
    session::ExplainNextStep(g, true);
    // What the grid's own rules settle costs no hint, and asks nothing first.
    const int cost = e.step == Step::Bookkeeping ? 0 : 1;
    ASSERT_EQ(w.ui.messages.size(), hints == 0 && cost ? 2u : 1u);
    EXPECT_EQ(w.ui.messages.back().text, e.sentence);
    EXPECT_EQ(w.ui.messages.back().title, "Explain Next Step");
    EXPECT_EQ(g.HintsTaken, hints + cost);
    ASSERT_TRUE(e.fact);
    ASSERT_NE(e.step, Step::WrongMark) << e.sentence;
    const int lit = g.logic.explained;
    ASSERT_GE(lit, 0) << e.sentence;
    EXPECT_EQ(g.logic.cursor, lit) << "the keys mark the cell the explanation is about";
    session::LogicClick(g, lit, e.fact->yes);
    EXPECT_EQ(g.logic.explained, -1);
    ++moves;
  }
  EXPECT_TRUE(IsComplete(g));
  EXPECT_EQ(g.ClockMinutes >= g.HintsTaken, true);
}

// On the answer grid the answer cell is lit; a puzzle without known clue meanings (an
// authored one without clue logic) says plainly that it has no explanations.
TEST(ExplainNextStep, TheAnswerGridLightsTheAnswerCell) {
  test::World w;
  test::StartStandardGame(w, 1);
  Game& g = w.game;
  w.ui.answers = {Answer::Yes};
  session::ExplainNextStep(g, false);
  ASSERT_TRUE(g.play.explained);
  const auto [category, position] = *g.play.explained;
  EXPECT_GE(category, 0);
  EXPECT_LT(position, 5);
  EXPECT_EQ(g.HintsTaken, 1);

  g.constraints.list.clear();
  w.ui.messages.clear();
  session::ExplainNextStep(g, false);
  ASSERT_EQ(w.ui.messages.size(), 1u);
  EXPECT_EQ(w.ui.messages[0].text, "This puzzle has no step-by-step explanations.");
  EXPECT_EQ(g.HintsTaken, 1);
}

}  // namespace
}  // namespace qm
