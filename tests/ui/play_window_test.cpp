// Real drop events on the play window reach the game's drop rules and its answer check.
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "core/session/explain_events.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "ui/game_window.h"
#include "core/play/answer_grid.h"
#include "ui/common/clue_list.h"
#include "ui/play/spot_label.h"
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include "core/session/play_events.h"
#include "core/session/keyboard_play.h"
#include "core/session/players.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

const char* const kAnswerNames[5] = {"A_NAMES", "A_CLOTHES", "A_AGES", "A_HEIGHTS", "A_WEIGHTS"};
const char* const kChoiceNames[5] = {"NAMES", "clothes", "ages", "heights", "weights"};

// Sends the drag-enter and drop that a real drag of `source` onto `target` delivers.
bool DropOn(qm::ui::SpotLabel* source, qm::ui::SpotLabel* target) {
  QMimeData mime;
  mime.setData(QLatin1String(qm::ui::kSpotMime), qm::ui::EncodeSpot(source->spot()));
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  QCoreApplication::processEvents();
  return true;
}

// A drag of `source` released over `target`, which refuses it: the drag ends with nobody
// taking the value, the pointer over the target.
bool ReleaseOn(qm::ui::SpotLabel* source, qm::ui::SpotLabel* target) {
  if (DropOn(source, target)) return true;
  source->DragEndedAt(target->mapToGlobal(target->rect().center()), Qt::IgnoreAction);
  QCoreApplication::processEvents();
  return false;
}

// The reference library in the data folder, Quin signed in, the options window showing.
struct AtTheOptions : qm::test::UiWorld {
  AtTheOptions() {
    for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) {
      qm::test::CopyFixture(f, folder.path());
    }
    shell.Start();
    shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
    });
  }
  // Plays the puzzle of the options window's entry (0 the standard one), leaving the game in
  // play for a new one when `next`.
  void Play(int entry, bool next) {
    answers = {qm::Answer::Yes};
    shell.Run([entry, next](qm::Game& g) {
      if (next) qm::session::NewGameFromPuzzle(g);
      qm::session::ChoosePuzzleSet(g, entry);
      if (entry == 0) qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
    });
    Settle();
  }
};

struct Playing : qm::test::UiWorld {
  Playing() {
    shell.Start();
    shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
    });
  }
  qm::ui::SpotLabel* Cell(int c, int i) {
    return Find<qm::ui::SpotLabel>(WindowId::Puzzle, QString("%1_%2").arg(kAnswerNames[c]).arg(i));
  }
  qm::ui::SpotLabel* Choice(int c, int i) {
    return Find<qm::ui::SpotLabel>(WindowId::Puzzle, QString("%1_%2").arg(kChoiceNames[c]).arg(i));
  }
  // The play window, active: its keys work.
  QWidget* Active() {
    QWidget* window = shell.Window(WindowId::Puzzle);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("the play window did not become active");
    return window;
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(shell.Window(WindowId::Puzzle), Qt::Key(key), modifiers);
  }
  // The cursor walked to the cell or box with the arrow keys.
  void GoTo(qm::ui::SpotLabel* to) {
    for (int guard = 0; guard < 40 && !to->property("keyCursor").toBool(); ++guard) {
      const qm::PlaySpot at = game().play.cursor, want = to->spot();
      const int row = at.kind == qm::PlaySpot::ChoiceBox ? at.category + 5 : at.category;
      const int wantRow = want.kind == qm::PlaySpot::ChoiceBox ? want.category + 5 : want.category;
      Key(row < wantRow            ? Qt::Key_Down
          : row > wantRow          ? Qt::Key_Up
          : at.index < want.index ? Qt::Key_Right
                                   : Qt::Key_Left);
    }
    QVERIFY(to->property("keyCursor").toBool());
  }
  QList<qm::ui::SpotLabel*> Lit() {
    QList<qm::ui::SpotLabel*> lit;
    for (auto* l : shell.Window(WindowId::Puzzle)->findChildren<qm::ui::SpotLabel*>())
      if (l->property("dropTarget").toBool()) lit << l;
    return lit;
  }
  bool Congratulated() const {
    for (const auto& m : messages)
      if (m.title == "SUCCESS!") return true;
    return false;
  }
  qm::ui::SpotLabel* ChoiceHolding(int c, const std::string& value) {
    for (int i = 0; i < 5; ++i) {
      if (game().play.choices[c][i] == value) return Choice(c, i);
    }
    return nullptr;
  }
};

}  // namespace

class PlayWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void dropsFollowTheCategoryRules() {
    Playing w;
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    // A name onto a clothes cell is refused.
    QVERIFY(!DropOn(w.Choice(qm::kNames, 0), w.Cell(qm::kClothes, 0)));
    // A name onto an empty name cell moves it.
    QVERIFY(DropOn(w.Choice(qm::kNames, 0), w.Cell(qm::kNames, 2)));
    QCOMPARE(w.Cell(qm::kNames, 2)->text(), QString("ORLINE"));
    QCOMPARE(w.Choice(qm::kNames, 0)->text(), QString());
    QCOMPARE(w.game().play.FilledCount, 1);
    // An occupied cell takes nothing.
    QVERIFY(!DropOn(w.Choice(qm::kNames, 1), w.Cell(qm::kNames, 2)));
    // Back to an empty choice box.
    QVERIFY(DropOn(w.Cell(qm::kNames, 2), w.Choice(qm::kNames, 0)));
    QCOMPARE(w.Choice(qm::kNames, 0)->text(), QString("ORLINE"));
    QCOMPARE(w.game().play.FilledCount, 0);
  }

  void fillingTheGridCorrectlySolvesThePuzzle() {
    Playing w;
    w.answers = {qm::Answer::No};  // no new game after the win
    for (int c = 0; c < 5; ++c) {
      for (int i = 0; i < 5; ++i) {
        const std::string value = w.game().Solution[c][i];
        QVERIFY(DropOn(w.ChoiceHolding(c, value), w.Cell(c, i)));
      }
    }
    QCOMPARE(w.game().CorrectCount, 25);
    QVERIFY(!w.game().timerEnabled);
    QVERIFY(w.Congratulated());
    // The first win of the level enters the top five: the hall of fame opens.
    QVERIFY(w.shell.Window(WindowId::HallofFame)->isVisible());
  }

  void hintKeyDropPutsTheRightValueInTheCell() {
    Playing w;
    w.answers = {qm::Answer::Yes};
    w.shell.Run([](qm::Game& g) { qm::session::HintCommand(g); });
    auto* key = w.Find<qm::ui::SpotLabel>(WindowId::Puzzle, "HINT");
    QVERIFY(key->isVisible());
    QVERIFY(DropOn(key, w.Cell(qm::kAges, 3)));
    QCOMPARE(w.Cell(qm::kAges, 3)->text(), QString::fromStdString(w.game().Solution[qm::kAges][3]));
    QVERIFY(!key->isVisible());
    QCOMPARE(w.game().ClockMinutes, 1);
  }

  // While a value is dragged exactly the places that would take it are lit, in a lighter
  // shade of their row's colour; a refused drop says why in a note by the pointer.
  // "Explain Next Step" frames the answer cell it is about; the drop it asks for puts the
  // frame out.
  void anExplanationFramesItsAnswerCellUntilTheNextDrop() {
    Playing w;
    w.answers = {qm::Answer::Yes};
    w.Find<QAction>(WindowId::Puzzle, "MnuExplain")->trigger();
    QCOMPARE(QString::fromStdString(w.messages.back().title), QString("Explain Next Step"));
    QVERIFY(w.game().play.explained.has_value());
    const auto [c, q] = *w.game().play.explained;
    QList<qm::ui::SpotLabel*> framed;
    for (auto* l : w.shell.Window(WindowId::Puzzle)->findChildren<qm::ui::SpotLabel*>())
      if (l->property("explained").toBool()) framed << l;
    QCOMPARE(framed, QList<qm::ui::SpotLabel*>{w.Cell(c, q)});
    const auto puzzle = qm::session::ExplainedPuzzle(w.game());
    const auto e = qm::explain::Explain(
        *puzzle, {qm::explain::Grid::Answers, qm::session::AnswerGridMarks(w.game())});
    QVERIFY(e.fact.has_value());
    const std::string value = puzzle->values[e.fact->cell.b][e.fact->cell.w];
    QVERIFY(DropOn(w.ChoiceHolding(c, value), w.Cell(c, q)));
    QCOMPARE(w.Cell(c, q)->text(), QString::fromStdString(value));
    QVERIFY(!w.Cell(c, q)->property("explained").toBool());
  }

  void dragLightsTheLegalTargetsAndARefusalExplainsItself() {
    Playing w;
    QWidget* window = w.Active();
    QVERIFY(DropOn(w.Choice(qm::kNames, 0), w.Cell(qm::kNames, 2)));
    QVERIFY(w.Lit().isEmpty());
    const QColor before = w.Cell(qm::kNames, 0)->grab().toImage().pixelColor(20, 20);
    // The drag starts as the mouse goes down on the cell.
    w.shell.Run([&](qm::Game& g) { qm::session::DragStarted(g, w.Cell(qm::kNames, 2)->spot()); });
    QList<qm::ui::SpotLabel*> expected{w.Cell(qm::kNames, 0), w.Cell(qm::kNames, 1),
                                       w.Cell(qm::kNames, 3), w.Cell(qm::kNames, 4),
                                       w.Choice(qm::kNames, 0)};
    QList<qm::ui::SpotLabel*> lit = w.Lit();
    std::sort(lit.begin(), lit.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(lit, expected);
    const QColor during = w.Cell(qm::kNames, 0)->grab().toImage().pixelColor(20, 20);
    QVERIFY(during.lightness() > before.lightness());
    QCOMPARE(during.hue(), before.hue());
    QCOMPARE(w.Cell(qm::kClothes, 0)->grab().toImage().pixelColor(20, 20),
             QColor(0xFF, 0xC0, 0x80));
    w.shell.Run([](qm::Game& g) { qm::session::DragEnded(g); });
    QVERIFY(w.Lit().isEmpty());

    // Released over a place of another row: nothing moves, a note tells where it goes, and
    // no box interrupts.
    const std::size_t boxes = w.messages.size();
    QVERIFY(!ReleaseOn(w.Cell(qm::kNames, 2), w.Cell(qm::kAges, 2)));
    QVERIFY(qm::ui::ShownNote(window));
    QCOMPARE(qm::ui::ShownNote(window)->text(), QString::fromStdString("A name goes in the " +
                                                      w.game().play.rowCaptions[qm::kNames] + " row"));
    QVERIFY(!ReleaseOn(w.Choice(qm::kNames, 1), w.Cell(qm::kNames, 2)));
    QCOMPARE(qm::ui::ShownNote(window)->text(), QString("That cell is taken: drag its value away first"));
    QCOMPARE(w.Cell(qm::kNames, 2)->text(), QString("ORLINE"));
    QCOMPARE(w.messages.size(), boxes);
  }

  // The whole puzzle solved with the keyboard alone: the arrows, Space and Enter; a value put
  // in the wrong row stays in hand with a note, Delete sends one back, H uses the hint key.
  void keyboardAloneSolvesTheAnswerGrid() {
    Playing w;
    QWidget* window = w.Active();
    // The frame stands on the first cell from the start, and the first arrow moves it on.
    QVERIFY(w.Cell(0, 0)->property("keyCursor").toBool());
    w.Key(Qt::Key_Right);
    QVERIFY(w.Cell(0, 1)->property("keyCursor").toBool());
    w.GoTo(w.Choice(qm::kNames, 0));
    const QString name = w.Choice(qm::kNames, 0)->text();
    w.Key(Qt::Key_Space);
    w.GoTo(w.Cell(qm::kAges, 0));
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Cell(qm::kAges, 0)->text(), QString());
    QVERIFY(qm::ui::ShownNote(window));
    w.GoTo(w.Cell(qm::kNames, 0));
    w.Key(Qt::Key_Return);
    QCOMPARE(w.Cell(qm::kNames, 0)->text(), name);
    w.Key(Qt::Key_Delete);
    QCOMPARE(w.Cell(qm::kNames, 0)->text(), QString());
    QCOMPARE(w.Choice(qm::kNames, 0)->text(), name);
    w.answers = {qm::Answer::Yes, qm::Answer::No};  // take the hint; no new game after the win
    w.Find<QAction>(WindowId::Puzzle, "MnuHint")->trigger();
    w.GoTo(w.Cell(qm::kHeights, 2));
    w.Key(Qt::Key_H);
    QCOMPARE(w.Cell(qm::kHeights, 2)->text(),
             QString::fromStdString(w.game().Solution[qm::kHeights][2]));
    for (int c = 0; c < 5; ++c) {
      for (int i = 0; i < 5; ++i) {
        const std::string value = w.game().Solution[c][i];
        if (w.game().play.answers[c][i] == value) continue;
        w.GoTo(w.ChoiceHolding(c, value));
        w.Key(Qt::Key_Space);
        w.GoTo(w.Cell(c, i));
        w.Key(Qt::Key_Enter);
      }
    }
    QCOMPARE(w.game().CorrectCount, 25);
    QVERIFY(w.Congratulated());
  }

  // A value picked up with Space shows itself under the frame (white on a deep shade of its
  // row) until Escape puts it back. A refusal note goes away at the next key or click, so it
  // never stands over the cell the player goes to next.
  void heldValueShowsItselfAndARefusalNoteMakesWay() {
    Playing w;
    QWidget* window = w.Active();
    auto* box = w.Choice(qm::kNames, 0);
    const QString name = box->text();
    w.GoTo(box);
    auto shade = [box] { return box->grab().toImage().pixelColor(8, box->height() / 2); };
    const QColor framed = shade();
    w.Key(Qt::Key_Space);
    QVERIFY(box->property("held").toBool());
    QVERIFY(box->property("keyCursor").toBool());
    QVERIFY(shade().lightness() < framed.lightness() - 40);
    w.Key(Qt::Key_Escape);
    QVERIFY(!w.game().play.carried);
    QVERIFY(!box->property("held").toBool());
    QCOMPARE(shade(), framed);
    QCOMPARE(box->text(), name);

    w.Key(Qt::Key_Space);
    w.GoTo(w.Cell(qm::kAges, 0));
    w.Key(Qt::Key_Return);
    QVERIFY(qm::ui::ShownNote(window));
    w.Key(Qt::Key_Down);
    QVERIFY(!qm::ui::ShownNote(window));
    w.Key(Qt::Key_Return);
    QVERIFY(qm::ui::ShownNote(window));
    QTest::mouseClick(w.Find<QLabel>(WindowId::Puzzle, "Clue"), Qt::LeftButton);
    QVERIFY(!qm::ui::ShownNote(window));
    QVERIFY(w.game().play.carried);  // the value is still in hand
  }

  // The "All Clues" panel opens beside the grid from the Help menu or Ctrl+L, lists every
  // clue word-wrapped; clicks cross clues out, and a replay brings them back.
  void allCluesPanelCrossesOutUntilAReplay() {
    Playing w;
    QWidget* window = w.Active();
    auto* panel = w.Find<QDockWidget>(WindowId::Puzzle, "AllClues");
    auto* view = w.Find<qm::ui::ClueListView>(WindowId::Puzzle, "AllCluesList");
    auto* grid = w.Cell(qm::kWeights, 4);
    QVERIFY(!panel->isVisible());
    const int gridRight = grid->mapTo(window, QPoint(grid->width(), 0)).x();
    w.Key(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->windowTitle(), QString("All Clues"));
    QVERIFY(w.Find<QAction>(WindowId::Puzzle, "MnuAllClues")->isChecked());
    Settle();
    // Beside the grid, not over it; the grid keeps its place.
    QVERIFY(panel->mapTo(window, QPoint(0, 0)).x() >= gridRight);
    QCOMPARE(grid->mapTo(window, QPoint(grid->width(), 0)).x(), gridRight);
    const int clues = w.game().play.clueMax + 1;
    QCOMPARE(view->Count(), clues);
    QCOMPARE(view->ClueText(1), QString::fromStdString(w.game().ClueText[1]).trimmed());

    // A click on the second clue strikes it through; a second click restores it.
    const QPoint second = view->ClueRect(1).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QVERIFY(w.game().cluesCrossedOut[1]);
    QVERIFY(view->CrossedOut(1));
    QVERIFY(view->model()->index(1, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(view->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(0x90, 0x90, 0x90));
    QVERIFY(!view->model()->index(0, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QVERIFY(!w.game().cluesCrossedOut[1]);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    // A narrower panel wraps the clues to its new width.
    const int last = view->Count() - 1;
    panel->setFloating(true);
    panel->resize(800, 600);
    Settle();
    const int before = view->ClueRect(last).bottom() + view->verticalScrollBar()->value();
    panel->resize(400, 600);
    Settle();
    QVERIFY(view->ClueRect(last).bottom() + view->verticalScrollBar()->value() > before);
    panel->setFloating(false);

    w.Find<QAction>(WindowId::Puzzle, "MnuReplay")->trigger();
    QVERIFY(!w.game().cluesCrossedOut[1]);
    QVERIFY(!view->CrossedOut(1));
    w.Find<QAction>(WindowId::Puzzle, "MnuAllClues")->trigger();
    QVERIFY(!panel->isVisible());
  }

  // A box opened in the middle of an operation stands over windows that already show what
  // the operation did: the penalty on the clock, the drop that solved the puzzle.
  // A puzzle's window is the size it opens at, whatever was played before it: the room a
  // larger puzzle left pushed a smaller one's columns aside and stretched its clue strip.
  void aPuzzleGetsItsOwnWindowWhateverWasPlayedBefore() {
    auto sizeAfter = [](std::vector<int> entries) {
      AtTheOptions w;
      for (size_t k = 0; k < entries.size(); ++k) w.Play(entries[k], k > 0);
      const QWidget* window = w.shell.Window(WindowId::Puzzle);
      return window->isVisible() ? window->size() : QSize();
    };
    // Garden Party: four friends, three categories, its clues in a fixed order.
    const QSize party = sizeAfter({1});
    const QSize standard = sizeAfter({0});
    QVERIFY(party.isValid() && standard.isValid());
    QVERIFY(party.width() < standard.width() && party.height() < standard.height());
    // The dealt puzzle's code, written under the grid, may be a little wider or narrower.
    auto near = [](QSize a, QSize b) {
      return qAbs(a.width() - b.width()) <= 30 && a.height() == b.height();
    };
    const QSize partyAfter = sizeAfter({0, 1});
    QVERIFY2(near(partyAfter, party), qPrintable(QString("%1x%2 after the standard one, %3x%4 first")
                                                    .arg(partyAfter.width()).arg(partyAfter.height())
                                                    .arg(party.width()).arg(party.height())));
    const QSize standardAfter = sizeAfter({1, 0});
    QVERIFY2(near(standardAfter, standard),
             qPrintable(QString("%1x%2 after Garden Party, %3x%4 first")
                            .arg(standardAfter.width()).arg(standardAfter.height())
                            .arg(standard.width()).arg(standard.height())));
  }

  // The options window grows by the author's rows of a library puzzle and gives the room back
  // when the standard puzzle is chosen again.
  void theOptionsWindowGivesBackTheAuthorsRoom() {
    AtTheOptions w;
    const QWidget* options = w.shell.Window(WindowId::NewPuzzle);
    QVERIFY(options->isVisible());
    const QSize standard = options->size();
    w.shell.Run([](qm::Game& g) { qm::session::ChoosePuzzleSet(g, 2); });
    Settle();
    QVERIFY(options->height() > standard.height());
    w.shell.Run([](qm::Game& g) { qm::session::ChoosePuzzleSet(g, 0); });
    Settle();
    QCOMPARE(options->size(), standard);
  }

  // A long value is written smaller in its cell rather than cut at both ends.
  void aLongValueFitsItsCell() {
    qm::test::UiWorld w;
    w.shell.Start();
    const QString coat = "A VERY LONG RAINCOAT";
    w.shell.Run([&coat](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 0);
      qm::session::OptionsGenerate(g);
      qm::session::LoadSystemData(g);
      qm::session::SetField(g, qm::kClothes, 1, coat.toStdString());
      qm::session::Generate(g);
    });
    Settle();
    int found = 0;
    for (QLabel* label : w.shell.Window(WindowId::Puzzle)->findChildren<qm::ui::SpotLabel*>()) {
      if (label->text() != coat) continue;
      ++found;
      QFont drawn = label->font();
      drawn.setBold(true);
      const QRect room = label->contentsRect();
      const QRect needs =
          QFontMetrics(drawn).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, coat);
      QVERIFY2(needs.width() <= room.width() && needs.height() <= room.height(),
               qPrintable(QString("%1: %2x%3 needed in %4x%5 at %6 points").arg(label->objectName())
                              .arg(needs.width()).arg(needs.height()).arg(room.width())
                              .arg(room.height()).arg(drawn.pointSizeF())));
      QVERIFY(drawn.pointSizeF() >= 7);  // still easy to read
    }
    QCOMPARE(found, 1);
  }

  void messageBoxesOpenOverTheStateReachedSoFar() {
    Playing w;
    auto* elapsed = w.Find<QLineEdit>(WindowId::Puzzle, "Elapsed");
    QVERIFY(elapsed);
    QString clockUnderScore;
    QString lastCellUnderSuccess;
    w.shell.messageHook = [&](const std::string& text, const std::string& title, qm::Icon icon,
                              qm::Buttons buttons) {
      w.messages.push_back({text, title, icon, buttons});
      if (title == "Score") clockUnderScore = elapsed->text();
      if (title == "SUCCESS!") lastCellUnderSuccess = w.Cell(qm::kWeights, 4)->text();
      return qm::test::NextAnswer(w.answers, buttons);
    };
    w.answers = {qm::Answer::Yes};
    w.shell.Run([](qm::Game& g) { qm::session::ScoreCheck(g); });
    QCOMPARE(clockUnderScore, QString("00:30"));
    for (int c = 0; c < 5; ++c) {
      for (int i = 0; i < 5; ++i) {
        QVERIFY(DropOn(w.ChoiceHolding(c, w.game().Solution[c][i]), w.Cell(c, i)));
      }
    }
    QCOMPARE(lastCellUnderSuccess, QString::fromStdString(w.game().Solution[qm::kWeights][4]));
  }

  // The clock on the play window keeps counting under a message box, as it does under a
  // window; only the boxes that stop the clock (the pause, a wrong full grid) hold it.
  void theClockCountsOnUnderABoxThatDoesNotStopIt() {
    struct Case {
      const char* what;
      std::function<void(qm::Game&)> open;
      bool counts;
    };
    const Case cases[] = {
        {"the score question", [](qm::Game& g) { qm::session::ScoreCheck(g); }, true},
        {"the hint question", [](qm::Game& g) { qm::session::HintCommand(g); }, true},
        {"the introduction", [](qm::Game& g) { qm::session::ReplaySamePuzzle(g); }, true},
        {"a wrong full grid",
         [](qm::Game& g) {
           for (int c = 0; c < g.NumCategories; ++c) {
             for (int i = 0; i < g.NumPositions; ++i) {
               const std::string& v = g.Solution[c][(i + 1) % g.NumPositions];
               for (int from = 0; from < 5; ++from) {
                 if (g.play.choices[c][from] != v) continue;
                 qm::session::Drop(g, {qm::play::Spot::ChoiceBox, c, from},
                                   {qm::play::Spot::AnswerCell, c, i});
                 break;
               }
             }
           }
         },
         false},
    };
    for (const Case& c : cases) {
      Playing w;
      auto* elapsed = w.Find<QLineEdit>(WindowId::Puzzle, "Elapsed");
      QString opened, later;
      w.shell.messageHook = [&](const std::string&, const std::string&, qm::Icon,
                                qm::Buttons buttons) {
        if (opened.isEmpty()) {
          opened = elapsed->text();
          if (c.counts) {
            QTest::qWaitFor([&] { return elapsed->text() != opened; }, 2500);
          } else {
            QTest::qWait(1500);
          }
          later = elapsed->text();
        }
        return buttons == qm::Buttons::YesNo ? qm::Answer::No : qm::Answer::Ok;
      };
      w.shell.Run(c.open);
      QVERIFY2(!opened.isEmpty(), c.what);
      QVERIFY2((later != opened) == c.counts,
               qPrintable(QString("%1: %2 then %3").arg(c.what, opened, later)));
    }
  }
};

QTEST_MAIN(PlayWindowTest)
#include "play_window_test.moc"
