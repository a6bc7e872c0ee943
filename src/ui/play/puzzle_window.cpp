#include "ui/play/puzzle_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/session/explain_events.h"
#include "core/session/options.h"
#include "core/play/answer_grid.h"
#include "core/play/clock.h"
#include "core/play/clue_marks.h"
#include "core/play/keyboard.h"
#include "core/session/keyboard_play.h"
#include "core/session/logic_events.h"
#include "core/session/play_events.h"
#include "core/session/print_events.h"
#include "core/session/scores.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {
const char* const kMarkerNames[5] = {"ChECK1", "ChECK2", "Check3", "Check4", "Check5"};
const char* const kRowNames[5] = {"NAME_LBL", "CLOTHES_LBL", "AGE_LBL", "HEIGHT_LBL", "WEIGHT_LBL"};
constexpr int kCellWidth = 118;
constexpr int kCellHeight = 34;

// White text on the window's grey: a colour in the label's palette rather than a style sheet of
// its own, which would give each of these labels a style to resolve as the window is built.
QLabel* White(QLabel* label) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(p);
  return label;
}

QLabel* WhiteLabel(QWidget* parent, bool bold) {
  return White(bold ? BoldLabel(parent, 10) : new QLabel(parent));
}

// How a cell or box stands out: under the keyboard cursor, picked up, or able to take the
// value in hand.
struct Look {
  bool cursor = false;
  bool carried = false;
  bool target = false;
  bool explained = false;  // the answer an explanation is about
};

QString CellStyle(int category, bool border, Look look = {}) {
  const QColor colour(QRgb(play::CategoryColour(category)));
  // A place that takes the value is lit in a lighter shade of its row's colour, framed; the
  // value picked up shows in white on a deep shade of it, under the cursor too.
  QColor background = colour;
  QColor text = Qt::black;
  if (look.carried) {
    background = colour.darker(200);
    text = Qt::white;
  } else if (look.target) {
    background = QColor((colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2);
  }
  QString frame = border ? QStringLiteral("border: 1px solid black;") : QStringLiteral("border: none;");
  if (look.cursor) {
    frame = QStringLiteral("border: 3px solid #2020A0;");
  } else if (look.carried) {
    frame = QStringLiteral("border: 3px dashed black;");
  } else if (look.target) {
    frame = QStringLiteral("border: 2px solid %1;").arg(colour.darker(170).name());
  } else if (look.explained) {
    frame = QStringLiteral("border: 4px solid #E08000;");
  }
  // Answer cells keep their upper right corner free for the marker check box.
  return QStringLiteral("QLabel { background: %1; color: %2; %3 font-weight: bold; padding: 0 14px; }")
      .arg(background.name(), text.name(), frame);
}
}  // namespace

void PuzzleWindow::FitValue(QLabel* label) const {
  // Centred on one line, a long value would lose both ends: it takes two lines, and is
  // written smaller only where that is not enough. The cell's style writes it bold, clear of
  // the marker's corner.
  QFont f = font();
  f.setBold(true);
  const QRect room = label->contentsRect();
  while (f.pointSizeF() > 5) {
    const QRect needs = QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, label->text());
    if (needs.width() <= room.width() && needs.height() <= room.height()) break;
    f.setPointSizeF(f.pointSizeF() - 0.5);
  }
  if (f != label->font()) label->setFont(f);
}

