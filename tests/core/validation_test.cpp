// Validation: the matrix of a puzzle's objects, the snippets read into it, the deductions and
// hypotheses that fill it, and the four outcomes the author is told.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/library_texts.h"
#include "core/validation/matrix.h"
#include "core/validation/snippets.h"
#include "core/validation/solver.h"

namespace qm::validation {
namespace {

using Kind = ValEvent::Kind;

// An authored puzzle: its answers by category and position, and its snippet rows by clue.
struct Authored {
  // When true, Objects() puts one "Position p" name for each place ahead of the answers. When
  // false, the first category's answers come first and stand for the places.
  bool ordered = true;
  std::vector<std::vector<std::string>> answers;  // [category][position]
  // P() takes the number of places from the first category. Every category is expected to hold the
  // same number of answers.
  int P() const { return static_cast<int>(answers[0].size()); }
  // Objects come in a fixed order: position names (ordered only), then each category's answers in
  // authored order. For kPets that is Position 1..3, ANN, BEN, CY, CAT, DOG, EEL, so EEL is object
  // 9.
  std::vector<std::string> Objects() const {
    std::vector<std::string> out;
    if (ordered) {
      for (int p = 1; p <= P(); ++p) out.push_back("Position " + std::to_string(p));
    }
    for (const auto& category : answers) out.insert(out.end(), category.begin(), category.end());
    return out;
  }
};

// One snippet row as typed: first object, verb, distance text, relation and second object, each
// copied unchanged into the logic record.
struct Row {
  std::string a, verb, apart, logic, b;
};
using Clues = std::vector<std::vector<Row>>;  // clue 1, 2, ...

// Clue c fills record c and its row r fills slot r of each field array. Records and slots that no
// clue reaches stay value-initialised, so an empty clue leaves an empty record.
std::array<records::LogicRec, kSetClues> Records(const Clues& clues) {
  std::array<records::LogicRec, kSetClues> out{};
  for (std::size_t c = 0; c < clues.size(); ++c) {
    for (std::size_t r = 0; r < clues[c].size(); ++r) {
      const Row& row = clues[c][r];
      out[c].ObjectA[r] = row.a;
      out[c].Isnot[r] = row.verb;
      out[c].Apart[r] = row.apart;
      out[c].Logic[r] = row.logic;
      out[c].ObjectB[r] = row.b;
    }
  }
  return out;
}

// Everything one validation run leaves behind. The matrix before and after Validate, every event
// it reported in order, and the reading faults and snippet table.
struct Trace {
  // NotUnique is only the starting value, and Validated always overwrites it with Validate's
  // result.
  Outcome outcome = Outcome::NotUnique;
  ValMatrix start, end;
  std::vector<ValEvent> events;
  std::vector<std::string> faults;
  SnippetTable table;

