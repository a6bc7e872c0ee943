// Real drop events on the play window reach the game's drop rules and its answer check.
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "core/session/options.h"
#include "ui/game_window.h"
#include "core/play/answer_grid.h"
#include "ui/play/spot_label.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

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
    bool congratulated = false;
    for (const auto& m : w.messages) congratulated = congratulated || m.title == "SUCCESS!";
    QVERIFY(congratulated);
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

  // A box opened in the middle of an operation stands over windows that already show what
  // the operation did: the penalty on the clock, the drop that solved the puzzle.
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
};

QTEST_MAIN(PlayWindowTest)
#include "play_window_test.moc"
