/*
 * Builds the rename window: a label with the puzzle's current name, a box for the new one, and
 * Rename and Cancel buttons. Each keystroke sends the typed name to the game through
 * session::RenameSetText, and Refresh copies the game's rename state back. Closing the window runs
 * session::RenameCancel, the same operation as the Cancel button.
 */
#include "ui/library/rename_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "core/session/library_ops.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/library/library_widgets.h"
#include "ui/shell.h"

namespace qm::ui {

RenameWindow::RenameWindow(Shell& shell) : GameWindow(shell, WindowId::RenamePuzzle, "RenamePuzzle") {
  setObjectName(QStringLiteral("RenamePuzzle"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();
  auto* form = new QGridLayout;
  form->addWidget(captions_.Bind(new QLabel(central), "Label1"), 0, 0);
  puzzleName_ = BoldLabel(central, 11);
  puzzleName_->setObjectName(QStringLiteral("PuzzleName"));
  form->addWidget(puzzleName_, 0, 1);
  auto* prompt = captions_.Bind(new QLabel(central), "Label2");
  form->addWidget(prompt, 1, 0, 1, 2);
  newName_ = new QLineEdit(central);
  newName_->setObjectName(QStringLiteral("NewName"));
  // The prompt's shortcut key moves the focus to the new-name box.
  prompt->setBuddy(newName_);
  // The box holds at most 25 characters; a longer paste is cut to that length.
  newName_->setMaxLength(25);
  StorableCharactersOnly(newName_);
  form->addWidget(newName_, 2, 0, 1, 2);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  auto* rename = captions_.Bind(new QPushButton(central), "Rename");
  auto* cancel = captions_.Bind(new QPushButton(central), "Cancel");
  rename->setDefault(true);
  CloseByEscape();
  buttons->addStretch();
  buttons->addWidget(rename);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(newName_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string typed = L1(text);
    shell_.Run([typed](Game& g) { session::RenameSetText(g, typed); });
  });
  connect(rename, &QPushButton::clicked, this, [this] { shell_.Run(session::RenamePuzzle); });
  connect(cancel, &QPushButton::clicked, this, [this] { shell_.Run(session::RenameCancel); });
  resize(380, 150);
}

void RenameWindow::Refresh(const Game& g) {
  // A label has no cursor to disturb, so it is set on every refresh.
  puzzleName_->setText(Q(g.renameWin.puzzleName));
  // The box is rewritten only when it differs from the game's text, so the author's cursor stays
  // put while typing.
  if (L1(newName_->text()) != g.renameWin.newName) newName_->setText(Q(g.renameWin.newName));
}

void RenameWindow::OnClose() { shell_.Run(session::RenameCancel); }

}  // namespace qm::ui
