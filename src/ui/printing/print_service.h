#pragma once
// Printing any window's contents: one page, at the window's own size, centred on the paper.
// The contents are recorded as drawing commands when the game asks for the print, so the
// page shows the window as it stood then (text stays text in a PDF), whatever the window
// shows by the time the player has gone through the dialogs.
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <functional>

namespace qm::ui {

// `contents` as it looks now, never shown or not.
QPicture RecordPage(QWidget* contents);

// Draws `page` on the printer's page: at its own size, centred, shrunk only when it is
// larger than the paper. False when the printer could not be started.
bool PaintPage(QPrinter& printer, const QPicture& page);

enum class PrintResult { Printed, Cancelled, Failed };

// The print preview; its Print button opens the print dialog: a printer, or Print to File
// as PDF. `title` names the print job.
PrintResult PrintWithDialogs(const QPicture& page, const QString& title, QWidget* parent);

// Printing without dialogs: `setUp` prepares the printer and says whether to go on.
PrintResult PrintWith(const QPicture& page, const QString& title,
                      const std::function<bool(QPrinter&)>& setUp);

}  // namespace qm::ui
