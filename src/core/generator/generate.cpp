/*
 * Turns the entered grid into a playable puzzle. Generate checks the data (unless a set is
 * playing), fits the play and logic-grid windows to the puzzle's category and position counts, and
 * copies the field texts into the play controls. Sets copy or shuffle their authored solution.
 * Standard puzzles draw a random assignment, redraw while the solver finds more than one answer
 * (up to a bound), and build clues. System data is dealt from a seed carried by a puzzle code, and
 * CodeIfItDeals accepts a code only if replaying it recreates the current solution and clues.
 */
#include "core/generator/generate.h"

#include <algorithm>

#include "core/game/text_tables.h"
#include "core/generator/clues.h"
#include "core/generator/data_entry.h"
#include "core/generator/pcg_random.h"
#include "core/generator/puzzle_code.h"
#include "core/generator/set_play.h"
#include "core/records/fields.h"
#include "core/solver/solver.h"

namespace qm::generator {

namespace {

// Logic-grid cells of a category that a puzzle with fewer categories hides.
struct CellRange {
  // Inclusive cell indices in the logic grid.
  int first;
  int last;
};
// Indexed by category: the 25-cell blocks hidden when that category is not in play. Entry 0 is
// empty because the first category is never hidden.
const std::vector<CellRange> kCategoryCells[5] = {
    {},
    {{25, 49}, {125, 149}},
    {{50, 74}, {150, 174}, {225, 249}},
    {{75, 99}, {175, 199}, {250, 274}, {300, 324}},
    {{100, 124}, {200, 224}, {275, 299}, {325, 374}},
};

// Copies all 25 field texts, including hidden ones, into the choices and labels. It also clears
// the answers, markers, the grid and its move list.
void FillPlayControls(Game& g) {
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < 5; ++i) {
      const std::string& value = g.entry.fields[c][i];
      g.play.choices[c][i] = value;
      g.play.answers[c][i].clear();
      g.play.markers[c][i] = false;
      g.logic.rowLabels[c][i] = value;
      g.logic.columnLabels[c][i] = value;
      g.logic.columnTexts[c][i] = value;
    }
  }
  g.play.hintVisible = false;
  ClearCellGrid(g.logic.grid);
  g.logic.moves.clear();
  g.logic.keptMoves = -1;
  g.logic.eraserVisible = false;
  ForgetPlayMarks(g);
}

// For each source row, in a fixed category order, puts that row's value into a random empty slot
// of its category. Each category ends up as a permutation of its first positions values. Draws are
// used in a fixed order, so the same generator state always gives the same solution.
Grid5 DrawSolution(const Grid5& rows, int positions, Random& random) {
  Grid5 solution{};
  static const int kOrder[] = {kNames, kAges, kClothes, kHeights, kWeights};
  for (int i = 0; i < positions; ++i) {
    for (int c : kOrder) {
      for (;;) {
        const int s = random.Below(positions);
        if (s < 0 || s >= positions) continue;
        if (!solution[c][s].empty()) continue;
        solution[c][s] = rows[c][i];
        break;
      }
    }
  }
  return solution;
}

void DrawSolution(Game& g) {
  g.Solution = DrawSolution(g.entry.fields, g.NumPositions, g.random);
  g.GivenUp = false;
}

// Some levels' templates leave two answers for every shuffle; the bound keeps those from
// costing more than a moment, and the answer check accepts their second answer.
int Redraws(Grid5& solution, const Grid5& rows, int positions, int level, Random& random) {
  // Redraws while solver::Count finds more than one answer for the clues this level's templates
  // give, at most kMaxRedraws times. Returns 0 when the first draw already has one answer.
  int redraws = 0;
  while (redraws < kMaxRedraws && solver::Count(ClueMeaning(solution, level), 2) > 1) {
    solution = DrawSolution(rows, positions, random);
    ++redraws;
  }
  return redraws;
}

}  // namespace

// Shows every cell, then hides the blocks of categories beyond NumCategories. Positions 0 to 2
// always stay shown. For positions 3 and 4 beyond NumPositions, it hides row i and column i of
// every 5 by 5 block; with 3 positions, that is cells b+15 to b+24 and b+5r+3, b+5r+4.
void FitPlayWindows(Game& g) {
  for (auto& cell : g.logic.grid.cells) cell.shown = true;
  for (int c = 0; c < 5; ++c) g.play.categoryShown[c] = c < g.NumCategories;
  for (int i = 0; i < 5; ++i) g.play.positionShown[i] = i < g.NumPositions;
  for (int c = 1; c < 5; ++c) {
    if (c < g.NumCategories) continue;
    for (const auto& range : kCategoryCells[c])
      for (int cell = range.first; cell <= range.last; ++cell) g.logic.grid.cells[cell].shown = false;
  }
  for (int i = 3; i < 5; ++i) {
    if (i < g.NumPositions) continue;
    for (int b = 0; b < kLogicCells; b += 25)
      for (int r = 0; r < 5; ++r) {
        g.logic.grid.cells[b + 5 * r + i].shown = false;
        g.logic.grid.cells[b + 5 * i + r].shown = false;
      }
  }
}

void ShuffleSolution(Game& g) {
  g.random.Reseed();
  DrawSolution(g);
}

int DealSolution(Game& g) {
  ShuffleSolution(g);
  return Redraws(g.Solution, g.entry.fields, g.NumPositions, g.CurLevel, g.random);
}

