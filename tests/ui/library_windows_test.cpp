// The library's windows wired to the game: a library puzzle played on the answer grid,
// installed from a .puz file, renamed and deleted from the options window's menu.
#include <filesystem>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include "core/game/library_files.h"
#include "core/records/fields.h"
#include "core/records/record_file.h"
#include "core/session/library_ops.h"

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

// A library of Alpha, Beta and Gamma, small puzzles of three people.
void WriteAlphaBetaGamma(const std::filesystem::path& folder) {
  qm::records::RecordFile file(folder / "Puzzles.dat", qm::records::PuzzleSetRec::kSlot,
                               qm::records::kMaxPuzzles);
  int n = 1;
  for (const char* name : {"Alpha", "Beta", "Gamma"}) {
    qm::records::PuzzleSetRec r;
    r.PuzzleNo = n;
    r.PuzzleName = name;
    r.Author = std::string("Author of ") + name;
    r.Level = n;
    r.NumPos = 3;
    r.NumCatg = 1;
    r.Categories[0] = "Name";
    for (int p = 0; p < 3; ++p) r.Answers[p][0] = std::string(1, name[0]) + std::to_string(p);
    QVERIFY(file.Write(n++, r.Encode()).ok);
  }
}

// The editor open on the library puzzle at list entry `entry` (0: a new puzzle), active.
struct InEditor : qm::test::UiWorld {
  explicit InEditor(int entry) {
    WriteAlphaBetaGamma(folder.path());
    shell.Start();
    Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText("Ivy");
    QTest::mouseClick(Find<QPushButton>(WindowId::EnterPlayer, "OK"), Qt::LeftButton);
    auto* set = Find<QComboBox>(WindowId::NewPuzzle, "PuzzleSet");
    set->setCurrentIndex(entry);
    emit set->activated(entry);
    shell.Window(WindowId::NewPuzzle)->findChild<QAction*>("MnuCreate")->trigger();
    editor()->activateWindow();
    if (!QTest::qWaitForWindowActive(editor())) qWarning("the editor did not become active");
    name()->setFocus(Qt::OtherFocusReason);
    Settle();
  }
  QWidget* editor() { return shell.Window(WindowId::CreatePuzzle); }
  QComboBox* name() { return Find<QComboBox>(WindowId::CreatePuzzle, "PuzzleName"); }
  // Where the keyboard goes: the list of suggestions while it is up, else the focus.
  QWidget* KeyTarget() {
    QWidget* popup = name()->completer() ? name()->completer()->popup() : nullptr;
    if (popup && popup->isVisible()) return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : name()->lineEdit();
  }
  void TypeName(const QString& text) {
    name()->lineEdit()->selectAll();
    QTest::keyClick(name()->lineEdit(), Qt::Key_Delete);
    for (const QChar c : text) QTest::keyClick(KeyTarget(), c.toLatin1());
  }
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
};

