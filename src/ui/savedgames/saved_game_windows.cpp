/*
 * One class serves both Save Game and Restore Game; the two subclasses differ only in the
 * Operations table of session functions and the buttons handed in. Every edit, location choice,
 * button and close becomes a game operation run through shell_.Run, and Refresh writes the game's
 * state back into the widgets. Beyond its widgets the window keeps only the last focus serial it
 * acted on.
 */
#include "ui/savedgames/saved_game_windows.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/game/interface_texts.h"
#include "core/session/saved_games.h"
#include "ui/common/name_location.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

SavedGameWindow::SavedGameWindow(Shell& shell, WindowId id, const char* captionKey,
                                 const Operations& ops, std::initializer_list<Button> buttons)
    : GameWindow(shell, id, captionKey), ops_(ops) {
  // The caption key doubles as the object name.
  setObjectName(QString::fromLatin1(captionKey));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();
  const NameAndLocation top = AddNameAndLocation(central, layout, captions_);
  filename_ = top.filename;
  location_ = top.location;
  auto* row = new QHBoxLayout;
  row->addStretch();
  QPushButton* first = nullptr;
  // Each button takes its caption from its name and runs its operation through the shell; the
  // first one becomes the default, pressed by Enter.
  for (const Button& b : buttons) {
    auto* button = captions_.Bind(new QPushButton(central), b.name);
    if (!first) first = button;
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, op = b.operation] { shell_.Run(op); });
  }
  row->addStretch();
  layout->addLayout(row);
  if (first) first->setDefault(true);
  CloseByEscape();

  // textEdited fires only for the player's own typing, not for setText, so Refresh writing the
  // name back never echoes as another edit.
  connect(filename_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string typed = L1(text);
    shell_.Run([op = ops_.name, typed](Game& g) { op(g, typed); });
  });
  // Id 1 stands for the diskette, the mapping Refresh also uses when it checks a button.
  OnChosen(location_, this, [this](int id) {
    shell_.Run([op = ops_.diskette, id](Game& g) { op(g, id == 1); });
  });
  resize(400, 220);
}

void SavedGameWindow::Refresh(const Game& g) {
  const SavedGameWindowState& w = g.*ops_.state;
  // Set only when it differs, because setText moves the cursor to the end even when the text is
  // unchanged.
  if (L1(filename_->text()) != w.filename) filename_->setText(Q(w.filename));
  location_->button(w.diskette ? 1 : 0)->setChecked(true);
  // Each new serial from the game asks for the focus once. The request waits for the event loop,
  // after Shell::Refresh has shown the window; it is tied to filename_, so it is dropped if the
  // box is destroyed first.
  if (w.focusSerial != focusSerial_) {
    focusSerial_ = w.focusSerial;
    QTimer::singleShot(0, filename_, [box = filename_] {
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
    });
  }
}

void SavedGameWindow::OnClose() { shell_.Run(ops_.close); }

// The window's texts are set again each time it comes to the front, from its own key.
void SavedGameWindow::OnActivate() {
  shell_.Run([key = ops_.textKey](Game& g) { SetInterfaceTexts(g, key); });
}

// One button, Save, which is also the default.
SaveGameWindow::SaveGameWindow(Shell& shell)
    : SavedGameWindow(shell, WindowId::SaveGame, "SaveGame",
                      {session::SaveGameName, session::SaveGameDiskette, session::SaveGameClose,
                       &Game::saveWin, "SAVEGAME"},
                      {{"Save", session::SaveGame}}) {}

// Restore comes first in the list, so it is the default; Replay is the second button.
RestoreGameWindow::RestoreGameWindow(Shell& shell)
    : SavedGameWindow(shell, WindowId::RestoreGame, "RestoreGame",
                      {session::RestoreGameName, session::RestoreGameDiskette,
                       session::RestoreGameClose, &Game::restoreWin, "RESTOREGAME"},
                      {{"Restore", session::RestoreInProgress},
                       {"Replay", session::RestoreToReplay}}) {}

}  // namespace qm::ui