// Always deals for kMaxPositions and draws only from the given generator, so a seeded generator
// reproduces both the solution and the clues.
StandardDeal DealStandard(const Grid5& rows, int level, Random& random) {
  StandardDeal deal;
  deal.Solution = DrawSolution(rows, kMaxPositions, random);
  deal.redraws = Redraws(deal.Solution, rows, kMaxPositions, level, random);
  deal.clues = BuildClues(deal.Solution, level, random);
  return deal;
}

// An empty result means the deal has no code: data other than the System data, a level outside 1
// to 10, or a seed at or over kSeedLimit.
std::string CodeOfDeal(const Grid5& rows, int level, std::uint32_t seed) {
  if (rows != SystemData() || level < 1 || level > 10 || seed >= kSeedLimit) return {};
  return FormatCode({level, seed});
}

// Clues 0 to clueMax, capped at kClueSlots, each trimmed and followed by a blank line.
void FillCluesWindow(Game& g) {
  g.CluesWinText.clear();
  for (int i = 0; i <= g.play.clueMax && i < kClueSlots; ++i) {
    g.CluesWinText += records::Trim(g.ClueText[i]) + "\r\n\r\n";
  }
}

std::string IntroductionText(const Game& g, bool logicGrid) {
  return records::Trim(g.IntroText) + "\r\r" +
         (logicGrid ? text::LogicHelpText + "\r\r" + text::LogicKeysText
                    : text::DragHelpText + "\r\r" + text::DragKeysText);
}

void ApplyCategoryCaptions(Game& g) {
  for (int i = 0; i < 5; ++i) {
    const std::string name = records::Trim(g.CategoryNames[i]);
    g.play.choiceCaptions[i] = name + "->";
    g.play.rowCaptions[i] = name;
    g.logic.categoryTitles[i] = records::Upper(name);
  }
  // The title over the position blocks: a set without positions names its key there.
  g.captions["LogicGrid.Htitle_0"] = g.SetOrdered ? "POSITION" : g.KeyCategoryName;
}

// Replays the code's seed on the current data and level. It returns the code re-formatted only if
// the solution, the clue count and every trimmed clue match; otherwise it returns an empty string.
std::string CodeIfItDeals(const Game& g, const std::string& code) {
  const CodeReading reading = ReadCode(code);
  if (!reading.code || g.PlayingSet || g.CurLevel != reading.code->level) return {};
  if (g.entry.fields != SystemData()) return {};
  PcgRandom seeded(reading.code->seed);
  const StandardDeal deal = DealStandard(g.entry.fields, g.CurLevel, seeded);
  if (deal.Solution != g.Solution || deal.clues.clueMax != g.play.clueMax) return {};
  for (int s = 0; s <= deal.clues.clueMax; ++s) {
    if (records::Trim(deal.clues.ClueText[s]) != records::Trim(g.ClueText[s])) return {};
  }
  return FormatCode(*reading.code);
}

Notices Generate(Game& g, std::optional<std::uint32_t> seed) {
  // Reset here because the check that would reset it is skipped while a set is playing.
  g.DataErrors = 0;
  if (!g.PlayingSet) {
    Notices refusals = CheckData(g);
    if (g.DataErrors > 0) return refusals;
  }
  FitPlayWindows(g);
  FillPlayControls(g);
  // A standard puzzle is dealt with one answer where its level's templates allow it; an
  // authored one keeps its answers (or shuffles them, when it is random) and says what its
  // author wrote.
  if (g.PlayingSet) {
    g.PuzzleCodeText.clear();
    if (g.SetRandom) {
      ShuffleSolution(g);
    } else {
      CopySolution(g);
    }
    SetClues(g);
    g.constraints = {g.Solution, solver::Constraints{}};
  } else {
    // The System data's puzzles are dealt from a seed of their own, which their code carries;
    // typed and personal data are dealt from the clock.
    g.random.Reseed();
    // A seed passed in is used as given; only System data gets a seed drawn from the clock-seeded
    // generator.
    if (!seed && SystemData() == g.entry.fields) {
      seed = static_cast<std::uint32_t>(g.random.Below(static_cast<int>(kSeedLimit))) % kSeedLimit;
    }
    // If CodeOfDeal refuses, the puzzle has no code and is dealt from the clock-seeded generator
    // instead.
    g.PuzzleCodeText = seed ? CodeOfDeal(g.entry.fields, g.CurLevel, *seed) : std::string();
    StandardDeal deal;
    if (g.PuzzleCodeText.empty()) {
      deal = DealStandard(g.entry.fields, g.CurLevel, g.random);
    } else {
      // A generator of its own, so that CodeIfItDeals can replay exactly these draws.
      PcgRandom seeded(*seed);
      deal = DealStandard(g.entry.fields, g.CurLevel, seeded);
    }
    g.Solution = deal.Solution;
    ClueSet& clues = deal.clues;
    g.constraints = {g.Solution, std::move(clues.constraints)};
    g.ClueOrder = clues.ClueOrder;
    g.ClueText = clues.ClueText;
    g.ClueTextEnglish = clues.ClueTextEnglish;
    g.play.clueMax = clues.clueMax;
  }

  g.play.clueLabel = g.ClueText[0];
  g.play.englishClue = g.ClueTextEnglish[0];
  g.play.clueValue = 0;

  g.ClockMinutes = 0;
  g.ClockSeconds = 0;
  g.logic.clickNo = 1;
  // The clues window is filled only when the logic grid is in use.
  if (g.UseLogicGrid == 1) {
    FillCluesWindow(g);
    g.logic.elapsedVisible = true;
  }
  g.HintsTaken = 0;
  g.CorrectCount = 0;
  g.GivenUp = false;
  if (!g.PlayingSet) g.IntroText = text::ShuffledText;
  return {};
}

}  // namespace qm::generator
