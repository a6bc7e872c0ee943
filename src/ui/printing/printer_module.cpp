#include "ui/printing/printer_module.h"

#include <QLibrary>
#include <cstdio>

namespace qm::ui {

PrintResult PrinterModule::Print(const QPicture& page, const QString& title, QWidget* parent,
                                 const PrinterSetUp* setUp) {
  if (!entry_) {
    // Loaded by its full path only: the working folder is the player's data folder, and a
    // file there must never be taken for the game's own code. It stays loaded to the end.
    QLibrary module(path_);
    entry_ = path_.isEmpty() ? nullptr
                             : reinterpret_cast<PrintPageEntry>(module.resolve(kPrintPageEntry));
    if (!entry_) {
      const QString why = path_.isEmpty() ? QStringLiteral("no printing module was found")
                                          : module.errorString();
      std::fprintf(stderr, "Printing is not available: %s\n", why.toLocal8Bit().constData());
      return PrintResult::Failed;
    }
  }
  const int result = entry_(&page, &title, parent, setUp);
  return result == static_cast<int>(PrintResult::Printed)     ? PrintResult::Printed
         : result == static_cast<int>(PrintResult::Cancelled) ? PrintResult::Cancelled
                                                               : PrintResult::Failed;
}

}  // namespace qm::ui
