// "Explain Next Step" on authored puzzles: the clue logic their author entered is what the
// clues mean, read in the game's own numbering of the clues and values.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/explain/explain.h"
#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/session/explain_events.h"
#include "core/validation/facts.h"
#include "saves_world.h"

namespace qm {
namespace {

using validation::Relation;

// One snippet about ANN (first object row) and an object of a three-position puzzle whose
// only category is ANN BEN CY: objects 1 to 3 are the positions, 4 to 6 the names.
struct MeaningCase {
  Relation kind;
  bool is;
  int distance;
  int second;  // object number
  int ann, ben;  // where they stand
  bool holds;
};

TEST(AuthoredExplanations, SnippetsMeanWhatTheirWordsSay) {
  const MeaningCase cases[] = {
      {Relation::SameAs, true, 0, 2, 1, 0, true},       // ANN is same as Position 2
      {Relation::SameAs, true, 0, 2, 0, 1, false},
      {Relation::SameAs, false, 0, 2, 0, 1, true},
      {Relation::NextTo, true, 0, 5, 2, 1, true},        // ANN is next to BEN
      {Relation::NextTo, true, 0, 5, 0, 2, false},
      {Relation::NextTo, false, 0, 5, 0, 2, true},
      {Relation::Before, true, 0, 5, 0, 2, true},        // ANN is before BEN
      {Relation::Before, true, 0, 5, 2, 0, false},
      {Relation::Before, false, 0, 5, 2, 0, true},
      {Relation::Before, true, 2, 5, 0, 2, true},        // ANN is 2 before BEN
      {Relation::Before, true, 2, 5, 0, 1, false},
      {Relation::ApartFrom, true, 2, 5, 2, 0, true},     // ANN is 2 apart from BEN
      {Relation::ApartFrom, true, 2, 5, 1, 0, false},
      {Relation::ApartFrom, true, 0, 5, 1, 0, true},     // ANN is apart from BEN
      {Relation::ApartFrom, false, 1, 5, 1, 0, false},
  };
  for (const MeaningCase& c : cases) {
    validation::Snippet s;
    s.a = 1;
    s.b = c.second;
    s.kind = c.kind;
    s.is = c.is;
    s.distance = c.distance;
    s.clue = 4;
    const solver::Constraints facts = validation::SnippetFacts({s}, 3);
    ASSERT_EQ(facts.size(), 1u);
    EXPECT_EQ(facts[0].group, 3);
    EXPECT_EQ(facts[0].categories, 1u);
    solver::Arrangement a;
    a.positions = 3;
    const int cy = 3 - c.ann - c.ben;
    a.where[0] = {static_cast<std::int8_t>(c.ann), static_cast<std::int8_t>(c.ben),
                  static_cast<std::int8_t>(cy)};
    EXPECT_EQ(facts[0].holds(a), c.holds)
        << "relation " << static_cast<int>(c.kind) << (c.is ? " is" : " is not") << " distance "
        << c.distance << " object " << c.second << ", ANN at " << c.ann << ", BEN at " << c.ben;
  }
}

// The reference library (Garden Party with its clue logic, Three Pets without), a player
// chosen, playing on the logic grid.
struct Library : Saves {
  void Play(int entry) {
    Saves::Play(entry, true);
    ui.answers = {Answer::Yes};  // to the question before the first hint
  }
  // Presses "Explain Next Step" and does what it says until the puzzle is solved; where the
  // clues leave a choice, takes the first possibility it names. The sentences in order.
  std::vector<std::string> SolveByFollowing() {
    std::vector<std::string> said;
    for (int moves = 0; !IsComplete(game) && moves < 200; ++moves) {
      ui.messages.clear();
      session::ExplainNextStep(game, true);
      if (ui.messages.empty()) break;
      said.push_back(ui.messages.back().text);
      const auto puzzle = session::ExplainedPuzzle(game);
      if (!puzzle) break;
      const auto e = explain::Explain(*puzzle, {explain::Grid::Logic, session::LogicGridMarks(game)});
      if (!e.fact || e.step == explain::Step::WrongMark) break;
      if (game.logic.explained < 0) break;
      session::LogicClick(game, game.logic.explained, e.fact->yes);
    }
    return said;
  }
};

records::LogicRec Snippets(int puzzle, int clue,
                           std::vector<std::array<const char*, 4>> rows) {  // a, verb, relation, b
  records::LogicRec rec;
  rec.PuzzleNo = puzzle;
  rec.ClueNo = clue;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rec.ObjectA[r] = rows[r][0];
    rec.Isnot[r] = rows[r][1];
    rec.Logic[r] = rows[r][2];
    rec.ObjectB[r] = rows[r][3];
  }
  return rec;
}

TEST(AuthoredExplanations, ThePuzzleWithClueLogicIsSolvedByFollowingItsExplanations) {
  Library w;
  w.Play(1);  // Garden Party: ordered, not shuffled
  const std::vector<std::string> said = w.SolveByFollowing();
  EXPECT_TRUE(IsComplete(w.game)) << (said.empty() ? "" : said.back());
  ASSERT_FALSE(said.empty());
  EXPECT_TRUE(said[0].starts_with("Clue ")) << said[0];
  // Its clues say ANN stands right before BEN and DAN last, but not whether ANN is first or
  // second: the one place where they leave a choice, and the explanation says so.
  int choices = 0;
  for (const std::string& s : said) {
    EXPECT_EQ(s.find("Your "), std::string::npos) << s;  // no mark of the player's was wrong
    if (s.starts_with("No single step")) {
      ++choices;
      EXPECT_NE(s.find("ANN or CORA"), std::string::npos) << s;
    }
  }
  EXPECT_EQ(choices, 1);
  // What the grid's own rules settle costs no hint.
  const auto free = std::count_if(said.begin(), said.end(), [](const std::string& s) {
    return s.starts_with("The grid's own rules");
  });
  EXPECT_EQ(w.game.HintsTaken, static_cast<int>(said.size() - free));
}

// A shuffled puzzle without a set order: the clue logic speaks of the author's answers, the
// game of its own shuffled ones, and the key category stands where positions would.
TEST(AuthoredExplanations, AShuffledPuzzleWithoutPositionsIsExplainedInItsOwnDeal) {
  Library w;
  const std::vector<records::LogicRec> logic = {
      Snippets(3, 1, {{"TOM", "is", "same as", "OAK LANE"}, {"CAT", "is", "same as", "TOM"}}),
      Snippets(3, 2, {{"SUE", "is", "same as", "ELM ROAD"}, {"DOG", "is", "same as", "SUE"}}),
      Snippets(3, 3, {{"RED", "is", "same as", "CAT"}}),
      Snippets(3, 4, {{"BLUE", "is not", "same as", "LIV"}}),
  };
  for (const auto& rec : logic) ASSERT_TRUE(WriteLogic(w.game, 3, rec.ClueNo, rec));
  for (int deal = 0; deal < 4; ++deal) {
    w.Play(2);  // the options list holds the library's puzzles in number order
    ASSERT_TRUE(w.game.PlayingSet);
    const std::vector<std::string> said = w.SolveByFollowing();
    EXPECT_TRUE(IsComplete(w.game)) << (said.empty() ? "" : said.back());
    for (const std::string& s : said) EXPECT_EQ(s.find("Your "), std::string::npos) << s;
  }
}

// Where the meanings cannot be had, the player is told why, and no hint is counted; where
// the puzzle can never have them, the entry is not offered at all.
TEST(AuthoredExplanations, WithoutUsableClueLogicThePlayerIsToldWhy) {
  struct Case {
    int entry;
    std::vector<records::LogicRec> logic;  // written before the game starts
    std::string said;
    bool offered;
  };
  const Case cases[] = {
      {2, {}, text::NoExplanations, false},  // Three Pets has none
      // Garden Party's answers put DAN fourth, not first.
      {1, {Snippets(1, 2, {{"DAN", "is", "same as", "Position 1"}})}, text::ExplainLogicDoesNotFit, true},
      // Logic under a clue piece the puzzle leaves empty speaks of no clue the game shows.
      {2, {Snippets(3, 9, {{"TOM", "is", "same as", "OAK LANE"}})}, text::NoExplanations, false},
  };
  for (const Case& c : cases) {
    Library w;
    for (const auto& rec : c.logic) ASSERT_TRUE(WriteLogic(w.game, rec.PuzzleNo, rec.ClueNo, rec));
    w.Play(c.entry);
    EXPECT_EQ(w.game.explainAvailable, c.offered) << c.said;
    session::ExplainNextStep(w.game, true);
    ASSERT_EQ(w.ui.messages.size(), 1u) << c.said;
    EXPECT_EQ(w.ui.messages[0].text, c.said);
    EXPECT_EQ(w.game.HintsTaken, 0);
    EXPECT_EQ(w.game.logic.explained, -1);
  }
  // The next game, of a puzzle that has them, offers them again.
  Library w;
  w.Play(2);
  ASSERT_FALSE(w.game.explainAvailable);
  w.Play(1);
  EXPECT_TRUE(w.game.explainAvailable);
}

}  // namespace
}  // namespace qm
