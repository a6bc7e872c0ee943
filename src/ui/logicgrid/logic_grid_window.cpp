#include "ui/logicgrid/logic_grid_window.h"

#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "core/logicgrid/blocks.h"
#include "core/logicgrid/moves.h"
#include "core/game/text_tables.h"
#include "core/session/explain_events.h"
#include "core/session/explain_panel.h"
#include "core/session/keyboard_play.h"
#include "core/session/logic_events.h"
#include "core/session/print_events.h"
#include "ui/common/clue_list.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {

const char* const kRowLabelNames[5] = {"NAMES", "HCLOTHES", "HAges", "HHeights", "HWeights"};
// By block column: POSITION, then the categories from the last one in play down to CLOTHES.
const char* const kColumnLabelNames[5] = {"vposition", "vweights", "vheights", "vages", "vclothes"};
const char* const kAnswerNames[5] = {"A_Names", "A_Clothes", "a_ages", "A_Heights", "A_Weights"};
constexpr int kMargin = 10;
// Cells smaller than this hold their marks in letters too small to read.
constexpr int kLeastCell = 13;
// The room the panels need beside the board, and the least width they are given: narrower,
// a line of the clues holds too few words to read a clue by (it is what an 800-pixel screen
// leaves beside the board).
constexpr int kPanelsRoom = 180;
constexpr int kNarrowestPanel = 160;
// The board's share of the screen; the panels take the rest, where the screen has it.
constexpr int kBoardTwips = 9500;

QFont Bold(QFont f, int pointSize) {
  f.setPointSize(pointSize);
  f.setBold(true);
  return f;
}

template <typename W>
W* Named(W* w, const QString& name, const QFont& font) {
  w->setObjectName(name);
  w->setFont(font);
  return w;
}

// Black on white in a thin black frame, in every state of the window. The colours are the
// box's palette and the frame is drawn here: a style sheet on each of the 25 boxes made the
// window resolve 25 styles as it opened.
class AnswerBoxEdit : public QLineEdit {
 public:
  explicit AnswerBoxEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    // One device pixel wide on any screen, as a style sheet's border is.
    QPainter p(this);
    p.setPen(QPen(Qt::black, 0));
    const qreal pixel = 1 / devicePixelRatioF();
    p.drawRect(QRectF(0, 0, width() - pixel, height() - pixel));
  }
};

QLineEdit* AnswerBox(QWidget* parent, const QString& name, const QFont& font) {
  auto* box = Named(new AnswerBoxEdit(parent), name, font);
  box->setReadOnly(true);
  ReadOnlyTabStop(box);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

// A long value is written smaller rather than cut off, down to a size still readable.
void ShrinkToFit(QLineEdit* box, const QFont& font) {
  QFont f = font;
  const int room = box->width() - 4;
  while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(box->text()) > room) {
    f.setPointSizeF(f.pointSizeF() - 0.5);
  }
  if (f != box->font()) box->setFont(f);
}

// Widgets one above the other at their natural heights, the group centred in `area`.
void StackCentred(const QRect& area, std::initializer_list<QWidget*> widgets) {
  int height = 0;
  for (QWidget* w : widgets) height += w->sizeHint().height() + 2;
  int y = area.top() + (area.height() - height) / 2;
  for (QWidget* w : widgets) {
    const int h = w->sizeHint().height();
    const int width = std::min({area.width(), w->maximumWidth(), w->sizeHint().width()});
    w->setGeometry(area.left() + (area.width() - width) / 2, y, width, h);
    y += h + 2;
  }
}

}  // namespace

