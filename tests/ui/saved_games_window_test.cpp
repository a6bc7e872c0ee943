// The save and restore windows on the screen: reached from the menus, a game saved under a
// typed name and brought back, closing that only hides them.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/game_window.h"
#include "ui_world.h"

using qm::WindowId;

class SavedGamesWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Drives the windows as a player would: signs in as Omar, deals a puzzle, saves it under a typed
  // name, then restores it from the options window's menu.
  void aGameIsSavedFromItsMenuAndRestoredFromTheOptions() {
    qm::test::UiWorld w;
    w.shell.Start();
    w.Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Omar");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    QTest::mouseClick(w.Find<QPushButton>(WindowId::NewPuzzle, "GenPuzBtn"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());

    auto* save = w.Find<QAction>(WindowId::Puzzle, "MnuSave");
    QVERIFY(save && save->isEnabled());
    save->trigger();
    auto* saveWindow = w.shell.Window(WindowId::SaveGame);
    QVERIFY(saveWindow->isVisible());
    QCOMPARE(saveWindow->windowTitle(), QString("Save Game"));
    auto* name = w.Find<QLineEdit>(WindowId::SaveGame, "filename");
    // The proposed name is the player's name padded with blanks, so "Omar" arrives with trailing
    // spaces.
    QCOMPARE(name->text(), QString("Omar           "));
    QVERIFY(w.Find<QRadioButton>(WindowId::SaveGame, "HardDrive")->isChecked());
    QCOMPARE(w.Find<QPushButton>(WindowId::SaveGame, "Save")->text(), QString("SAVE"));
    // Clearing first matters because keyClicks appends to whatever the box already holds.
    name->clear();
    QTest::keyClicks(name, "first game");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::SaveGame, "Save"), Qt::LeftButton);
    QVERIFY(!saveWindow->isVisible());
    // Only the first eight characters of the typed name name the file: "first game" is stored as
    // "first ga.sav", checked by its 60000-byte size.
    QCOMPARE(qm::test::ReadBytes(w.folder.path() / "first ga.sav").size(), size_t(60000));
    // The first clue is kept so the restored game can be compared with the one that was saved.
    const std::string clue = w.game().ClueText[0];

    // Closing the window hides it and keeps the name; the game goes on.
    save->trigger();
    // Reopening the window shows the name last typed rather than the padded player name again.
    QCOMPARE(name->text(), QString("first game"));
    saveWindow->close();
    QVERIFY(!saveWindow->isVisible());
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());

    // Restore is reached from the options window, so the test goes there through New first.
    w.Find<QAction>(WindowId::Puzzle, "MnuNew")->trigger();
    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->isVisible());
    auto* restore = w.Find<QAction>(WindowId::NewPuzzle, "MnuRestore");
    QVERIFY(restore->isEnabled());
    restore->trigger();
    QCOMPARE(w.shell.Window(WindowId::RestoreGame)->windowTitle(), QString("Restore Game"));
    QCOMPARE(w.Find<QPushButton>(WindowId::RestoreGame, "Replay")->text(),
             QString("Restore Puzzle to Replay"));
    auto* restoreName = w.Find<QLineEdit>(WindowId::RestoreGame, "filename");
    restoreName->clear();
    // Characters past the eighth are ignored, so "first gaXYZ" still finds "first ga.sav".
    QTest::keyClicks(restoreName, "first gaXYZ");  // the first eight characters name the file
    QTest::mouseClick(w.Find<QPushButton>(WindowId::RestoreGame, "Replay"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(!w.shell.Window(WindowId::RestoreGame)->isVisible());
    // A restored game's clock starts again at zero.
    QCOMPARE(w.Find<QLineEdit>(WindowId::Puzzle, "Elapsed")->text(), QString("00:00"));
    QCOMPARE(w.game().ClueText[0], clue);  // as dealt, the blank before its number too
  }

  void theDataEntryWindowSavesOnceSomethingIsTyped() {
    qm::test::UiWorld w;
    w.shell.Start();
    w.Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Omar");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    // Data0 picks no quick-start data, so generating opens the empty data entry window instead of
    // a puzzle.
    w.Find<QRadioButton>(WindowId::NewPuzzle, "Data0")->click();
    QTest::mouseClick(w.Find<QPushButton>(WindowId::NewPuzzle, "GenPuzBtn"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::GenerateForm)->isVisible());
    auto* save = w.Find<QAction>(WindowId::GenerateForm, "MnuSave");
    // With every field empty, Save stays disabled; typing one name is enough to enable it.
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(w.Find<QLineEdit>(WindowId::GenerateForm, "names_0"), "ZED");
    QVERIFY(save->isEnabled());
    QVERIFY(w.Find<QAction>(WindowId::GenerateForm, "MnuRestore")->isEnabled());
  }
};

QTEST_MAIN(SavedGamesWindowTest)
#include "saved_games_window_test.moc"
