// The logic grid window and the clues window as a player uses them: real mouse clicks on
// painted cells, the eraser dropped on a block, the menus, and the layout on the screen.
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QDropEvent>
#include <QLineEdit>
#include <QMap>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "core/generator/generate.h"
#include "core/generator/set_play.h"
#include "core/logicgrid/blocks.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "ui/common/clue_list.h"
#include "ui/logicgrid/clues_window.h"
#include "ui/logicgrid/eraser.h"
#include <QTextBlock>
#include "ui/logicgrid/logic_grid_window.h"
#include "ui/logicgrid/turned_label.h"
#include "ui/play/spot_label.h"
#include "ui_world.h"

using qm::WindowId;
using qm::logicgrid::BlockBase;

namespace {

const char* const kAnswerNames[5] = {"A_Names", "A_Clothes", "a_ages", "A_Heights", "A_Weights"};

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Cell (row, column) of block (blockRow, blockColumn).
int CellOf(int blockRow, int blockColumn, int row, int column) {
  return BlockBase(blockRow, blockColumn) + 5 * row + column;
}

// Signed in, with a puzzle from the built-in data to be played on the logic grid.
struct OnTheGrid : qm::test::UiWorld {
  OnTheGrid() {
    DealOnTheLogicGrid();
    messages.clear();
  }
  qm::ui::LogicGridWindow* window() {
    return static_cast<qm::ui::LogicGridWindow*>(shell.Window(WindowId::LogicGrid));
  }
  qm::ui::CellGridWidget* grid() { return window()->grid(); }
  void Click(int cell, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid(), button, {}, grid()->CellRect(cell).center());
  }
  QString Answer(int category, int position) {
    return Find<QLineEdit>(WindowId::LogicGrid,
                           QString("%1_%2").arg(kAnswerNames[category]).arg(position))->text();
  }
  // The play window's answer cell, where the game decides completion.
  QString PlayAnswer(int category, int position) {
    return QString::fromStdString(game().play.answers[category][position]);
  }
  QString ClickNo() { return Find<QLineEdit>(WindowId::LogicGrid, "Click_no")->text(); }
  void Trigger(const char* action) { Find<QAction>(WindowId::LogicGrid, action)->trigger(); }
  // The row of a block row's category that holds `value`.
  int RowOf(int category, const std::string& value) {
    for (int y = 0; y < 5; ++y) {
      if (game().logic.rowLabels[category][y] == value) return y;
    }
    return -1;
  }
  bool Said(const std::string& title) {
    for (const auto& m : messages)
      if (m.title == title) return true;
    return false;
  }
};

// The mark a cell shows to assistive tools: "Y", "N" or "".
QString MarkOf(qm::ui::CellGridWidget* grid, int cell) {
  return qm::ui::CellGridWidget::MarkText(grid->cell(cell).caption);
}

// Sends what a drag of `mime` onto `cell` delivers; whether the grid took the drop.
bool DropOnCell(qm::ui::CellGridWidget* grid, QMimeData* mime, const QPoint& at) {
  QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid, &enter);
  QDragMoveEvent move(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid, &drop);
  Settle();
  return drop.isAccepted();
}

// Records the regions the grid paints.
struct PaintSpy : QObject {
  QRegion painted;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

}  // namespace

