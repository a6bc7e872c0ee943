// A game killed at any file call while it saves, deletes or installs a puzzle, and started
// again on its folder: the library holds the whole change or none of it, and nothing is said.
// A library left inconsistent by something else is repaired once at start-up, with one notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "core/game/data_files.h"
#include "core/game/journal.h"
#include "core/game/library_files.h"
#include "core/records/library_recs.h"
#include "core/records/record_file.h"
#include "core/session/editor.h"
#include "core/session/library_ops.h"
#include "core/session/options.h"
#include "core/session/startup.h"
#include "file_flows.h"
#include "test_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// What a kill does to the game: it stops at the entry of a file call and never comes back.
struct Killed {};

// The calls after which the disk may hold something else: a kill at any other call leaves the
// folder as a kill at the next one of these does.
bool Changes(std::string_view call) {
  return call != "lstat" && call != "open" && call != "pread";
}

// Counts the file calls (or only those that change the disk) and stops the game at call `at`
// (never when 0).
class KillSwitch {
 public:
  explicit KillSwitch(int at, bool changesOnly = false) : at_(at) {
    records::SetFileCallHook([this, changesOnly](const records::FileCall& c) {
      if (changesOnly && !Changes(c.call)) return;
      if (++calls_ == at_) throw Killed{};
    });
  }
  ~KillSwitch() { records::SetFileCallHook(nullptr); }
  int Calls() const { return calls_; }

 private:
  int at_;
  int calls_ = 0;
};

const std::vector<std::string> kLibraryFiles = {"Puzzles.dat", "Clues.dat", "Logic.dat"};

// The three files' bytes ("(none)" for a missing one).
using Library = std::map<std::string, std::string>;

Library LibraryOf(const fs::path& folder) {
  Library out;
  for (const auto& f : kLibraryFiles) {
    out[f] = fs::exists(folder / f) ? test::ReadBytes(folder / f) : "(none)";
  }
  return out;
}

// A game on a folder that already exists, as a fresh start of the program.
struct Restart {
  explicit Restart(const fs::path& folder) : game{ui, clock, random, Folders{folder, folder / "A"}} {
    session::StartUp(game);
  }
  test::ScriptedUi ui;
  test::FixedClock clock;
  test::SeededRandom random;
  Game game;
};

// The reference library (Garden Party at 1 with clues, introduction and snippets; 2 free;
// Three Pets at 3), started up.
struct Folder : test::World {
  Folder() {
    for (const auto& f : kLibraryFiles) test::CopyFixture(f, folder.path());
    session::StartUp(game);
    ui.messages.clear();
  }
};

using test::Delete;
using test::Flow;
using test::Install;
using test::SaveExisting;
using test::SaveNew;

// The flow run to its end without a kill: the library after it and how many file calls it made.
std::pair<Library, int> RunWhole(const Flow& flow) {
  Folder w;
  KillSwitch count(0);
  flow(w.game, w.ui);
  return {LibraryOf(w.folder.path()), count.Calls()};
}

// Runs `flow` killed at call `at`; false when the flow ended before that call.
bool RunKilled(Game& g, test::ScriptedUi& ui, const Flow& flow, int at, bool changesOnly = false) {
  KillSwitch kill(at, changesOnly);
  try {
    flow(g, ui);
  } catch (const Killed&) {
    return true;
  }
  return false;
}

// Only the data files stay in the folder: no temporary copy, no journal.
void ExpectOnlyDataFiles(const fs::path& folder) {
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name == "A") continue;
    EXPECT_TRUE(name.ends_with(".dat") || name.ends_with(".TXT")) << name;
  }
}

std::string Describe(const Library& got, const std::vector<Library>& allowed) {
  std::string out;
  for (const auto& f : kLibraryFiles) {
    out += f + ": " + std::to_string(got.at(f).size()) + " bytes, equal to state";
    for (std::size_t i = 0; i < allowed.size(); ++i) {
      if (allowed[i].at(f) == got.at(f)) out += " " + std::to_string(i);
    }
    out += "; ";
  }
  return out;
}

struct FlowCase {
  const char* name;
  Flow flow;
};
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class KilledFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(KilledFlow, TheNextStartFindsTheWholeChangeOrNoneAndSaysNothing) {
  Library before;
  {
    Folder w;
    before = LibraryOf(w.folder.path());
  }
  const auto [after, calls] = RunWhole(GetParam().flow);
  ASSERT_NE(before, after);
  int killed = 0;
  for (int at = 1; at <= calls; ++at) {
    Folder w;
    if (!RunKilled(w.game, w.ui, GetParam().flow, at)) break;
    ++killed;
    Restart next(w.folder.path());
    const Library got = LibraryOf(w.folder.path());
    EXPECT_TRUE(got == before || got == after)
        << "killed at file call " << at << " of " << calls << ": "
        << Describe(got, {before, after});
    EXPECT_TRUE(next.ui.messages.empty())
        << "killed at file call " << at << ": " << next.ui.messages.front().text;
    ExpectOnlyDataFiles(w.folder.path());
  }
  EXPECT_EQ(killed, calls);
}

