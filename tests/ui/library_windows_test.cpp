// The library's windows wired to the game: a library puzzle played on the answer grid,
// installed from a .puz file, renamed and deleted from the options window's menu.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui/game_window.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

// A shell on a folder holding `files`, past player selection.
struct Started : qm::test::UiWorld {
  explicit Started(std::initializer_list<const char*> files) {
    for (const char* f : files) qm::test::CopyFixture(f, folder.path());
    shell.Start();
    Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Ivy");
    QTest::mouseClick(Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
  }
  QComboBox* PuzzleSet() { return Find<QComboBox>(WindowId::NewPuzzle, "PuzzleSet"); }
  void Choose(int entry) {
    PuzzleSet()->setCurrentIndex(entry);
    emit PuzzleSet()->activated(entry);
  }
  QAction* Menu(const char* name) {
    return shell.Window(WindowId::NewPuzzle)->findChild<QAction*>(name);
  }
};

QStringList Entries(QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

}  // namespace

class LibraryWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void aLibraryPuzzleIsPlayedOnTheAnswerGrid() {
    Started w({"Puzzles.dat", "Clues.dat"});
    w.Choose(1);
    QVERIFY(w.Find<QLineEdit>(WindowId::NewPuzzle, "LevelRO")->isVisible());
    QCOMPARE(w.Find<QLineEdit>(WindowId::NewPuzzle, "Author")->text(), QString("Mira Tolland"));
    QTest::mouseClick(w.Find<QPushButton>(WindowId::NewPuzzle, "GenPuzBtn"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QCOMPARE(w.Find<QLabel>(WindowId::Puzzle, "NAME_LBL")->text(), QString("Guest"));
    QVERIFY(w.Find<QLabel>(WindowId::Puzzle, "Clue")->text().startsWith(" 1. BEN wears the FELT hat"));
    QVERIFY(!w.Find<QLabel>(WindowId::Puzzle, "A_NAMES_4")->isVisible());
    QVERIFY(!w.Find<QLabel>(WindowId::Puzzle, "A_HEIGHTS_0")->isVisible());
  }

  void installRenameAndDeleteFromTheMenu() {
    Started w({});
    qm::test::CopyFixture("Garden Party.puz", w.folder.path());
    QVERIFY(w.Menu("MnuInstall")->isEnabled());
    QVERIFY(!w.Menu("MnuRename")->isEnabled());
    w.Menu("MnuInstall")->trigger();
    QVERIFY(w.shell.Window(WindowId::ImportPuzzle)->isVisible());
    auto* files = w.Find<QListWidget>(WindowId::ImportPuzzle, "Filename");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QString("Garden Party.puz"));
    files->setCurrentRow(0);
    QTest::mouseClick(w.Find<QPushButton>(WindowId::ImportPuzzle, "Import"), Qt::LeftButton);
    QCOMPARE(w.messages.back().text, std::string("Garden Party has been successfully installed"));
    QVERIFY(!w.shell.Window(WindowId::ImportPuzzle)->isVisible());
    QCOMPARE(Entries(w.PuzzleSet()), (QStringList{"Standard - Level 1-10", "Garden Party"}));

    w.Choose(1);
    QVERIFY(w.Menu("MnuRename")->isEnabled());
    w.Menu("MnuRename")->trigger();
    QVERIFY(w.shell.Window(WindowId::RenamePuzzle)->isVisible());
    QCOMPARE(w.Find<QLabel>(WindowId::RenamePuzzle, "PuzzleName")->text(), QString("Garden Party"));
    QTest::keyClicks(w.Find<QLineEdit>(WindowId::RenamePuzzle, "NewName"), "Hat Party");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::RenamePuzzle, "Rename"), Qt::LeftButton);
    QVERIFY(!w.shell.Window(WindowId::RenamePuzzle)->isVisible());
    QCOMPARE(Entries(w.PuzzleSet()), (QStringList{"Standard - Level 1-10", "Hat Party"}));
    QCOMPARE(w.PuzzleSet()->currentIndex(), 0);

    w.Choose(1);
    w.answers = {qm::Answer::Yes};
    w.Menu("MnuDelete")->trigger();
    QCOMPARE(w.messages.back().text, std::string("Are you sure you want to delete this puzzle? - Hat Party"));
    QCOMPARE(Entries(w.PuzzleSet()), QStringList{"Standard - Level 1-10"});
  }
};

QTEST_MAIN(LibraryWindowsTest)
#include "library_windows_test.moc"