class LogicGridTest : public QObject {
  Q_OBJECT
 private slots:
  // A typed value is shown as typed wherever a label carries it: "<b>Bo</b>" is a name,
  // not a bold "Bo", in the logic grid's rows, the play window's choices and clues and the
  // printed answer choices.
  void typedMarkupIsShownAsTyped() {
    qm::test::UiWorld w;
    w.shell.Start();
    const std::string name = "<b>Bo</b>";
    w.shell.Run([&name](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 0);
      qm::session::OptionsGridClick(g, 1);
      qm::session::OptionsGenerate(g);
      qm::session::LoadSystemData(g);
      qm::session::SetField(g, qm::kNames, 1, name);
      qm::session::Generate(g);
    });
    QVERIFY(w.shell.Window(WindowId::LogicGrid)->isVisible());
    w.shell.printHook = [](QPrinter&) { return false; };  // the printed sheet shown, not printed
    for (WindowId id : {WindowId::LogicGrid, WindowId::Puzzle, WindowId::Choices}) {
      if (id == WindowId::Puzzle) w.Find<QAction>(WindowId::LogicGrid, "MnuLogic")->trigger();
      if (id == WindowId::Choices) w.Find<QAction>(WindowId::Puzzle, "MnuPrta")->trigger();
      QVERIFY(w.shell.Window(id)->isVisible());
      int shown = 0;
      for (QLabel* label : w.shell.Window(id)->findChildren<QLabel*>()) {
        if (!label->text().contains(QString::fromStdString(name))) continue;
        ++shown;
        // Drawn as markup, the label would need room only for the two letters of "Bo".
        QVERIFY2(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(QString::fromStdString(name)),
                 qPrintable(label->objectName()));
      }
      QVERIFY2(shown > 0, qPrintable(w.shell.Window(id)->objectName()));
    }
  }

  // A library puzzle's accented texts reach a screen reader whole: the answer boxes are named
  // by the category and the key value, as the grid shows them.
  void answerBoxesAreNamedWithTheirAccents() {
    qm::test::UiWorld w;
    w.DealOnTheLogicGrid();
    w.shell.Run([](qm::Game& g) {
      qm::records::PuzzleSetRec set;
      set.PuzzleName = "Caf\xE9";
      set.NumPos = 3;
      set.NumCatg = 2;
      set.OrderFlag = "N";
      set.Categories = {"Stra\xDF" "e", "Nam\xE9"};
      const char* answers[3][2] = {
          {"pi\xF1" "a", "jos\xE9"}, {"eck", "i\xF1\xE9s"}, {"ost", "bj\xF6rn"}};
      for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 2; ++c) set.Answers[i][c] = answers[i][c];
      qm::CluePieces pieces;
      pieces[0] = "Jos\xE9 wohnt Pi\xF1" "a.";
      QVERIFY(!qm::generator::ChooseSet(g, set, pieces, ""));
      qm::generator::LoadSetAnswers(g);
      qm::session::Generate(g);
    });
    QVERIFY(w.shell.Window(WindowId::LogicGrid)->isVisible());
    w.shell.Window(WindowId::LogicGrid)->Render(w.game());
    QStringList names;
    for (QWidget* box : w.shell.Window(WindowId::LogicGrid)->findChildren<QWidget*>()) {
      if (box->accessibleName().startsWith(QStringLiteral("NAM"))) names << box->accessibleName();
    }
    QVERIFY2(names.contains(QStringLiteral("NAM\u00C9, PI\u00D1A")), qPrintable(names.join(" | ")));
  }

  // Each click is one move on the cell under the mouse: left cycles the Yes shades, right
  // the No shades, any other button counts as left.
  void clicksCycleTheCellUnderTheMouse_data() {
    QTest::addColumn<QList<int>>("buttons");  // Qt::MouseButton values
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("state");
    const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
    QTest::newRow("left") << QList<int>{left} << "Y" << int(qm::CellState::PaleYes);
    QTest::newRow("left twice") << QList<int>{left, left} << "Y" << int(qm::CellState::DeepYes);
    QTest::newRow("left thrice") << QList<int>{left, left, left} << "" << int(qm::CellState::Empty);
    QTest::newRow("right") << QList<int>{right} << "N" << int(qm::CellState::PaleNo);
    QTest::newRow("right twice") << QList<int>{right, right} << "N" << int(qm::CellState::DeepNo);
    QTest::newRow("right thrice") << QList<int>{right, right, right} << ""
                                  << int(qm::CellState::Empty);
    QTest::newRow("middle") << QList<int>{middle} << "Y" << int(qm::CellState::PaleYes);
    QTest::newRow("right then left") << QList<int>{right, left} << "Y"
                                     << int(qm::CellState::PaleYes);
  }
  void clicksCycleTheCellUnderTheMouse() {
    QFETCH(QList<int>, buttons);
    QFETCH(QString, mark);
    QFETCH(int, state);
    OnTheGrid w;
    QVERIFY(w.window()->isVisible());
    const int cell = CellOf(qm::kNames, 1, 1, 2);  // OSCAR with the third weight
    for (int b : buttons) w.Click(cell, Qt::MouseButton(b));
    QCOMPARE(MarkOf(w.grid(), cell), mark);
    QCOMPARE(int(w.grid()->cell(cell).state), state);
    QCOMPARE(w.ClickNo(), QString::number(buttons.size() + 1));
    // The painted shade is the state's.
    static const QRgb shades[5] = {0xC0C0C0, 0xFF8080, 0xFFC0C0, 0x80FF80, 0xC0FFC0};
    const QImage image = w.grid()->grab().toImage();
    // The colour most of the cell shows inside the keyboard frame, which follows the click:
    // the mark and the frame take fewer pixels than the shade at every cell size the grid
    // may choose for the screen.
    const qreal ratio = image.devicePixelRatio();
    const QRect inside = w.grid()->CellRect(cell).adjusted(4, 4, -4, -4);
    QMap<QRgb, int> counts;
    for (int y = int(inside.top() * ratio); y < int((inside.bottom() + 1) * ratio); ++y) {
      for (int x = int(inside.left() * ratio); x < int((inside.right() + 1) * ratio); ++x) {
        ++counts[image.pixel(x, y) & 0xFFFFFF];
      }
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      if (it.value() > counts.value(most)) most = it.key();
    }
    QCOMPARE(most, shades[state]);
  }

  // A click repaints the cells it changed and leaves the others alone.
  void aClickRepaintsOnlyTheCellsItChanged() {
    OnTheGrid w;
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    Settle();
    const int cell = CellOf(qm::kClothes, 2, 3, 1);
    // The keyboard frame, which follows a click, already stands there.
    w.shell.Run([cell](qm::Game& g) { g.logic.cursor = cell; });
    Settle();
    PaintSpy spy;
    w.grid()->installEventFilter(&spy);
    w.Click(cell);
    Settle();
    QVERIFY(spy.painted.intersects(w.grid()->CellRect(cell)));
    // The Nos the Yes put in its row and column are repainted, a cell elsewhere is not.
    QVERIFY(spy.painted.intersects(w.grid()->CellRect(CellOf(qm::kClothes, 2, 3, 4))));
    QVERIFY(!spy.painted.intersects(w.grid()->CellRect(CellOf(qm::kClothes, 2, 2, 2))));
    QVERIFY(!spy.painted.intersects(w.grid()->CellRect(CellOf(qm::kNames, 0, 0, 0))));
  }

  // A Yes in a position block writes the answer into both answer grids and marks the rest of
  // its row and column No; undo takes it back.
  void yesOnAPositionWritesTheAnswerAndUndoTakesItBack() {
    OnTheGrid w;
    const int cell = CellOf(qm::kNames, 0, 2, 3);  // KESSIA at position 4
    w.Click(cell);
    QCOMPARE(w.Answer(qm::kNames, 3), QString("KESSIA"));
    QCOMPARE(w.PlayAnswer(qm::kNames, 3), QString("KESSIA"));
    for (int k = 0; k < 5; ++k) {
      if (k == 3) continue;
      QCOMPARE(MarkOf(w.grid(), CellOf(qm::kNames, 0, 2, k)), QString("N"));
      QCOMPARE(MarkOf(w.grid(), CellOf(qm::kNames, 0, k == 2 ? 3 : k, 3)), QString("N"));
    }
    QCOMPARE(w.ClickNo(), QString("2"));

    w.Trigger("MnuUndo");
    QCOMPARE(MarkOf(w.grid(), cell), QString());
    QCOMPARE(MarkOf(w.grid(), CellOf(qm::kNames, 0, 2, 0)), QString());
    QCOMPARE(w.Answer(qm::kNames, 3), QString());
    QCOMPARE(w.PlayAnswer(qm::kNames, 3), QString());
    QCOMPARE(w.ClickNo(), QString("1"));
  }

  // The three undo commands rebuild the grid from the first moves; the counts come from the
  // input box.
  void undoCommandsReplayTheFirstMoves_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("movesLeft");
    QTest::addColumn<QString>("message");
    QTest::newRow("undo last move") << "MnuUndo" << "" << 2 << "";
    QTest::newRow("undo two moves") << "MnuUndoM" << "2" << 1 << "";
    QTest::newRow("undo too many") << "MnuUndoM" << "4" << 3 << "Can't go back that many moves";
    QTest::newRow("go back to move 1") << "MnuGoBack" << "1" << 0 << "";
    QTest::newRow("go back to move 3") << "MnuGoBack" << "3" << 2 << "";
    QTest::newRow("go back to a move not made") << "MnuGoBack" << "4" << 3 << "Not a valid move";
  }
  void undoCommandsReplayTheFirstMoves() {
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(int, movesLeft);
    QFETCH(QString, message);
    OnTheGrid w;
    w.shell.inputHook = [&](const std::string&, const std::string&) { return typed.toStdString(); };
    const int moves[3] = {CellOf(qm::kNames, 0, 2, 3), CellOf(qm::kNames, 1, 0, 0),
                          CellOf(qm::kAges, 1, 4, 4)};
    w.Click(moves[0]);
    w.Click(moves[1]);
    w.Click(moves[2], Qt::RightButton);
    w.Trigger(action.toLatin1().constData());
    QCOMPARE(w.ClickNo(), QString::number(movesLeft + 1));
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(MarkOf(w.grid(), moves[k]),
               k >= movesLeft ? QString() : k == 2 ? QString("N") : QString("Y"));
    }
    QCOMPARE(w.Answer(qm::kNames, 3), movesLeft >= 1 ? QString("KESSIA") : QString());
    QCOMPARE(w.PlayAnswer(qm::kNames, 3), movesLeft >= 1 ? QString("KESSIA") : QString());
    const bool told = !w.messages.empty() && w.messages.back().text == message.toStdString();
    QCOMPARE(told, !message.isEmpty());
  }

  // "Clear Block" brings out the eraser; dropped on a cell it empties that cell's block and
  // its answers, and is no move.
  void eraserDroppedOnABlockClearsIt() {
    OnTheGrid w;
    w.Click(CellOf(qm::kNames, 0, 2, 3));
    w.Click(CellOf(qm::kNames, 1, 0, 0));
    auto* eraser = w.Find<QLabel>(WindowId::LogicGrid, "Eraser");
    auto* help = w.Find<QLabel>(WindowId::LogicGrid, "Clear_help");
    QVERIFY(!eraser->isVisible());
    w.Trigger("MnuClrBlk");
    QVERIFY(eraser->isVisible());
    QVERIFY(help->isVisible());

    // Only the eraser is taken, and only over a cell.
    QMimeData spot;
    spot.setData(QLatin1String(qm::ui::kSpotMime), "NAMES_0");
    const QPoint onCell = w.grid()->CellRect(CellOf(qm::kNames, 0, 4, 4)).center();
    QVERIFY(!DropOnCell(w.grid(), &spot, onCell));
    std::unique_ptr<QMimeData> mime(qm::ui::EraserMime());
    const QPoint inGap = w.grid()->BlockArea(0, 0).topRight() + QPoint(2, 0);
    QVERIFY(!DropOnCell(w.grid(), mime.get(), inGap));
    QCOMPARE(w.Answer(qm::kNames, 3), QString("KESSIA"));

    QVERIFY(DropOnCell(w.grid(), mime.get(), onCell));
    for (int k = 0; k < 25; ++k) QCOMPARE(MarkOf(w.grid(), k), QString());
    QCOMPARE(w.Answer(qm::kNames, 3), QString());
    QCOMPARE(w.PlayAnswer(qm::kNames, 3), QString());
    QCOMPARE(MarkOf(w.grid(), CellOf(qm::kNames, 1, 0, 0)), QString("Y"));
    QCOMPARE(w.ClickNo(), QString("3"));
    QVERIFY(!help->isVisible());
    QVERIFY(eraser->isVisible());
  }

  // Marking the solution in the position blocks fills the play window's answer cells, which
  // find the puzzle solved.
  void solvingOnThePositionBlocksSucceeds() {
    OnTheGrid w;
    const qm::Game& g = w.game();
    for (int c = 0; c < 5; ++c) {
      for (int i = 0; i < 5; ++i) {
        QVERIFY(!w.Said("SUCCESS!"));
        const int row = w.RowOf(c, g.Solution[c][i]);
        QVERIFY(row >= 0);
        w.Click(CellOf(c, 0, row, i));
        QCOMPARE(w.Answer(c, i), QString::fromStdString(g.Solution[c][i]));
      }
    }
    QVERIFY(w.Said("SUCCESS!"));
    QCOMPARE(g.CorrectCount, 25);
    QVERIFY(!g.timerEnabled);
  }

  // Assistive tools find every cell in play by the values of its row and column, read its
  // mark and press it. (That a screen reader on the accessibility bus finds them too, and
  // hears each change of a mark, tests/atspi/grid_cells.py shows on a running game.)
  void cellsAreReachableThroughAccessibility() {
    OnTheGrid w;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.grid());
    QVERIFY(grid);
    QCOMPARE(grid->childCount(), 375);
    QAccessibleInterface* kessia = nullptr;
    QAccessibleInterface* oscar = nullptr;
    // A name tells its cell from every other: the puzzle's values overlap between categories
    // (40 is a height and a weight), so each value goes with its category.
    QMap<QString, int> named;
    QStringList shared;
    for (int i = 0; i < grid->childCount(); ++i) {
      QAccessibleInterface* cell = grid->child(i);
      QCOMPARE(grid->indexOfChild(cell), i);
      const QString name = cell->text(QAccessible::Name);
      if (named.contains(name)) shared << name;
      named[name] = i;
      if (name == "NAMES KESSIA, POSITION 4") kessia = cell;
      if (name == "NAMES OSCAR, WEIGHTS 75") oscar = cell;
    }
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1String("; "))));
    QVERIFY2(kessia && oscar, qPrintable(QStringList(named.keys()).mid(0, 8).join("; ")));
    QCOMPARE(kessia->parent(), grid);
    const QRect rect = w.grid()->CellRect(CellOf(qm::kNames, 0, 2, 3));
    QCOMPARE(kessia->rect(), QRect(w.grid()->mapToGlobal(rect.topLeft()), rect.size()));
    QCOMPARE(grid->childAt(kessia->rect().center().x(), kessia->rect().center().y()), kessia);

    QCOMPARE(kessia->role(), QAccessible::Cell);
    QCOMPARE(kessia->text(QAccessible::Description), QString("empty"));
    QCOMPARE(kessia->actionInterface()->actionNames(),
             QStringList({QAccessibleActionInterface::pressAction(), "No"}));

    kessia->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(kessia->text(QAccessible::Description), QString("pale Yes"));
    QVERIFY(kessia->state().checked);
    QCOMPARE(w.Answer(qm::kNames, 3), QString("KESSIA"));
    // The Yes put computed Nos in its row.
    QCOMPARE(grid->child(grid->indexOfChild(kessia) - 3)->text(QAccessible::Description),
             QString("pale No"));
    w.Click(CellOf(qm::kNames, 0, 2, 3));
    QCOMPARE(kessia->text(QAccessible::Description), QString("deep Yes"));
    oscar->actionInterface()->doAction(QStringLiteral("No"));
    QCOMPARE(oscar->text(QAccessible::Description), QString("pale No"));
    QVERIFY(!oscar->state().checked);
    QCOMPARE(w.ClickNo(), QString("4"));
    // The board that takes the keys is named too.
    auto* board = w.window()->findChild<QScrollArea*>();
    QVERIFY(board->focusPolicy() != Qt::NoFocus);
    QVERIFY(!QAccessible::queryAccessibleInterface(board)->text(QAccessible::Name).isEmpty());
  }

  // A smaller puzzle shows only its blocks, rows and columns; the rest can't be clicked and
  // its labels and answer boxes are hidden.
  void onlyCellsInPlayAreShownAndClickable_data() {
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("cellsInPlay");
    QTest::newRow("5 x 5") << 5 << 5 << 375;
    QTest::newRow("4 categories") << 4 << 5 << 250;
    QTest::newRow("3 categories, 4 positions") << 3 << 4 << 96;
  }
  void onlyCellsInPlayAreShownAndClickable() {
    QFETCH(int, categories);
    QFETCH(int, positions);
    QFETCH(int, cellsInPlay);
    OnTheGrid w;
    w.shell.Run([&](qm::Game& g) {
      g.NumCategories = categories;
      g.NumPositions = positions;
      qm::generator::FitPlayWindows(g);
    });
    QCOMPARE(QAccessible::queryAccessibleInterface(w.grid())->childCount(), cellsInPlay);
    auto shown = [&](const QString& name) {
      QWidget* widget = w.Find<QWidget>(WindowId::LogicGrid, name);
      return widget && widget->isVisible();
    };
    const int lastPosition = positions - 1;
    QVERIFY(shown(QString("NAMES_%1").arg(lastPosition)));
    QCOMPARE(shown("NAMES_4"), positions == 5);
    QCOMPARE(shown("A_Names_4"), positions == 5);
    QCOMPARE(shown("HWeights_0"), categories == 5);
    QCOMPARE(shown("A_Weights_0"), categories == 5);
    QCOMPARE(shown("vclothes_0"), categories == 5);  // block column 4
    QVERIFY(shown(QString("vweights_%1").arg(lastPosition)));  // block column 1

    // A click beside the puzzle's last position, or in a block out of play, is no move.
    w.Click(CellOf(qm::kNames, 0, 0, 4));
    w.Click(CellOf(qm::kWeights, 0, 0, 0));
    const int expected = 1 + (positions == 5 ? 1 : 0) + (categories == 5 ? 1 : 0);
    QCOMPARE(w.ClickNo(), QString::number(expected));
  }

  // The menu entries reach their commands.
  void menuEntriesRunTheirCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("yes");        // the answer to a question the command asks
    QTest::addColumn<QString>("title");   // of the last message box, "" for none
    QTest::addColumn<QList<int>>("shown");  // windows shown afterwards
    QTest::addColumn<QList<int>>("hidden");
    const int grid = int(WindowId::LogicGrid), clues = int(WindowId::CluesWin);
    const QList<int> both{grid, clues};
    QTest::newRow("New Game") << "MnuNew" << false << ""
                              << QList<int>{int(WindowId::NewPuzzle)} << both;
    QTest::newRow("Replay current game") << "MnuReplay" << false << "Solve the Puzzle!" << both
                                         << QList<int>{};
    QTest::newRow("Replay without the grid") << "MnuLogic" << false << "Solve the Puzzle!"
                                             << QList<int>{int(WindowId::Puzzle)} << both;
    QTest::newRow("Giveup") << "MnuGiveup" << true << "Give-up" << both << QList<int>{};
    QTest::newRow("Current Score") << "MnuScore" << true << "Score" << both << QList<int>{};
    QTest::newRow("Hint") << "MnuHint" << true << "Quillmere" << both << QList<int>{};
    QTest::newRow("Explain Next Step") << "MnuExplain" << true << "Explain Next Step" << both
                                       << QList<int>{};
    QTest::newRow("Pause") << "MnuPause" << false << "Quillmere" << both << QList<int>{};
    QTest::newRow("Intro") << "MnuIntro" << false << "Solve the Puzzle!" << both << QList<int>{};
    QTest::newRow("Hall of Fame") << "MnuFame" << false << ""
                                  << QList<int>{int(WindowId::HallofFame)} << QList<int>{};
    QTest::newRow("Statistics") << "MnuStat" << false << ""
                                << QList<int>{int(WindowId::Statistics)} << QList<int>{};
    QTest::newRow("Exit") << "MnuExit" << false << "" << QList<int>{} << both;
  }
  void menuEntriesRunTheirCommands() {
    QFETCH(QString, action);
    QFETCH(bool, yes);
    QFETCH(QString, title);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, hidden);
    OnTheGrid w;
    if (yes) w.answers = {qm::Answer::Yes};
    w.Trigger(action.toLatin1().constData());
    QCOMPARE(w.messages.empty() ? QString() : QString::fromStdString(w.messages.back().title),
             title);
    for (int id : shown) QVERIFY2(w.shell.Window(WindowId(id))->isVisible(), qPrintable(action));
    for (int id : hidden) QVERIFY2(!w.shell.Window(WindowId(id))->isVisible(), qPrintable(action));
    if (action == "MnuGiveup") {
      QCOMPARE(w.Answer(qm::kAges, 2), QString::fromStdString(w.game().Solution[qm::kAges][2]));
    }
  }

  // The cell an explanation is about is lit until the next click, wherever that falls.
  void anExplanationLightsItsCellUntilTheNextMove() {
    OnTheGrid w;
    w.answers = {qm::Answer::Yes};
    QCOMPARE(w.grid()->litCell(), -1);
    QCOMPARE(w.Find<QAction>(WindowId::LogicGrid, "MnuExplain")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_E));
    w.Trigger("MnuExplain");
    const int lit = w.game().logic.explained;
    QVERIFY(lit >= 0);
    QCOMPARE(w.grid()->litCell(), lit);
    w.Click(lit == 0 ? 1 : 0, Qt::RightButton);
    QCOMPARE(w.grid()->litCell(), -1);
  }

  // Save opens the save window beside the grid; the keys a player uses work.
  void menusOfferTheDesignedShortcuts() {
    OnTheGrid w;
    w.Trigger("MnuSave");
    QVERIFY(w.shell.Window(WindowId::SaveGame)->isVisible());
    QVERIFY(w.window()->isVisible());
    w.shell.Window(WindowId::SaveGame)->close();
    QCOMPARE(w.Find<QAction>(WindowId::LogicGrid, "MnuNew")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(w.Find<QAction>(WindowId::LogicGrid, "MnuHowPLay")->shortcut(),
             QKeySequence(Qt::Key_F1));
    w.Click(CellOf(qm::kNames, 0, 0, 0));
    w.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QTest::keyClick(w.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.ClickNo(), QString("1"));
    QCOMPARE(MarkOf(w.grid(), 0), QString());
  }

  // Undo three moves and redo two with either redo key; the menu entry does the same and is
  // offered only while undone moves wait; a new move drops the rest.
  void redoMakesUndoneMovesAgain() {
    OnTheGrid w;
    w.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    const int moves[4] = {CellOf(qm::kNames, 0, 2, 3), CellOf(qm::kNames, 1, 0, 0),
                          CellOf(qm::kClothes, 0, 1, 1), CellOf(qm::kAges, 1, 4, 4)};
    for (int cell : moves) w.Click(cell);
    auto* redo = w.Find<QAction>(WindowId::LogicGrid, "MnuRedo");
    QCOMPARE(redo->text(), QString("&Redo move"));
    QVERIFY(!redo->isEnabled());
    for (int k = 0; k < 3; ++k) QTest::keyClick(w.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.ClickNo(), QString("2"));
    QCOMPARE(w.Answer(qm::kClothes, 1), QString());
    QVERIFY(redo->isEnabled());
    QTest::keyClick(w.window(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(w.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.ClickNo(), QString("4"));
    QCOMPARE(MarkOf(w.grid(), moves[1]), QString("Y"));
    QCOMPARE(MarkOf(w.grid(), moves[2]), QString("Y"));
    QCOMPARE(w.Answer(qm::kClothes, 1), QString::fromStdString(w.game().logic.rowLabels[qm::kClothes][1]));
    QCOMPARE(MarkOf(w.grid(), moves[3]), QString());
    w.Trigger("MnuUndo");
    w.Trigger("MnuRedo");
    QCOMPARE(w.ClickNo(), QString("4"));
    QVERIFY(redo->isEnabled());
    w.Click(CellOf(qm::kNames, 2, 3, 3), Qt::RightButton);
    QVERIFY(!redo->isEnabled());
    QTest::keyClick(w.window(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(w.ClickNo(), QString("5"));
    QCOMPARE(MarkOf(w.grid(), moves[3]), QString());
  }

  // A puzzle solved on the grid with the keyboard alone: the arrows walk a framed cursor over
  // the cells, jumping the gaps between blocks; Y or Space is the left click, N the right.
  void keyboardAloneSolvesTheGrid() {
    OnTheGrid w;
    w.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QCOMPARE(w.grid()->cursorCell(), 0);  // framed from the start, on the first cell
    auto key = [&](Qt::Key k) { QTest::keyClick(w.window(), k); };
    key(Qt::Key_N);
    QCOMPARE(w.grid()->cursorCell(), 0);
    QCOMPARE(MarkOf(w.grid(), 0), QString("N"));
    // Five steps right leave the first block over the gap into the next.
    for (int k = 0; k < 5; ++k) key(Qt::Key_Right);
    QCOMPARE(w.grid()->cursorCell(), CellOf(qm::kNames, 1, 0, 0));
    key(Qt::Key_Space);
    QCOMPARE(MarkOf(w.grid(), CellOf(qm::kNames, 1, 0, 0)), QString("Y"));
    // The frame is painted on the cursor's cell.
    const QImage image = w.grid()->grab().toImage();
    const QPoint edge = w.grid()->CellRect(w.grid()->cursorCell()).topLeft() + QPoint(3, 3);
    QCOMPARE(image.pixelColor(edge * image.devicePixelRatio()), QColor(0x20, 0x20, 0xA0));
    w.Trigger("MnuUndo");
    w.Trigger("MnuUndo");
    // Home again, then the solution on the position blocks, key by key.
    for (int k = 0; k < 5; ++k) key(Qt::Key_Left);
    QCOMPARE(w.grid()->cursorCell(), 0);
    const qm::Game& g = w.game();
    for (int c = 0; c < 5; ++c) {
      for (int i = 0; i < 5; ++i) {
        const int want = CellOf(c, 0, w.RowOf(c, g.Solution[c][i]), i);
        for (int guard = 0; guard < 40 && g.logic.cursor != want; ++guard) {
          const auto here = qm::logicgrid::Locate(g.logic.cursor);
          const auto there = qm::logicgrid::Locate(want);
          const int y = here.blockRow * 5 + here.row, wy = there.blockRow * 5 + there.row;
          key(y < wy ? Qt::Key_Down : y > wy ? Qt::Key_Up
              : here.column < there.column ? Qt::Key_Right : Qt::Key_Left);
        }
        QCOMPARE(g.logic.cursor, want);
        key(Qt::Key_Y);
      }
    }
    QVERIFY(w.Said("SUCCESS!"));
    QCOMPARE(g.CorrectCount, 25);
    // Every key has its menu entry.
    for (const char* entry : {"MnuCurLeft", "MnuCurRight", "MnuCurUp", "MnuCurDown", "MnuMarkYes",
                              "MnuMarkNo", "MnuRedo"}) {
      QAction* action = w.Find<QAction>(WindowId::LogicGrid, entry);
      QVERIFY2(action && !action->text().isEmpty() && !action->shortcut().isEmpty(), entry);
    }
  }

  // A click on a clue in the clues panel strikes it through and greys it, another brings it
  // back; a replay starts with every clue plain.
  void cluesCrossedOutInTheCluesWindowUntilAReplay() {
    OnTheGrid w;
    auto* box = w.Find<qm::ui::ClueListView>(WindowId::CluesWin, "Clue");
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    const QRect third = box->ClueRect(2);
    QCOMPARE(box->ClueAt(third.center()), 2);
    const QPoint gap(third.center().x(), third.bottom() + box->fontMetrics().lineSpacing() / 2);
    QCOMPARE(box->ClueAt(gap), -1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, gap);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, third.center());
    QVERIFY(w.game().cluesCrossedOut[2]);
    QVERIFY(box->CrossedOut(2));
    const QModelIndex item = box->model()->index(2, 0);
    QVERIFY(item.data(Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(item.data(Qt::ForegroundRole).value<QColor>(), QColor(0x90, 0x90, 0x90));
    int crossed = 0;
    for (bool c : w.game().cluesCrossedOut) crossed += c ? 1 : 0;
    QCOMPARE(crossed, 1);
    // A drag is no click.
    const QPoint first = box->ClueRect(0).center();
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, first - QPoint(30, 0));
    QTest::mouseMove(box->viewport(), first + QPoint(30, 0));
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, first + QPoint(30, 0));
    QVERIFY(!w.game().cluesCrossedOut[0]);
    w.Trigger("MnuReplay");
    QVERIFY(!w.game().cluesCrossedOut[2]);
    QVERIFY(!box->model()->index(2, 0).data(Qt::FontRole).value<QFont>().strikeOut());
  }

  // The clues are a panel of the grid's window: one key (and its menu entry) takes the keys
  // to them and back. There Up and Down step clue by clue, each read with its number, and
  // Space crosses the clue out; the grid's own keys neither move its cursor nor mark a cell
  // meanwhile. Back on the board, the keys mark cells again.
  void theKeysGoToTheCluesAndBack() {
    OnTheGrid w;
    QWidget* window = w.window();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* list = w.Find<qm::ui::ClueListView>(WindowId::CluesWin, "Clue");
    QAction* go = w.Find<QAction>(WindowId::LogicGrid, "MnuCluesKeys");
    QVERIFY(go && !go->text().isEmpty());
    QCOMPARE(go->shortcut(), QKeySequence(Qt::Key_F6));
    QVERIFY(!list->hasFocus());
    QTest::keyClick(window, Qt::Key_F6);
    QVERIFY(list->hasFocus());
    const int cursor = w.grid()->cursorCell();
    QAccessibleInterface* clues = QAccessible::queryAccessibleInterface(list);
    QList<QString> heard;
    for (int step = 0; step < 2; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      heard << clues->child(list->currentIndex().row())->text(QAccessible::Name);
    }
    QCOMPARE(list->currentIndex().row(), 2);
    QVERIFY2(heard[0].startsWith("2. ") && heard[1].startsWith("3. "), qPrintable(heard.join("|")));
    QCOMPARE(heard[1], list->ClueText(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(w.game().cluesCrossedOut[1]);
    QVERIFY(clues->child(1)->text(QAccessible::Name).endsWith("(crossed out)"));
    QCOMPARE(w.grid()->cursorCell(), cursor);
    QCOMPARE(w.ClickNo(), QString("1"));
    w.Trigger("MnuCluesKeys");
    QVERIFY(!list->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
    QCOMPARE(w.ClickNo(), QString("2"));
  }

  // Tab from the board reaches the clues, and every stop on the way is named.
  void tabReachesTheCluesOverNamedStops() {
    OnTheGrid w;
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    auto* list = w.Find<qm::ui::ClueListView>(WindowId::CluesWin, "Clue");
    QStringList nameless;
    bool reached = false;
    for (int i = 0; i < 40 && !reached; ++i) {
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.window(),
                      Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(focus);
      if (stop->text(QAccessible::Name).trimmed().isEmpty()) {
        nameless << focus->objectName() + " (" + focus->metaObject()->className() + ")";
      }
      reached = focus == list;
    }
    QVERIFY(reached);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
  }

  // Printing leaves the window as it was; the clue sheet goes to the printer without
  // opening on the screen. (The printed page itself is looked at by the printing tests.)
  void printingLeavesTheWindowAsItWas() {
    OnTheGrid w;
    int printed = 0;
    w.shell.printHook = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(
          QString::fromStdString((w.folder.path() / "grid.pdf").string()));
      ++printed;
      return true;
    };
    w.Trigger("MnuPrtg");
    QCOMPARE(printed, 1);
    QCOMPARE(w.grid()->cursorCell(), 0);
    QCOMPARE(w.window()->findChild<QWidget*>("Board")->palette().color(QPalette::Window),
             QColor(0x80, 0x80, 0x80));
    QVERIFY(w.messages.empty());

    w.Trigger("MnuPrtc");
    QCOMPARE(printed, 2);
    QVERIFY(!w.shell.Window(WindowId::ClueForm)->isVisible());
  }

  // Every box opens over the window it belongs to, the game's own boxes and the input box
  // alike, from the moment a game is dealt: a box without one is put anywhere on the screen
  // by a compositor, and a box over another window of the game covers the wrong thing.
  void boxesOpenOverTheirOwnWindow_data() {
    QTest::addColumn<bool>("logicGrid");
    QTest::addColumn<QString>("then");  // an entry of the window dealt to, "" for none
    QTest::addColumn<QString>("title");  // of the box looked at
    QTest::addColumn<int>("over");
    const int grid = int(WindowId::LogicGrid), play = int(WindowId::Puzzle);
    QTest::newRow("dealt on the grid") << true << "" << "Solve the Puzzle!" << grid;
    QTest::newRow("grid score") << true << "MnuScore" << "Check Score" << grid;
    QTest::newRow("grid go back") << true << "MnuGoBack" << "Go Back to a certain point" << grid;
    QTest::newRow("dealt to play") << false << "" << "Solve the Puzzle!" << play;
    QTest::newRow("play score") << false << "MnuScore" << "Check Score" << play;
  }
  void boxesOpenOverTheirOwnWindow() {
    QFETCH(bool, logicGrid);
    QFETCH(QString, then);
    QFETCH(QString, title);
    QFETCH(int, over);
    qm::test::UiWorld w;
    w.shell.messageHook = nullptr;
    QMap<QString, QWidget*> parents;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      parents[box->windowTitle()] = box->parentWidget();
      box->reject();
    });
    closer.start(20);
    w.shell.Start();
    w.shell.Run([logicGrid](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGridClick(g, logicGrid ? 1 : 0);
      qm::session::OptionsGenerate(g);
    });
    const WindowId window = logicGrid ? WindowId::LogicGrid : WindowId::Puzzle;
    if (!then.isEmpty()) w.Find<QAction>(window, then)->trigger();
    QVERIFY2(parents.contains(title), qPrintable(QStringList(parents.keys()).join(", ")));
    QCOMPARE(parents[title], static_cast<QWidget*>(w.shell.Window(WindowId(over))));
  }

  // A side window opened from the grid belongs to it, so that a compositor puts it over or
  // by the grid rather than anywhere; the grid itself, the game's main window, belongs to none.
  void sideWindowsBelongToTheGrid_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("side");
    QTest::newRow("hall of fame") << "MnuFame" << int(WindowId::HallofFame);
    QTest::newRow("statistics") << "MnuStat" << int(WindowId::Statistics);
    QTest::newRow("help") << "MnuHowPLay" << int(WindowId::Help);
    QTest::newRow("save") << "MnuSave" << int(WindowId::SaveGame);
  }
  void sideWindowsBelongToTheGrid() {
    QFETCH(QString, entry);
    QFETCH(int, side);
    OnTheGrid w;
    QWidget* grid = w.window();
    w.Trigger(entry.toLatin1().constData());
    QWidget* opened = w.shell.Window(WindowId(side));
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowHandle()->transientParent(), grid->windowHandle());
    QCOMPARE(grid->windowHandle()->transientParent(), static_cast<QWindow*>(nullptr));
  }

  // The play window's "Replay with Logic Grid" moves the game onto the grid and its clues.
  void playWindowReplaysOnTheLogicGrid() {
    qm::test::UiWorld w;
    w.shell.Start();
    w.shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Quin";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
    });
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(!w.shell.Window(WindowId::LogicGrid)->isVisible());
    auto* replay = w.Find<QAction>(WindowId::Puzzle, "MnuLogic");
    QVERIFY(replay->isEnabled());
    replay->trigger();
    QVERIFY(!w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(w.shell.Window(WindowId::LogicGrid)->isVisible());
    QVERIFY(w.shell.Window(WindowId::CluesWin)->isVisible());
    QVERIFY(w.Find<qm::ui::ClueListView>(WindowId::CluesWin, "Clue")->ClueText(0).startsWith("1. "));
  }

  // The clues panel lists every clue, one item each, in the order of their numbers.
  void cluesWindowListsEveryClue() {
    OnTheGrid w;
    auto* box = w.Find<qm::ui::ClueListView>(WindowId::CluesWin, "Clue");
    QCOMPARE(w.shell.Window(WindowId::CluesWin)->windowTitle(), QString("QUILLMERE - CLUES"));
    QCOMPARE(static_cast<qm::ui::CluesWindow*>(w.shell.Window(WindowId::CluesWin))->panel()->windowTitle(),
             QString("QUILLMERE - CLUES"));
    const int clues = w.game().play.clueMax + 1;
    QCOMPARE(box->Count(), clues);
    for (int i = 0; i < clues; ++i) {
      QCOMPARE(box->ClueText(i), QString::fromStdString(w.game().ClueText[i]).trimmed());
      QVERIFY(box->ClueText(i).startsWith(QString("%1. ").arg(i + 1)));
    }
  }

  // Minimising the grid's window stops the clock and puts its clues away, docked or floating;
  // restoring brings both back with the clock running.
  void minimisingTheGridPausesTheGame_data() {
    QTest::addColumn<bool>("floating");
    QTest::newRow("docked") << false;
    QTest::newRow("floating") << true;
  }
  void minimisingTheGridPausesTheGame() {
    QFETCH(bool, floating);
    OnTheGrid w;
    QWidget* win = w.window();
    auto* clues = static_cast<qm::ui::CluesWindow*>(w.shell.Window(WindowId::CluesWin));
    clues->panel()->setFloating(floating);
    QVERIFY(w.game().timerEnabled);
    win->showMinimized();
    Settle();
    QVERIFY(!w.game().timerEnabled);
    QVERIFY(!clues->isVisible());
    QVERIFY(!clues->panel()->isVisible());
    win->showNormal();
    Settle();
    QVERIFY(w.game().timerEnabled);
    QVERIFY(clues->isVisible());
    QVERIFY(clues->panel()->isVisible());
  }

  // On the screen the window fits, the whole board in sight without scrolling: the cells
  // shrink on a small or scaled screen, down to a size still read easily, and grow on a large
  // one. No label covers a cell and each shows its whole text; the clues window stands
  // beside the grid. (This test also runs on laptop screens at 1, 1.25 and 1.5 times the
  // size, and doubled on large screens.)
  void layoutFitsTheScreenAndKeepsLabelsOffTheCells() {
    OnTheGrid w;
    w.Trigger("MnuClrBlk");  // the eraser and its help take their room too
    w.answers = {qm::Answer::Yes};
    w.Trigger("MnuGiveup");  // the solution fills the answer boxes
    auto* window = w.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Settle();
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(screen.contains(window->frameGeometry()));

    auto* scroll = window->findChild<QScrollArea*>();
    QWidget* board = scroll->widget();
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    QVERIFY(scroll->viewport()->width() >= board->width() &&
            scroll->viewport()->height() >= board->height());
    QVERIFY(w.grid()->cellSize() >= 13);
    if (screen.height() >= 1000) QVERIFY(w.grid()->cellSize() > w.grid()->naturalCellSize());
    // Every mark fits in its cell.
    QVERIFY(w.grid()->fontMetrics().height() <= w.grid()->cellSize());

    QList<QRect> cells;
    for (int n = 0; n < qm::kLogicCells; ++n) {
      if (!w.grid()->cell(n).shown) continue;
      cells << QRect(w.grid()->mapTo(board, w.grid()->CellRect(n).topLeft()),
                     w.grid()->CellRect(n).size());
    }
    int checked = 0;
    for (QWidget* part : board->findChildren<QWidget*>()) {
      if (part == w.grid() || !part->isVisibleTo(window)) continue;
      QVERIFY2(board->rect().contains(part->geometry()), qPrintable(part->objectName()));
      for (const QRect& cell : cells) {
        QVERIFY2(!part->geometry().intersects(cell), qPrintable(part->objectName()));
      }
      if (auto* label = qobject_cast<QLabel*>(part); label && label->pixmap().isNull()) {
        const int flags = label->alignment() | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QSize needed = label->fontMetrics()
                     .boundingRect(label->contentsRect(), flags, label->text())
                     .size();
        QVERIFY2(label->contentsRect().width() >= needed.width() &&
                     label->contentsRect().height() >= needed.height(),
                 qPrintable(label->objectName() + " " + label->text()));
      } else if (auto* turned = qobject_cast<qm::ui::TurnedLabel*>(part)) {
        QVERIFY2(turned->height() >= turned->TextLength(), qPrintable(turned->text()));
      } else if (auto* box = qobject_cast<QLineEdit*>(part)) {
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= box->width() - 4,
                 qPrintable(box->objectName() + " " + box->text()));
      }
      ++checked;
    }
    QVERIFY(checked >= 100);  // titles, values, headings, answers, counter, clock, eraser

    // The clues stand beside the board in the same window, none of it covered.
    auto* list = w.Find<qm::ui::ClueListView>(WindowId::CluesWin, "Clue");
    QVERIFY(list->isVisible());
    const QRect clues(list->mapTo(window, QPoint(0, 0)), list->size());
    const QRect shown(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
    QVERIFY(window->rect().contains(clues));
    QVERIFY(!clues.intersects(shown));
    QVERIFY(static_cast<qm::ui::CluesWindow*>(w.shell.Window(WindowId::CluesWin))->panel()->width() >= 160);
  }
};

QTEST_MAIN(LogicGridTest)
#include "logic_grid_test.moc"
