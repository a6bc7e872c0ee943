#include "ui/game/new_puzzle_window.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/session/codes.h"
#include "core/session/editor.h"
#include "core/session/library_ops.h"
#include "core/session/options.h"
#include "core/game/text_tables.h"
#include "core/session/scores.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "ui/shell.h"

namespace qm::ui {


NewPuzzleWindow::NewPuzzleWindow(Shell& shell)
    : GameWindow(shell, WindowId::NewPuzzle, "NewPuzzle") {
  setObjectName(QStringLiteral("NewPuzzle"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();

  auto* top = new QHBoxLayout;
  auto* heading = captions_.Bind(BoldLabel(central, 16), "Heading");
  top->addWidget(heading, 1, Qt::AlignTop);
  auto* playerBox = new QVBoxLayout;
  playerBox->addWidget(captions_.Bind(new QLabel(central), "PlayerLabel"));
  player_ = ReadOnlyBox(central, "Player", 14);
  // The boxes that only show a value are named for screen readers, which read no name from
  // the label beside a box that takes no focus.
  player_->setAccessibleName(QStringLiteral("Current player"));
  player_->setMinimumWidth(200);
  playerBox->addWidget(player_);
  top->addLayout(playerBox);
  layout->addLayout(top);

  auto* form = new QGridLayout;
  auto* puzzleLabel = captions_.Bind(new QLabel(central), "PuzzleLabel");
  form->addWidget(puzzleLabel, 0, 0);
  puzzleSet_ = new QComboBox(central);
  puzzleSet_->setObjectName(QStringLiteral("PuzzleSet"));
  // A list is read out by its value on Linux: the label it belongs to is named beside it.
  puzzleLabel->setBuddy(puzzleSet_);
  puzzleSet_->setAccessibleName(QStringLiteral("Puzzle"));
  puzzleSet_->setMinimumWidth(260);
  puzzleSet_->installEventFilter(this);
  form->addWidget(puzzleSet_, 0, 1);
  auto* levelLabel = captions_.Bind(new QLabel(central), "LevelLabel");
  form->addWidget(levelLabel, 1, 0);
  auto* levelRow = new QHBoxLayout;
  level_ = new QComboBox(central);
  level_->setObjectName(QStringLiteral("Level"));
  levelLabel->setBuddy(level_);
  level_->setAccessibleName(QStringLiteral("Level"));
  for (int i = 1; i <= 10; ++i) level_->addItem(QString::number(i));
  levelRO_ = ReadOnlyBox(central, "LevelRO");
  levelRO_->setAccessibleName(QStringLiteral("Level"));
  levelRO_->setMaximumWidth(60);
  levelRow->addWidget(level_);
  levelRow->addWidget(levelRO_);
  levelRow->addStretch();
  form->addLayout(levelRow, 1, 1);
  layout->addLayout(form);

  setInfo_ = new QWidget(central);
  auto* info = new QGridLayout(setInfo_);
  info->setContentsMargins(0, 0, 0, 0);
  author_ = ReadOnlyBox(setInfo_, "Author");
  email_ = ReadOnlyBox(setInfo_, "email");
  website_ = ReadOnlyBox(setInfo_, "website");
  author_->setAccessibleName(QStringLiteral("Author name"));
  email_->setAccessibleName(QStringLiteral("Email"));
  website_->setAccessibleName(QStringLiteral("Website"));
  info->addWidget(captions_.Bind(new QLabel(setInfo_), "AuthorLabel"), 0, 0);
  info->addWidget(author_, 0, 1);
  info->addWidget(captions_.Bind(new QLabel(setInfo_), "EmailLabel"), 1, 0);
  info->addWidget(email_, 1, 1);
  info->addWidget(captions_.Bind(new QLabel(setInfo_), "WebsiteLabel"), 2, 0);
  info->addWidget(website_, 2, 1);
  layout->addWidget(setInfo_);

  auto* frames = new QHBoxLayout;
  auto* dataFrame = captions_.Bind(new QGroupBox(central), "DataFrame");
  auto* dataLayout = new QVBoxLayout(dataFrame);
  data_ = OptionButtons(dataFrame, dataLayout, captions_, "Data", 3);
  dataFrame_ = dataFrame;
  auto* gridFrame = captions_.Bind(new QGroupBox(central), "GridFrame");
  auto* gridLayout = new QVBoxLayout(gridFrame);
  grid_ = OptionButtons(gridFrame, gridLayout, captions_, "Grid", 2);
  gridLayout->addStretch();
  frames->addWidget(dataFrame);
  frames->addWidget(gridFrame);
  layout->addLayout(frames);

  generate_ = captions_.Bind(new QPushButton(central), "GenPuzBtn");
  generate_->setDefault(true);
  layout->addWidget(generate_, 0, Qt::AlignHCenter);
  layout->addStretch();

  connect(puzzleSet_, &QComboBox::activated, this,
          [this](int index) { shell_.Run([index](Game& g) { session::ChoosePuzzleSet(g, index); }); });
  connect(level_, &QComboBox::activated, this,
          [this](int index) { shell_.Run([index](Game& g) { session::OptionsLevelChoice(g, index + 1); }); });
  OnChosen(data_, this,
          [this](int id) { shell_.Run([id](Game& g) { session::OptionsDataClick(g, id); }); });
  OnChosen(grid_, this,
          [this](int id) { shell_.Run([id](Game& g) { session::OptionsGridClick(g, id); }); });
  connect(generate_, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::OptionsGenerate(g); }); });
  BuildMenus();
  resize(560, 330);
}

void NewPuzzleWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = captions_.Menu(bar, "MnuFile");
  auto* player = captions_.Action(this, "MnuPlayer", Qt::Key_F3);
  auto* restore = captions_.Action(this, "MnuRestore");
  auto* playCode = captions_.Action(this, "MnuPlayCode");
  auto* today = captions_.Action(this, "MnuToday");
  auto* install = captions_.Action(this, "MnuInstall");
  rename_ = captions_.Action(this, "MnuRename");
  remove_ = captions_.Action(this, "MnuDelete");
  auto* create = captions_.Action(this, "MnuCreate");
  auto* exit = captions_.Action(this, "MnuExit");
  file->addAction(player);
  file->addAction(restore);
  file->addAction(playCode);
  file->addAction(today);
  file->addSeparator();
  file->addAction(install);
  file->addAction(rename_);
  file->addAction(remove_);
  file->addSeparator();
  file->addAction(create);
  file->addSeparator();
  file->addAction(exit);

  AddScoreMenu("MnuScores");
  AddHelpMenu("MnuHelp", "MnuHow", "MnuAbout");

  Connect(player, session::ChangePlayer);
  Connect(restore, session::ShowRestoreGame);
  Connect(playCode, session::AskPuzzleCode);
  Connect(today, session::PlayTodaysPuzzle);
  Connect(exit, session::ExitGame);
  Connect(install, session::ShowImport);
  Connect(create, session::OpenEditor);
  Connect(rename_, session::ShowRename);
  Connect(remove_, session::DeleteChosenPuzzle);
}

void NewPuzzleWindow::Refresh(const Game& g) {
  const NewPuzzleState& o = g.options;
  player_->setText(Q(g.CurPlayer).trimmed());
  QStringList entries{Q(text::StandardSetEntry)};
  for (const auto& name : g.SetNames) entries << Q(name);
  QStringList current;
  for (int i = 0; i < puzzleSet_->count(); ++i) current << puzzleSet_->itemText(i);
  if (current != entries) {
    puzzleSet_->clear();
    puzzleSet_->addItems(entries);
  }
  puzzleSet_->setCurrentIndex(o.puzzleSet);
  level_->setCurrentIndex(o.level - 1);
  level_->setVisible(!o.levelROVisible);
  levelRO_->setVisible(o.levelROVisible);
  levelRO_->setText(Q(o.levelRO));
  if (setInfo_->isVisibleTo(this) != o.setInfoVisible) {
    // The author's rows of a library puzzle take room of their own: the window grows by them
    // and gives the room back for the standard puzzle, leaving no empty band under its button.
    if (o.setInfoVisible) sizeWithoutAuthor_ = size();
    setInfo_->setVisible(o.setInfoVisible);
    if (!o.setInfoVisible && sizeWithoutAuthor_.isValid() && !isMaximized()) {
      SettleLayout();
      resize(sizeWithoutAuthor_);
    }
  }
  author_->setText(Q(o.author));
  email_->setText(Q(o.email));
  website_->setText(Q(o.website));
  dataFrame_->setEnabled(o.quickStartEnabled);
  data_->button(o.dataOption)->setChecked(true);
  grid_->button(o.gridOption)->setChecked(true);
  grid_->button(1)->setEnabled(g.logicGridAvailable);
  rename_->setEnabled(o.renameEnabled);
  remove_->setEnabled(o.deleteEnabled);
  generate_->setEnabled(session::CanGenerate(g));
}

void NewPuzzleWindow::OnActivate() {
  // The window is arrived at when it is shown or the player comes from another of the game's
  // windows. Coming back from a message box or from another program is no arrival: the focus
  // stays where the player left it, or the puzzle list would take it and, losing it to the
  // next click, put the level and quick-start data just chosen back to the player's own.
  // Until the window takes its focus back, the application's focus is still the one it had.
  const QWidget* from = QApplication::focusWidget();
  const bool fromGameWindow =
      from && from->window() != this && qobject_cast<const GameWindow*>(from->window());
  if (arriving_ || fromGameWindow) puzzleSet_->setFocus();
  arriving_ = false;
}

void NewPuzzleWindow::showEvent(QShowEvent* event) {
  // The game showing it, not the window system bringing it back from an icon.
  if (!event->spontaneous()) arriving_ = true;
  GameWindow::showEvent(event);
}

bool NewPuzzleWindow::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the puzzle list applies its choice again.
  if (watched == puzzleSet_ && event->type() == QEvent::FocusOut && isVisible()) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
      return GameWindow::eventFilter(watched, event);
    }
    const int index = puzzleSet_->currentIndex();
    shell_.Run([index](Game& g) { session::ChoosePuzzleSet(g, index); });
  }
  return GameWindow::eventFilter(watched, event);
}

}  // namespace qm::ui
