#include "ui/players/enter_player_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/players/player_list.h"
#include "core/session/help_events.h"
#include "core/session/players.h"
#include "ui/shell.h"

namespace qm::ui {

EnterPlayerWindow::EnterPlayerWindow(Shell& shell)
    : GameWindow(shell, WindowId::EnterPlayer, "EnterPlayer") {
  setObjectName(QStringLiteral("EnterPlayer"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();
  // In the regular face: a bold prompt would be the first window's only text in another
  // face, a second font file to read and shape before the game can show itself.
  auto* label = captions_.Bind(SizedLabel(central, 11), "Selectp");
  layout->addWidget(label);
  player_ = new QComboBox(central);
  player_->setObjectName(QStringLiteral("Player"));
  player_->setAccessibleName(QStringLiteral("Player name"));
  label->setBuddy(player_);
  player_->setEditable(true);
  player_->setInsertPolicy(QComboBox::NoInsert);
  SuggestOnly(player_);
  QFont big = player_->font();
  big.setPointSize(13);
  player_->setFont(big);
  layout->addWidget(player_);

  auto* buttons = new QGridLayout;
  auto* options = captions_.Bind(new QPushButton(central), "Options");
  auto* remove = captions_.Bind(new QPushButton(central), "Delete");
  auto* ok = captions_.Bind(new QPushButton(central), "OK");
  auto* help = captions_.Bind(new QPushButton(central), "Help");
  ok->setDefault(true);
  buttons->addWidget(options, 0, 0);
  buttons->addWidget(remove, 0, 1);
  buttons->addWidget(ok, 1, 0);
  buttons->addWidget(help, 1, 1);
  layout->addLayout(buttons);

  connect(player_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // The core sees which characters did not fit, to refuse the name rather than merge it.
    shell_.game().enterPlayer.box = L1(text, players::kUnfitCharacter);
  });
  connect(ok, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::EnterPlayerOk(g); }); });
  connect(options, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::EnterPlayerSelectOptions(g); }); });
  connect(remove, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::EnterPlayerDelete(g); }); });
  connect(help, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::ShowHelp(g); }); });
  resize(440, 200);
}

void EnterPlayerWindow::Refresh(const Game& g) {
  QStringList names;
  for (const auto& n : g.enterPlayer.list) names << Q(n);
  QStringList current;
  for (int i = 0; i < player_->count(); ++i) current << player_->itemText(i);
  if (current != names) {
    player_->clear();
    player_->addItems(names);
  }
  if (L1(player_->currentText(), players::kUnfitCharacter) != g.enterPlayer.box) {
    player_->setEditText(Q(g.enterPlayer.box));
  }
  // The list opens at the player the box names, so Enter in it picks that player and not the
  // one the list was last left at; the box keeps its text and its cursor.
  const QString typed = player_->currentText();
  int named = player_->count() - 1;
  while (named >= 0 && player_->itemText(named).trimmed() != typed.trimmed()) --named;
  if (named >= 0 && named != player_->currentIndex()) {
    const int cursor = player_->lineEdit()->cursorPosition();
    player_->setCurrentIndex(named);
    player_->setEditText(typed);  // the list's entry is padded as the file keeps names
    player_->lineEdit()->setCursorPosition(cursor);
  }
}

void EnterPlayerWindow::OnClose() {
  shell_.Run([](Game& g) { session::EnterPlayerClose(g); });
}

}  // namespace qm::ui
