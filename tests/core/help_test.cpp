// Help: finding the help files whatever their letter case, the tutorial's message when it
// cannot be shown, and the help files that ship with the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "core/game/text_tables.h"
#include "core/help/help_files.h"
#include "core/session/help_events.h"
#include "core/session/players.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// A game whose installed files live in a folder of their own beside the data folder.
struct Installed : test::World {
  fs::path data = folder.path() / "data";
  fs::path shared = folder.path() / "share";
  Installed() {
    fs::create_directories(data);
    fs::create_directories(shared);
    game.folders.data = data;
    game.folders.installed = shared;
  }
};

// Each case writes its files into the two folders and expects the path of the one file found,
// written relative to the world's folder. For example, in "the data folder wins", Quillmere.Hlp in
// data and quillmere.hlp in share give data/Quillmere.Hlp.
TEST(HelpFiles, AreFoundWhateverTheirLetterCaseDataFolderFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> inData, inShared;
    std::string expected;  // "data/NAME", "share/NAME" or "" for none
  };
  const Case cases[] = {
      {"only installed", {}, {"quillmere.hlp"}, "share/quillmere.hlp"},
      {"other case in the data folder", {"QUILLMERE.HLP"}, {}, "data/QUILLMERE.HLP"},
      {"the data folder wins", {"Quillmere.Hlp"}, {"quillmere.hlp"}, "data/Quillmere.Hlp"},
      {"the exact spelling wins in a folder", {"QUILLMERE.HLP", "quillmere.hlp"}, {},
       "data/quillmere.hlp"},
      {"a longer name is another file", {"quillmere.hlp.bak", "xquillmere.hlp"}, {}, ""},
      {"nowhere", {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installed w;
    for (const auto& n : c.inData) test::WriteBytes(w.data / n, "<html>help</html>");
    for (const auto& n : c.inShared) test::WriteBytes(w.shared / n, "<html>help</html>");
    // The folders are searched in the order given, and the match keeps the spelling it has on
    // disk.
    const fs::path found = help::FindFile({w.data, w.shared}, help::kHelpFile);
    // An empty expected name stands for no match, which FindFile reports as an empty path.
    EXPECT_EQ(found, c.expected.empty() ? fs::path() : w.folder.path() / c.expected);
  }
  // A folder that cannot be listed is passed over.
  Installed w;
  // The search list holds a folder that does not exist and an empty path ahead of the real one.
  // The file must still be found in the third folder.
  test::WriteBytes(w.shared / "quillmere.hlp", "x");
  EXPECT_EQ(help::FindFile({w.folder.path() / "gone", "", w.shared}, help::kHelpFile),
            w.shared / "quillmere.hlp");
}

// The help file is found despite its mixed case. Each call to ShowHelp opens it again and adds one
// to the count of openings, even while the viewer is already visible.
TEST(ShowHelp, OpensTheHelpFileAtItsContentsEachTime) {
  Installed w;
  test::WriteBytes(w.shared / "QuillMere.HLP", "<html>help</html>");
  session::ShowHelp(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::Help));
  EXPECT_EQ(w.game.help.file, (w.shared / "QuillMere.HLP").string());
  EXPECT_EQ(w.game.help.openings, 1);
  session::ShowHelp(w.game);
  EXPECT_EQ(w.game.help.openings, 2);
  EXPECT_TRUE(w.ui.messages.empty());
}

// Only the tutorial exists, so the help file is missing. The viewer still opens, and no message
// box is shown.
TEST(ShowHelp, AMissingHelpFileIsToldByTheViewerNotByABox) {
  Installed w;
  test::WriteBytes(w.data / "tutorial.hlp", "<html>tutorial</html>");
  session::ShowHelp(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::Help));
  EXPECT_EQ(w.game.help.file, "");
  // The missing-file text lists each folder searched on its own line, the data folder first.
  EXPECT_EQ(w.game.help.missing,
            text::HelpFileMissing + "\n" + w.data.string() + "\n" + w.shared.string());
  EXPECT_TRUE(w.ui.messages.empty());
}