  // Keeps only the Notice events, in the order they were reported.
  std::vector<ValNotice> Notices() const {
    std::vector<ValNotice> out;
    for (const ValEvent& e : events) {
      if (e.kind == Kind::Notice) out.push_back(e.notice);
    }
    return out;
  }
  // True when any notice asks "what if". The tests expect this whenever deductions alone did not
  // settle the grid, for example the pets puzzle or a puzzle left open.
  bool WhatIf() const {
    const auto n = Notices();
    return std::find(n.begin(), n.end(), ValNotice::WhatIf) != n.end();
  }
  // The position column holding row r's "Y", 0 for none.
  int PositionOf(int r) const {
    // Columns 1..P are the place columns of an ordered puzzle, so the first "Y" among them is the
    // row's place.
    for (int c = 1; c <= end.P; ++c) {
      if (end.At(r, c) == ValMark::Yes) return c;
    }
    return 0;
  }
};

// The order matters. Snippets are read against the object list, then a fresh matrix is built and
// copied. Validate changes only `end`, so `start` stays available for replaying events. The table
// is copied after Validate so that it shows which snippets were used up.
Trace Validated(const Authored& puzzle, const Clues& clues) {
  Trace run;
  const auto objects = puzzle.Objects();
  SnippetReading reading = ReadSnippets(Records(clues), objects, puzzle.P());
  run.faults = reading.faults;
  // The matrix size comes from P and the object count alone. For kFive, 30 objects give 25 rows
  // and 30 columns.
  run.start = BuildMatrix(puzzle.P(), static_cast<int>(objects.size()));
  run.end = run.start;
  run.outcome = Validate(run.end, reading.table, [&](const ValEvent& e) { run.events.push_back(e); });
  run.table = reading.table;
  return run;
}

// Three friends and their pets: BEN stands between the owners of the CAT and the EEL, and
// only trying each place in turn shows which side is which.
const Authored kPets{true, {{"ANN", "BEN", "CY"}, {"CAT", "DOG", "EEL"}}};
// Clue 1 puts BEN ahead of CY, and clue 2 puts CAT ahead of CY. Clue 3 makes BEN the neighbour of
// both EEL and CAT, so BEN is in the middle, CY last, CAT first and EEL last.
const Clues kPetClues = {
    {{"BEN", "is", "", "before", "CY"}},
    {{"CAT", "is", "", "before", "CY"}},
    {{"EEL", "is", "", "next to", "BEN"}, {"CAT", "is", "", "next to", "BEN"}},
};

// Five people in five categories, every answer tied to a position or to a name.
const Authored kFive{true,
                     {{"ANN", "BEN", "CY", "DOT", "ED"},
                      {"CAP", "FEZ", "HOOD", "BERET", "braid"},
                      {"20", "31", "42", "53", "64"},
                      {"61", "63", "65", "67", "69"},
                      {"100", "120", "140", "160", "180"}}};
// Clue 1 places the first four names at places 1-4. Clues 2-5 tie the first four answers of every
// other category to the matching name. Each fifth answer is left for elimination.
Clues CompleteFive() {
  Clues clues(1);
  for (int p = 0; p < 4; ++p) {
    clues[0].push_back({kFive.answers[0][p], "is", "", "same as", "Position " + std::to_string(p + 1)});
  }
  for (int c = 1; c < 5; ++c) {
    clues.emplace_back();
    for (int p = 0; p < 4; ++p) {
      clues.back().push_back({kFive.answers[c][p], "is", "", "same as", kFive.answers[0][p]});
    }
  }
  return clues;
}

TEST(ValidationMatrix, ObjectsMakeGroupsOfRowsAndColumnsWithXBlocks) {
  struct Case {
    Authored puzzle;
    int objects, rows, columns;
    std::vector<std::string> labels;  // the first columns' labels
  };
  const Case cases[] = {
      {kFive, 30, 25, 30, {"1", "2", "3", "4", "5", "ANN", "BEN"}},
      {{false, {{"Oak Lane", "Elm", "Pine", "Ash"}, {"TOM", "SUE", "LIV", "MO"}, {"a", "b", "c", "d"}}},
       12, 8, 12, {"Oak", "Elm", "Pin", "Ash", "TOM"}},
  };
  for (const Case& c : cases) {
    const auto objects = c.puzzle.Objects();
    const int P = c.puzzle.P();
    ASSERT_EQ(static_cast<int>(objects.size()), c.objects);
    const ValMatrix m = BuildMatrix(P, c.objects);
    EXPECT_EQ(m.R, c.rows);
    EXPECT_EQ(m.C, c.columns);
    int xs = 0;
    for (int r = 1; r <= m.R; ++r) {
      for (int col = 1; col <= m.C; ++col) {
        // Rows begin with the second group of objects, hence the extra P. With P = 5, row 1 gives
        // (5+0)/5 = 1 and columns 6-10 give (col-1)/5 = 1, so ANN's row is crossed out against the
        // five names.
        const bool sameGroup = (P + r - 1) / P == (col - 1) / P;
        EXPECT_EQ(m.At(r, col) == ValMark::X, sameGroup) << r << "," << col;
        xs += m.At(r, col) == ValMark::X;
      }
    }
    // Each row has exactly P crossed cells, one block per row group.
    EXPECT_EQ(xs, m.R * P) << "one block of P x P for each row group";
    const auto labels = ColumnLabels(objects, P, c.puzzle.ordered);
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + c.labels.size()), c.labels);
    // The first row belongs to the first object after the first P, which is ANN in kFive and TOM
    // in the unordered case.
    EXPECT_EQ(RowLabels(objects, P).front(), objects[P]);
  }
}

