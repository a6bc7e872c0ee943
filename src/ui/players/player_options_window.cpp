/*
 * Builds the Player Options window: the player's name, a group of two grid options, a group of
 * three data options, and a level from 1 to 10. Each choice goes to the session through the shell
 * as soon as it is made, and OK and closing also go there. Refresh writes the game's current
 * values back into the controls, so the controls show the game's values rather than their own
 * state.
 */
#include "ui/players/player_options_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/session/players.h"
#include "ui/shell.h"

namespace qm::ui {

PlayerOptionsWindow::PlayerOptionsWindow(Shell& shell)
    : GameWindow(shell, WindowId::PlayerOptions, "PlayerOptions") {
  setObjectName(QStringLiteral("PlayerOptions"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();

  auto* top = new QHBoxLayout;
  top->addWidget(captions_.Bind(new QLabel(central), "StartFor"));
  player_ = ReadOnlyBox(central, "Player", 14);
  player_->setAccessibleName(QStringLiteral("Player"));
  top->addWidget(player_, 1);
  layout->addLayout(top);

  auto* frames = new QHBoxLayout;
  auto* gridFrame = captions_.Bind(new QGroupBox(central), "GridFrame");
  auto* gridLayout = new QVBoxLayout(gridFrame);
  // Refresh looks these buttons up by the game's option values, so their ids must match those
  // values.
  grid_ = OptionButtons(gridFrame, gridLayout, captions_, "Grid", 2);
  gridLayout->addStretch();
  auto* dataFrame = captions_.Bind(new QGroupBox(central), "DataFrame");
  auto* dataLayout = new QVBoxLayout(dataFrame);
  data_ = OptionButtons(dataFrame, dataLayout, captions_, "Data", 3);
  frames->addWidget(gridFrame);
  frames->addWidget(dataFrame);
  layout->addLayout(frames);

  auto* levelRow = new QHBoxLayout;
  auto* levelLabel = captions_.Bind(new QLabel(central), "LevelLabel");
  levelRow->addWidget(levelLabel);
  level_ = new QComboBox(central);
  level_->setObjectName(QStringLiteral("Level"));
  level_->setAccessibleName(QStringLiteral("Level"));
  levelLabel->setBuddy(level_);
  // Entry i is level i + 1, so the combo's index is always the level less one.
  for (int i = 1; i <= 10; ++i) level_->addItem(QString::number(i));
  levelRow->addWidget(level_);
  levelRow->addStretch();
  auto* ok = captions_.Bind(new QPushButton(central), "OK");
  ok->setDefault(true);
  CloseByEscape();
  levelRow->addWidget(ok);
  layout->addLayout(levelRow);

  OnChosen(grid_, this,
          [this](int id) { shell_.Run([id](Game& g) { session::PlayerOptionsGridClick(g, id); }); });
  OnChosen(data_, this,
          [this](int id) { shell_.Run([id](Game& g) { session::PlayerOptionsDataClick(g, id); }); });
  // activated fires only when the player makes a choice, so the setCurrentIndex in Refresh sends
  // nothing back. Index 0 becomes level 1.
  connect(level_, &QComboBox::activated, this,
          [this](int index) { shell_.Run([index](Game& g) { session::PlayerOptionsLevelChoice(g, index + 1); }); });
  connect(ok, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::PlayerOptionsOk(g); }); });
  resize(460, 240);
}

void PlayerOptionsWindow::Refresh(const Game& g) {
  player_->setText(Q(g.CurPlayer).trimmed());
  grid_->button(g.playerOptions.gridOption)->setChecked(true);
  // Grid button 1 can be chosen only while the game has a logic grid to offer.
  grid_->button(1)->setEnabled(g.logicGridAvailable);
  data_->button(g.playerOptions.dataOption)->setChecked(true);
  // A level of 1 selects index 0.
  level_->setCurrentIndex(g.playerOptions.level - 1);
}

void PlayerOptionsWindow::OnClose() {
  shell_.Run([](Game& g) { session::PlayerOptionsClose(g); });
}

}  // namespace qm::ui