PuzzleWindow::PuzzleWindow(Shell& shell) : GameWindow(shell, WindowId::Puzzle, "Puzzle") {
  setObjectName(QStringLiteral("Puzzle"));
  auto* layout = Body(kDarkGrey);
  QWidget* central = centralWidget();

  // The clue band.
  auto* band = new QHBoxLayout;
  auto* cluesLabel = captions_.Bind(WhiteLabel(central, true), "CLUES_LBL");
  cluesLabel->setFixedWidth(110);
  band->addWidget(cluesLabel);
  clue_ = new QLabel(central);
  clue_->setObjectName(QStringLiteral("Clue"));
  clue_->setWordWrap(true);
  clue_->setMinimumHeight(64);
  clue_->setMargin(6);
  clue_->setStyleSheet(QStringLiteral("background: white; color: black; font-size: 11pt;"));
  band->addWidget(clue_, 1);
  cscroll_ = new QScrollBar(Qt::Vertical, central);
  cscroll_->setObjectName(QStringLiteral("cscroll"));
  cscroll_->setAccessibleName(QStringLiteral("Clue number"));
  cscroll_->setMinimumHeight(64);
  // A page of the strip is one clue: a click in the trough and a wheel notch (which never
  // moves more than a page) step one clue like the arrows, so none is skipped.
  cscroll_->setPageStep(1);
  // The wheel turned over the clue itself steps the clues as over the bar.
  clue_->installEventFilter(this);
  band->addWidget(cscroll_);
  layout->addLayout(band);
  layout->addWidget(Line(central, true, false, Qt::white));

  // The answer grid.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  grid->addWidget(captions_.Bind(WhiteLabel(central, true), "grid_lbl"), 0, 0);
  for (int i = 0; i < 5; ++i) {
    columns_[i] = new QLabel(central);
    columns_[i]->setObjectName(QStringLiteral("Column_%1").arg(i));
    columns_[i]->setAlignment(Qt::AlignCenter);
    columns_[i]->setStyleSheet(QStringLiteral("background: white; color: black; font-weight: bold;"));
    columns_[i]->setFixedSize(kCellWidth, 22);
    grid->addWidget(columns_[i], 0, i + 1);
  }
  for (int c = 0; c < 5; ++c) {
    rowCaptions_[c] = WhiteLabel(central, true);
    rowCaptions_[c]->setObjectName(QLatin1String(kRowNames[c]));
    grid->addWidget(rowCaptions_[c], c + 1, 0);
    for (int i = 0; i < 5; ++i) {
      auto* cell = new SpotLabel(shell, {play::Spot::AnswerCell, c, i}, central);
      cell->setWordWrap(true);
      cell->setObjectName(QString::fromLatin1(EncodeSpot(cell->spot())));
      cell->setFixedSize(kCellWidth, kCellHeight);
      cell->setStyleSheet(CellStyle(c, true));
      answers_[c][i] = cell;
      auto* marker = new QCheckBox(cell);
      marker->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kMarkerNames[c])).arg(i));
      marker->setStyleSheet(QStringLiteral(
          "QCheckBox { background: transparent; }"
          "QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid black;"
          " background: white; }"
          "QCheckBox::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5,"
          " fx:0.5, fy:0.5, stop:0 black, stop:0.55 black, stop:0.6 white); }"));
      // The marks are the mouse's: the keyboard's Space stays with the cursor.
      marker->setFocusPolicy(Qt::NoFocus);
      marker->adjustSize();
      marker->move(kCellWidth - marker->width() - 1, 1);
      markers_[c][i] = marker;
      connect(marker, &QCheckBox::toggled, this, [this, c, i](bool on) {
        shell_.Run([c, i, on](Game& g) { g.play.markers[c][i] = on; });
      });
      grid->addWidget(cell, c + 1, i + 1);
    }
  }
  layout->addLayout(grid);
  layout->addWidget(Line(central, true, false, Qt::white));

  // The choices.
  auto* choices = new QGridLayout;
  choices->setHorizontalSpacing(6);
  choices->setVerticalSpacing(4);
  choices->addWidget(captions_.Bind(WhiteLabel(central, true), "CHOICES_LBL"), 0, 0);
  for (int c = 0; c < 5; ++c) {
    choiceCaptions_[c] = WhiteLabel(central, true);
    choiceCaptions_[c]->setObjectName(QStringLiteral("LABEL_%1").arg(c));
    choices->addWidget(choiceCaptions_[c], c + 1, 0);
    for (int i = 0; i < 5; ++i) {
      auto* box = new SpotLabel(shell, {play::Spot::ChoiceBox, c, i}, central);
      box->setWordWrap(true);
      box->setObjectName(QString::fromLatin1(EncodeSpot(box->spot())));
      box->setFixedSize(kCellWidth, 26);
      box->setStyleSheet(CellStyle(c, false));
      choices_[c][i] = box;
      choices->addWidget(box, c + 1, i + 1);
    }
  }
  layout->addLayout(choices);

  // The corners: the hint key at the left, the level and the clock at the right.
  auto* bottom = new QHBoxLayout;
  hint_ = new SpotLabel(shell, {play::Spot::HintKey, 0, 0}, central);
  hint_->setObjectName(QStringLiteral("HINT"));
  hint_->setPixmap(KeyPixmap(28));
  hint_->setCursor(Qt::OpenHandCursor);
  hintHelp_ = captions_.Bind(new QLabel(central), "Hint_help");
  hintHelp_->setWordWrap(true);
  hintHelp_->setFixedWidth(330);
  hintHelp_->setStyleSheet(QStringLiteral("background: #FFFF80; color: black; padding: 3px;"));
  // The key and its help come and go while the player works: their corner keeps its room,
  // or the grid above would be squeezed each time they show.
  for (QWidget* w : {static_cast<QWidget*>(hint_), static_cast<QWidget*>(hintHelp_)}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  bottom->addWidget(hint_);
  bottom->addWidget(hintHelp_);
  bottom->addStretch();
  level_ = WhiteLabel(central, true);
  level_->setObjectName(QStringLiteral("Level"));
  elapsed_ = ReadOnlyBox(central, "Elapsed", 12);
  elapsed_->setAccessibleName(QStringLiteral("Time"));
  elapsed_->setAlignment(Qt::AlignCenter);
  elapsed_->setMaximumWidth(90);
  bottom->addWidget(level_);
  bottom->addSpacing(12);
  QLabel* code = PuzzleCodeLabel(central);
  White(code);
  code->setFont(level_->font());
  bottom->addWidget(code);
  bottom->addSpacing(12);
  bottom->addWidget(elapsed_);
  layout->addLayout(bottom);

  // The "All Clues" panel, closed until the player opens it.
  allClues_ = new QDockWidget(this);
  allClues_->setObjectName(QStringLiteral("AllClues"));
  allClues_->setFeatures(QDockWidget::DockWidgetClosable);
  allCluesList_ = new ClueListView(allClues_);
  allCluesList_->setObjectName(QStringLiteral("AllCluesList"));
  allClues_->setWidget(allCluesList_);
  allClues_->setMinimumWidth(allCluesList_->fontMetrics().averageCharWidth() * 40);
  addDockWidget(Qt::RightDockWidgetArea, allClues_);
  allClues_->hide();
  allClues_->installEventFilter(this);
  connect(allCluesList_, &ClueListView::clueClicked, this, [this](int slot) {
    shell_.Run([slot](Game& g) { session::ToggleClueMark(g, slot); });
  });

  connect(cscroll_, &QScrollBar::valueChanged, this,
          [this](int v) { shell_.Run([v](Game& g) { play::ClueScrolled(g, v); }); });
  BuildMenus();
}

void PuzzleWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  QAction* logic = AddPlayFileMenu({session::NewGameFromPuzzle, session::ReplaySamePuzzle,
                                    session::ReplayWithLogicGrid, session::GiveUp},
                                   {{"mnuprtc", session::PrintClues},
                                    {"MnuPrta", session::PrintAnswerChoices},
                                    {"Mnuprtg", session::PrintAnswerGrid}});
  logic->setEnabled(shell_.game().logicGridAvailable);
  AddScoreMenu("MnuScores", Command("MnuScore", session::ScoreCheck));
  QMenu* hints = captions_.Menu(bar, "MnuHints");
  hints->addAction(Command("MnuHint", session::HintCommand));
  hints->addAction(Command("MnuExplain", [](Game& g) { session::ExplainNextStep(g, false); },
                           QKeySequence(Qt::CTRL | Qt::Key_E)));
  QMenu* keys = captions_.Menu(bar, "MnuKeys");
  AddCursorKeys(keys, [](Game& g, CursorStep step) { session::PlayCursor(g, step); });
  keys->addAction(NotedCommand("MnuPick", session::PickUpOrPutDown,
                               {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return),
                                QKeySequence(Qt::Key_Enter)}));
  keys->addAction(Command("MnuPutBack", session::PutBack, QKeySequence(Qt::Key_Escape)));
  keys->addAction(NotedCommand("MnuSendBack", session::SendBackToChoices,
                               {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}));
  keys->addAction(NotedCommand("MnuKeyHint", session::HintAtCursor, {QKeySequence(Qt::Key_H)}));
  bar->addAction(Command("MnuPause", session::Pause));
  allCluesAction_ = Command("MnuAllClues", session::ToggleAllClues, QKeySequence(Qt::CTRL | Qt::Key_L));
  allCluesAction_->setCheckable(true);
  AddHelpMenu("mnuhelp", "MnuHowPlay", "mnuabout",
              {Command("MnuIntro", session::ShowIntro), allCluesAction_});
}

