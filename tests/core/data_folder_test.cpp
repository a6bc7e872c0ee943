// The data folder under attack from outside: odd entries in place of each file, leftovers of
// stopped games, a second game on the same folder, and a game stopped in the middle of
// recording a result.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <functional>

#include "core/game/data_files.h"
#include "core/game/folder_lock.h"
#include "core/game/journal.h"
#include "core/records/fame_rec.h"
#include "core/records/player_rec.h"
#include "core/session/end_of_game.h"
#include "core/session/new_game.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::World;

// Another game on the same folder.
struct SameFolder {
  explicit SameFolder(const fs::path& folder) : game{ui, clock, random, Folders{folder, folder / "A"}} {}
  test::ScriptedUi ui;
  test::FixedClock clock;
  test::SeededRandom random;
  Game game;
};

bool Said(const test::ScriptedUi& ui, const std::string& a, const std::string& b) {
  for (const auto& m : ui.messages) {
    if (m.text.find(a) != std::string::npos && m.text.find(b) != std::string::npos) return true;
  }
  return false;
}

std::string EntryOf(const fs::path& folder, const std::string& name) {
  const auto all = test::Snapshot(folder);
  const auto it = all.find(name);
  return it == all.end() ? "(none)" : it->second;
}

// Start-up, a new player (which writes HOF.TXT and PLAYER.TXT), and that player's personal
// data loaded and saved (which reads and writes Ann.sav).
void PlayARound(World& w) {
  session::StartUp(w.game);
  ASSERT_TRUE(IsVisible(w.game, WindowId::EnterPlayer));
  w.game.enterPlayer.box = "Ann";
  session::EnterPlayerOk(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::NewPuzzle));
  session::LoadPersonalData(w.game);
  session::LoadSystemData(w.game);
  session::SavePersonalData(w.game);
}

enum class Entry { Link, Pipe, Folder, Device, Oversized, Undersized, Foreign };
constexpr const char* kEntryNames[] = {"link", "pipe", "folder", "device",
                                       "oversized", "undersized", "foreign"};

struct HostileCase {
  std::string file;
  Entry entry;
  bool leftAlone;       // the entry is there as it was after the round
  bool keptAside;       // its bytes are kept as NAME.damaged
  std::string message;  // a message names the file and says this (empty: no expectation)
};

// Bytes for the sized entries of each file: one byte past the largest file of its kind, less
// than one record, or whole records of something else.
std::string Content(const std::string& file, Entry e) {
  const std::map<std::string, std::size_t> largest = {{"PLAYER.TXT", 42 * 200},
                                                      {"HOF.TXT", 16 * 200},
                                                      {"Puzzles.dat", 100 * 933},
                                                      {"Ann.sav", 20 * 3000}};
  const std::map<std::string, std::size_t> foreign = {
      {"PLAYER.TXT", 2 * 200}, {"HOF.TXT", 16 * 200}, {"Puzzles.dat", 933}, {"Ann.sav", 20 * 3000}};
  switch (e) {
    case Entry::Oversized: return std::string(largest.at(file) + 1, '\0');
    case Entry::Undersized: return std::string(150, 'u');
    default: return std::string(foreign.at(file), 'x');
  }
}

void Make(const fs::path& folder, const std::string& file, Entry e) {
  const fs::path p = folder / file;
  switch (e) {
    case Entry::Link: fs::create_symlink("/dev/zero", p); break;
    case Entry::Pipe: ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
    case Entry::Folder: fs::create_directory(p); break;
    case Entry::Device:
      if (::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) GTEST_SKIP() << "no mknod here";
      break;
    default: test::WriteBytes(p, Content(file, e));
  }
}

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.file << " " << kEntryNames[static_cast<int>(c.entry)];
}

class HostileEntry : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileEntry, IsReportedAndNeitherHangsNorFloodsNorIsOverwritten) {
  const HostileCase& c = GetParam();
  World w;
  Make(w.folder.path(), c.file, c.entry);
  if (testing::Test::IsSkipped()) return;
  const std::string before = EntryOf(w.folder.path(), c.file);

  PlayARound(w);