// The three cases are a tutorial that is absent, one of zero bytes, and a directory bearing its
// name. The help file is present in each case, so the failure comes from the tutorial alone.
TEST(ShowTutorial, ThatCannotBeShownGivesItsMessageOnceAndNoViewer) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& folder);
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}},
      {"empty", [](const fs::path& f) { test::WriteBytes(f / "Tutorial.hlp", ""); }},
      {"a folder", [](const fs::path& f) { fs::create_directory(f / "tutorial.hlp"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Installed w;
    test::WriteBytes(w.data / "quillmere.hlp", "<html>help</html>");
    c.make(w.data);
    session::ShowTutorial(w.game);
    // ASSERT stops the case before messages[0] is read if the count differs.
    ASSERT_EQ(w.ui.messages.size(), 1u);
    EXPECT_EQ(w.ui.messages[0].text, text::TutorialMissing);
    EXPECT_EQ(w.ui.messages[0].title, "Quillmere");
    EXPECT_EQ(w.ui.messages[0].icon, Icon::None);
    EXPECT_EQ(w.ui.messages[0].buttons, Buttons::Ok);
    EXPECT_FALSE(IsVisible(w.game, WindowId::Help));
  }
}

// Links are matched against the two help files without regard to case. A link naming neither file
// leaves the viewer on its current file.
TEST(ShowTutorial, OpensTheTutorialAndTheHelpLinksLeadBetweenTheFiles) {
  Installed w;
  test::WriteBytes(w.shared / "TUTORIAL.HLP", "<html>tutorial</html>");
  test::WriteBytes(w.shared / "quillmere.hlp", "<html>help</html>");
  session::ShowTutorial(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::Help));
  EXPECT_EQ(w.game.help.file, (w.shared / "TUTORIAL.HLP").string());
  session::FollowHelpLink(w.game, "Quillmere.hlp");
  EXPECT_EQ(w.game.help.file, (w.shared / "quillmere.hlp").string());
  session::FollowHelpLink(w.game, "tutorial.hlp");
  EXPECT_EQ(w.game.help.file, (w.shared / "TUTORIAL.HLP").string());
  session::FollowHelpLink(w.game, "notes.txt");
  EXPECT_EQ(w.game.help.file, (w.shared / "TUTORIAL.HLP").string());
  // The count of three is made up of the tutorial's opening and the two links that matched. The
  // notes.txt link adds nothing.
  EXPECT_EQ(w.game.help.openings, 3);
  EXPECT_TRUE(w.ui.messages.empty());
}

// After StartUp, the help and About windows are opened over the player window. Closing the player
// window must still set quit.
TEST(HelpWindows, DoNotKeepTheFirstPlayerWindowFromEndingTheGame) {
  test::World w;
  session::StartUp(w.game);
  session::ShowHelp(w.game);
  session::ShowAbout(w.game);
  EXPECT_TRUE(IsVisible(w.game, WindowId::About));
  w.game.enterPlayer.box = "Sam";
  session::EnterPlayerClose(w.game);
  EXPECT_TRUE(w.ui.quit);
}

// The help files the game ships: every link within a file lands on a target of that file,
// and the links to other files name the game's own.
TEST(ShippedHelp, EveryLinkLandsOnATarget) {
  // The shipped help sources are two folders above the fixtures folder.
  const fs::path folder = fs::path(QM_FIXTURES) / ".." / ".." / "help";
  for (const std::string& name : {help::kHelpFile, help::kTutorialFile}) {
    SCOPED_TRACE(name);
    const std::string html = test::ReadBytes(folder / name);
    ASSERT_FALSE(html.empty());
    std::set<std::string> targets;
    // Every id or name attribute value is collected as a target a link may land on.
    const std::regex target(R"re(\b(?:id|name)="([^"]+)")re");
    for (std::sregex_iterator it(html.begin(), html.end(), target), end; it != end; ++it) {
      targets.insert((*it)[1]);
    }
    // The part of the href before '#' is the file and the part after it is the anchor. For
    // example, href="#start" gives file "" and anchor "start", and href="tutorial.hlp#x" gives
    // file "tutorial.hlp".
    const std::regex link(R"re(href="([^"#]*)(?:#([^"]*))?")re");
    int links = 0;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
      ++links;
      const std::string file = (*it)[1];
      const std::string anchor = (*it)[2];
      if (file.empty()) {
        // A link within the same file must name a collected target. Links to other files are
        // checked only by their file name, never by their anchor.
        EXPECT_TRUE(targets.count(anchor)) << "#" << anchor;
      } else {
        EXPECT_TRUE(help::SameName(file, help::kHelpFile) ||
                    help::SameName(file, help::kTutorialFile))
            << file;
      }
    }
    // Requiring more than ten links keeps the check from passing when the pattern matches nothing.
    EXPECT_GT(links, 10);
  }
}

}  // namespace
}  // namespace qm
