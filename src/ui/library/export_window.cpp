/*
 * Builds the export window from a filename box, a two-button location group and an Export button,
 * and turns each player action into a session operation run through shell_.Run. The game holds the
 * export state. Refresh copies that state back into the widgets, so the widgets only mirror it.
 * Closing the window runs session::ExportClose.
 */
#include "ui/library/export_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/session/library_ops.h"
#include "ui/common/name_location.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/library/library_widgets.h"
#include "ui/shell.h"

namespace qm::ui {

ExportWindow::ExportWindow(Shell& shell) : GameWindow(shell, WindowId::ExportPuzzle, "ExportPuzzle") {
  setObjectName(QStringLiteral("ExportPuzzle"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();
  const NameAndLocation top = AddNameAndLocation(central, layout, captions_);
  filename_ = top.filename;
  StorableCharactersOnly(filename_);
  location_ = top.location;
  auto* exportButton = captions_.Bind(new QPushButton(central), "Export");
  exportButton->setDefault(true);
  CloseByEscape();
  layout->addWidget(exportButton, 0, Qt::AlignHCenter);

  // textEdited fires only for the player's own edits, not for setText in Refresh, so mirroring the
  // game's name back never sends it to the game again.
  connect(filename_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string typed = L1(text);
    shell_.Run([typed](Game& g) { session::ExportSetName(g, typed); });
  });
  // Button id 1 stands for the diskette and any other id for the other place; Refresh maps the
  // game's flag back the same way.
  OnChosen(location_, this, [this](int id) {
    shell_.Run([id](Game& g) { session::ExportChooseDiskette(g, id == 1); });
  });
  connect(exportButton, &QPushButton::clicked, this, [this] { shell_.Run(session::ExportPuzzle); });
  resize(360, 210);
}

void ExportWindow::Refresh(const Game& g) {
  // The box is rewritten only when it differs from the game's name, so a player typing keeps the
  // cursor where they left it.
  if (L1(filename_->text()) != g.exportWin.filename) filename_->setText(Q(g.exportWin.filename));
  location_->button(g.exportWin.diskette ? 1 : 0)->setChecked(true);
}

void ExportWindow::OnClose() { shell_.Run(session::ExportClose); }

}  // namespace qm::ui
