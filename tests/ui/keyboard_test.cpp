// A player with no mouse: Tab lands where a choice is, Return presses a window's default
// button, Escape closes a side window, and nothing typed is lost on the way.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "core/session/library_ops.h"
#include "core/session/play_events.h"
#include "ui/game_window.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

// Signed in as Omar, the options window active and showing.
struct Options : qm::test::UiWorld {
  Options() {
    shell.Start();
    Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Omar");
    QTest::mouseClick(Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    window()->activateWindow();
    if (!QTest::qWaitForWindowActive(window())) qWarning("the options window is not active");
  }
  qm::ui::GameWindow* window() { return shell.Window(WindowId::NewPuzzle); }
};

// Presses Tab (or Shift+Tab) until the focus is on a widget named `prefix` and a number, at
// most `limit` times; returns that widget's name.
QString TabInto(const QString& prefix, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                int limit = 12) {
  for (int i = 0; i < limit; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    const QString name = QApplication::focusWidget()->objectName();
    if (name.startsWith(prefix)) return name;
  }
  return {};
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  // Tab and Shift+Tab enter an option group at the chosen option, whether the player or the
  // game (a player's preference) chose it.
  void tabEntersAnOptionGroupAtItsChoice_data() {
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("from");
    // Leaving the puzzle list puts the player's own choice back: the walks start after it.
    QTest::newRow("System, forward") << 1 << int(Qt::NoModifier) << "Level";
    QTest::newRow("Personal, backward") << 2 << int(Qt::ShiftModifier) << "GenPuzBtn";
    QTest::newRow("None, forward") << 0 << int(Qt::NoModifier) << "Level";
  }
  void tabEntersAnOptionGroupAtItsChoice() {
    QFETCH(int, data);
    QFETCH(int, modifiers);
    QFETCH(QString, from);
    Options w;
    w.Find(WindowId::NewPuzzle, from)->setFocus(Qt::TabFocusReason);
    w.shell.Run([data](qm::Game& g) { qm::session::OptionsDataClick(g, data); });
    QCOMPARE(TabInto("Data", Qt::KeyboardModifiers(modifiers)), QString("Data%1").arg(data));
    // And the focus goes on out of the group with the next Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!QApplication::focusWidget()->objectName().startsWith("Data"));
  }

  // Return presses "Generate Puzzle" from wherever the focus is in the options window.
  void returnGeneratesFromTheOptions_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("puzzle list") << "PuzzleSet";
    QTest::newRow("level list") << "Level";
    QTest::newRow("quick-start option") << "Data1";
    QTest::newRow("logic grid option") << "Grid0";
  }
  void returnGeneratesFromTheOptions() {
    QFETCH(QString, focus);
    Options w;
    w.shell.Run([](qm::Game& g) { qm::session::OptionsDataClick(g, 1); });
    QWidget* control = w.Find(WindowId::NewPuzzle, focus);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Return);
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(!w.window()->isVisible());
  }

  // Return in a window's name box presses its default button once: a refused name is told once.
  void returnInANameBoxPressesTheButtonOnce_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("player") << int(WindowId::EnterPlayer) << "Player";
    QTest::newRow("save") << int(WindowId::SaveGame) << "filename";
    QTest::newRow("restore") << int(WindowId::RestoreGame) << "filename";
    QTest::newRow("export") << int(WindowId::ExportPuzzle) << "filename";
    QTest::newRow("rename") << int(WindowId::RenamePuzzle) << "NewName";
  }
  void returnInANameBoxPressesTheButtonOnce() {
    QFETCH(int, window);
    QFETCH(QString, box);
    const auto id = static_cast<WindowId>(window);
    qm::test::UiWorld w;
    for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) {
      qm::test::CopyFixture(f, w.folder.path());
    }
    w.shell.Start();
    QString typed;  // refused
    if (id == WindowId::EnterPlayer) {
      typed = QString::fromUtf8("Zo\u00eb\u20ac");
    } else {
      w.shell.Run([](qm::Game& g) {
        g.enterPlayer.box = "Omar";
        qm::session::EnterPlayerOk(g);
        qm::session::ChoosePuzzleSet(g, 1);
      });
      if (id == WindowId::RenamePuzzle) {
        w.shell.Run(qm::session::ShowRename);
      } else {
        w.shell.Run([id](qm::Game& g) { qm::ShowWindow(g, id); });
      }
    }
    QWidget* shown = w.shell.Window(id);
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget* control = w.Find(id, box);
    QVERIFY(control);
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (auto* list = qobject_cast<QComboBox*>(control)) edit = list->lineEdit();
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(typed);
    w.messages.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(w.messages.size(), size_t(1));
  }

  // Escape closes a side window as its close box does, and keeps what was typed in it; the
  // window it was opened over goes on.
  void escapeClosesASideWindowAndKeepsItsText_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("save") << int(WindowId::SaveGame) << "filename";
    QTest::newRow("restore") << int(WindowId::RestoreGame) << "filename";
    QTest::newRow("export") << int(WindowId::ExportPuzzle) << "filename";
    QTest::newRow("rename") << int(WindowId::RenamePuzzle) << "NewName";
    QTest::newRow("hall of fame") << int(WindowId::HallofFame) << "";
    QTest::newRow("statistics") << int(WindowId::Statistics) << "";
    QTest::newRow("player options") << int(WindowId::PlayerOptions) << "";
    QTest::newRow("import") << int(WindowId::ImportPuzzle) << "";
    QTest::newRow("help") << int(WindowId::Help) << "";
  }
  void escapeClosesASideWindowAndKeepsItsText() {
    QFETCH(int, window);
    QFETCH(QString, box);
    const auto id = static_cast<WindowId>(window);
    Options w;
    w.shell.Run([id](qm::Game& g) { qm::ShowWindow(g, id); });
    QWidget* side = w.shell.Window(id);
    // (A window belonging to another counts as active with it: the keys are what matters.)
    QTRY_COMPARE(QApplication::activeWindow(), side);
    QLineEdit* edit = box.isEmpty() ? nullptr : w.Find<QLineEdit>(id, box);
    if (edit) {
      edit->setFocus(Qt::TabFocusReason);
      edit->selectAll();
      QTest::keyClicks(edit, "kept");
    }
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : side,
                    Qt::Key_Escape);
    QVERIFY(!side->isVisible());
    QVERIFY(w.window()->isVisible());
    QVERIFY(w.messages.empty());
    if (edit) {
      w.shell.Run([id](qm::Game& g) { qm::ShowWindow(g, id); });
      QCOMPARE(edit->text(), QString("kept"));
    }
  }

  // The hall of fame shown after a game is read and left: the focus starts on CLOSE, and
  // Return closes it.
  void theHallOfFameClosesOnReturn() {
    Options w;
    w.Find<QAction>(WindowId::NewPuzzle, "MnuFame")->trigger();
    QWidget* fame = w.shell.Window(WindowId::HallofFame);
    QTRY_COMPARE(QApplication::activeWindow(), fame);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("CLOSE"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!fame->isVisible());
  }

  // Return in the import window's folder tree opens the folder the arrows went to, and
  // imports nothing.
  void returnInTheFolderTreeOpensTheFolder() {
    Options w;
    const auto inner = w.folder.path() / "inner";
    std::filesystem::create_directories(inner);
    qm::test::CopyFixture("Garden Party.puz", inner);
    w.shell.Run(qm::session::ShowImport);
    QWidget* import = w.shell.Window(WindowId::ImportPuzzle);
    QTRY_COMPARE(QApplication::activeWindow(), import);
    auto* tree = w.Find<QTreeView>(WindowId::ImportPuzzle, "Dir1");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    const QModelIndex at = model->index(QString::fromStdString(inner.string()));
    QVERIFY(at.isValid());
    tree->setFocus(Qt::TabFocusReason);
    tree->setCurrentIndex(at);
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(w.game().importWin.folder, inner.string());
    QCOMPARE(w.game().importWin.files.size(), size_t(1));
    QVERIFY(import->isVisible());
    QVERIFY(w.game().SetNames.empty());  // nothing imported
    QVERIFY(w.messages.empty());
  }

  // A puzzle dealt on the logic grid leaves the keys with the grid, not with the clues shown
  // beside it: the first key the player presses marks a cell.
  void theLogicGridTakesTheKeysWhenDealt() {
    qm::test::UiWorld w;
    w.DealOnTheLogicGrid();
    QWidget* grid = w.shell.Window(WindowId::LogicGrid);
    QVERIFY(w.shell.Window(WindowId::CluesWin)->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(grid));
    QTest::qWait(50);  // any later activation has arrived
    QCOMPARE(QApplication::activeWindow(), grid);
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_Y);
    QCOMPARE(w.game().logic.clickNo, 2);
  }

  // "None" brings up the emptied data entry window with the cursor in the first name box,
  // where typing the five people starts.
  void dataEntryStartsAtTheFirstName() {
    Options w;
    w.shell.Run([](qm::Game& g) { qm::session::OptionsDataClick(g, 1); });
    w.Find(WindowId::NewPuzzle, "GenPuzBtn")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // a game from the built-in data
    w.shell.Run(qm::session::NewGameFromPuzzle);
    w.shell.Run([](qm::Game& g) { qm::session::OptionsDataClick(g, 0); });
    w.Find(WindowId::NewPuzzle, "Level")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QWidget* entry = w.shell.Window(WindowId::GenerateForm);
    QVERIFY(QTest::qWaitForWindowActive(entry));
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString("names_0"));
    QTest::keyClicks(QApplication::focusWidget(), "ZED");
    QCOMPARE(w.game().entry.fields[qm::kNames][0], std::string("ZED"));
  }

  // Within a menu bar, and within each menu, two entries with the same access key only
  // highlight one another: the letter no longer opens or runs anything. The captions the
  // game's text tables give as they are keep theirs.
  void accessKeysDoNotClash() {
    const QStringList given{
        "NewPuzzle &File: &Restore Game / &Rename a Puzzle",
        "NewPuzzle &File: &Change Player / &Create Puzzles",
        "GenerateForm &File: &Clear Data / &Change Player",
        "GenerateForm &Level: &1 / &10",
        "Puzzle &Print: &Print Clues / &Print Answer Choices",
        "Puzzle &Print: &Print Answer Choices / &Print Answer Grid",
        "Puzzle &Score: &Score / &Statistics"};
    qm::test::UiWorld w;
    w.DealOnTheLogicGrid();
    QStringList clashes;
    auto key = [](const QString& caption) {
      const int at = caption.indexOf(QLatin1Char('&'));
      return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
    };
    auto scan = [&](const QString& where, const QList<QAction*>& actions) {
      QHash<QChar, QString> seen;
      for (QAction* a : actions) {
        const QChar k = key(a->text());
        if (k.isNull()) continue;
        const QString was = seen.value(k);
        const QString clash = where + ": " + was + " / " + a->text();
        if (!was.isEmpty() && !given.contains(clash)) clashes << clash;
        seen.insert(k, a->text());
      }
    };
    for (int i = 0; i < static_cast<int>(WindowId::kCount); ++i) {
      qm::ui::GameWindow* window = w.shell.Window(static_cast<WindowId>(i));
      if (!window) continue;
      window->Render(w.game());
      QMenuBar* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
      if (!bar) continue;
      scan(window->objectName(), bar->actions());
      for (QMenu* menu : bar->findChildren<QMenu*>()) {
        scan(window->objectName() + " " + menu->title(), menu->actions());
      }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("\n")));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
