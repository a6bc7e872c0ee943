// Saving, installing, renaming and deleting a puzzle, and saving a clue's snippets, in a library of a hundred puzzles whose clue and
// logic records are all written: the time, and what each flow writes to the disk (bytes
// written, file flushes), counted at the file layer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/records/library_recs.h"
#include "core/records/record_file.h"
#include "core/session/editor.h"
#include "core/session/library_ops.h"
#include "core/session/options.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace {

namespace fs = std::filesystem;
using qm::records::Bytes;

// The library's three files with puzzles 1..100 but `free` (0: none) in use, every clue piece
// and snippet row of theirs written.
void FillLibrary(const fs::path& dir, int free) {
  // Pairs of record number and encoded bytes, one list per file, handed to WriteMany.
  std::vector<std::pair<int, Bytes>> sets, clues, logic;
  for (int n = 1; n <= qm::records::kMaxPuzzles; ++n) {
    qm::records::PuzzleSetRec r;
    // An empty name leaves puzzle `free` unused; with free 0 no puzzle matches, since numbers
    // start at 1, so all 100 are named.
    r.PuzzleName = n == free ? "" : "Puzzle " + std::to_string(n);
    r.NumPos = 3;
    r.NumCatg = 1;
    sets.emplace_back(n, r.Encode());
    // Sixteen clue records per used puzzle, each with 120 copies of one letter: k 0 gives "aaa…",
    // k 15 gives "ppp…".
    for (int k = 0; k < 16 && n != free; ++k) {
      clues.emplace_back(qm::records::ClueRecordNo(n, k),
                         qm::records::ClueRec{n, k, std::string(120, 'a' + k)}.Encode());
    }
    // Twelve logic records per used puzzle, clue numbers 1 to 12, with all 8 snippet rows filled.
    for (int c = 1; c <= 12 && n != free; ++c) {
      qm::records::LogicRec l;
      l.PuzzleNo = n;
      l.ClueNo = c;
      for (int row = 0; row < 8; ++row) {
        l.ObjectA[row] = "Ann";
        l.Isnot[row] = "is";
        l.Logic[row] = "next to";
        l.ObjectB[row] = "Bob";
      }
      logic.emplace_back(qm::records::LogicRecordNo(n, c), l.Encode());
    }
  }
  using qm::records::RecordFile;
  // The capacities 1600 and 1201 hold 16 clue records and 12 logic records for each of 100
  // puzzles.
  RecordFile(dir / "Puzzles.dat", 933, 100).WriteMany(sets);
  RecordFile(dir / "Clues.dat", 304, 1600).WriteMany(clues);
  RecordFile(dir / "Logic.dat", 832, 1201).WriteMany(logic);
}

// What the flow wrote, per run.
struct Writes {
  // Totals fed by the hook and read by Report.
  double bytes = 0, flushes = 0;
  Writes() {
    // The lambda captures this, so a Writes must stay where it is while its hook is installed;
    // only pwrite bytes and fsync calls are counted.
    qm::records::SetFileCallHook([this](const qm::records::FileCall& c) {
      if (c.call == "pwrite") bytes += static_cast<double>(c.bytes);
      if (c.call == "fsync") ++flushes;
    });
  }
  // Clears the hook, so no later file call reaches a destroyed object.
  ~Writes() { qm::records::SetFileCallHook(nullptr); }
  void Report(benchmark::State& state) {
    // kAvgIterations divides each total by the iteration count, so the counters show one run's
    // writes.
    state.counters["bytes_written"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
    state.counters["flushes"] = benchmark::Counter(flushes, benchmark::Counter::kAvgIterations);
  }
};

// Runs `flow` on a fresh copy of a library with `free` unused, started up.
template <typename Flow>
void RunOnLibrary(benchmark::State& state, int free, Flow flow) {
  // The model library is built once, outside the loop, and each run copies it.
  qm::test::TempFolder model;
  FillLibrary(model.path(), free);
  Writes writes;
  double total = 0, flushes = 0;
  for (auto _ : state) {
    // The copy and the start-up are left out of the time; every flow changes the files, so each
    // run needs a fresh World and fresh copies.
    state.PauseTiming();
    qm::test::World w;
    for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) {
      fs::copy_file(model.path() / f, w.folder.path() / f);
    }
    qm::session::StartUp(w.game);
    // Zeroed after StartUp, so only the flow's own writes are counted.
    writes.bytes = writes.flushes = 0;
    state.ResumeTiming();
    flow(w);
    state.PauseTiming();
    total += writes.bytes;
    flushes += writes.flushes;
    state.ResumeTiming();
  }
  writes.bytes = total;
  writes.flushes = flushes;
  writes.Report(state);
}