INSTANTIATE_TEST_SUITE_P(Library, KilledFlow,
                         testing::Values(FlowCase{"SaveNew", SaveNew},
                                         FlowCase{"SaveExisting", SaveExisting},
                                         FlowCase{"Delete", Delete},
                                         FlowCase{"Install", Install}),
                         [](const auto& info) { return std::string(info.param.name); });

// A delete killed, the game started again, then a new puzzle's save killed (it takes the
// number the delete freed, when the delete went through): the new puzzle never shows the
// deleted one's clues, introduction or snippets. Each flow is killed at each call that changes
// the disk, in every pairing.
TEST(KilledFlow, TwoCrashesInARowLeaveOneOfTheWholeStates) {
  Library start, deleted, both, savedOnly;
  {
    Folder w;
    start = LibraryOf(w.folder.path());
    Delete(w.game, w.ui);
    deleted = LibraryOf(w.folder.path());
    SaveNew(w.game, w.ui);
    both = LibraryOf(w.folder.path());
  }
  {
    Folder w;
    SaveNew(w.game, w.ui);
    savedOnly = LibraryOf(w.folder.path());
  }
  const std::vector<Library> allowed = {start, deleted, both, savedOnly};
  int runs = 0;
  for (int i = 1;; ++i) {
    Folder w;
    if (!RunKilled(w.game, w.ui, Delete, i, true)) break;
    for (int j = 1;; ++j) {
      // The folder as the first kill left it, journal and leftovers included.
      const fs::path copy = w.folder.path() / "A" / "second";
      fs::create_directories(copy);
      for (const auto& e : fs::directory_iterator(w.folder.path())) {
        if (e.is_regular_file()) fs::copy_file(e.path(), copy / e.path().filename());
      }
      bool stopped = false;
      {
        Restart first(copy);
        EXPECT_TRUE(first.ui.messages.empty());
        stopped = RunKilled(first.game, first.ui, SaveNew, j, true);
      }
      Restart second(copy);
      const Library got = LibraryOf(copy);
      EXPECT_NE(std::find(allowed.begin(), allowed.end(), got), allowed.end())
          << "delete killed at " << i << ", save at " << j << ": " << Describe(got, allowed);
      EXPECT_TRUE(second.ui.messages.empty()) << "delete killed at " << i << ", save at " << j;
      fs::remove_all(copy);
      ++runs;
      if (!stopped) break;
    }
  }
  EXPECT_GT(runs, 50);
}

// A journal left behind with its records as they were, as they were to be, or cut off in the
// middle of their write: the next start writes every one through and says nothing.
TEST(LibraryJournal, TheNextStartWritesItThroughWhateverTheRecordsHold) {
  enum class Held { Before, After, Torn };
  for (Held held : {Held::Before, Held::After, Held::Torn}) {
    Folder w;
    const fs::path dir = w.folder.path();
    records::PuzzleSetRec set;
    set.PuzzleName = "Kite Flying";
    set.PuzzleNo = 2;
    const std::vector<std::pair<std::string, std::pair<int, records::Bytes>>> changes = {
        {"Puzzles.dat", {2, set.Encode()}},
        {"Clues.dat", {records::ClueRecordNo(2, 12), records::ClueRec{2, 12, "Kites."}.Encode()}},
        {"Logic.dat", {records::LogicRecordNo(2, 3), BlankRows(records::LogicRec{}).Encode()}}};
    std::vector<JournalEntry> entries;
    for (const auto& [file, change] : changes) {
      const auto rf = *DataFileNamed(w.game, file);
      records::Bytes before;
      ASSERT_TRUE(rf.Read(change.first, before).ok);
      records::Bytes after = change.second;
      after.resize(rf.Slot(), 0);
      entries.push_back({file, change.first, before, after});
      records::Bytes now = held == Held::Before ? before : after;
      if (held == Held::Torn) std::copy(before.begin() + 100, before.end(), now.begin() + 100);
      ASSERT_TRUE(rf.WriteInPlace({{change.first, now}}).ok);
    }
    test::WriteBytes(dir / kLibraryJournalFile, EncodeJournal(entries));
    Restart next(dir);
    EXPECT_TRUE(next.ui.messages.empty());
    EXPECT_FALSE(fs::exists(dir / kLibraryJournalFile));
    for (const JournalEntry& e : entries) {
      records::Bytes now;
      ASSERT_TRUE(DataFileNamed(next.game, e.file)->Read(e.recNo, now).ok);
      EXPECT_EQ(now, e.after) << e.file << " " << static_cast<int>(held);
    }
    EXPECT_EQ(next.game.SetNames, (std::vector<std::string>{"Garden Party", "Kite Flying", "Three Pets"}));
  }
}