QAction* PuzzleWindow::NotedCommand(const std::string& name, std::string (*operation)(Game&),
                                    const QList<QKeySequence>& keys) {
  QAction* action = captions_.Action(this, name);
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, [this, operation] {
    std::string note;
    shell_.Run([&note, operation](Game& g) { note = operation(g); });
    if (note.empty()) return;
    SpotLabel* at = LabelAt(shell_.game().play.cursor);
    if (at && at->isVisible()) ShowNote(at, at->mapToGlobal(at->rect().bottomLeft()), note);
  });
  return action;
}

SpotLabel* PuzzleWindow::LabelAt(const PlaySpot& spot) const {
  if (spot.category < 0 || spot.category > 4 || spot.index < 0 || spot.index > 4) return nullptr;
  if (spot.kind == PlaySpot::AnswerCell) return answers_[spot.category][spot.index];
  if (spot.kind == PlaySpot::ChoiceBox) return choices_[spot.category][spot.index];
  return hint_;
}

void PuzzleWindow::ShowLooks(const Game& g) {
  std::vector<PlaySpot> targets;
  if (g.play.carried) targets = play::LegalTargets(g, *g.play.carried);
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < 5; ++i) {
      for (const PlaySpot spot : {PlaySpot{PlaySpot::AnswerCell, c, i}, PlaySpot{PlaySpot::ChoiceBox, c, i}}) {
        SpotLabel* label = LabelAt(spot);
        Look look;
        look.cursor = g.play.cursorShown && g.play.cursor == spot;
        look.carried = g.play.carried == spot;
        look.target = std::find(targets.begin(), targets.end(), spot) != targets.end();
        look.explained = spot.kind == PlaySpot::AnswerCell && g.play.explained &&
                         *g.play.explained == std::array<int, 2>{c, i};
        const QString style = CellStyle(c, spot.kind == PlaySpot::AnswerCell, look);
        if (label->styleSheet() != style) label->setStyleSheet(style);
        // What the look says, for assistive tools and tests.
        label->setProperty("dropTarget", look.target);
        label->setProperty("keyCursor", look.cursor);
        label->setProperty("held", look.carried);
        label->setProperty("explained", look.explained);
      }
    }
  }
}

void PuzzleWindow::ShowAllClues(const Game& g) {
  allClues_->setWindowTitle(Q(Caption(g, "Puzzle.AllClues")));
  allCluesList_->Show(play::ClueList(g), g.cluesCrossedOut);
  allCluesAction_->setChecked(g.play.allCluesShown);
  if (g.play.allCluesShown == allClues_->isVisibleTo(this)) return;
  // The panel takes room of its own beside the grid: the window grows by its width, and
  // gives it back when it closes.
  const int room =
      allClues_->minimumWidth() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
  const int before = width();
  allClues_->setVisible(g.play.allCluesShown);
  if (!isMaximized() && !isFullScreen()) {
    const int wanted = before + (g.play.allCluesShown ? room : -room);
    const int edges = frameGeometry().width() - before;  // the frame the window manager adds
    resize(wanted, height());
    // A window grown past the screen's right edge steps left, so the panel is in sight.
    const QRect area = screen()->availableGeometry();
    const int right = frameGeometry().left() + edges + wanted - 1;
    if (g.play.allCluesShown && isVisible() && right > area.right()) {
      move(std::max(area.left(), x() - (right - area.right())), y());
    }
  }
}

