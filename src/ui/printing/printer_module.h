#pragma once
// The printing module, loaded when the game first prints.
#include <QString>

#include "ui/printing/page.h"
#include "ui/printing/printer/entry.h"

namespace qm::ui {

class PrinterModule {
 public:
  // The module's file, by its full path; without one the game has no printing.
  void SetPath(const QString& path) { path_ = path; }

  // Prints `page` through the module, loading it first; Failed when it cannot be loaded,
  // with the reason on the standard error.
  PrintResult Print(const QPicture& page, const QString& title, QWidget* parent,
                    const PrinterSetUp* setUp);

 private:
  QString path_;
  PrintPageEntry entry_ = nullptr;
};

}  // namespace qm::ui
