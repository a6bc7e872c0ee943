// The windows are wired to the game: start-up, choosing a player, generating a puzzle.
#include <QComboBox>
#include <QLineEdit>
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/game_window.h"
#include "core/records/player_rec.h"
#include "ui_world.h"

using qm::WindowId;

// Each private slot is run by QTest as a separate test, and each builds its own UiWorld, so no
// window, message or player file carries over between tests.
class WindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Player names are stored padded to 15 characters: "Nadia" has 5, so 10 spaces follow, both in
  // CurPlayer and in the 15-byte slot the test reads at offset 200 of the 400-byte PLAYER.TXT.
  void startUpShowsPlayerSelectionAndOkLeadsToOptions() {
    qm::test::UiWorld w;
    w.shell.Start();
    QVERIFY(w.shell.Window(WindowId::EnterPlayer)->isVisible());
    QVERIFY(!w.shell.Window(WindowId::NewPuzzle)->isVisible());
    // Titles are compared exactly, so their case and spacing differ from window to window and must
    // stay as written.
    QCOMPARE(w.shell.Window(WindowId::EnterPlayer)->windowTitle(), QString("Quillmere - Enter Player"));

    auto* box = w.Find<QComboBox>(WindowId::EnterPlayer, "Player");
    QVERIFY(box);
    // The box is cleared first because keyClicks appends to whatever edit text the box opened
    // with.
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), "Nadia");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);

    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->isVisible());
    QVERIFY(!w.shell.Window(WindowId::EnterPlayer)->isVisible());
    QCOMPARE(w.shell.Window(WindowId::NewPuzzle)->windowTitle(), QString("QUILLMERE - New Puzzle"));
    QCOMPARE(w.Find<QLineEdit>(WindowId::NewPuzzle, "Player")->text(), QString("Nadia"));
    QCOMPARE(w.game().CurPlayer, std::string("Nadia          "));
    const std::string file = qm::test::ReadBytes(w.folder.path() / "PLAYER.TXT");
    QCOMPARE(file.size(), size_t(400));
    QCOMPARE(file.substr(200, 15), std::string("Nadia          "));
  }

  // Stored with question marks, "Zoë€" and "Zoë£" would be one player.
  void aNameOutsideLatin1IsRefusedAndLeftAsTyped() {
    qm::test::UiWorld w;
    w.shell.Start();
    // The file is read before the refused click so that the test can prove the refusal wrote
    // nothing.
    const std::string before = qm::test::ReadBytes(w.folder.path() / "PLAYER.TXT");
    auto* box = w.Find<QComboBox>(WindowId::EnterPlayer, "Player");
    // The euro sign lies outside Latin-1 while ë lies inside it, so only the second character
    // causes the refusal.
    box->setEditText(QString::fromUtf8("Zo\u00eb\u20ac"));
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    // Exactly one message is expected: the refusal must not also bring up any other box.
    QCOMPARE(w.messages.size(), size_t(1));
    QVERIFY(w.messages[0].text.find("cannot hold") != std::string::npos);
    QVERIFY(w.shell.Window(WindowId::EnterPlayer)->isVisible());
    QCOMPARE(box->currentText(), QString::fromUtf8("Zo\u00eb\u20ac"));
    QCOMPARE(qm::test::ReadBytes(w.folder.path() / "PLAYER.TXT"), before);

    box->setEditText(QString::fromUtf8("Zo\u00eb"));  // Latin-1 is kept as it is
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    // ë becomes the single byte 0xEB, and three bytes plus twelve spaces keep the 15-character
    // width.
    QCOMPARE(w.game().CurPlayer, std::string("Zo\xEB            "));
    QCOMPARE(w.Find<QLineEdit>(WindowId::NewPuzzle, "Player")->text(), QString::fromUtf8("Zo\u00eb"));
  }

  void generateFromSystemDataShowsThePlayWindow() {
    qm::test::UiWorld w;
    w.shell.Start();
    w.Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Omar");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to reach the window's handler.
    w.Find<QComboBox>(WindowId::NewPuzzle, "Level")->setCurrentIndex(3);
    emit w.Find<QComboBox>(WindowId::NewPuzzle, "Level")->activated(3);
    // With no data source clicked, generation goes straight to the play window rather than to the
    // entry form.
    QTest::mouseClick(w.Find<QPushButton>(WindowId::NewPuzzle, "GenPuzBtn"), Qt::LeftButton);

    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QCOMPARE(w.shell.Window(WindowId::Puzzle)->windowTitle(), QString("Quillmere  - Puzzle"));
    QVERIFY(!w.messages.empty());
    QCOMPARE(w.messages.back().title, std::string("Solve the Puzzle!"));
    auto* scroll = w.Find<QScrollBar>(WindowId::Puzzle, "cscroll");
    // A scroll bar over nine clues runs from 0 to 8, so setting 8 shows the ninth clue, numbered "
    // 9. ".
    QCOMPARE(scroll->maximum(), 8);  // level 4 writes nine clues
    scroll->setValue(8);
    QVERIFY(w.Find<QLabel>(WindowId::Puzzle, "Clue")->text().startsWith(" 9. "));
    QCOMPARE(w.Find<QLabel>(WindowId::Puzzle, "NAMES_2")->text(), QString("KESSIA"));
    // Index 3 in the level box is shown as "Level 4", since the label counts from one.
    QCOMPARE(w.Find<QLabel>(WindowId::Puzzle, "Level")->text(), QString("Level 4"));
  }

  // The list opens at the player the box names: Enter in it picks that player, not the guest.
  void thePlayerListOpensAtThePlayerTheBoxNames() {
    qm::test::UiWorld w;
    // The fixtures are copied before Start so that the shell finds them when it fills the player
    // list.
    for (const char* f : {"PLAYER.TXT", "HOF.TXT"}) qm::test::CopyFixture(f, w.folder.path());
    w.shell.Start();
    auto* player = w.Find<QComboBox>(WindowId::EnterPlayer, "Player");
    QCOMPARE(player->currentText(), QString("Alice"));
    // The list item is trimmed because items may carry padding, while the edit text does not.
    QCOMPARE(player->itemText(player->currentIndex()).trimmed(), QString("Alice"));
  }

  void scoreWindowsOpenFromTheMenusAndShowTheFiles() {
    qm::test::UiWorld w;
    for (const char* f : {"PLAYER.TXT", "HOF.TXT"}) qm::test::CopyFixture(f, w.folder.path());
    w.shell.Start();
    // Nothing is typed, so OK accepts the player the box already names.
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);  // Alice
    auto* options = w.shell.Window(WindowId::NewPuzzle);
    QAction* fame = options->findChild<QAction*>("MnuFame");
    QAction* stat = options->findChild<QAction*>("MnuStat");
    QVERIFY(fame && stat);
    fame->trigger();
    QVERIFY(w.shell.Window(WindowId::HallofFame)->isVisible());
    // The Hall of Fame opens on one level, so later rows such as WHO_7 stay hidden until VIEW
    // widens the table and relabels the button.
    QCOMPARE(w.Find<QLabel>(WindowId::HallofFame, "LEVELCAP")->text(), QString("LEVEL: 2"));
    QCOMPARE(w.Find<QLineEdit>(WindowId::HallofFame, "BEST_SCORE_0")->text(), QString(" 3:07"));
    QVERIFY(!w.Find<QLineEdit>(WindowId::HallofFame, "WHO_7")->isVisible());
    QTest::mouseClick(w.Find<QPushButton>(WindowId::HallofFame, "VIEW"), Qt::LeftButton);
    QVERIFY(w.Find<QLineEdit>(WindowId::HallofFame, "WHO_7")->isVisible());
    QCOMPARE(w.Find<QLineEdit>(WindowId::HallofFame, "WHO_1")->text(), QString("Alice"));
    QCOMPARE(w.Find<QPushButton>(WindowId::HallofFame, "VIEW")->text(), QString("VIEW CURRENT LEVEL"));
    QTest::mouseClick(w.Find<QPushButton>(WindowId::HallofFame, "CLOSE"), Qt::LeftButton);
    QVERIFY(!w.shell.Window(WindowId::HallofFame)->isVisible());
    // Closing the Hall of Fame must raise no message, since the new-game question follows only a
    // solved game.
    QVERIFY(w.messages.empty());  // no game was solved: no new-game question

    stat->trigger();
    QVERIFY(w.shell.Window(WindowId::Statistics)->isVisible());
    QCOMPARE(w.Find<QLineEdit>(WindowId::Statistics, "playo_0")->text(), QString("3"));
    QCOMPARE(w.Find<QLineEdit>(WindowId::Statistics, "avgp_2")->text(), QString(" 3:07"));
    QCOMPARE(w.Find<QLabel>(WindowId::Statistics, "Personal")->text(), QString("Alice"));
    // The personal column is shown but cannot be edited.
    QVERIFY(!w.Find<QLineEdit>(WindowId::Statistics, "playp_0")->isEnabled());
  }

  void typedDataIsCheckedAsItIsEntered() {
    qm::test::UiWorld w;
    w.shell.Start();
    w.Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Pia");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    // Choosing Data0 makes the same generate button open the entry form instead of the play
    // window.
    w.Find<QAbstractButton>(WindowId::NewPuzzle, "Data0")->click();
    QTest::mouseClick(w.Find<QPushButton>(WindowId::NewPuzzle, "GenPuzBtn"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::GenerateForm)->isVisible());
    QCOMPARE(w.shell.Window(WindowId::GenerateForm)->windowTitle(),
             QString("QUILLMERE - GENERATE PUZZLE"));

    auto* age = w.Find<QLineEdit>(WindowId::GenerateForm, "AGES_0");
    // The letter is dropped as it is typed; the lone 0 is out of range, so it raises a warning and
    // is cleared.
    QTest::keyClicks(age, "x0");  // the letter is refused, the 0 is out of range
    QCOMPARE(w.messages.back().text, std::string("Age Must Be Between 1 and 150 years"));
    QCOMPARE(w.messages.back().title, std::string("Warning"));
    QCOMPARE(age->text(), QString());
    QTest::keyClicks(age, "42");
    QCOMPARE(age->text(), QString("42"));
    // The age box and its scroll bar are kept in step, so the bar follows the typed 42.
    QCOMPARE(w.Find<QScrollBar>(WindowId::GenerateForm, "AGE_SCROLL_0")->value(), 42);
    QTest::keyClick(age, Qt::Key_Backspace);  // Backspace is not allowed in number boxes
    QCOMPARE(age->text(), QString("42"));
    // Each accepted keystroke is written through to the game's entry fields, not just kept in the
    // widget.
    QCOMPARE(w.game().entry.fields[qm::kAges][0], std::string("42"));
    auto* generate = w.Find<QPushButton>(WindowId::GenerateForm, "GenPuzBtn");
    // One age on its own leaves the form's generate button disabled.
    QVERIFY(!generate->isEnabled());
  }
};

// QTEST_MAIN supplies main, and the moc include is required because the Q_OBJECT class lives in
// this .cpp file.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