// A file that refuses its write half way through a change (Puzzles.dat already written): the
// change is undone at once, the player told, and the next start finds the library as it was.
TEST(LibraryJournal, AChangeThatFailsHalfWayIsUndone) {
  Folder w;
  const fs::path dir = w.folder.path();
  const Library before = LibraryOf(dir);
  fs::permissions(dir / "Clues.dat", fs::perms::owner_read);
  SaveNew(w.game, w.ui);
  ASSERT_FALSE(w.ui.messages.empty());
  EXPECT_NE(w.ui.messages.back().text.find("Clues.dat"), std::string::npos);
  EXPECT_NE(w.ui.messages.back().text.find("The puzzle library was left as it was"),
            std::string::npos)
      << w.ui.messages.back().text;
  EXPECT_EQ(w.game.SetNames, (std::vector<std::string>{"Garden Party", "Three Pets"}));
  EXPECT_EQ(LibraryOf(dir), before);
  EXPECT_FALSE(fs::exists(dir / kLibraryJournalFile));
  fs::permissions(dir / "Clues.dat", fs::perms::owner_read | fs::perms::owner_write);
  Restart next(dir);
  EXPECT_TRUE(next.ui.messages.empty());
  EXPECT_EQ(LibraryOf(dir), before);
}

// A library out of step from elsewhere: the start-up clears what lies under free numbers, keeps
// the files as they were beside them, says so once, and the next new puzzle starts clean.
struct RepairCase {
  const char* name;
  std::function<void(const fs::path&)> spoil;
  std::vector<int> numbers;
  std::vector<std::string> kept;
};

TEST(LibraryRepair, ClearsWhatLiesUnderFreeNumbersKeepsTheOldFilesAndSaysItOnce) {
  const std::vector<RepairCase> cases = {
      {"an earlier version's delete stopped after Puzzles.dat",
       [](const fs::path& dir) {
         records::RecordFile sets(dir / "Puzzles.dat", 933, 100);
         records::Bytes rec;
         ASSERT_TRUE(sets.Read(1, rec).ok);
         std::fill(rec.begin() + 4, rec.begin() + 29, ' ');
         ASSERT_TRUE(sets.Write(1, rec).ok);
       },
       {1},
       {"Clues.dat.before-repair", "Logic.dat.before-repair"}},
      {"a Clues.dat from a larger library, a copy of an earlier repair in the way",
       [](const fs::path& dir) {
         records::RecordFile clues(dir / "Clues.dat", 304, 1600);
         ASSERT_TRUE(clues.Write(records::ClueRecordNo(5, 3), records::ClueRec{5, 3, "Old."}.Encode()).ok);
         test::WriteBytes(dir / "Clues.dat.before-repair", "earlier");
       },
       {5},
       {"Clues.dat.before-repair2"}},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path dir = folder.path();
    for (const auto& f : kLibraryFiles) test::CopyFixture(f, dir);
    c.spoil(dir);
    const Library spoilt = LibraryOf(dir);

    Restart first(dir);
    ASSERT_EQ(first.ui.messages.size(), 1u);
    const std::string notice = first.ui.messages[0].text;
    EXPECT_NE(notice.find("number " + std::to_string(c.numbers[0])), std::string::npos) << notice;
    for (const auto& kept : c.kept) {
      EXPECT_NE(notice.find(kept), std::string::npos) << notice;
      EXPECT_EQ(test::ReadBytes(dir / kept), spoilt.at(kept.substr(0, kept.find(".dat") + 4)));
    }
    for (int n : c.numbers) {
      CluePieces pieces;
      ASSERT_TRUE(ReadCluePieces(first.game, n, pieces));
      for (const auto& piece : pieces) EXPECT_EQ(records::Trim(piece), "");
      for (int clue = 1; clue <= kSetClues; ++clue) {
        records::LogicRec rec;
        ASSERT_TRUE(ReadLogic(first.game, n, clue, rec));
        EXPECT_FALSE(HasSnippetRows(rec));
      }
    }
    // Three Pets kept its clues.
    CluePieces pets;
    ASSERT_TRUE(ReadCluePieces(first.game, 3, pets));
    EXPECT_NE(records::Trim(pets[0]), "");

    const Library repaired = LibraryOf(dir);
    Restart second(dir);
    EXPECT_TRUE(second.ui.messages.empty());
    EXPECT_EQ(LibraryOf(dir), repaired);
  }
}

}  // namespace
}  // namespace qm
