// A player with no mouse: Tab lands where a choice is, Return presses a window's default
// button, Escape closes a side window, and nothing typed is lost on the way.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/session/library_ops.h"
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
    if (!QTest::qWaitForWindowActive(window())) qWarning("the options window did not become active");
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
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