LogicGridWindow::LogicGridWindow(Shell& shell)
    : GameWindow(shell, WindowId::LogicGrid, "LogicGrid") {
  setObjectName(QStringLiteral("LogicGrid"));
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(false);
  scroll_->setAccessibleName(QStringLiteral("Logic grid board"));
  const QString keys = QStringLiteral(
      "Arrow keys move the cursor, Y or Space marks Yes, N marks No, Tab reaches the answers");
  scroll_->setAccessibleDescription(keys);
  board_ = new QWidget;
  board_->setObjectName(QStringLiteral("Board"));
  SetBackground(board_, kDarkGrey);
  SetBackground(scroll_->viewport(), kDarkGrey);
  QPalette white = board_->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  board_->setPalette(white);
  const QFont labelFont = Bold(font(), 9);
  const QFont smallFont = Bold(font(), 8);

  grid_ = new CellGridWidget(board_);
  grid_->setAccessibleDescription(keys);
  for (int r = 0; r < 5; ++r) {
    rowTitles_[r] = Named(new TurnedLabel(board_), QStringLiteral("VLabel_%1").arg(r), labelFont);
    for (int i = 0; i < 5; ++i) {
      auto* label = Named(new QLabel(board_),
                          QStringLiteral("%1_%2").arg(QLatin1String(kRowLabelNames[r])).arg(i),
                          labelFont);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      rowLabels_[r][i] = label;
    }
  }
  for (int c = 0; c < 5; ++c) {
    columnTitles_[c] = Named(new QLabel(board_), QStringLiteral("Htitle_%1").arg(c), labelFont);
    columnTitles_[c]->setAlignment(Qt::AlignCenter);
    for (int x = 0; x < 5; ++x) {
      columnLabels_[c][x] = Named(
          new TurnedLabel(board_),
          QStringLiteral("%1_%2").arg(QLatin1String(kColumnLabelNames[c])).arg(x), smallFont);
    }
  }
  captions_.Bind(columnTitles_[0], "Htitle_0");
  for (int i = 0; i < 5; ++i) {
    positions_[i] = Named(new QLabel(board_), QStringLiteral("POSITION_%1").arg(i), labelFont);
    positions_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
  BuildCorner(board_);
  scroll_->setWidget(board_);
  setCentralWidget(scroll_);

  connect(grid_, &CellGridWidget::clicked, this, [this](int cell, bool yes) {
    shell_.Run([cell, yes](Game& g) { session::LogicClick(g, cell, yes); });
  });
  connect(grid_, &CellGridWidget::eraserDropped, this, [this](int cell) {
    // Let the drag finish before the game reacts.
    QTimer::singleShot(0, &shell_, [shell = &shell_, cell] {
      shell->Run([cell](Game& g) { session::EraseBlock(g, cell); });
    });
  });
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                 QMainWindow::AllowTabbedDocks);
  BuildMenus();
  explainPanel_ = new ExplainPanelView(shell_, nullptr);
  explainDock_ = AddPanel(explainPanel_, QStringLiteral("ExplainDock"));
  explainDock_->hide();
  // The keys act on the grid whatever has the focus; Tab goes from the grid to the move
  // number, the clock and the answers, and on round to the grid.
  scroll_->setFocusProxy(grid_);
  QWidget* previous = grid_;
  for (QWidget* next : {static_cast<QWidget*>(clickNo_), static_cast<QWidget*>(elapsed_)}) {
    ReadOnlyTabStop(static_cast<QLineEdit*>(next));
    setTabOrder(previous, next);
    previous = next;
  }
  for (const auto& row : answers_) {
    for (QLineEdit* box : row) {
      setTabOrder(previous, box);
      previous = box;
    }
  }
  for (QWidget* part : board_->findChildren<QWidget*>()) {
    if (part != grid_) baseFonts_.emplace_back(part, part->font());
  }
  baseAnswerFont_ = answerFont_;
  Place();
}

void LogicGridWindow::Scale(int cell) {
  grid_->SetCellSize(cell);
  // Texts follow the cells, but never so small that they are hard to read, nor so large
  // that they crowd the headings.
  const double factor = std::clamp(double(cell) / grid_->naturalCellSize(), 0.7, 1.4);
  for (auto& [part, base] : baseFonts_) {
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    part->setFont(f);
  }
  answerFont_ = baseAnswerFont_;
  answerFont_.setPointSizeF(baseAnswerFont_.pointSizeF() * factor);
  for (QLineEdit* box : {clickNo_, elapsed_}) {
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(
                           box == clickNo_ ? QStringLiteral("0000") : QStringLiteral("000:00")) +
                       16);
  }
}

