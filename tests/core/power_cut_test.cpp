// The data folder after the power goes at any file call of a flow that changes it, and at every
// write of those flows on a disk that runs full or a folder that turns read-only: the game then
// starts on the change whole or on none of it, never on a mixture, and says nothing; a failed
// change is reported and leaves the library and the players' files as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/game/data_files.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "file_flows.h"
#include "test_disk.h"
#include "test_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

void ChooseAlice(Game& g) {
  g.enterPlayer.box = "Alice";
  session::EnterPlayerOk(g);
}

// The reference library and players, started, with Alice chosen.
struct Played : test::World {
  explicit Played(const test::Flow& prepare) {
    for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Clues.dat", "Logic.dat"}) {
      test::CopyFixture(f, folder.path());
    }
    game.logicGridAvailable = true;
    session::StartUp(game);
    ChooseAlice(game);
    if (prepare) prepare(game, ui);
    ui.messages.clear();
  }
};

// What the game keeps in its folder: the library and the players' files, not the lock, a
// journal or a copy being written.
Files Kept(const fs::path& folder) {
  Files out = test::Snapshot(folder);
  std::erase_if(out, [](const auto& e) {
    return e.first == kLockFile || e.first == kJournalFile || e.first == kLibraryJournalFile ||
           e.first == "A" || !records::TemporaryBase(e.first).empty();
  });
  return out;
}

// The game started again on its folder, Alice chosen.
struct Restart {
  explicit Restart(const fs::path& folder)
      : game{ui, clock, random, Folders{folder, folder / "A"}} {
    session::StartUp(game);
    ChooseAlice(game);
  }
  test::ScriptedUi ui;
  test::FixedClock clock;
  test::SeededRandom random;
  Game game;
};

// The game started on a folder holding `files`, Alice chosen: the folder then, and what was said.
struct Started {
  Files files;
  std::vector<std::string> said;
};

Started StartOn(const Files& files) {
  test::World w;
  for (const auto& [name, bytes] : files) test::WriteBytes(w.folder.path() / name, bytes);
  session::StartUp(w.game);
  ChooseAlice(w.game);
  Files now = test::Snapshot(w.folder.path());
  now.erase(kLockFile);
  return {now, w.ui.Texts()};
}

std::string Differences(const Files& got, const Files& before, const Files& after) {
  std::string out;
  std::set<std::string> names;
  for (const Files* f : {&got, &before, &after}) {
    for (const auto& e : *f) names.insert(e.first);
  }
  auto state = [](const Files& f, const std::string& name) {
    const auto it = f.find(name);
    return it == f.end() ? std::string("(none)") : std::to_string(it->second.size()) + " bytes";
  };
  auto same = [](const Files& x, const Files& y, const std::string& name) {
    return x.count(name) == y.count(name) && (!x.count(name) || x.at(name) == y.at(name));
  };
  for (const auto& n : names) {
    const bool b = same(got, before, n), a = same(got, after, n);
    if (a && b) continue;
    out += n + ": " + state(got, n) + (b ? " as before" : a ? " as after" : " neither") + "; ";
  }
  return out;
}

struct FlowCase {
  const char* name;
  test::Flow prepare, flow;
};
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

const FlowCase kFlows[] = {
    {"SaveNew", nullptr, test::SaveNew},
    {"SaveExisting", nullptr, test::SaveExisting},
    {"Delete", nullptr, test::Delete},
    {"Install", nullptr, test::Install},
    {"Rename", nullptr, test::Rename},
    {"SaveSnippets", nullptr, test::SaveSnippets},
    {"SaveGameOverOld", test::PlayAndSave, test::SaveOverOld},
    {"RecordWin", test::PlayGardenParty, test::RecordWin},
    {"PlayerOptions", nullptr, test::ChangeOptions},
};

class PowerCut : public testing::TestWithParam<FlowCase> {};

