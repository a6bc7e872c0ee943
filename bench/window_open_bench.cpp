// The windows built when they are first opened (the play window, the logic grid, the editor,
// the help viewer): from the player's request, one core call as a click makes it, until the
// window is on the screen and painted. Every iteration starts a fresh game on a full data
// folder (21 players, a library of a hundred puzzles) signed in and showing its options, so
// each opening builds its window anew; the first opening in the process is also reported
// alone, as `first_ms`.
// Offscreen by default; QT_QPA_PLATFORM=xcb with a display measures it on an X server.
// Wall time on a shared machine moves with its load; the instructions do not. Under callgrind,
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*OpenAndPaint*' \
//     --dump-after='*OpenAndPaint*' quillmere_ui_bench --benchmark_filter=BM_OpenLogicGrid
// writes one profile per opening, the first opening in the process in the first one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>

#include "core/session/editor.h"
#include "core/session/help_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "full_folder.h"
#include "test_world.h"
#include "ui/game_window.h"
#include "ui/shell.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint of any part of one window.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(qm::WindowId id) : id_(id) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      auto* window = qobject_cast<qm::ui::GameWindow*>(static_cast<QWidget*>(object)->window());
      if (window && window->id() == id_) painted_ = true;
    }
    return false;
  }

 private:
  qm::WindowId id_;
  bool painted_ = false;
};

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The opening measured, from the request until the window has painted; false if it never did.
// Kept out of line so that a profiler can be told to count it alone.
[[gnu::noinline]] bool OpenAndPaint(qm::ui::Shell& shell, qm::WindowId id,
                                    void (*open)(qm::Game&), double& callSeconds) {
  const PaintWatch watch(id);
  const auto begin = Clock::now();
  shell.Run(open);
  const auto called = Clock::now();
  callSeconds += std::chrono::duration<double>(called - begin).count();
  // Counted from the call's end, so that a run many times slower (under a profiler) still
  // waits for the paint.
  while (!watch.painted() && Clock::now() - called < std::chrono::seconds(60)) {
    QCoreApplication::processEvents();
  }
  return watch.painted();
}

void OpenWindow(benchmark::State& state, qm::WindowId id, void (*open)(qm::Game&)) {
  double first = -1;
  double calls = 0;
  for (auto _ : state) {
    qm::test::TempFolder folder;
    qm::bench::FillFolder(folder.path());
    qm::ui::Shell shell(qm::Folders{folder.path(), folder.path() / "A", QM_HELP_DIR});
    shell.messageHook = [](const std::string&, const std::string&, qm::Icon, qm::Buttons) {
      return qm::Answer::Ok;
    };
    shell.Start();
    shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Player2";
      qm::session::EnterPlayerOk(g);
    });
    Settle();

    const auto begin = Clock::now();
    const bool painted = OpenAndPaint(shell, id, open, calls);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    if (!painted || !shell.Window(id)->isVisible()) {
      state.SkipWithError("the window was not shown and painted");
      break;
    }
    if (id == qm::WindowId::Help && shell.game().help.file.empty()) {
      state.SkipWithError("the help file was not found, so the viewer showed no help");
      break;
    }
    state.SetIterationTime(seconds);
    if (first < 0) first = seconds * 1000;
    Settle();
  }
  state.counters["first_ms"] = first;
  // The part spent in the core call: the game's own work, building the window and showing it;
  // the rest is the display's answer and the painting.
  state.counters["call_ms"] = state.iterations() ? calls * 1000 / state.iterations() : 0;
}

// A standard puzzle dealt to be played on the logic grid (1) or the play window (0), as the
// options window's Generate does it.
template <int grid>
void DealStandard(qm::Game& g) {
  qm::session::OptionsDataClick(g, 1);
  qm::session::OptionsGridClick(g, grid);
  qm::session::OptionsGenerate(g);
}

void BM_OpenLogicGrid(benchmark::State& state) {
  OpenWindow(state, qm::WindowId::LogicGrid, DealStandard<1>);
}
BENCHMARK(BM_OpenLogicGrid)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

// The play window, the one most games are played in.
void BM_OpenPuzzle(benchmark::State& state) {
  OpenWindow(state, qm::WindowId::Puzzle, DealStandard<0>);
}
BENCHMARK(BM_OpenPuzzle)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

void BM_OpenEditor(benchmark::State& state) {
  OpenWindow(state, qm::WindowId::CreatePuzzle, qm::session::OpenEditor);
}
BENCHMARK(BM_OpenEditor)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

void BM_OpenHelp(benchmark::State& state) {
  OpenWindow(state, qm::WindowId::Help, qm::session::ShowHelp);
}
BENCHMARK(BM_OpenHelp)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