QStringList Entries(QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// Garden Party open in the editor, its clue logic window shown on clue 1.
struct AtGardenPartyLogic : Started {
  AtGardenPartyLogic() : Started({"Puzzles.dat", "Clues.dat", "Logic.dat"}) {
    Choose(1);
    Menu("MnuCreate")->trigger();
    QTest::mouseClick(Find<QPushButton>(WindowId::CreatePuzzle, "EnterClue"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(WindowId::EnterClues, "Logicbtn"), Qt::LeftButton);
  }
};

// Types `text` into `box` a key at a time, whatever its letters (QTest types only ASCII).
void TypeText(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(box, &release);
  }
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

  void aPuzzleIsWrittenInTheEditorAndItsWindows() {
    Started w({});
    w.Menu("MnuCreate")->trigger();
    auto* editor = w.shell.Window(WindowId::CreatePuzzle);
    QVERIFY(editor->isVisible());
    QVERIFY(!w.shell.Window(WindowId::NewPuzzle)->isVisible());
    QCOMPARE(editor->windowTitle(), QString("Quillmere - Create Puzzle"));
    auto* name = w.Find<QComboBox>(WindowId::CreatePuzzle, "PuzzleName");
    QTest::keyClicks(name->lineEdit(), "Quiz");
    auto choose = [&](const char* box, int index) {
      auto* list = w.Find<QComboBox>(WindowId::CreatePuzzle, box);
      list->setCurrentIndex(index);
      emit list->activated(index);
    };
    choose("Positions", 1);  // 4
    choose("Num_catg", 2);   // 3
    QVERIFY(w.Find<QLineEdit>(WindowId::CreatePuzzle, "AnswerA_3")->isVisible());
    QVERIFY(!w.Find<QLineEdit>(WindowId::CreatePuzzle, "AnswerA_4")->isVisible());
    QVERIFY(w.Find<QLineEdit>(WindowId::CreatePuzzle, "AnswerC_0")->isVisible());
    QVERIFY(!w.Find<QLineEdit>(WindowId::CreatePuzzle, "AnswerD_0")->isVisible());
    QVERIFY(!w.Find<QLineEdit>(WindowId::CreatePuzzle, "Category_3")->isVisible());
    const char* categories[] = {"Name", "Pet", "Colour"};
    const char* answers[3][4] = {{"ANA", "BO", "CY", "DEE"}, {"CAT", "DOG", "EEL", "FOX"},
                                 {"RED", "TAN", "BLUE", "GREY"}};
    for (int c = 0; c < 3; ++c) {
      QTest::keyClicks(w.Find<QLineEdit>(WindowId::CreatePuzzle, QString("Category_%1").arg(c)), categories[c]);
      for (int p = 0; p < 4; ++p) {
        QTest::keyClicks(w.Find<QLineEdit>(WindowId::CreatePuzzle, QString("Answer%1_%2").arg(QChar('A' + c)).arg(p)),
                         answers[c][p]);
      }
    }
    QTest::mouseClick(w.Find<QPushButton>(WindowId::CreatePuzzle, "EnterClue"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::EnterClues)->isVisible());
    QCOMPARE(w.Find<QLineEdit>(WindowId::EnterClues, "NameBox")->text(), QString("Quiz"));
    QTest::keyClicks(w.Find<QPlainTextEdit>(WindowId::EnterClues, "Clue"), "ANA owns the CAT.");
    w.Find<QScrollBar>(WindowId::EnterClues, "cscroll")->setValue(2);
    QCOMPARE(w.Find<QComboBox>(WindowId::EnterClues, "ClueNo")->currentText(), QString("2"));
    QCOMPARE(w.Find<QPlainTextEdit>(WindowId::EnterClues, "Clue")->toPlainText(), QString());
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterClues, "Save"), Qt::LeftButton);
    QCOMPARE(w.game().SetNames, std::vector<std::string>{"Quiz"});

    w.Find<QScrollBar>(WindowId::EnterClues, "cscroll")->setValue(1);
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterClues, "Logicbtn"), Qt::LeftButton);
    QVERIFY(w.shell.Window(WindowId::EnterLogic)->isVisible());
    QCOMPARE(w.shell.Window(WindowId::EnterLogic)->windowTitle(), QString("Enter Clue Logic"));
    auto* objectA = w.Find<QComboBox>(WindowId::EnterLogic, "ObjectA_0");
    QCOMPARE(objectA->itemText(0), QString("ANA"));
    auto* objectB = w.Find<QComboBox>(WindowId::EnterLogic, "ObjectB_0");
    QCOMPARE(objectB->itemText(0), QString("Position 1"));
    auto pick = [&](const char* box, int index) {
      auto* list = w.Find<QComboBox>(WindowId::EnterLogic, box);
      list->setCurrentIndex(index);
      emit list->textActivated(list->itemText(index));
    };
    pick("ObjectA_0", 0);   // ANA
    pick("Isnot_0", 0);     // is
    pick("Logic_0", 0);     // same as
    pick("ObjectB_0", 8);   // CAT
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterLogic, "Save"), Qt::LeftButton);
    qm::records::LogicRec rec;
    QVERIFY(qm::ReadLogic(w.game(), 1, 1, rec));
    QCOMPARE(qm::records::Trim(rec.ObjectB[0]), std::string("CAT"));
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterLogic, "Exit"), Qt::LeftButton);
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterClues, "Exit"), Qt::LeftButton);

    QTest::mouseClick(w.Find<QPushButton>(WindowId::CreatePuzzle, "EnterIntroBut"), Qt::LeftButton);
    QTest::keyClicks(w.Find<QPlainTextEdit>(WindowId::EnterIntro, "Intro"), "Four friends and their pets.");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::EnterIntro, "Close"), Qt::LeftButton);
    QVERIFY(!w.shell.Window(WindowId::EnterIntro)->isVisible());
    QCOMPARE(w.game().editor.intro, std::string("Four friends and their pets."));

    w.messages.clear();
    w.answers = {qm::Answer::Yes};
    choose("Level", 3);  // a change: leaving asks
    QTest::mousePress(w.Find<QPushButton>(WindowId::CreatePuzzle, "Exit"), Qt::LeftButton);
    QCOMPARE(w.messages.front().text, std::string("Do you want to save this puzzle? - Quiz"));
    QVERIFY(!editor->isVisible());
    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->isVisible());
    QCOMPARE(w.PuzzleSet()->currentText(), QString("Quiz"));
    QCOMPARE(w.Find<QLineEdit>(WindowId::NewPuzzle, "LevelRO")->text(), QString("4"));
  }
  void validateShowsTheMatrixFillingAndTakesTyping() {
    Started w({"Puzzles.dat", "Clues.dat", "Logic.dat"});
    w.Choose(1);
    w.Menu("MnuCreate")->trigger();
    QTest::mouseClick(w.Find<QPushButton>(WindowId::CreatePuzzle, "Validate"), Qt::LeftButton);
    auto* window = w.shell.Window(WindowId::ValArray);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Validation Array"));
    QCOMPARE(w.Find<QLabel>(WindowId::ValArray, "Rlbl_1")->text(), QString("ANN"));
    QCOMPARE(w.Find<QLabel>(WindowId::ValArray, "Clbl_4")->text(), QString("4"));
    QCOMPARE(w.Find<QLabel>(WindowId::ValArray, "Clbl_9")->text(), QString("STR"));
    auto colour = [&](int n) {
      return w.Find<QLineEdit>(WindowId::ValArray, QString("Logval_%1").arg(n))->palette().color(QPalette::Base);
    };
    // Row 1 (ANN) against column 5 (ANN) is in the same group.
    QCOMPARE(colour(5), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(w.Find<QLineEdit>(WindowId::ValArray, "Logval_5")->text(), QString("X"));
    QVERIFY(w.messages.empty());
    QTRY_COMPARE_WITH_TIMEOUT(w.messages.size(), std::size_t(2), 10000);
    QCOMPARE(w.messages.back().text, std::string("Unique solution not found"));
    // DAN (row 4) is last: cell (4 - 1) x 16 + 4.
    QCOMPARE(w.Find<QLineEdit>(WindowId::ValArray, "Logval_52")->text(), QString("Y"));
    QCOMPARE(colour(52), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(colour(49), QColor(0xFF, 0xC0, 0xC0));
    auto* cell = w.Find<QLineEdit>(WindowId::ValArray, "Logval_2");
    QVERIFY(!cell->isReadOnly());
    QTest::keyClicks(cell, "n");
    QCOMPARE(cell->text(), QString("N"));
    QCOMPARE(colour(2), QColor(0xFF, 0xC0, 0xC0));
    QTest::keyClicks(cell, "y");  // typed over: the new value replaces the old
    QCOMPARE(cell->text(), QString("Y"));
    QCOMPARE(colour(2), QColor(0xC0, 0xFF, 0xC0));
    QVERIFY(window->isVisible());
  }

  // Leaving the name box by any means with another library puzzle's name opens it, whatever
  // its letter case and outer blanks, after the save question when there are changes.
  void aNameTypedOpensWhenTheBoxIsLeft_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("opens");
    for (const bool changed : {false, true}) {
      for (const char* how : {"Tab", "Backtab", "click", "Return"}) {
        for (const char* typed : {"alpha", "Alpha", "  GAMMA "}) {
          QTest::addRow("%s, %s, %s", typed, how, changed ? "changed" : "unchanged")
              << 2 << typed << how << changed << QString(typed).trimmed().toLower();
        }
      }
    }
    // From a new puzzle the first puzzle of the library opens too.
    for (const char* how : {"Tab", "Return"}) {
      for (const char* typed : {"Alpha", "ALPHA", "beta"}) {
        QTest::addRow("new puzzle, %s, %s", typed, how) << 0 << typed << how << false << QString(typed).toLower();
      }
    }
  }
  void aNameTypedOpensWhenTheBoxIsLeft() {
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(bool, changed);
    QFETCH(QString, opens);
    InEditor w(from);
    if (changed) {
      auto* author = w.Find<QLineEdit>(WindowId::CreatePuzzle, "Author");
      QTest::mouseClick(author, Qt::LeftButton);
      QTest::keyClicks(author, "x");
      QTest::mouseClick(w.name()->lineEdit(), Qt::LeftButton);
      QVERIFY(w.name()->hasFocus());
    }
    w.messages.clear();
    const std::string was = w.game().editor.docName;
    w.TypeName(typed);
    if (how == "Tab") QTest::keyClick(w.KeyTarget(), Qt::Key_Tab);
    if (how == "Backtab") QTest::keyClick(w.KeyTarget(), Qt::Key_Backtab, Qt::ShiftModifier);
    if (how == "Return") QTest::keyClick(w.KeyTarget(), Qt::Key_Return);
    if (how == "click") QTest::mouseClick(w.Find<QLineEdit>(WindowId::CreatePuzzle, "Email"), Qt::LeftButton);
    InEditor::Settle();
    QCOMPARE(QString::fromStdString(w.game().editor.docName).toLower(), opens);
    QCOMPARE(w.name()->currentText().toLower(), opens);
    QCOMPARE(w.Find<QLineEdit>(WindowId::CreatePuzzle, "Author")->text().toLower(), "author of " + opens);
    std::vector<std::string> asked;
    // The question names the puzzle open, not the name typed.
    if (changed) asked.push_back("Do you want to save this puzzle? - " + was);
    std::vector<std::string> texts;
    for (const auto& m : w.messages) texts.push_back(m.text);
    QCOMPARE(texts, asked);
  }

  // While the suggestions are up, the keyboard goes to them: Tab still leaves and opens.
  void aSuggestedNameOpensWhenTheBoxIsLeft() {
    for (const auto key : {Qt::Key_Tab, Qt::Key_Return}) {
      InEditor w(2);
      w.TypeName("Gam");
      QWidget* popup = w.name()->completer()->popup();
      QVERIFY(popup->isVisible());
      for (const char c : std::string("ma")) QTest::keyClick(w.KeyTarget(), c);
      QTest::keyClick(w.KeyTarget(), key);
      InEditor::Settle();
      QCOMPARE(w.game().editor.docName, std::string("Gamma"));
      QVERIFY(w.messages.empty());
    }
  }

  // F2 and closing the window ask about a clue typed in the clue window, once.
  void aTypedClueIsAskedAboutByF2AndByClosing() {
    for (const bool close : {false, true}) {
      InEditor w(2);
      QTest::mouseClick(w.Find<QPushButton>(WindowId::CreatePuzzle, "EnterClue"), Qt::LeftButton);
      w.Find<QScrollBar>(WindowId::EnterClues, "cscroll")->setValue(3);
      QTest::keyClicks(w.Find<QPlainTextEdit>(WindowId::EnterClues, "Clue"), "B0 is first.");
      w.editor()->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w.editor()));
      w.answers = {qm::Answer::Yes};
      if (close) {
        w.editor()->close();
      } else {
        QTest::keyClick(w.editor(), Qt::Key_F2);
      }
      InEditor::Settle();
      QCOMPARE(w.messages.size(), std::size_t(1));
      QCOMPARE(w.messages[0].text, "Do you want to save this puzzle? - " + w.game().SetNames[1]);
      qm::CluePieces pieces;
      QVERIFY(qm::ReadCluePieces(w.game(), 2, pieces));
      QCOMPARE(qm::records::Trim(pieces[2]), std::string("B0 is first."));
      QCOMPARE(w.editor()->isVisible(), !close);
    }
  }

  // Play from the editor: the game's window says it is a test and offers the way back, and
  // every way out of it (its close box, New Game, the way back) brings the editor back.
  void aPuzzleIsPlayedFromTheEditorAndLeftBackToIt_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"close", "MnuNew", "MnuBackToEditor"}) QTest::newRow(how) << how;
  }
  void aPuzzleIsPlayedFromTheEditorAndLeftBackToIt() {
    QFETCH(QString, how);
    InEditor w(2);
    w.editor()->findChild<QAction*>("MnuPlay")->trigger();
    auto* play = w.shell.Window(WindowId::Puzzle);
    QVERIFY(play->isVisible());
    QVERIFY(!w.editor()->isVisible());
    QVERIFY(w.Find<QLabel>(WindowId::Puzzle, "Clue") != nullptr);
    QVERIFY(play->windowTitle().contains("Test play of Beta"));
    auto* back = play->findChild<QAction*>("MnuBackToEditor");
    QVERIFY(back && back->isVisible());
    if (how == "close") {
      play->close();
    } else {
      play->findChild<QAction*>(how)->trigger();
    }
    InEditor::Settle();
    QVERIFY(!play->isVisible());
    QVERIFY(w.editor()->isVisible());
    QCOMPARE(w.name()->currentText(), QString("Beta"));
    QVERIFY(!w.shell.Window(WindowId::NewPuzzle)->isVisible());
  }

  // The snippets a validation left out stay among the window's remarks once their message is
  // closed.
  void theRemarksKeepTheSnippetsLeftOut() {
    Started w({"Puzzles.dat", "Clues.dat", "Logic.dat"});
    w.Choose(1);
    w.Menu("MnuCreate")->trigger();
    auto* answer = w.Find<QLineEdit>(WindowId::CreatePuzzle, "AnswerA_1");
    answer->selectAll();
    QTest::keyClicks(answer, "BENJAMIN");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::CreatePuzzle, "Validate"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w.messages.empty() && w.messages.back().text == "Unique solution not found", 10000);
    QVERIFY(w.messages.front().text.starts_with("These snippets cannot be validated"));
    auto* remarks = w.Find<QLabel>(WindowId::ValArray, "Remarks");
    QTRY_VERIFY(remarks->isVisible());
    QVERIFY(remarks->text().contains("These snippets cannot be validated and were left out:"));
    QVERIFY(remarks->text().contains("Clue 1, row 1 names \"BEN\""));
  }

  // Validate again with the window open: a fresh matrix, and no crash.
  void validatingAgainWithTheWindowOpenStartsAfresh() {
    Started w({"Puzzles.dat", "Clues.dat", "Logic.dat"});
    w.Choose(1);
    w.Menu("MnuCreate")->trigger();
    auto* validate = w.Find<QPushButton>(WindowId::CreatePuzzle, "Validate");
    QTest::mouseClick(validate, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(w.messages.size(), std::size_t(2), 10000);
    auto* window = w.shell.Window(WindowId::ValArray);
    QVERIFY(window->isVisible());
    QTest::mouseClick(validate, Qt::LeftButton);
    QVERIFY(window->isVisible());
    QCOMPARE(w.Find<QLineEdit>(WindowId::ValArray, "Logval_52")->text(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(w.messages.size(), std::size_t(4), 10000);
    QCOMPARE(w.Find<QLineEdit>(WindowId::ValArray, "Logval_52")->text(), QString("Y"));
    // Why: what is open, and what set a cell.
    auto* remarks = w.Find<QLabel>(WindowId::ValArray, "Remarks");
    QVERIFY(remarks->isVisible());
    QVERIFY(remarks->text().startsWith("Not pinned down to a position: "));
    QVERIFY(!w.Find<QLineEdit>(WindowId::ValArray, "Logval_52")->toolTip().isEmpty());
    // The remarks take room of their own: the whole matrix still shows above them.
    auto* matrix = window->findChild<QScrollArea*>();
    QVERIFY(matrix);
    QTRY_VERIFY(matrix->viewport()->height() >= matrix->widget()->height());
    // Closed before the end: the verdict still comes.
    QTest::mouseClick(validate, Qt::LeftButton);
    window->close();
    InEditor::Settle();
    QCOMPARE(w.messages.size(), std::size_t(6));
    QCOMPARE(w.messages.back().text, std::string("Unique solution not found"));
    QVERIFY(!window->isVisible());
  }

  // A snippet's texts come with the blanks of their fields; each box shows its text from the
  // start all the same ("same as", not the "as" at the end of 25 characters).
  void snippetsShowFromTheirStart() {
    AtGardenPartyLogic w;
    auto* logic = w.Find<QComboBox>(WindowId::EnterLogic, "Logic_0");
    QCOMPARE(logic->currentText(), QString("same as").leftJustified(25));
    QCOMPARE(logic->lineEdit()->cursorPosition(), 0);
    auto* second = w.Find<QComboBox>(WindowId::EnterLogic, "ObjectB_1");
    QCOMPARE(second->currentText().trimmed(), QString("BEN"));
    QCOMPARE(second->lineEdit()->cursorPosition(), 0);
  }

  // One click on the clue number's arrow with snippets unsaved: the question comes once, and
  // the number stays one step on while it is up and after it, though the box took the
  // button's release.
  void oneArrowClickAsksOnceAndStepsOnce() {
    AtGardenPartyLogic w;
    QTest::keyClicks(w.Find<QComboBox>(WindowId::EnterLogic, "ObjectA_2")->lineEdit(), "TEA");
    auto* scroll = w.Find<QScrollBar>(WindowId::EnterLogic, "cScroll");
    QVERIFY(QTest::qWaitForWindowExposed(scroll->window()));
    QCOMPARE(scroll->value(), 1);
    w.shell.messageHook = [&w](const std::string& text, const std::string& title, qm::Icon icon,
                               qm::Buttons buttons) {
      w.messages.push_back({text, title, icon, buttons});
      QTest::qWait(800);  // the box is up a while, past the arrow's repeat delay
      return qm::Answer::No;
    };
    QTest::mousePress(scroll, Qt::LeftButton, {}, qm::test::ScrollBarPart(scroll, QStyle::SC_ScrollBarAddLine).center());
    QTest::qWait(300);
    QCOMPARE(w.messages.size(), std::size_t(1));
    QCOMPARE(w.messages.front().text, std::string("Do you want to save your snippets?"));
    QCOMPARE(scroll->value(), 2);
    QCOMPARE(w.Find<QComboBox>(WindowId::EnterLogic, "ClueNo")->currentText(), QString("2"));
    QCOMPARE(w.game().editor.logicClueNo, 2);
  }

  // The files hold a byte for each character: a character beyond Latin-1, typed into a box of
  // the editor, its clue and logic windows or the rename window, is refused rather than
  // shown as typed and stored as a question mark. The Latin-1 letters around it stay.
  void charactersTheFilesCannotHoldAreRefused() {
    AtGardenPartyLogic w;
    const QString typed = QString::fromUtf8("\u0141\u00f3d\u017a");  // Lodz, with its Polish letters
    const QString kept = QString::fromUtf8("\u00f3d");
    const std::string stored = "\xf3" "d";
    auto* author = w.Find<QLineEdit>(WindowId::CreatePuzzle, "Author");
    author->clear();
    TypeText(author, typed);
    QCOMPARE(author->text(), kept);
    QCOMPARE(w.game().editor.author, stored);
    auto* clue = w.Find<QPlainTextEdit>(WindowId::EnterClues, "Clue");
    clue->clear();
    TypeText(clue, typed);
    QCOMPARE(clue->toPlainText(), kept);
    QCOMPARE(w.game().editor.clues[0], stored);
    auto* objectA = w.Find<QComboBox>(WindowId::EnterLogic, "ObjectA_3");
    TypeText(objectA->lineEdit(), typed);
    QCOMPARE(objectA->currentText(), kept);
    QCOMPARE(w.game().editor.snippets[3].objectA, stored);

    QTest::mousePress(w.Find<QPushButton>(WindowId::CreatePuzzle, "Exit"), Qt::LeftButton);
    w.Menu("MnuRename")->trigger();
    auto* newName = w.Find<QLineEdit>(WindowId::RenamePuzzle, "NewName");
    TypeText(newName, typed + " Party");
    QCOMPARE(newName->text(), kept + " Party");
    QTest::mouseClick(w.Find<QPushButton>(WindowId::RenamePuzzle, "Rename"), Qt::LeftButton);
    QCOMPARE(w.game().SetNames.front(), stored + " Party");
  }

  // The install window opens its folder tree down to the folder whose puzzles it lists and
  // shows that folder, however far down the tree it lies among its neighbours.
  void theInstallWindowShowsItsFolderInTheTree() {
    Started w({});
    const std::filesystem::path base = w.folder.path() / "shelf";
    for (int i = 0; i < 60; ++i) std::filesystem::create_directories(base / ("box" + std::to_string(100 + i)));
    const std::filesystem::path far = base / "zz" / "puzzles";
    std::filesystem::create_directories(far);
    w.Menu("MnuInstall")->trigger();
    auto* tree = w.Find<QTreeView>(WindowId::ImportPuzzle, "Dir1");
    QVERIFY(QTest::qWaitForWindowExposed(tree->window()));
    w.shell.Run([&far](qm::Game& g) { qm::session::ImportFolder(g, far.string()); });
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    QTRY_COMPARE(model->filePath(tree->currentIndex()), QString::fromStdString(far.string()));
    auto shown = [tree] { return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())); };
    QTRY_VERIFY(shown());
    QTest::qWait(300);  // the folders still loading leave it in view
    QVERIFY(shown());
  }
};

QTEST_MAIN(LibraryWindowsTest)
#include "library_windows_test.moc"