void BM_DeletePuzzle(benchmark::State& state) {
  RunOnLibrary(state, 0, [](qm::test::World& w) {
    // Queues Yes as the scripted answer, so a confirmation asked during the delete is accepted.
    w.ui.answers = {qm::Answer::Yes};
    qm::session::DeleteLibraryPuzzle(w.game, "Puzzle 50");
  });
}
BENCHMARK(BM_DeletePuzzle)->Unit(benchmark::kMicrosecond);

void BM_SaveNewPuzzle(benchmark::State& state) {
  // Runs with puzzle 50 unused, so the library has one free slot for the new puzzle.
  RunOnLibrary(state, 50, [](qm::test::World& w) {
    qm::session::OpenEditor(w.game);
    qm::session::EditorNameTyped(w.game, "Kite Flying");
    qm::session::EditorNameLeft(w.game);
    qm::session::EditorSetCategory(w.game, 0, "Name");
    qm::session::CluesSetText(w.game, "Ann is not first.");
    qm::session::EditorSave(w.game);
  });
}
BENCHMARK(BM_SaveNewPuzzle)->Unit(benchmark::kMicrosecond);

void BM_SaveExistingPuzzle(benchmark::State& state) {
  // Runs on a full library and saves over puzzle 50.
  RunOnLibrary(state, 0, [](qm::test::World& w) {
    qm::session::ChoosePuzzleSet(w.game, 50);
    qm::session::OpenEditor(w.game);
    qm::session::CluesSetText(w.game, "A new first clue.");
    qm::session::EditorSave(w.game);
  });
}
BENCHMARK(BM_SaveExistingPuzzle)->Unit(benchmark::kMicrosecond);

void BM_InstallPuzzle(benchmark::State& state) {
  // Puzzle 50 is left free for the install; the fixture file is picked by name, and if it is not
  // listed nothing is selected before ImportPuzzle.
  RunOnLibrary(state, 50, [](qm::test::World& w) {
    qm::session::ImportFolder(w.game, QM_FIXTURES);
    const auto& files = w.game.importWin.files;
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (files[i] == "Garden Party.puz") qm::session::ImportSelect(w.game, static_cast<int>(i));
    }
    qm::session::ImportPuzzle(w.game);
  });
}
BENCHMARK(BM_InstallPuzzle)->Unit(benchmark::kMicrosecond);

void BM_RenamePuzzle(benchmark::State& state) {
  RunOnLibrary(state, 0, [](qm::test::World& w) {
    qm::session::RenameLibraryPuzzle(w.game, 49, "Puzzle Fifty");
  });
}
BENCHMARK(BM_RenamePuzzle)->Unit(benchmark::kMicrosecond);

// The logic window's Save: one clue's snippet rows of puzzle 50.
void BM_SaveSnippets(benchmark::State& state) {
  // The editor, clues and logic windows are opened in turn to reach puzzle 50's snippets; then row
  // 0's ObjectB is changed and saved.
  RunOnLibrary(state, 0, [](qm::test::World& w) {
    qm::session::ChoosePuzzleSet(w.game, 50);
    qm::session::OpenEditor(w.game);
    qm::session::EditorEnterClues(w.game);
    qm::session::CluesEnterLogic(w.game);
    qm::session::LogicSetField(w.game, 0, qm::session::SnippetField::ObjectB, "Cleo");
    qm::session::LogicSave(w.game);
  });
}
BENCHMARK(BM_SaveSnippets)->Unit(benchmark::kMicrosecond);

}  // namespace
