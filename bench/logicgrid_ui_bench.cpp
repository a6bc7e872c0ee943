// A logic-grid click as the player makes it: the mouse press and release on a painted cell,
// through the game's marking, to the cells painted again. The window is drawn offscreen, so
// the figure is the game's own work and Qt's painting, without a display server.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "core/logicgrid/blocks.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "ui/logicgrid/cell_grid.h"
#include "ui/logicgrid/logic_grid_window.h"
#include "ui_world.h"

namespace {

void BM_LogicGridClickToRepaint(benchmark::State& state) {
  qm::test::UiWorld w;
  w.shell.Start();
  w.shell.Run([](qm::Game& g) {
    g.enterPlayer.box = "Bench";
    qm::session::EnterPlayerOk(g);
    qm::session::OptionsDataClick(g, 1);
    qm::session::OptionsGridClick(g, 1);
    qm::session::OptionsGenerate(g);
  });
  auto* window = static_cast<qm::ui::LogicGridWindow*>(w.shell.Window(qm::WindowId::LogicGrid));
  qm::ui::CellGridWidget* grid = window->grid();
  QCoreApplication::processEvents();
  // Yes clicks over the 25 cells of one block, then No clicks over them; every 50 clicks the
  // grid is replayed empty (untimed), so every click marks a cell and re-marks its block.
  int k = 0;
  for (auto _ : state) {
    const int cell = qm::logicgrid::BlockBase(0, 1) + (k % 25);
    const Qt::MouseButton button = (k / 25) % 2 ? Qt::RightButton : Qt::LeftButton;
    QTest::mouseClick(grid, button, {}, grid->CellRect(cell).center());
    grid->repaint();
    if (++k % 50 == 0) {
      state.PauseTiming();
      w.shell.Run([](qm::Game& g) { qm::session::ReplayLogicGrid(g); });
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_LogicGridClickToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless asked otherwise (QT_QPA_PLATFORM=xcb draws on a display server).
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
