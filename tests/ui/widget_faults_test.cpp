// Faults a player found by using the windows: text boxes that changed what was typed,
// number boxes that took letters, a layout that jumped and a scroll bar that skipped.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "core/play/answer_grid.h"
#include "core/session/help_events.h"
#include "ui/game_window.h"
#include "ui/play/spot_label.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

std::string Name15(const std::string& name) { return name + std::string(15 - name.size(), ' '); }

void ClickButton(qm::test::UiWorld& w, WindowId window, const char* name) {
  QTest::mouseClick(w.Find<QPushButton>(window, name), Qt::LeftButton);
}

// Signs in from the player window, as the player does at start-up.
void SignIn(qm::test::UiWorld& w, const QString& name) {
  w.Find<QComboBox>(WindowId::EnterPlayer, "Player")->setEditText(name);
  ClickButton(w, WindowId::EnterPlayer, "OK");
}

// Signs in each of `names` in turn, and goes back to the player window after each.
void SignInEach(qm::test::UiWorld& w, const QStringList& names) {
  for (const QString& name : names) {
    SignIn(w, name);
    w.Find<QAction>(WindowId::NewPuzzle, "MnuPlayer")->trigger();
  }
}

// The options window's Generate Puzzle with the quick-start choice `data` (0 None, 1 System).
void GenerateWith(qm::test::UiWorld& w, int data) {
  w.Find<QAbstractButton>(WindowId::NewPuzzle, QString("Data%1").arg(data))->click();
  ClickButton(w, WindowId::NewPuzzle, "GenPuzBtn");
}

// Lets posted layout requests run, so geometry is what the screen shows.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The desktop's font at `points` (its usual size at 0) while it lives, as a player who
// chose large text has it.
struct DesktopFont {
  QFont usual = QApplication::font();
  explicit DesktopFont(double points) {
    QFont font = usual;
    if (points > 0) font.setPointSizeF(points);
    QApplication::setFont(font);
  }
  ~DesktopFont() { QApplication::setFont(usual); }
};

// Signed in and at the data entry window, every field empty.
struct AtDataEntry : qm::test::UiWorld {
  AtDataEntry() {
    shell.Start();
    SignIn(*this, "Pia");
    GenerateWith(*this, 0);
  }
};

// Playing a puzzle made from the built-in data, without the logic grid.
struct Playing : qm::test::UiWorld {
  Playing() {
    shell.Start();
    SignIn(*this, "Quin");
    GenerateWith(*this, 1);
  }
};

// A click made through the window system, the way a mouse makes it: an open popup sees it
// first.
void ClickAsTheScreenDoes(QWidget* target) {
  QWidget* window = target->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                    target->mapTo(window, target->rect().center()));
}

bool Listed(qm::test::UiWorld& w, const std::string& name) {
  const auto& names = w.game().PlayerNames;
  return std::find(names.begin(), names.end(), Name15(name)) != names.end();
}

}  // namespace

class WidgetFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  // The name typed is the name selected, created or deleted, even when a longer listed
  // name starts with it.
  void playerNameIsUsedAsTyped_data() {
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("listedAfter");
    QTest::addColumn<QStringList>("goneAfter");
    QTest::newRow("OK creates the shorter name") << QStringList{"Bobby"} << "OK"
                                                 << QStringList{"Bobby", "Bob"} << QStringList{};
    QTest::newRow("Delete removes the shorter name")
        << QStringList{"Bobby", "Bob"} << "Delete" << QStringList{"Bobby"} << QStringList{"Bob"};
  }
  void playerNameIsUsedAsTyped() {
    QFETCH(QStringList, players);
    QFETCH(QString, button);
    QFETCH(QStringList, listedAfter);
    QFETCH(QStringList, goneAfter);
    qm::test::UiWorld w;
    w.shell.Start();
    SignInEach(w, players);
    QVERIFY(w.shell.Window(WindowId::EnterPlayer)->isVisible());
    w.answers = {qm::Answer::Yes};  // the delete question

    QVERIFY(QTest::qWaitForWindowActive(w.shell.Window(WindowId::EnterPlayer)));
    auto* box = w.Find<QComboBox>(WindowId::EnterPlayer, "Player");
    box->lineEdit()->setFocus();
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), "Bob");
    QCOMPARE(box->currentText(), QString("Bob"));
    ClickButton(w, WindowId::EnterPlayer, button.toLatin1().constData());

    for (const QString& p : listedAfter) QVERIFY2(Listed(w, p.toStdString()), qPrintable(p));
    for (const QString& p : goneAfter) QVERIFY2(!Listed(w, p.toStdString()), qPrintable(p));
    if (button == "OK") QCOMPARE(w.game().CurPlayer, Name15("Bob"));
  }

  // The clothes list only suggests: typed text leaves the box as it was typed.
  void clothesKeepWhatWasTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("prefix of a suggestion") << "GLOVE";
    QTest::newRow("prefix in other letter case") << "jean";
    QTest::newRow("a suggestion in other letter case") << "gloves";
    QTest::newRow("a suggestion itself") << "SHORTS";
  }
  void clothesKeepWhatWasTyped() {
    QFETCH(QString, typed);
    AtDataEntry w;
    auto* form = w.shell.Window(WindowId::GenerateForm);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* clothes = w.Find<QComboBox>(WindowId::GenerateForm, "CLOTHES_0");
    clothes->lineEdit()->setFocus();
    QTest::keyClicks(clothes->lineEdit(), typed);
    // While a list of matches is up, the keyboard talks to that list.
    QWidget* popup = clothes->completer() ? clothes->completer()->popup() : nullptr;
    QTest::keyClick(popup && popup->isVisible() ? popup : clothes->lineEdit(), Qt::Key_Tab);
    Settle();
    QVERIFY(!clothes->lineEdit()->hasFocus());
    QCOMPARE(clothes->currentText(), typed);
    QCOMPARE(w.game().entry.fields[qm::kClothes][0], typed.toStdString());
  }

  // A name or a piece of clothing goes into the saved files a byte for each character: a
  // letter beyond Latin-1 is refused as it is typed instead of turning into a question mark
  // in the box. The Latin-1 letters around it stay.
  void namesAndClothesRefuseCharactersTheFilesCannotHold() {
    AtDataEntry w;
    const QString typed = QString::fromUtf8("\u0141\u00f3d\u017a");  // Lodz, with its Polish letters
    auto* name = w.Find<QLineEdit>(WindowId::GenerateForm, "names_0");
    auto* clothes = w.Find<QComboBox>(WindowId::GenerateForm, "CLOTHES_0");
    for (QWidget* box : {static_cast<QWidget*>(name), static_cast<QWidget*>(clothes->lineEdit())}) {
      box->setFocus();
      for (const QChar c : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
      }
    }
    Settle();
    const QString kept = QString::fromUtf8("\u00f3d");
    QCOMPARE(name->text(), kept);
    QCOMPARE(clothes->currentText(), kept);
    QCOMPARE(w.game().entry.fields[qm::kNames][0], std::string("\xf3" "d"));
    QCOMPARE(w.game().entry.fields[qm::kClothes][0], std::string("\xf3" "d"));
  }

  void clothesSuggestionCanStillBePicked() {
    AtDataEntry w;
    auto* clothes = w.Find<QComboBox>(WindowId::GenerateForm, "CLOTHES_1");
    const int jeans = clothes->findText("JEANS");
    QVERIFY(jeans >= 0);
    clothes->showPopup();
    QAbstractItemView* list = clothes->view();
    const QRect item = list->visualRect(list->model()->index(jeans, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    Settle();
    QCOMPARE(w.game().entry.fields[qm::kClothes][1], std::string("JEANS"));
  }

  // Typing opens a list of the suggestions that start with the text; a click on another box
  // closes it and reaches that box, so what is typed next goes there. A text that already is
  // the only suggestion opens no list.
  void aClickBesideTheSuggestionsReachesTheBoxClicked() {
    AtDataEntry w;
    QVERIFY(QTest::qWaitForWindowActive(w.shell.Window(WindowId::GenerateForm)));
    auto* clothes = w.Find<QComboBox>(WindowId::GenerateForm, "CLOTHES_0");
    auto* height = w.Find<QLineEdit>(WindowId::GenerateForm, "HEIGHTS_0");
    clothes->lineEdit()->setFocus();
    QTest::keyClicks(clothes->lineEdit(), "A H");
    QWidget* popup = clothes->completer()->popup();
    QVERIFY(popup->isVisible());
    ClickAsTheScreenDoes(height);
    Settle();
    QVERIFY(!popup->isVisible());
    QVERIFY(height->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "30");
    QCOMPARE(height->text(), QString("30"));
    QCOMPARE(clothes->currentText(), QString("A H"));
    QCOMPARE(w.game().entry.fields[qm::kClothes][0], std::string("A H"));
    QCOMPARE(w.game().entry.fields[qm::kHeights][0], std::string("30"));

    auto* other = w.Find<QComboBox>(WindowId::GenerateForm, "CLOTHES_1");
    other->lineEdit()->setFocus();
    QTest::keyClicks(other->lineEdit(), "A HA");
    QVERIFY(other->completer()->popup()->isVisible());
    QTest::keyClicks(other->lineEdit(), "T");
    QVERIFY(!other->completer()->popup()->isVisible());
    QCOMPARE(other->currentText(), QString("A HAT"));
  }

  // The same in the player window: the click on OK signs in with the name as typed.
  void aClickOnOkBesideTheNameSuggestionsSignsIn() {
    qm::test::UiWorld w;
    w.shell.Start();
    SignIn(w, "Bobby");
    w.Find<QAction>(WindowId::NewPuzzle, "MnuPlayer")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(w.shell.Window(WindowId::EnterPlayer)));
    auto* box = w.Find<QComboBox>(WindowId::EnterPlayer, "Player");
    box->lineEdit()->setFocus();
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), "Bob");
    QVERIFY(box->completer()->popup()->isVisible());
    ClickAsTheScreenDoes(w.Find<QPushButton>(WindowId::EnterPlayer, "OK"));
    Settle();
    QCOMPARE(QString::fromStdString(w.game().CurPlayer), QString::fromStdString(Name15("Bob")));
    QVERIFY(!w.shell.Window(WindowId::EnterPlayer)->isVisible());
  }

  // One Return signs in with what the box shows, whether a list of suggestions is open or
  // not: the typed start of a name is a new player, an entry the arrow keys went to is that
  // player, and a whole name that is the only suggestion opens no list.
  void oneReturnSignsInWithTheNameTheBoxShows_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");  // Down keys in the list before Return
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("player");
    QTest::newRow("the start of a name") << "Car" << 0 << true << "Car";
    QTest::newRow("the start, then an entry picked") << "Car" << 1 << true << "Carla";
    QTest::newRow("a whole name, the only suggestion") << "Tess" << 0 << false << "Tess";
    QTest::newRow("a whole name that starts another") << "Ann" << 0 << true << "Ann";
  }
  void oneReturnSignsInWithTheNameTheBoxShows() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(bool, listed);
    QFETCH(QString, player);
    qm::test::UiWorld w;
    w.shell.Start();
    SignInEach(w, {"Carla", "Carlotta", "Tess", "Ann", "Anna"});
    QVERIFY(QTest::qWaitForWindowActive(w.shell.Window(WindowId::EnterPlayer)));
    auto* box = w.Find<QComboBox>(WindowId::EnterPlayer, "Player");
    box->lineEdit()->setFocus();
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), typed);
    QWidget* popup = box->completer()->popup();
    QCOMPARE(popup->isVisible(), listed);
    // While the list is up, the keyboard talks to it.
    for (int i = 0; i < downs; ++i) QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup->isVisible() ? popup : box->lineEdit(), Qt::Key_Return);
    Settle();
    QCOMPARE(QString::fromStdString(w.game().CurPlayer), QString::fromStdString(Name15(player.toStdString())));
    QVERIFY(!w.shell.Window(WindowId::EnterPlayer)->isVisible());
    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->isVisible());
  }

  // However text reaches a number box, the box holds digits only.
  void numberBoxesRefuseAnythingButDigits_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("drop");  // else pasted with Ctrl+V
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("letters pasted into an empty age") << "AGES_0" << "" << false << "12ab" << "";
    QTest::newRow("letters pasted after a height") << "HEIGHTS_1" << "4" << false << "x" << "4";
    QTest::newRow("a sign pasted into a weight") << "WEIGHTS_2" << "" << false << "-5" << "";
    QTest::newRow("digits pasted") << "AGES_3" << "" << false << "42" << "42";
    QTest::newRow("letters dropped on an age") << "AGES_4" << "" << true << "7x" << "";
    QTest::newRow("digits dropped on a weight") << "WEIGHTS_0" << "" << true << "120" << "120";
  }
  void numberBoxesRefuseAnythingButDigits() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(bool, drop);
    QFETCH(QString, text);
    QFETCH(QString, after);
    AtDataEntry w;
    auto* edit = w.Find<QLineEdit>(WindowId::GenerateForm, box);
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, before);
    if (drop) {
      QMimeData mime;
      mime.setText(text);
      const QPoint at = edit->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(edit, &enter);
      QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(edit, &dropped);
    } else {
      QGuiApplication::clipboard()->setText(text);
      edit->end(false);
      // Ctrl+V as the keyboard delivers it: a control character, not a printable "v".
      QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
      QCoreApplication::sendEvent(edit, &press);
    }
    Settle();
    QCOMPARE(edit->text(), after);
    const int category = box.startsWith("AGES") ? qm::kAges
                         : box.startsWith("HEIGHTS") ? qm::kHeights : qm::kWeights;
    const int row = box.back().digitValue();
    QCOMPARE(QString::fromStdString(w.game().entry.fields[category][row]), after);
  }

  // Showing or hiding the hint key moves nothing else on the play window.
  void hintKeyMovesNothing() {
    Playing w;
    auto* puzzle = w.shell.Window(WindowId::Puzzle);
    QVERIFY(QTest::qWaitForWindowExposed(puzzle));
    Settle();
    auto places = [&] {
      QStringList names;
      for (const char* base : {"A_NAMES", "A_CLOTHES", "A_AGES", "A_HEIGHTS", "A_WEIGHTS",
                               "NAMES", "clothes", "ages", "heights", "weights"}) {
        for (int i = 0; i < 5; ++i) names << QString("%1_%2").arg(base).arg(i);
      }
      for (const char* caption : {"NAME_LBL", "AGE_LBL", "WEIGHT_LBL", "LABEL_0", "LABEL_4"})
        names << caption;
      QList<QRect> rects;
      for (const QString& n : names) rects << w.Find<QWidget>(WindowId::Puzzle, n)->geometry();
      return rects;
    };
    const QList<QRect> before = places();
    for (int c = 0; c + 1 < 5; ++c) {  // answer rows keep a gap between them
      QVERIFY(before[5 * (c + 1)].top() > before[5 * c].bottom() + 1);
    }

    w.answers = {qm::Answer::Yes};
    w.Find<QAction>(WindowId::Puzzle, "MnuHint")->trigger();
    Settle();
    auto* help = w.Find<QLabel>(WindowId::Puzzle, "Hint_help");
    QVERIFY(help->isVisible());
    QCOMPARE(places(), before);
    // The help text is not cut off either.
    const QRect needed = help->fontMetrics().boundingRect(
        help->contentsRect(), Qt::TextWordWrap | help->alignment(), help->text());
    QVERIFY(help->contentsRect().contains(needed));

    w.shell.Run([](qm::Game& g) {
      qm::play::Drop(g, {qm::play::Spot::HintKey, 0, 0}, {qm::play::Spot::AnswerCell, 0, 0});
    });
    Settle();
    QVERIFY(!help->isVisible());
    QCOMPARE(places(), before);
  }

  // The clue strip moves one clue for a click in its scroll bar's trough or a wheel notch over
  // the bar or the text.
  void clueScrollStepsOneClue_data() {
    QTest::addColumn<QString>("wheelOver");  // empty: a click in the trough below the thumb
    QTest::newRow("trough click") << "";
    QTest::newRow("wheel notch over the bar") << "cscroll";
    QTest::newRow("wheel notch over the text") << "Clue";
  }
  void clueScrollStepsOneClue() {
    QFETCH(QString, wheelOver);
    Playing w;
    auto* scroll = w.Find<QScrollBar>(WindowId::Puzzle, "cscroll");
    QVERIFY(QTest::qWaitForWindowExposed(scroll->window()));
    QVERIFY(scroll->maximum() >= 4);
    QCOMPARE(scroll->value(), 0);
    if (!wheelOver.isEmpty()) {
      auto* over = w.Find<QWidget>(WindowId::Puzzle, wheelOver);
      const QPointF at = over->rect().center();
      QWheelEvent notch(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QCoreApplication::sendEvent(over, &notch);
    } else {
      const QRect trough = qm::test::ScrollBarPart(scroll, QStyle::SC_ScrollBarAddPage);
      QVERIFY(!trough.isEmpty());
      QTest::mouseClick(scroll, Qt::LeftButton, {}, trough.center());
    }
    QCOMPARE(scroll->value(), 1);
    QVERIFY(w.Find<QLabel>(WindowId::Puzzle, "Clue")->text().startsWith(" 2. "));
  }

  // The options window is left for another program or a message box and comes back: the
  // level and quick-start data it shows are the ones the next game is dealt with, not the
  // player's preferences put back by the puzzle list losing a focus it was given meanwhile.
  void optionsKeepTheirChoicesWhenTheWindowComesBack_data() {
    QTest::addColumn<bool>("messageBox");
    QTest::newRow("back from another program") << false;
    QTest::newRow("back from a message box") << true;
  }
  void optionsKeepTheirChoicesWhenTheWindowComesBack() {
    QFETCH(bool, messageBox);
    qm::test::UiWorld w;
    w.shell.Start();
    SignIn(w, "Rae");  // a new player: level 1, quick start "System"
    auto* options = w.shell.Window(WindowId::NewPuzzle);
    QVERIFY(QTest::qWaitForWindowActive(options));
    // Level 7 and no quick-start data, picked with the mouse.
    auto* level = w.Find<QComboBox>(WindowId::NewPuzzle, "Level");
    level->setFocus(Qt::MouseFocusReason);
    level->setCurrentIndex(6);
    emit level->activated(6);
    auto* none = w.Find<QAbstractButton>(WindowId::NewPuzzle, "Data0");
    none->setFocus(Qt::MouseFocusReason);
    none->click();
    QCOMPARE(w.game().options.level, 7);

    QMessageBox box(options);
    if (messageBox) {
      box.show();
      QApplication::setActiveWindow(&box);
      box.hide();
    } else {
      QApplication::setActiveWindow(nullptr);
    }
    QApplication::setActiveWindow(options);
    ClickButton(w, WindowId::NewPuzzle, "GenPuzBtn");

    QCOMPARE(w.game().CurLevel, 7);
    QVERIFY(w.shell.Window(WindowId::GenerateForm)->isVisible());
  }

  // Every column heading of the statistics window shows its whole text on the screen,
  // at normal size and scaled up (this test also runs with QT_SCALE_FACTOR=2).
  void statisticsHeadingsReadWhole() {
    qm::test::UiWorld w;
    w.shell.Start();
    SignIn(w, "Alice");
    w.Find<QAction>(WindowId::NewPuzzle, "MnuStat")->trigger();
    auto* stats = w.shell.Window(WindowId::Statistics);
    QVERIFY(QTest::qWaitForWindowExposed(stats));
    Settle();
    const QRect screen = stats->screen()->availableGeometry();
    QVERIFY2(stats->frameGeometry().width() <= screen.width() &&
                 stats->frameGeometry().height() <= screen.height(),
             qPrintable(QString("window %1x%2 on a screen of %3x%4")
                            .arg(stats->frameGeometry().width()).arg(stats->frameGeometry().height())
                            .arg(screen.width()).arg(screen.height())));
    for (const char* base : {"Best", "Avg", "Played", "Won"}) {
      for (const char* group : {"O", "P"}) {
        auto* label = w.Find<QLabel>(WindowId::Statistics, QString(base) + group);
        QVERIFY(label && label->isVisible());
        QVERIFY(!label->text().isEmpty());
        const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(QString("\"%1\" needs %2x%3 but has %4x%5")
                                .arg(label->text()).arg(needed.width()).arg(needed.height())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())));
        QCOMPARE(label->parentWidget(), stats->centralWidget());
        QVERIFY(stats->centralWidget()->rect().contains(label->geometry()));
      }
    }
  }

  // About shows every line of its credits and contact whole, an address never broken in
  // two, in the desktop's usual font and in a large one.
  void aboutReadsWholeInAnyFont_data() {
    QTest::addColumn<double>("points");
    QTest::newRow("usual") << 0.0;
    QTest::newRow("large") << 14.0;
    QTest::newRow("larger") << 18.0;
  }
  void aboutReadsWholeInAnyFont() {
    QFETCH(double, points);
    DesktopFont font(points);
    qm::test::UiWorld w;
    w.shell.Start();
    w.shell.Run(qm::session::ShowAbout);
    qm::ui::GameWindow* about = w.shell.Window(WindowId::About);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    Settle();
    QStringList cut;
    for (const char* name : {"Credits", "ContactLines"}) {
      auto* label = about->findChild<QLabel*>(name);
      const int height = label->heightForWidth(label->contentsRect().width());
      if (height > label->contentsRect().height()) {
        cut << QString("%1 has %2 of the %3 pixels its lines take").arg(name)
                   .arg(label->contentsRect().height()).arg(height);
      }
    }
    auto* contact = about->findChild<QLabel*>("ContactLines");
    const int longest =
        contact->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, contact->text()).width();
    if (longest > contact->contentsRect().width()) {
      cut << QString("a contact line of %1 pixels wraps at %2").arg(longest)
                 .arg(contact->contentsRect().width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
  }

  // Each clothes box of the data entry window shows any suggestion whole, in a large font.
  void clothesBoxesHoldTheirSuggestionsInALargeFont() {
    DesktopFont font(18);
    AtDataEntry w;
    auto* form = w.shell.Window(WindowId::GenerateForm);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Settle();
    for (int row = 0; row < 5; ++row) {
      auto* clothes = w.Find<QComboBox>(WindowId::GenerateForm, QString("CLOTHES_%1").arg(row));
      QLineEdit* box = clothes->lineEdit();
      const int room = box->contentsRect().width() - 4;  // the box's own margins
      for (int i = 0; i < clothes->count(); ++i) {
        const int needs = box->fontMetrics().horizontalAdvance(clothes->itemText(i));
        QVERIFY2(needs <= room, qPrintable(QString("%1 needs %2 pixels, %3 has %4")
                                               .arg(clothes->itemText(i)).arg(needs)
                                               .arg(clothes->objectName()).arg(room)));
      }
    }
  }
};

QTEST_MAIN(WidgetFaultsTest)
#include "widget_faults_test.moc"