void LogicGridWindow::BuildCorner(QWidget* board) {
  const QFont labelFont = Bold(font(), 9);
  const QFont smallFont = Bold(font(), 8);
  answerFont_ = font();
  answerFont_.setPointSize(8);
  for (int c = 0; c < 5; ++c) {
    answerTitles_[c] = Named(new QLabel(board), QStringLiteral("Htitle_%1").arg(5 + c), smallFont);
    answerTitles_[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 5; ++i) {
      answers_[c][i] = AnswerBox(
          board, QStringLiteral("%1_%2").arg(QLatin1String(kAnswerNames[c])).arg(i), answerFont_);
    }
  }
  for (int i = 0; i < 5; ++i) {
    answerPositions_[i] =
        Named(new QLabel(board), QStringLiteral("Htitle_%1").arg(10 + i), smallFont);
    answerPositions_[i]->setAlignment(Qt::AlignCenter);
  }
  moveLabel_ = captions_.Bind(Named(new QLabel(board), QString(), labelFont), "MoveLabel");
  moveLabel_->setAlignment(Qt::AlignCenter);
  clickNo_ = ReadOnlyBox(board, "Click_no", 11);
  clickNo_->setAccessibleName(QStringLiteral("Move number"));
  clickNo_->setAlignment(Qt::AlignCenter);
  clickNo_->setFixedWidth(clickNo_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  level_ = Named(new QLabel(board), QStringLiteral("Level"), Bold(font(), 10));
  level_->setAlignment(Qt::AlignCenter);
  code_ = PuzzleCodeLabel(board);
  code_->setFont(Bold(font(), 9));
  code_->setAlignment(Qt::AlignCenter);
  elapsed_ = ReadOnlyBox(board, "Elapsed", 12);
  elapsed_->setAccessibleName(QStringLiteral("Time"));
  elapsed_->setAlignment(Qt::AlignCenter);
  elapsed_->setFixedWidth(elapsed_->fontMetrics().horizontalAdvance(QStringLiteral("000:00")) + 16);
  eraser_ = new EraserLabel(grid_->cellSize() + 8, board);
  clearHelp_ = captions_.Bind(Named(new QLabel(board), QString(), smallFont), "Clear_help");
  clearHelp_->setWordWrap(true);
  // Black on pale yellow, like a note stuck beside the eraser, in the label's palette.
  QPalette note = clearHelp_->palette();
  note.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
  note.setColor(QPalette::WindowText, Qt::black);
  clearHelp_->setPalette(note);
  clearHelp_->setAutoFillBackground(true);
  clearHelp_->setMargin(3);
}

void LogicGridWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  AddPlayFileMenu({session::LogicNewGame, session::ReplayLogicGrid, session::ReplayWithoutLogicGrid,
                   session::LogicGiveUp},
                  {{"MnuPrtc", session::PrintCluesUnseen}, {"MnuPrtg", session::PrintLogicGrid}});
  AddScoreMenu("MnuScores", Command("MnuScore", session::LogicScoreCheck));
  QMenu* undo = captions_.Menu(bar, "MnuUndoMenu");
  undo->addAction(Command("MnuUndo", session::UndoLastMove, QKeySequence(Qt::CTRL | Qt::Key_Z)));
  undo->addAction(Command("MnuUndoM", session::UndoMultipleMoves));
  undo->addAction(Command("MnuGoBack", session::GoBackToMove));
  undo->addSeparator();
  redo_ = Command("MnuRedo", session::RedoMove);
  QAction* redo = redo_;
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  undo->addAction(redo);
  QMenu* keys = captions_.Menu(bar, "MnuKeys");
  AddCursorKeys(keys, [](Game& g, CursorStep step) { session::LogicCursor(g, step); });
  QAction* yes = Command("MnuMarkYes", [](Game& g) { session::LogicMarkAtCursor(g, true); });
  yes->setShortcuts({QKeySequence(Qt::Key_Y), QKeySequence(Qt::Key_Space)});
  keys->addAction(yes);
  keys->addAction(Command("MnuMarkNo", [](Game& g) { session::LogicMarkAtCursor(g, false); },
                          QKeySequence(Qt::Key_N)));
  bar->addAction(Command("MnuClrBlk", session::ShowEraser));
  QMenu* hints = captions_.Menu(bar, "MnuHints");
  hints->addAction(Command("MnuHint", session::LogicHint));
  hints->addAction(Command("MnuExplain", [](Game& g) { session::ExplainNextStep(g, true); },
                           QKeySequence(Qt::CTRL | Qt::Key_E)));
  panelOption_ = new QAction(Q(text::ExplanationsOption), this);
  panelOption_->setObjectName(QStringLiteral("MnuExplainPanel"));
  panelOption_->setCheckable(true);
  connect(panelOption_, &QAction::toggled, this, [this](bool on) {
    shell_.Run([on](Game& g) { session::SetExplanationsInPanel(g, on); });
  });
  hints->addAction(panelOption_);
  bar->addAction(Command("MnuPause", session::LogicPause));
  QAction* switchKeys = captions_.Action(this, "MnuCluesKeys", Qt::Key_F6);
  connect(switchKeys, &QAction::triggered, this, [this] { SwitchKeys(); });
  keys->addSeparator();
  keys->addAction(switchKeys);
  AddHelpMenu("MnuHelp", "MnuHowPLay", "MnuAbout", {Command("MnuIntro", session::LogicIntro)});
}