TEST(Validation, EachOutcomeWithTheNoticesItGives) {
  const Authored three{true, {{"ANN", "BEN", "CY"}, {"CAT", "DOG", "EEL"}}};
  struct Case {
    const char* what;
    Clues clues;
    Outcome outcome;
    std::vector<ValNotice> notices;
  };
  // The authored order is the solution: answers[c][p] belongs at place p+1. Swapping ANN and BEN
  // therefore gives a unique but Incorrect result.
  const Case cases[] = {
      {"every answer pinned down",
       {{{"ANN", "is", "", "same as", "Position 1"}, {"BEN", "is", "", "same as", "Position 2"}},
        {{"CAT", "is", "", "same as", "ANN"}, {"EEL", "is not", "", "same as", "BEN"}}},
       Outcome::Correct, {ValNotice::Correct}},
      {"pinned down the other way round",
       {{{"ANN", "is", "", "same as", "Position 2"}, {"BEN", "is", "", "same as", "Position 1"}},
        {{"CAT", "is", "", "same as", "ANN"}, {"DOG", "is", "", "same as", "BEN"}}},
       Outcome::Incorrect, {ValNotice::Incorrect}},
      {"ANN in two places",
       {{{"ANN", "is", "", "same as", "Position 1"}}, {{"ANN", "is", "", "same as", "Position 2"}}},
       Outcome::LogicError, {ValNotice::LogicError}},
      {"complete, but a neighbour clue says otherwise: no success is claimed",
       {{{"ANN", "is", "", "same as", "Position 1"}, {"BEN", "is", "", "same as", "Position 2"}},
        {{"CAT", "is", "", "same as", "ANN"}, {"DOG", "is", "", "same as", "BEN"}},
        {{"CY", "is", "", "next to", "ANN"}}},
       Outcome::LogicError, {ValNotice::LogicError}},
      {"the pets left open",
       {{{"ANN", "is", "", "same as", "Position 1"}}},
       Outcome::NotUnique, {ValNotice::WhatIf, ValNotice::NotUnique}},
  };
  for (const Case& c : cases) {
    const Trace run = Validated(three, c.clues);
    EXPECT_EQ(run.outcome, c.outcome) << c.what;
    EXPECT_EQ(run.Notices(), c.notices) << c.what;
    // In every case the run ends with its notice, after all other events.
    EXPECT_EQ(run.events.back().kind, Kind::Notice) << c.what << ": the notice comes last";
  }
}

TEST(Validation, CompleteSnippetsProveFiveByFiveWithoutHypotheses) {
  Clues clues = CompleteFive();
  // A fact stated twice finds its cell already holding the value.
  clues.push_back({clues[1][0], clues[0][2]});
  // The added sixth clue repeats clue 2's CAP row and clue 1's CY row. The run must still be
  // Correct and need no hypothesis.
  const Trace run = Validated(kFive, clues);
  EXPECT_EQ(run.outcome, Outcome::Correct);
  EXPECT_FALSE(run.WhatIf());
  // Every row, including each category's fifth answer placed by elimination, must end in the
  // authored column for P = 5.
  for (int r = 1; r <= run.end.R; ++r) EXPECT_EQ(run.PositionOf(r), ExpectedColumn(r, 5)) << r;
  // This includes the repeated rows.
  EXPECT_TRUE(std::none_of(run.table.begin(), run.table.end(), [](const Snippet& s) { return s.active; }))
      << "every \"same as\" is used up";
}

