#include "ui/printing/printer_module.h"

#include <QDir>
#include <QLibrary>
#include <cstdio>

namespace qm::ui {

PrintResult PrinterModule::Print(const QPicture& page, const QString& title, QWidget* parent,
                                 const PrinterSetUp* setUp) {
  if (!entry_) {
    // Loaded by its full path only: the working folder is the player's data folder, and a
    // file there must never be taken for the game's own code. It stays loaded to the end.
    const bool whole = QDir::isAbsolutePath(path_);
    QLibrary module(whole ? path_ : QString());
    if (whole) entry_ = reinterpret_cast<PrintPageEntry>(module.resolve(kPrintPageEntry));
    if (!entry_) {
      const QString why = whole ? module.errorString()
                                : QStringLiteral("no printing module was found");
      std::fprintf(stderr, "Printing is not available: %s\n", why.toLocal8Bit().constData());
      return PrintResult::Failed;
    }
  }
  switch (entry_(&page, &title, parent, setUp)) {
    case static_cast<int>(PrintResult::Printed):
      return PrintResult::Printed;
    case static_cast<int>(PrintResult::Cancelled):
      return PrintResult::Cancelled;
    default:
      return PrintResult::Failed;
  }
}

}  // namespace qm::ui