void LogicGridWindow::Refresh(const Game& g) {
  const LogicGridState& logic = g.logic;
  const int n = g.NumCategories;
  grid_->Show(logic, n, Caption(g, "LogicGrid.Htitle_0"));
  // A label stands for cells: it is shown while they are in play.
  auto inPlay = [&](int blockRow, int blockColumn, int offset) {
    const int base = logicgrid::BlockBase(blockRow, blockColumn);
    return base >= 0 && logic.grid.cells[base + offset].shown;
  };
  auto category = [n](int blockColumn) {
    const int c = logicgrid::ColumnCategory(blockColumn, n);
    return c >= 0 && c < kMaxCategories ? c : -1;
  };
  for (int r = 0; r < 5; ++r) {
    rowTitles_[r]->setText(Q(logic.categoryTitles[r]));
    rowTitles_[r]->setVisible(inPlay(r, 0, 0));
    for (int i = 0; i < 5; ++i) {
      rowLabels_[r][i]->setText(Q(logic.rowLabels[r][i]));
      rowLabels_[r][i]->setVisible(inPlay(r, 0, 5 * i));
    }
  }
  for (int c = 0; c < 5; ++c) {
    const int cat = category(c);
    if (c > 0) columnTitles_[c]->setText(cat < 0 ? QString() : Q(logic.categoryTitles[cat]));
    columnTitles_[c]->setVisible(inPlay(0, c, 0));
    for (int x = 0; x < 5; ++x) {
      QString text;
      if (c == 0) {
        text = Q(logic.positionTexts[x]);
      } else if (cat >= 0) {
        text = Q(logic.columnLabels[cat][x]);
      }
      columnLabels_[c][x]->setText(text);
      columnLabels_[c][x]->setVisible(inPlay(0, c, x) && (c > 0 || !logic.positionsShown));
    }
  }
  for (int i = 0; i < 5; ++i) {
    positions_[i]->setText(Q(logic.positionTexts[i]));
    positions_[i]->setVisible(inPlay(0, 0, i) && logic.positionsShown);
    answerPositions_[i]->setText(Q(logic.positionTexts[i]));
    answerPositions_[i]->setVisible(inPlay(0, 0, i));
  }
  for (int c = 0; c < 5; ++c) {
    answerTitles_[c]->setText(Q(logic.categoryTitles[c]));
    answerTitles_[c]->setVisible(inPlay(c, 0, 0));
    for (int i = 0; i < 5; ++i) {
      ShowValue(answers_[c][i], Q(logic.grid.answers[c][i]));
      answers_[c][i]->setToolTip(answers_[c][i]->text());
      // A name set again is announced again: only a new one is set.
      const QString name = AnswerBoxName(logic.categoryTitles[c], logic.positionTexts[i]);
      if (answers_[c][i]->accessibleName() != name) answers_[c][i]->setAccessibleName(name);
      answers_[c][i]->setVisible(inPlay(c, 0, i));
    }
  }
  ShowValue(clickNo_, QString::number(logic.clickNo));
  redo_->setEnabled(logicgrid::MovesKept(logic) > 0);
  level_->setText(Q(LevelCaption(g.CurLevel)));
  ShowPuzzleCode(g);
  ShowValue(elapsed_, Q(logic.elapsed));
  elapsed_->setVisible(logic.elapsedVisible);
  eraser_->setVisible(logic.eraserVisible && !logic.onPaper);
  clearHelp_->setVisible(logic.eraserHelpVisible && !logic.onPaper);
  ShowOnPaper(logic.onPaper);
  panelOption_->setChecked(g.panel.option);
  explainPanel_->Show(g.panel);
  explainDock_->setWindowTitle(Q(g.panel.heading));
  const bool panelWanted = g.panel.shown || g.panel.option;
  if (explainDock_->isHidden() == panelWanted) {
    explainDock_->setVisible(panelWanted);
    Refit();
  }
  Place();
  // The keyboard cursor stays in sight on a board that scrolls.
  if (grid_->cursorCell() >= 0) {
    const QPoint centre = grid_->pos() + grid_->CellRect(grid_->cursorCell()).center();
    scroll_->ensureVisible(centre.x(), centre.y(), grid_->cellSize(), grid_->cellSize());
  }
}

