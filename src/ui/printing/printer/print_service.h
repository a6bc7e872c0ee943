#pragma once
// Printing a recorded page: one page, at the window's own size, centred on the paper.
#include <QPicture>
#include <QPrinter>
#include <QWidget>

#include "ui/printing/page.h"

namespace qm::ui {

// Draws `page` on the printer's page: at its own size, centred, shrunk only when it is
// larger than the paper. False when the printer could not be started.
bool PaintPage(QPrinter& printer, const QPicture& page);

// The print preview; its Print button opens the print dialog: a printer, or Print to File
// as PDF. `title` names the print job.
PrintResult PrintWithDialogs(const QPicture& page, const QString& title, QWidget* parent);

// Printing without dialogs: `setUp` prepares the printer and says whether to go on.
PrintResult PrintWith(const QPicture& page, const QString& title, const PrinterSetUp& setUp);

}  // namespace qm::ui