  if (c.leftAlone) {
    EXPECT_EQ(EntryOf(w.folder.path(), c.file), before);
  }
  if (c.keptAside) {
    EXPECT_EQ(test::ReadBytes(w.folder.path() / (c.file + ".damaged")), Content(c.file, c.entry));
  } else {
    EXPECT_FALSE(fs::exists(w.folder.path() / (c.file + ".damaged")));
  }
  if (!c.message.empty()) {
    EXPECT_TRUE(Said(w.ui, c.file, c.message)) << testing::PrintToString(w.ui.Texts());
  }
  // Every other file of the round was written as usual.
  for (const char* other : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Ann.sav"}) {
    if (other != c.file) {
      EXPECT_TRUE(fs::is_regular_file(w.folder.path() / other)) << other;
    }
  }
}

std::vector<HostileCase> HostileCases() {
  std::vector<HostileCase> cases;
  for (const char* file : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat", "Ann.sav"}) {
    for (Entry e : {Entry::Link, Entry::Pipe, Entry::Folder, Entry::Device}) {
      cases.push_back({file, e, true, false, "is not a regular file"});
    }
    cases.push_back({file, Entry::Oversized, false, true, "larger than a file of its kind can be"});
  }
  // Too short for one record: not a player file or not a hall of fame; a library whose last
  // record is cut short lists nothing from it; a saved game that is not one is no saved game.
  cases.push_back({"PLAYER.TXT", Entry::Undersized, false, true, "not a whole number"});
  cases.push_back({"HOF.TXT", Entry::Undersized, false, true, "not a hall of fame file"});
  cases.push_back({"Puzzles.dat", Entry::Undersized, true, false, ""});
  cases.push_back({"Ann.sav", Entry::Undersized, false, false, ""});
  // Whole records of something else.
  cases.push_back({"PLAYER.TXT", Entry::Foreign, false, false, ""});
  cases.push_back({"HOF.TXT", Entry::Foreign, false, true, "not a hall of fame file"});
  cases.push_back({"Puzzles.dat", Entry::Foreign, true, false, ""});
  cases.push_back({"Ann.sav", Entry::Foreign, false, false, ""});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachFile, HostileEntry, testing::ValuesIn(HostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                           std::string name = info.param.file + "_" +
                                              kEntryNames[static_cast<int>(info.param.entry)];
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(DataFolder, StartUpRemovesTheGamesOwnLeftoversOnly) {
  World w;
  test::TempFolder elsewhere;
  test::WriteBytes(elsewhere.path() / "target", "target");
  const fs::path& dir = w.folder.path();
  const std::vector<std::string> leftovers = {"PLAYER.TXT.new", "HOF.TXT.new-a1b2c3",
                                              "Ann.sav.new-zzzzzz", "quillmere.journal.new-000000"};
  for (const auto& name : leftovers) test::WriteBytes(dir / name, "half a copy");
  const std::vector<std::string> others = {"notes.txt.new", "PLAYER.TXT.new-ABCDEF",
                                           "PLAYER.TXT.new-a1b2c3d", "PLAYER.TXT.newer"};
  for (const auto& name : others) test::WriteBytes(dir / name, "someone else's");
  fs::create_directory(dir / "HOF.TXT.new");
  fs::create_symlink(elsewhere.path() / "target", dir / "Puzzles.dat.new");

  session::StartUp(w.game);

  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : others) EXPECT_EQ(test::ReadBytes(dir / name), "someone else's") << name;
  EXPECT_TRUE(fs::is_directory(dir / "HOF.TXT.new"));
  EXPECT_TRUE(fs::is_symlink(dir / "Puzzles.dat.new"));
  EXPECT_EQ(test::ReadBytes(elsewhere.path() / "target"), "target");
}

// Deleting and adding players again and again in one run never takes the player file past the
// size beyond which the next start would call it damaged.
TEST(DataFolder, ThePlayerFileStaysWithinItsLargestSize) {
  World w;
  session::StartUp(w.game);
  for (int i = 1; i <= 20; ++i) {
    w.game.enterPlayer.box = "P" + std::to_string(i);
    session::EnterPlayerOk(w.game);
  }
  for (int i = 21; i <= 80; ++i) {
    w.game.enterPlayer.box = "P" + std::to_string(i - 20);
    w.ui.answers.push_back(Answer::Yes);
    session::EnterPlayerDelete(w.game);
    w.game.enterPlayer.box = "P" + std::to_string(i);
    session::EnterPlayerOk(w.game);
  }
  EXPECT_LE(fs::file_size(w.folder.path() / "PLAYER.TXT"), 42u * 200);
  for (const auto& m : w.ui.messages) EXPECT_EQ(m.text.find("PLAYER.TXT"), std::string::npos) << m.text;

  World again;
  fs::copy_file(w.folder.path() / "PLAYER.TXT", again.folder.path() / "PLAYER.TXT");
  session::StartUp(again.game);
  EXPECT_EQ(PlayerCount(again.game), 21);
  EXPECT_TRUE(again.ui.messages.empty());
}

TEST(DataFolder, ASecondGameSaysSoAndTouchesNothing) {
  World a;
  for (const char* f : {"PLAYER.TXT", "HOF.TXT", "Puzzles.dat"}) test::CopyFixture(f, a.folder.path());
  auto lockA = session::ClaimDataFolder(a.game);
  ASSERT_TRUE(lockA.has_value());
  EXPECT_TRUE(lockA->Held());
  const auto before = test::Snapshot(a.folder.path());

  SameFolder b(a.folder.path());
  EXPECT_FALSE(session::ClaimDataFolder(b.game).has_value());
  ASSERT_EQ(b.ui.messages.size(), 1u);
  EXPECT_EQ(b.ui.messages[0].text, "Quillmere is already running with this data folder.");
  EXPECT_EQ(b.ui.messages[0].icon, Icon::Stop);
  EXPECT_EQ(test::Snapshot(a.folder.path()), before);

  lockA.reset();
  EXPECT_TRUE(session::ClaimDataFolder(b.game).has_value());
}

TEST(DataFolder, AGameKilledWhileHoldingTheFolderLeavesItFree) {
  test::TempFolder dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const auto lock = FolderLock::Take(dir.path());
    const char held = lock && lock->Held() ? 'y' : 'n';
    [[maybe_unused]] auto n = ::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_FALSE(FolderLock::Take(dir.path()).has_value());
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  const auto lock = FolderLock::Take(dir.path());
  ASSERT_TRUE(lock.has_value());
  EXPECT_TRUE(lock->Held());
  ::close(ready[0]);
  ::close(ready[1]);
}

// Alice (record 2 of the reference player file) solves a level-2 game in 2:00.
struct AliceWins : World {
  AliceWins() {
    for (const char* f : {"PLAYER.TXT", "HOF.TXT"}) test::CopyFixture(f, folder.path());
    session::StartUp(game);
    game.enterPlayer.box = "Alice";
    session::EnterPlayerOk(game);
    game.CurLevel = 2;
    game.ClockMinutes = 2;
    game.ClockSeconds = 0;
  }
};

struct Wins {
  int all, level, player, playerLevel;
  bool operator==(const Wins&) const = default;
};

Wins WinsIn(const fs::path& folder) {
  const std::string hof = test::ReadBytes(folder / "HOF.TXT");
  const std::string player = test::ReadBytes(folder / "PLAYER.TXT");
  auto fame = [&](int n) {
    return records::FameRec::Decode(records::Bytes(hof.begin() + (n - 1) * 200, hof.begin() + n * 200));
  };
  const auto alice = records::PlayerRec::Decode(records::Bytes(player.begin() + 200, player.begin() + 400));
  return {fame(1).GamesWon, fame(3).GamesWon, alice.GamesWon[0], alice.GamesWon[2]};
}

void PrintTo(const Wins& w, std::ostream* os) {
  *os << w.all << "/" << w.level << "/" << w.player << "/" << w.playerLevel;
}

// A game killed after the journal, at its first write to the hall of fame: the player's record
// does not take the win alone, and the next start records it whole, once.
TEST(Journal, AResultIsRecordedWholeOrNotAtAll) {
  AliceWins w;
  const Wins none{1, 1, 1, 1};
  ASSERT_EQ(WinsIn(w.folder.path()), none);
  struct Killed {};
  records::SetFileCallHook([](const records::FileCall& c) {
    if (c.call == "pwrite" && c.path.filename() == "HOF.TXT") throw Killed{};
  });
  EXPECT_THROW(session::RecordSolvedGame(w.game), Killed);
  records::SetFileCallHook(nullptr);
  EXPECT_EQ(WinsIn(w.folder.path()), none);
  EXPECT_TRUE(fs::exists(w.folder.path() / "quillmere.journal"));

  const Wins won{2, 2, 2, 2};
  for (int start = 0; start < 2; ++start) {
    SameFolder next(w.folder.path());
    session::StartUp(next.game);
    EXPECT_EQ(WinsIn(w.folder.path()), won);
    EXPECT_FALSE(fs::exists(w.folder.path() / "quillmere.journal"));
  }
}

// A game stopped after the journal and after none, some or all of the records' writes:
// the next start leaves the files as a whole recording does, never counting twice.
TEST(Journal, FinishingIsIdempotent) {
  AliceWins w;
  const fs::path& dir = w.folder.path();
  const std::string hofBefore = test::ReadBytes(dir / "HOF.TXT");
  const std::string playerBefore = test::ReadBytes(dir / "PLAYER.TXT");
  auto slot = [](const std::string& file, int n) {
    return records::Bytes(file.begin() + (n - 1) * 200, file.begin() + n * 200);
  };
  ASSERT_TRUE(session::RecordSolvedGame(w.game));
  const std::string hofAfter = test::ReadBytes(dir / "HOF.TXT");
  const std::string playerAfter = test::ReadBytes(dir / "PLAYER.TXT");
  const std::string journal = EncodeJournal({
      {"HOF.TXT", 1, slot(hofBefore, 1), slot(hofAfter, 1)},
      {"HOF.TXT", 3, slot(hofBefore, 3), slot(hofAfter, 3)},
      {"PLAYER.TXT", 2, slot(playerBefore, 2), slot(playerAfter, 2)},
  });

  const std::vector<std::pair<std::string, std::string>> stoppedAt = {
      {hofBefore, playerBefore}, {hofAfter, playerBefore}, {hofAfter, playerAfter}};
  for (const auto& [hof, player] : stoppedAt) {
    test::WriteBytes(dir / "HOF.TXT", hof);
    test::WriteBytes(dir / "PLAYER.TXT", player);
    test::WriteBytes(dir / "quillmere.journal", journal);
    SameFolder next(dir);
    session::StartUp(next.game);
    EXPECT_EQ(test::ReadBytes(dir / "HOF.TXT"), hofAfter);
    EXPECT_EQ(test::ReadBytes(dir / "PLAYER.TXT"), playerAfter);
    EXPECT_FALSE(fs::exists(dir / "quillmere.journal"));
  }
}

TEST(Journal, OneThatIsNotTheGamesIsKeptAsideAndNotFollowed) {
  const records::Bytes slot(200, 'j');
  const std::string valid = EncodeJournal({{"HOF.TXT", 1, slot, slot}});
  const std::vector<std::pair<std::string, std::string>> journals = {
      {"garbage", "not a journal"},
      {"cut short", valid.substr(0, valid.size() - 1)},
      {"another file", EncodeJournal({{"../HOF.TXT", 1, slot, slot}})},
      {"another slot", EncodeJournal({{"HOF.TXT", 1, records::Bytes(10), records::Bytes(10)}})},
      {"past the largest file", EncodeJournal({{"HOF.TXT", 17, slot, slot}})},
  };
  for (const auto& [what, bytes] : journals) {
    SCOPED_TRACE(what);
    World w;
    for (const char* f : {"PLAYER.TXT", "HOF.TXT"}) test::CopyFixture(f, w.folder.path());
    test::WriteBytes(w.folder.path() / "quillmere.journal", bytes);
    session::StartUp(w.game);
    EXPECT_TRUE(Said(w.ui, "quillmere.journal", "was not recorded"));
    EXPECT_EQ(test::ReadBytes(w.folder.path() / "quillmere.journal.damaged"), bytes);
    for (const char* f : {"PLAYER.TXT", "HOF.TXT"}) {
      EXPECT_EQ(test::ReadBytes(w.folder.path() / f), test::ReadBytes(test::Fixture(f))) << f;
    }
  }
}

}  // namespace
}  // namespace qm