void LogicGridWindow::ShowOnPaper(bool paper) {
  // A printed grid is black on white: little ink, and room to solve it with a pen. The
  // colours change only when they must: a change repaints the whole board.
  const QColor background = paper ? QColor(Qt::white) : kDarkGrey;
  if (board_->palette().color(QPalette::Window) == background) return;
  SetBackground(board_, background);
  QPalette p = board_->palette();
  p.setColor(QPalette::WindowText, QColor(paper ? Qt::black : Qt::white));
  board_->setPalette(p);
}

void LogicGridWindow::Place() {
  const int s = grid_->cellSize();
  const int titleWidth = rowTitles_[0]->sizeHint().width();
  const int titleHeight = columnTitles_[0]->sizeHint().height();
  int rowWidth = 4 * s;
  for (const auto& row : rowLabels_)
    for (QLabel* label : row)
      rowWidth = std::max(rowWidth, label->fontMetrics().horizontalAdvance(label->text()) + 8);
  int headHeight = 3 * s;
  for (const auto& column : columnLabels_)
    for (TurnedLabel* label : column) headHeight = std::max(headHeight, label->TextLength());

  const QPoint origin(kMargin + titleWidth + rowWidth + 4, kMargin + titleHeight + headHeight + 2);
  grid_->move(origin);
  board_->setFixedSize(origin.x() + grid_->width() + kMargin,
                       origin.y() + grid_->height() + kMargin);
  auto area = [&](int r, int c) { return grid_->BlockArea(r, c).translated(origin); };

  for (int r = 0; r < 5; ++r) {
    rowTitles_[r]->setGeometry(kMargin, area(r, 0).top(), titleWidth, 5 * s);
    for (int i = 0; i < 5; ++i)
      rowLabels_[r][i]->setGeometry(kMargin + titleWidth, area(r, 0).top() + i * s, rowWidth, s);
  }
  for (int c = 0; c < 5; ++c) {
    columnTitles_[c]->setGeometry(area(0, c).left(), kMargin, 5 * s, titleHeight);
    for (int x = 0; x < 5; ++x) {
      const QRect heading(area(0, c).left() + x * s, kMargin + titleHeight, s, headHeight);
      columnLabels_[c][x]->setGeometry(heading);
      if (c == 0) positions_[x]->setGeometry(heading);
    }
  }

  // The corner under the staircase: the move counter, the level and the clock, the eraser,
  // and the answer grid level with the last block row.
  StackCentred(area(1, 4), {moveLabel_, clickNo_});
  if (code_->isVisibleTo(this)) {
    StackCentred(area(2, 3).united(area(2, 4)), {level_, code_, elapsed_});
  } else {
    StackCentred(area(2, 3).united(area(2, 4)), {level_, elapsed_});
  }
  const QRect band = area(3, 2).united(area(3, 4));
  eraser_->setGeometry(QRect(band.topLeft() + QPoint(0, 4), eraser_->sizeHint()));
  // The note's text stands in from its left edge by half an "x", as it would in a framed label.
  const int indent = clearHelp_->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
  if (clearHelp_->indent() != indent) clearHelp_->setIndent(indent);
  const int helpLeft = eraser_->geometry().right() + 6;
  const int helpWidth = band.right() + 1 - helpLeft;
  clearHelp_->setGeometry(helpLeft, band.top() + 4, helpWidth,
                          clearHelp_->heightForWidth(helpWidth));
  // The answer grid under the blocks of the last columns, its captions beside it where the
  // staircase leaves a block free.
  const QRect answers = area(4, 2).united(area(4, 4));
  const int boxWidth = answers.width() / 5;
  for (int i = 0; i < 5; ++i) {
    answerPositions_[i]->setGeometry(answers.left() + i * boxWidth, band.bottom() + 1 - s,
                                     boxWidth - 2, s);
  }
  for (int c = 0; c < 5; ++c) {
    answerTitles_[c]->setGeometry(area(4, 1).left(), answers.top() + c * s, 5 * s - 4, s);
    for (int i = 0; i < 5; ++i) {
      answers_[c][i]->setGeometry(answers.left() + i * boxWidth, answers.top() + c * s + 1,
                                  boxWidth - 2, s - 2);
      ShrinkToFit(answers_[c][i], answerFont_);
    }
  }
}

