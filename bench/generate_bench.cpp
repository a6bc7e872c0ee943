// How long it takes to turn the data of five people into a puzzle: the shuffle and the
// clues of a level, for each of the ten levels.
#include <benchmark/benchmark.h>

#include <random>

#include "core/game/game_state.h"
#include "core/generator/clues.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"

namespace {

// Lets a Game be built with no window: every message is answered Ok, every prompt gets an empty
// string, and the window calls do nothing, so generating never waits on a player.
class QuietUi : public qm::Ui {
 public:
  qm::Answer Message(const std::string&, const std::string&, qm::Icon, qm::Buttons) override {
    return qm::Answer::Ok;
  }
  std::string Input(const std::string&, const std::string&, const std::string&) override { return ""; }
  void Beep() override {}
  void ShowWindow(qm::WindowId, bool) override {}
  void EnableWindow(qm::WindowId, bool) override {}
  void PrintWindow(qm::WindowId) override {}
  void StateChanged() override {}
  int ScreenWidthTwips() const override { return 20000; }
  void Quit() override {}
};

// A clock that never moves: Now and Monotonic return the same values on every call, so nothing
// timed here depends on when the bench runs.
class NoonClock : public qm::Clock {
 public:
  double Now() const override { return 43200; }
  double Monotonic() const override { return 0; }
};

// Seeded with 42, so every run of the bench draws the same sequence; Next gives values in [0, 1),
// and Reseed leaves the engine as it is.
class MtRandom : public qm::Random {
 public:
  double Next() override { return dist_(engine_); }
  void Reseed() override {}

 private:
  std::mt19937 engine_{42};
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// The System data is loaded once, untimed; each iteration then reshuffles game.Solution and builds
// the level's clues from it, drawing from the same MtRandom that was handed to the Game.
void BM_GenerateLevel(benchmark::State& state) {
  QuietUi ui;
  NoonClock clock;
  MtRandom random;
  qm::Game game(ui, clock, random, qm::Folders{});
  qm::generator::LoadSystemData(game);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    qm::generator::ShuffleSolution(game);
    const qm::generator::ClueSet clues = qm::generator::BuildClues(game.Solution, level, random);
    // Keeps the clue texts in use, so the clue building cannot be optimised away.
    benchmark::DoNotOptimize(clues.ClueText);
  }
}
// One run per level from 1 to 10; state.range(0) is the level.
BENCHMARK(BM_GenerateLevel)->DenseRange(1, 10);

}  // namespace