TEST_P(PowerCut, TheNextStartFindsTheChangeWholeOrNoneOfItAndSaysNothing) {
  const FlowCase& c = GetParam();
  Played w(c.prepare);
  std::vector<test::FolderState> cuts;
  int cutPoints = 0;
  {
    test::TestDisk disk;
    disk.Follow(w.folder.path());
    c.flow(w.game, w.ui);
    cuts = disk.Cuts();
    cutPoints = disk.CutPoints();
  }
  for (const auto& m : w.ui.messages) ASSERT_NE(m.icon, Icon::Stop) << m.text;
  // The disk's account of the folder is the folder.
  Files real = test::Snapshot(w.folder.path());
  real.erase("A");
  Files followed;
  for (const auto& [name, bytes] : test::TestDisk::Current(cuts.back())) {
    followed[name] = "1:" + bytes;
  }
  ASSERT_EQ(followed, real);

  const Started before = StartOn(test::TestDisk::Current(cuts.front()));
  const Started after = StartOn(test::TestDisk::Current(cuts.back()));
  ASSERT_NE(before.files, after.files);
  ASSERT_EQ(before.said, std::vector<std::string>{});
  ASSERT_EQ(after.said, std::vector<std::string>{});

  std::set<std::size_t> seen;
  int states = 0, failures = 0;
  for (std::size_t k = 0; k < cuts.size(); ++k) {
    const test::CutOutcomes outcomes(cuts[k]);
    for (const Files& left : outcomes.Folders(256, 200, static_cast<std::uint32_t>(k))) {
      std::string key;
      for (const auto& [name, bytes] : left) {
        key += name + '\0' + std::to_string(bytes.size()) + '\0' + bytes;
      }
      if (!seen.insert(std::hash<std::string>{}(key)).second) continue;
      ++states;
      const Started got = StartOn(left);
      if ((got.files == before.files || got.files == after.files) && got.said.empty()) continue;
      if (++failures <= 3) {
        ADD_FAILURE() << "power cut at the folder's change " << k << " of " << cuts.size() - 1
                      << ": " << Differences(got.files, before.files, after.files)
                      << (got.said.empty() ? "" : "said: " + got.said.front());
      }
    }
  }
  std::printf("%s: %d cut points (%zu after a change), %d folders started, %d not whole\n", c.name,
              cutPoints, cuts.size(), states, failures);
}

INSTANTIATE_TEST_SUITE_P(Flows, PowerCut, testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

class DiskTrouble : public testing::TestWithParam<FlowCase> {};

TEST_P(DiskTrouble, AFullDiskOrAReadOnlyFolderAtAnyWriteIsReportedAndLeavesTheFilesAsTheyWere) {
  const FlowCase& c = GetParam();
  Files before, after;
  std::vector<int> writes;
  {
    Played w(c.prepare);
    before = Kept(w.folder.path());
    test::TestDisk disk;
    c.flow(w.game, w.ui);
    writes = disk.Changing();
    after = Kept(w.folder.path());
  }
  ASSERT_NE(before, after);
  for (const auto& [trouble, error] : {std::pair{test::Trouble::Full, ENOSPC},
                                       std::pair{test::Trouble::ReadOnlyFolder, EACCES}}) {
    // The trouble stops the change at some write at least: the first one, if no other.
    bool stopped = false;
    for (int at : writes) {
      SCOPED_TRACE((trouble == test::Trouble::Full ? "full disk" : "read-only folder") +
                   std::string(" from call ") + std::to_string(at));
      Played w(c.prepare);
      {
        test::TestDisk disk;
        disk.Follow(w.folder.path());
        disk.Fail(trouble, at);
        c.flow(w.game, w.ui);
      }
      const Files got = Kept(w.folder.path());
      std::vector<std::string> said;
      for (const auto& m : w.ui.messages) {
        if (m.icon == Icon::Stop) said.push_back(m.text);
      }
      if (got == after) {
        EXPECT_EQ(said, std::vector<std::string>{});
      } else {
        stopped = true;
        EXPECT_TRUE(got == before) << Differences(got, before, after);
        const bool why = std::any_of(said.begin(), said.end(), [error](const std::string& text) {
          return text.find(std::strerror(error)) != std::string::npos;
        });
        EXPECT_TRUE(why) << "the change was not made, and the player was told: "
                         << testing::PrintToString(said);
      }
      // Started again with room on the disk: the folder as the player was told it is.
      Restart next(w.folder.path());
      const Files again = Kept(w.folder.path());
      EXPECT_TRUE(again == got) << Differences(again, before, after);
      EXPECT_EQ(next.ui.Texts(), std::vector<std::string>{});
    }
    EXPECT_TRUE(stopped);
  }
}

INSTANTIATE_TEST_SUITE_P(Flows, DiskTrouble, testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