// Replaying only Set events over the starting cells must give the final matrix exactly. No Set
// event may leave its cell's mark as it was.
TEST(Validation, EveryStepIsReportedSoTheMatrixCanBeReplayed) {
  for (const Trace& run : {Validated(kPets, kPetClues), Validated(kFive, CompleteFive())}) {
    std::vector<ValMark> cells = run.start.cells;
    for (const ValEvent& e : run.events) {
      if (e.kind == Kind::Set) {
        EXPECT_NE(cells[e.cell], e.mark) << "a step changes its cell";
        cells[e.cell] = e.mark;
      }
    }
    EXPECT_EQ(cells, run.end.cells);
  }
}

TEST(Validation, AnAuthoredPuzzleIsSolvedOnlyByHypotheses) {
  // BEN's place follows directly, but the sides of CAT and EEL need trials. The expected notices
  // are therefore WhatIf followed by Correct.
  const Trace run = Validated(kPets, kPetClues);
  EXPECT_EQ(run.outcome, Outcome::Correct);
  EXPECT_EQ(run.Notices(), (std::vector<ValNotice>{ValNotice::WhatIf, ValNotice::Correct}));
  for (int r = 1; r <= run.end.R; ++r) EXPECT_EQ(run.PositionOf(r), ExpectedColumn(r, 3)) << r;
  // A rejected hypothesis shows its contradiction, then the matrix is put back.
  const auto contradiction = std::find_if(run.events.begin(), run.events.end(),
                                          [](const ValEvent& e) { return e.kind == Kind::Contradiction; });
  // Asserted, so that searching onward from the contradiction is only done when one was found.
  ASSERT_NE(contradiction, run.events.end());
  EXPECT_TRUE(std::any_of(contradiction, run.events.end(),
                          [](const ValEvent& e) { return e.kind == Kind::Recolour; }));
  // The snippets are used up by what is proved, not by what is tried.
  EXPECT_TRUE(std::any_of(run.table.begin(), run.table.end(), [](const Snippet& s) { return !s.active; }));
}

TEST(Validation, SameAsWithinOneCategoryMeetsAnXAtOnce) {
  // CAT and EEL share the pet category, so their cell already holds an X when the matrix is built.
  const Trace run = Validated(kPets, {{{"ANN", "is", "", "same as", "Position 1"}},
                                    {{"CAT", "is", "", "same as", "EEL"}}});
  EXPECT_EQ(run.outcome, Outcome::LogicError);
  // Exactly three events: ANN's placement, the contradiction, and the closing notice. Nothing is
  // tried after a contradiction found by deduction alone.
  ASSERT_EQ(run.events.size(), 3u);
  EXPECT_EQ(run.events[0].kind, Kind::Set);  // ANN at position 1
  // Row 4 is CAT, column 9 is EEL; the second snippet met it.
  EXPECT_EQ(run.events[1], (ValEvent{Kind::Contradiction, ValMark::Empty, ValNotice::WhatIf, run.end.Index(4, 9), 1}));
  EXPECT_EQ(run.events[2].notice, ValNotice::LogicError);
}

TEST(Validation, BeforeMarksBothEndsFirstWhateverItsVerb) {
  // "CAT" (row 4) before "CY" (object 6, row 3): not the same person, CAT not last, CY not first.
  const Trace is = Validated(kPets, {{{"CAT", "is", "", "before", "CY"}}});
  ASSERT_GE(is.events.size(), 3u);
  const std::vector<ValEvent> first(is.events.begin(), is.events.begin() + 3);
  EXPECT_EQ(first, (std::vector<ValEvent>{{Kind::Set, ValMark::No, {}, is.end.Index(4, 6), 0},
                                          {Kind::Set, ValMark::No, {}, is.end.Index(4, 3), 0},
                                          {Kind::Set, ValMark::No, {}, is.end.Index(3, 1), 0}}));
  // A "before" snippet read with "is not" must give the very same events and outcome.
  const Trace isNot = Validated(kPets, {{{"CAT", "is not", "", "before", "CY"}}});
  EXPECT_EQ(isNot.events, is.events);
  EXPECT_EQ(isNot.outcome, is.outcome);
}

