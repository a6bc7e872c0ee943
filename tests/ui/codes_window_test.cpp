// Puzzle codes on the windows: the options window's entries deal a code's puzzle and today's,
// the code stands beside the level, and "Copy Puzzle Code" puts it on the clipboard.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "core/game/code_texts.h"
#include "core/generator/puzzle_code.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "ui/game_window.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

// Signs in as Quin on a started shell and answers the game's input boxes from a queue, so each
// test begins on the options window with no puzzle dealt.
struct Options : qm::test::UiWorld {
  Options() {
    shell.Start();
    shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
    });
    // Each input box is recorded as its prompt and title joined by "|", and gets the next queued
    // text, or an empty string once the queue has run out.
    shell.inputHook = [this](const std::string& prompt, const std::string& title) {
      prompts.push_back(prompt + "|" + title);
      if (inputs.empty()) return std::string();
      const std::string typed = inputs.front();
      inputs.pop_front();
      return typed;
    };
  }
  QAction* Entry(WindowId window, const char* name) { return Find<QAction>(window, name); }
  QLabel* CodeLabel(WindowId window) { return Find<QLabel>(window, "PuzzleCode"); }
  // The action must exist and be enabled before it fires; processing events afterwards lets the
  // windows it opens show before the test looks at them.
  void Trigger(WindowId window, const char* name) {
    QAction* action = Entry(window, name);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCoreApplication::processEvents();
  }
  std::deque<std::string> inputs;
  std::vector<std::string> prompts;
};

}  // namespace

class CodesWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void aTypedCodeIsDealtAndShownBesideTheLevel() {
    Options w;
    // The code is formatted from its parts, so a level of 7 must come back as "Level 7" on the
    // puzzle window.
    const std::string code = qm::generator::FormatCode({7, 31337});
    w.inputs = {code};
    w.Trigger(WindowId::NewPuzzle, "MnuPlayCode");
    // The code is asked for once only.
    QCOMPARE(w.prompts.size(), std::size_t{1});
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QCOMPARE(w.Find<QLabel>(WindowId::Puzzle, "Level")->text(), QString("Level 7"));
    QLabel* label = w.CodeLabel(WindowId::Puzzle);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString::fromStdString("Code " + code));
    QGuiApplication::clipboard()->clear();
    w.Trigger(WindowId::Puzzle, "MnuCopyCode");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(code));
  }

  void aMistypedCodeIsRefusedAndTheOptionsWindowStays() {
    Options w;
    // Swapping the third and fourth characters of a well-formed code gives a mistyped one; the
    // only message shown must be the check text for exactly what was typed.
    std::string code = qm::generator::FormatCode({3, 4});
    std::swap(code[2], code[3]);
    w.inputs = {code};
    w.answers = {qm::Answer::Ok};
    w.Trigger(WindowId::NewPuzzle, "MnuPlayCode");
    QCOMPARE(w.messages.size(), std::size_t{1});
    QCOMPARE(w.messages[0].text, qm::text::CodeCheck(code));
    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->isVisible());
    QVERIFY(!w.shell.Window(WindowId::Puzzle)->isVisible());
  }

  void todaysPuzzleOnTheLogicGridShowsItsCode() {
    Options w;
    // Choosing the logic grid first is why today's puzzle opens on the LogicGrid window rather
    // than the Puzzle window.
    w.shell.Run([](qm::Game& g) { qm::session::OptionsGridClick(g, 1); });
    w.Trigger(WindowId::NewPuzzle, "MnuToday");
    QVERIFY(w.shell.Window(WindowId::LogicGrid)->isVisible());
    const qm::CalendarDate today = qm::LocalCalendar().Today();
    // Today's code is worked out from the same local date the game reads, then formatted as the
    // label shows it.
    const std::string code = qm::generator::FormatCode(qm::generator::TodaysCode(today));
    QLabel* label = w.CodeLabel(WindowId::LogicGrid);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString::fromStdString("Code " + code));
    QVERIFY(w.Entry(WindowId::LogicGrid, "MnuCopyCode")->isEnabled());
  }

  // Typed data: no code beside the level, nothing to copy.
  void aPuzzleOfTypedDataHasNoCode() {
    Options w;
    w.shell.Run([](qm::Game& g) {
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
    });
    // A dealt puzzle from the built-in data shows its code, so the later hidden label is a real
    // change.
    QVERIFY(w.CodeLabel(WindowId::Puzzle)->isVisible());
    w.shell.Run([](qm::Game& g) {
      qm::session::NewGameFromPuzzle(g);
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
      // Setting the first AGES entry by hand before Generate makes the data typed, so the new
      // puzzle has no code.
      qm::session::SetField(g, qm::kAges, 0, "6");
      qm::session::Generate(g);
    });
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(!w.CodeLabel(WindowId::Puzzle)->isVisible());
    QVERIFY(!w.Entry(WindowId::Puzzle, "MnuCopyCode")->isEnabled());
  }
};

// QTEST_MAIN runs each private slot in turn, and the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(CodesWindowTest)
#include "codes_window_test.moc"
