// The lesson's panel beside the logic grid, as a new player meets it: taken up when offered
// and followed to the end by its lit cells alone, a wrong mark answered with the clue it
// breaks, the text told to a screen reader at each change; and the game's explanations kept
// in the same panel.
#include <QAccessible>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/game/data_files.h"
#include "core/game/text_tables.h"
#include "core/session/explain_panel.h"
#include "ui/common/clue_list.h"
#include "ui/common/text.h"
#include "ui/logicgrid/logic_grid_window.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

// Setting seeLessonOffer and presetting the answer to Yes before Start means the lesson offer that
// follows entering a name is accepted without a dialog.
struct Learner : qm::test::UiWorld {
  Learner() {
    seeLessonOffer = true;
    answers = {qm::Answer::Yes};
    shell.Start();
  }
  // Processing events after EnterPlayerOk lets the windows it shows and updates catch up before
  // the test looks at them.
  void Enter(const char* name) {
    shell.Run([name](qm::Game& g) {
      g.enterPlayer.box = name;
      qm::session::EnterPlayerOk(g);
    });
    QCoreApplication::processEvents();
  }
  qm::ui::LogicGridWindow* window() {
    return static_cast<qm::ui::LogicGridWindow*>(shell.Window(WindowId::LogicGrid));
  }
  qm::ui::CellGridWidget* grid() { return window()->grid(); }
  // findChild returns nullptr when no child of the logic grid window has that object name, so a
  // renamed widget shows up as a crash or a failed check.
  template <typename T = QWidget>
  T* Part(const char* name) {
    return window()->findChild<T*>(QLatin1String(name));
  }
  QString Text() { return Part<QLabel>("PanelText")->text(); }
  qm::ui::ClueListView* Clues() {
    return shell.Window(WindowId::CluesWin)->findChild<qm::ui::ClueListView*>(QStringLiteral("Clue"));
  }
  // A left click marks Yes and a right click marks No, at the centre of the cell's rectangle.
  void Mark(int cell, bool yes) {
    QTest::mouseClick(grid(), yes ? Qt::LeftButton : Qt::RightButton, {},
                      grid()->CellRect(cell).center());
    QCoreApplication::processEvents();
  }
  // The player and fame files are joined so that one comparison shows that a lesson writes neither
  // of them.
  std::string Files() {
    return qm::test::ReadBytes(folder.path() / qm::kPlayerFile) +
           qm::test::ReadBytes(folder.path() / qm::kFameFile);
  }
};

}  // namespace

class LessonPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void aNewPlayerFinishesTheFirstLessonByThePanelAlone() {
    Learner w;
    w.Enter("Nell");
    // This is a reference to the panel's own list of texts given to a screen reader, so it grows
    // as the lesson goes on; each step's accessible description must be found in it.
    const QStringList& announced = w.Part<qm::ui::ExplainPanelView>("ExplainPanel")->announced();
    // The single message is the lesson offer, answered Yes by the preset answer.
    QCOMPARE(w.messages.size(), std::size_t(1));
    QCOMPARE(w.messages[0].text, qm::text::LessonOffer);
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    auto* dock = w.Part<QDockWidget>("ExplainDock");
    QVERIFY(dock && dock->isVisible());
    QVERIFY(!dock->isFloating());
    const std::string files = w.Files();
    bool wrongMade = false;
    QStringList read;
    // The loop ends when the Next Lesson button appears. Failing after kLogicCells turns stops a
    // lesson that never finishes from looping forever.
    for (int turn = 0; !w.Part<QPushButton>("PanelNextLesson")->isVisible(); ++turn) {
      QVERIFY2(turn < qm::kLogicCells, qPrintable(w.Text()));
      const QString text = w.Text();
      QVERIFY(!text.isEmpty());
      read << text;
      QVERIFY2(announced.contains(w.Part<QLabel>("PanelText")->accessibleDescription()),
               qPrintable(announced.join(QLatin1String(" | "))));
      const int lit = w.grid()->litCell();
      QVERIFY2(lit >= 0, qPrintable(text));
      const QString mark = w.Part<QLabel>("PanelMark")->text();
      QVERIFY2(mark.startsWith(QLatin1String("Mark ")), qPrintable(text));
      const bool yes = mark.startsWith(QLatin1String("Mark Yes"));
      // Once, on the second step, the opposite mark is made. The refusal must name clue 2, which
      // Highlighted takes as index 1, and leave the same cell lit. Undo must bring back the step's
      // text word for word.
      if (turn == 1 && !wrongMade) {
        // The opposite of the mark asked for cannot stand.
        wrongMade = true;
        w.Mark(lit, !yes);
        const QString answer = w.Text();
        QVERIFY2(answer.startsWith(QLatin1String("That mark cannot stand.")), qPrintable(answer));
        QVERIFY2(answer.contains(QLatin1String("clue 2")), qPrintable(answer));
        QVERIFY(w.Clues()->Highlighted(1));
        QCOMPARE(w.grid()->litCell(), lit);
        QVERIFY(w.Part<QLabel>("PanelMark")->isHidden());
        QPushButton* undo = w.Part<QPushButton>("PanelUndo");
        QVERIFY(undo->isVisible());
        QTest::mouseClick(undo, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(w.Text(), text);
        continue;
      }
      w.Mark(lit, yes);
    }
    QVERIFY(wrongMade);
    QVERIFY2(w.Text().startsWith(QString::fromLatin1(qm::text::LessonWellDone.c_str())), qPrintable(w.Text()));
    QVERIFY(w.Part<QPushButton>("PanelLevelOne")->isVisible());
    QVERIFY(!w.Part<QPushButton>("PanelShowMe")->isVisible());
    // Unchanged file bytes and still one message show that finishing the lesson saved nothing and
    // asked nothing.
    QCOMPARE(w.Files(), files);
    QCOMPARE(w.messages.size(), std::size_t(1));
    // Next lesson: the second puzzle, its first step read.
    QTest::mouseClick(w.Part<QPushButton>("PanelNextLesson"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Lesson numbers start at 0, so 1 is the second lesson.
    QVERIFY(w.game().lesson && w.game().lesson->number == 1);
    QVERIFY(w.grid()->litCell() >= 0);
    // Escape leaves the lesson for the options window.
    w.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    // If no widget has focus, the key goes to the window itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.window(),
                    Qt::Key_Escape);
    // QTRY_VERIFY waits, since leaving the lesson may happen only after further events are
    // processed.
    QTRY_VERIFY(!w.game().lesson);
    QVERIFY(!w.window()->isVisible());
    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->isVisible());
  }

  void explanationsStayInThePanelAndTheSelectedOneLightsItsCell() {
    qm::test::UiWorld w;
    w.DealOnTheLogicGrid();
    auto* window = static_cast<qm::ui::LogicGridWindow*>(w.shell.Window(WindowId::LogicGrid));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The panel option starts unchecked; triggering it docks the panel, where the explanations
    // then go.
    auto* option = window->findChild<QAction*>(QStringLiteral("MnuExplainPanel"));
    QVERIFY(option && !option->isChecked());
    option->trigger();
    QCoreApplication::processEvents();
    auto* dock = window->findChild<QDockWidget*>(QStringLiteral("ExplainDock"));
    QVERIFY(dock->isVisible());
    w.messages.clear();
    w.answers = {qm::Answer::Yes};
    auto* explain = window->findChild<QAction*>(QStringLiteral("MnuExplain"));
    // Two explanations in a row raise only the first hint's question, answered by the preset Yes.
    // Both go into the panel's list rather than into message boxes.
    explain->trigger();
    explain->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(w.messages.size(), std::size_t(1));  // the first hint's question, and no box
    auto* lines = window->findChild<QListWidget*>(QStringLiteral("PanelLines"));
    QVERIFY(lines->isVisible());
    QCOMPARE(lines->count(), 2);
    const auto& kept = w.game().panel.lines;
    // Selecting a row lights that line's cell and shows its text through MessageText. Its clue
    // numbers count from 1, so each is lowered by one for Highlighted.
    lines->setCurrentRow(0);
    QCoreApplication::processEvents();
    QCOMPARE(window->grid()->litCell(), kept[0].cell);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("PanelText"))->text(),
             qm::ui::MessageText(kept[0].text));
    auto* clues = w.shell.Window(WindowId::CluesWin)->findChild<qm::ui::ClueListView*>(QStringLiteral("Clue"));
    for (int n : kept[0].clues) QVERIFY(clues->Highlighted(n - 1));
  }
};

QTEST_MAIN(LessonPanelTest)
#include "lesson_panel_test.moc"