QDockWidget* LogicGridWindow::AddPanel(QWidget* contents, const QString& name) {
  auto* panel = new QDockWidget(this);
  panel->setObjectName(name);
  panel->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  panel->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  panel->setMinimumWidth(kNarrowestPanel);
  panel->setWidget(contents);
  if (panels_.empty()) {
    addDockWidget(Qt::RightDockWidgetArea, panel);
  } else {
    splitDockWidget(panels_.back(), panel, Qt::Vertical);
  }
  panels_.push_back(panel);
  // Put back in the window, a panel takes its room again.
  connect(panel, &QDockWidget::topLevelChanged, this, [this](bool floating) {
    if (!floating) Refit();
  });
  return panel;
}

std::vector<QDockWidget*> LogicGridWindow::DockedPanels() const {
  std::vector<QDockWidget*> docked;
  for (QDockWidget* panel : panels_) {
    if (!panel->isFloating() && !panel->isHidden()) docked.push_back(panel);
  }
  return docked;
}

void LogicGridWindow::Refit() {
  if (isVisible()) FitToScreen();
}

void LogicGridWindow::SwitchKeys() {
  QWidget* clues = nullptr;
  for (QDockWidget* panel : panels_) {
    if (auto* list = panel->findChild<ClueListView*>(); list && list->isVisible()) clues = list;
  }
  if (!clues) return;
  if (clues->hasFocus()) {
    // The board holds the keys where the grid takes none of its own.
    QWidget* board = grid_->focusPolicy() != Qt::NoFocus ? static_cast<QWidget*>(grid_) : scroll_;
    clues->window()->activateWindow();
    activateWindow();
    board->setFocus(Qt::ShortcutFocusReason);
  } else {
    clues->window()->activateWindow();
    clues->setFocus(Qt::ShortcutFocusReason);
  }
}

void LogicGridWindow::FitToScreen() {
  const QRect screenArea = screen()->availableGeometry();
  // Room for the frame and title bar the window manager adds.
  const QSize room = screenArea.size() - QSize(16, 48);
  const std::vector<QDockWidget*> docked = DockedPanels();
  const int panelsRoom = docked.empty() ? 0 : kPanelsRoom;
  const QSize boardRoom(room.width() - panelsRoom, room.height() - menuBar()->sizeHint().height());
  const int largest = grid_->naturalCellSize() * 3 / 2;
  // The parts around the cells change with the texts' size: a few rounds settle it.
  for (int round = 0; round < 4; ++round) {
    const QSize around = board_->size() - grid_->size();
    const int gaps = grid_->pitch() * 5 - grid_->cellSize() * 25;
    const int across = (boardRoom.width() - around.width() - gaps) / 25;
    const int down = (boardRoom.height() - around.height() - gaps) / 25;
    const int cell = std::clamp(std::min(across, down), kLeastCell, largest);
    if (cell == grid_->cellSize()) break;
    Scale(cell);
    Place();
  }
  QSize want(board_->width(), board_->height() + menuBar()->sizeHint().height());
  // A board that does not fit scrolls, and the scroll bar takes room of its own.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (want.width() > room.width()) want.rheight() += bar;
  if (want.height() > room.height()) want.rwidth() += bar;
  // The panels beside the board take the screen's share left to them, within the room.
  int panelWidth = 0;
  if (!docked.empty()) {
    const int share = static_cast<int>((shell_.ScreenWidthTwips() - kBoardTwips) *
                                       screen()->logicalDotsPerInchX() / 1440.0);
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int left = room.width() - want.width() - separator;
    panelWidth = std::max(kNarrowestPanel, std::min(share, left));
    want.rwidth() += panelWidth + separator;
  }
  // Every menu in sight: a bar narrower than its menus hides the last behind "»".
  want.setWidth(std::max(want.width(), menuBar()->sizeHint().width()));
  resize(want.boundedTo(room));
  if (!docked.empty()) resizeDocks({docked.front()}, {panelWidth}, Qt::Horizontal);
  fitted_ = board_->size();
  if (!placedOnScreen_) {
    placer_.Place([screenArea] { return screenArea.topLeft(); });
    placedOnScreen_ = true;
  }
}

void LogicGridWindow::showEvent(QShowEvent* event) {
  if (board_->size() != fitted_) FitToScreen();
  GameWindow::showEvent(event);
}

void LogicGridWindow::OnMinimised(bool minimised) {
  shell_.Run([minimised](Game& g) {
    session::LogicWindowResized(g, WindowId::LogicGrid, minimised);
  });
}

}  // namespace qm::ui
