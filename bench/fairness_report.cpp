// How fair the dealt puzzles are: for each level, from the System data and from typed data
// drawn at random over the whole entry ranges, the share of first shuffles whose clues admit
// more than one answer, the share still doing so once the deal has redrawn, the most redraws
// one deal took, and how long a whole generation takes (processor time, and the wall clock's
// 99th percentile, which includes whatever else the machine was doing). Then each level's
// difficulty profile: a player who follows "Explain Next Step" from an empty logic grid, the
// share of puzzles solved with one-clue steps alone, the steps taken and the deepest step.
//
//   fairness_report [puzzles per level and data, default 10000] [profiled per level, default 50]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/explain/profile.h"
#include "core/generator/clues.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/session/explain_events.h"
#include "core/solver/solver.h"
#include "test_world.h"

namespace {

using qm::Game;

std::string Word(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(3, 10);
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::string w(length(rng), ' ');
  for (char& c : w) c = static_cast<char>(letter(rng));
  return w;
}

// Five distinct words: names or clothes.
qm::Row5 Words(std::mt19937& rng) {
  std::set<std::string> drawn;
  while (drawn.size() < 5) drawn.insert(Word(rng));
  qm::Row5 row;
  std::copy(drawn.begin(), drawn.end(), row.begin());
  std::shuffle(row.begin(), row.end(), rng);
  return row;
}

qm::Row5 Numbers(std::mt19937& rng, int high) {
  std::uniform_int_distribution<int> value(1, high);
  qm::Row5 row;
  for (auto& v : row) v = std::to_string(value(rng));
  return row;
}

bool PassesTheChecks(Game& g) {
  for (int c = 0; c < qm::kMaxCategories; ++c) {
    g.EditedColumn = c;
    g.EditedRow = 9;
    qm::generator::CheckDuplicates(g);
    if (g.DataErrors > 0) return false;
  }
  qm::generator::CheckAmbiguity(g);
  return g.DataErrors == 0;
}

// Data a player might type: anything in range that the data checks let through.
void TypeData(Game& g, std::mt19937& rng) {
  do {
    g.entry.fields = {Words(rng), Words(rng), Numbers(rng, 150), Numbers(rng, 250),
                      Numbers(rng, 999)};
  } while (!PassesTheChecks(g));
}

bool TwoOrMore(const Game& g) {
  return qm::solver::Count(qm::generator::ClueMeaning(g.Solution, g.CurLevel), 2) > 1;
}

double Percent(int part, int whole) { return 100.0 * part / whole; }

// This thread's processor time in milliseconds: unlike the wall clock, it leaves out the
// moments another program had the processor.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
}

void Report(const char* data, bool typed, int puzzles) {
  std::printf("\n%s data, %d puzzles per level\n", data, puzzles);
  std::printf(
      "level  2+ answers before  after redraws  most redraws  Generate ms p50 / p99 (wall "
      "p99)\n");
  std::mt19937 rng(2024);
  for (int level = 1; level <= 10; ++level) {
    qm::test::World w;
    Game& g = w.game;
    qm::generator::LoadSystemData(g);
    g.CurLevel = level;
    int before = 0, after = 0, most = 0;
    std::vector<double> ms, wallMs;
    for (int i = 0; i < puzzles; ++i) {
      if (typed) TypeData(g, rng);
      const int redraws = qm::generator::DealSolution(g);
      const bool left = TwoOrMore(g);
      before += redraws > 0 || left;
      after += left;
      most = std::max(most, redraws);
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = ThreadMs();
      qm::generator::Generate(g);
      ms.push_back(ThreadMs() - cpuStart);
      wallMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::printf("%5d  %17.2f%%  %12.2f%%  %12d  %10.3f / %.3f (%.3f)\n", level,
                Percent(before, puzzles), Percent(after, puzzles), most, Quantile(ms, 0.5),
                Quantile(ms, 0.99), Quantile(wallMs, 0.99));
  }
}

// Steps are counted as explanations taken; the deepest is 1 (one clue), 2 (two clues) or 3
// (more: the "fewest possibilities" answer was needed).
void ReportProfiles(int puzzles) {
  std::printf("\nDifficulty profile, System data, %d puzzles per level, from an empty logic grid\n",
              puzzles);
  std::printf("level  one-clue steps alone  mean steps  deepest 1 / 2 / more  solved\n");
  for (int level = 1; level <= 10; ++level) {
    qm::test::World w;
    Game& g = w.game;
    qm::generator::LoadSystemData(g);
    g.CurLevel = level;
    int oneClue = 0, solved = 0, steps = 0;
    int deepest[4] = {0, 0, 0, 0};
    for (int i = 0; i < puzzles; ++i) {
      qm::generator::DealSolution(g);
      qm::generator::Generate(g);
      const auto puzzle = qm::session::ExplainedPuzzle(g);
      if (!puzzle) continue;
      const auto profile = qm::explain::Play(*puzzle, qm::explain::Grid::Logic);
      oneClue += profile.solved && profile.deepest <= 1;
      solved += profile.solved;
      steps += profile.steps;
      ++deepest[std::clamp(profile.deepest, 0, 3)];
    }
    std::printf("%5d  %19.1f%%  %10.1f  %6d / %d / %d  %6d\n", level, Percent(oneClue, puzzles),
                static_cast<double>(steps) / puzzles, deepest[0] + deepest[1], deepest[2],
                deepest[3], solved);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int puzzles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  const int profiled = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  Report("System", false, puzzles);
  Report("Typed", true, puzzles);
  ReportProfiles(profiled);
}
