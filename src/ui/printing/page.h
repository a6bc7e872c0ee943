#pragma once
// A window's contents recorded for the paper, and what became of printing them. The printer
// and its dialogs live in a module of their own (printer_module.h), loaded at the first
// print: a game started only to play never loads the printing libraries.
#include <QPicture>
#include <QWidget>
#include <functional>

class QPrinter;

namespace qm::ui {

// `contents` as it looks now, never shown or not. The picture keeps drawing commands, so
// the page shows the window as it stood when the game asked for the print (text stays text
// in a PDF), whatever the window shows by the time the player has gone through the dialogs.
QPicture RecordPage(QWidget* contents);

enum class PrintResult { Printed, Cancelled, Failed };

// Stands in for the print preview and dialog: prepares the printer and says whether to go on.
using PrinterSetUp = std::function<bool(QPrinter&)>;

}  // namespace qm::ui