TEST(Validation, PositionCluesPlaceTheOtherPerson) {
  const Authored four{true, {{"ANN", "BEN", "CY", "DOT"}}};
  struct Case {
    const char* what;
    Clues clues;
    Outcome outcome;
    int row, position;  // where that row's object ends up (position 0: nowhere yet)
  };
  // First case: CY is at place 3, and ANN two places ahead goes to 3 - 2 = 1. BEN and DOT are left
  // open, so the result is NotUnique.
  const Case cases[] = {
      {"two before a placed person",
       {{{"ANN", "is", "2", "before", "CY"}, {"CY", "is", "", "same as", "Position 3"}}},
       Outcome::NotUnique, 1, 1},
      {"two before someone placed first",
       {{{"ANN", "is", "2", "before", "CY"}, {"CY", "is", "", "same as", "Position 1"}}},
       Outcome::LogicError, 1, 0},
      {"next to the last",
       {{{"BEN", "is", "", "next to", "DOT"}, {"DOT", "is", "", "same as", "Position 4"}}},
       Outcome::NotUnique, 2, 3},
      {"not next to the middle: the far end",
       {{{"ANN", "is not", "", "next to", "BEN"}, {"BEN", "is", "", "same as", "Position 2"},
         {"DOT", "is", "", "same as", "Position 1"}}},
       Outcome::Incorrect, 1, 4},
      {"before a person whose earlier places are taken",
       {{{"CY", "is", "", "before", "BEN"}, {"BEN", "is", "", "same as", "Position 3"},
         {"ANN", "is", "", "same as", "Position 1"}}},
       Outcome::Incorrect, 3, 2},
  };
  for (const Case& c : cases) {
    const Trace run = Validated(four, c.clues);
    EXPECT_EQ(run.outcome, c.outcome) << c.what;
    EXPECT_EQ(run.PositionOf(c.row), c.position) << c.what;
  }
}

// ANN at place 3 with CY two places after would put CY at 5, beyond the four places. The
// contradiction is marked on ANN's row at column 3.
TEST(Validation, APlaceBeyondTheLineIsMarkedOnThePersonPlaced) {
  const Authored four{true, {{"ANN", "BEN", "CY", "DOT"}}};
  const Trace run = Validated(four, {{{"ANN", "is", "2", "before", "CY"}, {"ANN", "is", "", "same as", "Position 3"}}});
  EXPECT_EQ(run.outcome, Outcome::LogicError);
  const auto yellow = std::find_if(run.events.begin(), run.events.end(),
                                   [](const ValEvent& e) { return e.kind == Kind::Contradiction; });
  ASSERT_NE(yellow, run.events.end());
  EXPECT_EQ(yellow->cell, run.end.Index(1, 3));
}

