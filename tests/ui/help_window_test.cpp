// The help entries of the windows, as a player meets them: F1 and the help menus open the
// game's help viewer at the help file's contents, the tutorial opens or says where to get
// it, the player window's Help button, the links between the help files, the About window.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "core/game/text_tables.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "ui/game_window.h"
#include "ui/help/help_window.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

namespace fs = std::filesystem;

// The game with its help files in the data folder, spelt in other letter cases.
struct WithHelp : qm::test::UiWorld {
  explicit WithHelp(bool tutorial = true) {
    const fs::path shipped = fs::path(QM_FIXTURES) / ".." / ".." / "help";
    fs::copy_file(shipped / "quillmere.hlp", folder.path() / "Quillmere.HLP");
    if (tutorial) fs::copy_file(shipped / "tutorial.hlp", folder.path() / "TUTORIAL.hlp");
    shell.Start();
  }
  // On to the play window: a player, a standard game from the built-in data.
  void Play() {
    shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Hal";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
    });
    messages.clear();
  }
  QTextBrowser* Browser() { return Find<QTextBrowser>(WindowId::Help, "Browser"); }
  QString Shown() { return Browser()->source().fileName(); }
  QAction* Action(WindowId window, const char* name) {
    return shell.Window(window)->findChild<QAction*>(QLatin1String(name));
  }
};

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void f1OpensTheHelpFileAtItsContentsInEachMainWindow_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("action");
    QTest::newRow("options") << int(WindowId::NewPuzzle) << "MnuHow";
    QTest::newRow("data entry") << int(WindowId::GenerateForm) << "MnuHow";
    QTest::newRow("play") << int(WindowId::Puzzle) << "MnuHowPlay";
  }
  void f1OpensTheHelpFileAtItsContentsInEachMainWindow() {
    QFETCH(int, window);
    QFETCH(QString, action);
    WithHelp w;
    w.Play();
    QAction* how = w.Action(WindowId(window), action.toLatin1().constData());
    QVERIFY(how && how->isEnabled());
    QCOMPARE(how->shortcut(), QKeySequence(Qt::Key_F1));
    // Away from the top first: every opening starts again at the contents.
    how->trigger();
    w.Browser()->verticalScrollBar()->setValue(w.Browser()->verticalScrollBar()->maximum());
    how->trigger();
    QVERIFY(w.shell.Window(WindowId::Help)->isVisible());
    QCOMPARE(w.Shown(), QString("Quillmere.HLP"));
    QCOMPARE(w.Browser()->documentTitle(), QString("How to Play Quillmere"));
    QCOMPARE(w.Browser()->verticalScrollBar()->value(), 0);
    QVERIFY(w.Browser()->toPlainText().contains("Contents"));
    QVERIFY(w.messages.empty());
    QVERIFY(w.game().timerEnabled);  // reading the help costs no time
  }

  void theTutorialOpensOrSaysWhereToGetIt() {
    for (bool installed : {false, true}) {
      WithHelp w(installed);
      w.Play();
      for (WindowId window : {WindowId::NewPuzzle, WindowId::GenerateForm, WindowId::Puzzle}) {
        w.messages.clear();
        w.Action(window, "MnuTutor")->trigger();
        if (installed) {
          QCOMPARE(w.Shown(), QString("TUTORIAL.hlp"));
          QCOMPARE(w.Browser()->documentTitle(), QString("Logic Puzzle Tutorial"));
          QVERIFY(w.messages.empty());
        } else {
          QCOMPARE(w.messages.size(), size_t(1));
          QCOMPARE(w.messages[0].text, qm::text::TutorialMissing);
          QVERIFY(!w.shell.Window(WindowId::Help)->isVisible());
        }
      }
      QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    }
  }

  void thePlayerWindowsHelpButtonOpensTheHelp() {
    WithHelp w;
    QVERIFY(w.shell.Window(WindowId::EnterPlayer)->isVisible());
    auto* help = w.Find<QPushButton>(WindowId::EnterPlayer, "Help");
    QVERIFY(help->isEnabled());
    QTest::mouseClick(help, Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::Help)->isVisible());
    QCOMPARE(w.Shown(), QString("Quillmere.HLP"));
    // Closing the viewer leaves the player window as it was.
    w.shell.Window(WindowId::Help)->close();
    QVERIFY(!w.shell.Window(WindowId::Help)->isVisible());
    QVERIFY(w.shell.Window(WindowId::EnterPlayer)->isVisible());
    QVERIFY(!w.shell.quitting());
  }

  void linksLeadWithinAFileAndToTheOtherFile() {
    WithHelp w;
    w.Action(WindowId::NewPuzzle, "MnuHow")->trigger();
    QTextBrowser* browser = w.Browser();
    QAction* back = w.Action(WindowId::Help, "Back");
    QVERIFY(!back->isEnabled());
    emit browser->anchorClicked(QUrl("#printing"));
    QCOMPARE(browser->source().fragment(), QString("printing"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(back->isEnabled());
    emit browser->anchorClicked(QUrl("tutorial.hlp"));
    QCOMPARE(w.Shown(), QString("TUTORIAL.hlp"));
    QVERIFY(w.messages.empty());
    emit browser->anchorClicked(QUrl("quillmere.hlp"));
    QCOMPARE(w.Shown(), QString("Quillmere.HLP"));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    // A file opened anew has no way back into the pages read before.
    QVERIFY(!back->isEnabled());
  }

  void aMissingHelpFileIsToldInTheViewer() {
    qm::test::UiWorld w;
    w.shell.Start();
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "Help"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::Help)->isVisible());
    const QString page = w.Find<QTextBrowser>(WindowId::Help, "Browser")->toPlainText();
    QVERIFY(page.startsWith(QString::fromStdString(qm::text::HelpFileMissing)));
    QVERIFY(page.contains(QString::fromStdString(w.folder.path().string())));
    QVERIFY(w.messages.empty());
  }

  void aboutShowsTheGameAndHowToReachItsMakers() {
    WithHelp w;
    w.Play();
    w.Action(WindowId::Puzzle, "mnuabout")->trigger();
    auto* about = w.shell.Window(WindowId::About);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QString("About Quillmere"));
    QVERIFY(about->windowFlags().testFlag(Qt::Tool));  // out of the task bar
    QCOMPARE(w.Find<QLabel>(WindowId::About, "Title")->text(), QString("Quillmere 3.2"));
    QVERIFY(!w.Find<QLabel>(WindowId::About, "Icon")->pixmap().isNull());
    QCOMPARE(w.Find<QGroupBox>(WindowId::About, "Contact")->title(), QString("How to Contact Us"));
    QVERIFY(w.Find<QLabel>(WindowId::About, "ContactLines")->text().contains("Tarnwick"));
    // It blocks nothing: the play window goes on, and closing About ends nothing.
    QVERIFY(w.Action(WindowId::Puzzle, "MnuHint")->isEnabled());
    about->close();
    QVERIFY(!about->isVisible());
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(!w.shell.quitting());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