bool PuzzleWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clue_ && event->type() == QEvent::Wheel) {
    QCoreApplication::sendEvent(cscroll_, event);
    return true;
  }
  // The panel's own close button closes it as the menu entry does.
  if (watched == allClues_ && event->type() == QEvent::Close && shell_.game().play.allCluesShown) {
    event->ignore();
    shell_.Run([](Game& g) { session::ToggleAllClues(g); });
    return true;
  }
  return GameWindow::eventFilter(watched, event);
}

void PuzzleWindow::Refresh(const Game& g) {
  const PlayWindowState& p = g.play;
  clue_->setText(Q(p.clueLabel));
  cscroll_->setRange(0, p.clueMax);
  cscroll_->setValue(p.clueValue);
  for (int i = 0; i < 5; ++i) {
    columns_[i]->setText(Q(p.columnHeadings[i]));
    columns_[i]->setVisible(p.positionShown[i]);
  }
  for (int c = 0; c < 5; ++c) {
    rowCaptions_[c]->setText(Q(p.rowCaptions[c]));
    choiceCaptions_[c]->setText(Q(p.choiceCaptions[c]));
    rowCaptions_[c]->setVisible(p.categoryShown[c]);
    choiceCaptions_[c]->setVisible(p.categoryShown[c]);
    for (int i = 0; i < 5; ++i) {
      const bool shown = p.categoryShown[c] && p.positionShown[i];
      answers_[c][i]->setText(Q(p.answers[c][i]));
      FitValue(answers_[c][i]);
      answers_[c][i]->setVisible(shown);
      choices_[c][i]->setText(Q(p.choices[c][i]));
      FitValue(choices_[c][i]);
      choices_[c][i]->setVisible(shown);
      markers_[c][i]->setChecked(p.markers[c][i]);
      // Named after the category and position, as the puzzle names them.
      const QString spoken = QStringLiteral("Marker, %1, position %2")
                                 .arg(Q(g.CategoryNames[c]).trimmed())
                                 .arg(i + 1);
      if (markers_[c][i]->accessibleName() != spoken) markers_[c][i]->setAccessibleName(spoken);
    }
  }
  // A wrapped label asks the layout for one line only; its room is the height its text
  // takes at its width.
  hintHelp_->setFixedHeight(hintHelp_->heightForWidth(hintHelp_->width()));
  hint_->setVisible(p.hintVisible);
  hintHelp_->setVisible(p.hintVisible);
  level_->setText(Q(LevelCaption(g.CurLevel)));
  ShowPuzzleCode(g);
  elapsed_->setText(Q(p.elapsed));
  elapsed_->setVisible(p.elapsedVisible);
  ShowLooks(g);
  FitToPuzzle(p);
  ShowAllClues(g);
}

void PuzzleWindow::FitToPuzzle(const PlayWindowState& p) {
  if (p.positionShown == fittedPositions_ && p.categoryShown == fittedCategories_) return;
  fittedPositions_ = p.positionShown;
  fittedCategories_ = p.categoryShown;
  // The room a larger puzzle left would push a smaller one's columns aside and stretch its
  // clue strip. A window the player maximised, or one scrolled on a small screen, keeps its
  // size.
  if (isMaximized() || isFullScreen() || Contents() != centralWidget()) return;
  SettleLayout();
  resize(sizeHint());
  KeepOnScreen();
}

void PuzzleWindow::OnActivate() {
  shell_.Run([](Game& g) { session::ActivatePuzzle(g); });
}

void PuzzleWindow::OnMinimised(bool minimised) {
  shell_.Run([minimised](Game& g) { play::PlayWindowResized(g, minimised); });
}

}  // namespace qm::ui