TEST(ValidationSnippets, RowsBecomeRowsAndColumnsOfTheMatrix) {
  // Padding around names, verb and distance is tolerated, and the empty row adds nothing. Clue
  // numbering keeps counting past the empty second clue, so the third clue's rows carry clue 3.
  const auto objects = kPets.Objects();
  const SnippetReading reading = ReadSnippets(
      Records({{{"BEN", "is", "", "same as", "Position 2"}, {"", "", "", "", ""},
                {"CAT", "IS", "", "same as", "ANN"}, {"EEL", "is not   ", "", "next to", "BEN"}},
               {},
               {{"DOG  ", "is", " 2", "before", "CY"}, {"DOG", "is", "", "apart from", "CY"},
                {"DOG", "is", "", "beside", "CY"}}}),
      objects, 3);
  // A relation it does not know would take part in nothing: the author is told instead.
  EXPECT_EQ(reading.faults, std::vector<std::string>{text::SnippetUnknownRelation(3, 3, "beside")});
  // For example, EEL not next to BEN gives first object 6 (EEL's row), verb flag false, and second
  // object 5 (BEN's column), from clue 1, row 4.
  const SnippetTable expected = {
      {true, 2, true, 0, Relation::SameAs, 2, 1, 1},
      {true, 6, false, 0, Relation::NextTo, 5, 1, 4},
      {true, 5, true, 2, Relation::Before, 6, 3, 1},
      {true, 5, true, 0, Relation::ApartFrom, 6, 3, 2},
  };
  EXPECT_EQ(reading.table, expected);
}

TEST(ValidationSnippets, SnippetsOutsideTheMatrixAreReportedNotApplied) {
  const Authored pets{true, {{"ANN", "BEN", "CY"}, {"CAT", "DOG", "EEL"}}};
  struct Case {
    Row row;
    std::string fault;
  };
  // Names are matched exactly, with case and inner spaces kept. A position may not come first, may
  // not follow "before" or "next to", and a distance must be a number.
  const Case cases[] = {
      {{"ann", "is", "", "same as", "Position 1"}, text::SnippetUnknownObject(1, 1, "ann")},
      {{"CAT", "is", "", "same as", "Position  1"}, text::SnippetUnknownObject(1, 1, "Position  1")},
      {{"", "is", "", "same as", "CAT"}, text::SnippetNoFirstObject(1, 1)},
      {{"CAT", "is", "", "same as", ""}, text::SnippetNoSecondObject(1, 1)},
      {{"Position 2", "is", "", "same as", "CAT"}, text::SnippetFirstObjectPlace(1, 1, "Position 2")},
      {{"CAT", "is", "", "before", "Position 2"}, text::SnippetPlaceAfterRelation(1, 1, "before", "Position 2")},
      {{"CAT", "is", "", "next to", "Position 3"}, text::SnippetPlaceAfterRelation(1, 1, "next to", "Position 3")},
      {{"CAT", "is", "x", "before", "BEN"}, text::SnippetBadDistance(1, 1, "x")},
  };
  for (const Case& c : cases) {
    const SnippetReading reading = ReadSnippets(Records({{c.row}}), pets.Objects(), 3);
    // Each faulty row gives exactly one fault and no table entry.
    EXPECT_TRUE(reading.table.empty()) << c.fault;
    EXPECT_EQ(reading.faults, std::vector<std::string>{c.fault});
  }
  // The message counts clues and rows from 1.
  EXPECT_EQ(text::SnippetUnknownObject(3, 2, "BOB"),
            "Clue 3, row 2 names \"BOB\", which is not one of this puzzle's answers or positions.");
  // Without a set order the first category stands for the positions: it comes second only.
  const Authored houses{false, {{"OAK", "ELM", "PINE"}, {"TOM", "SUE", "LIV"}}};
  // Unordered, OAK is the first category's answer. It is refused as a first object but accepted
  // second: TOM is row 1 and OAK is column 1.
  const SnippetReading reading = ReadSnippets(
      Records({{{"OAK", "is", "", "same as", "TOM"}, {"TOM", "is", "", "same as", "OAK"}}}), houses.Objects(), 3);
  EXPECT_EQ(reading.faults, std::vector<std::string>{text::SnippetFirstObjectPlace(1, 1, "OAK")});
  ASSERT_EQ(reading.table.size(), 1u);
  EXPECT_EQ(reading.table[0].a, 1);
  EXPECT_EQ(reading.table[0].b, 1);
}

}  // namespace
}  // namespace qm::validation
