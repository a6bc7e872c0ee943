#pragma once
// What the game looks up in the printing module. The number in the name changes whenever the
// entry's parameters do, so a module left over from another build is refused, not misread.
#include "ui/printing/page.h"

class QString;

namespace qm::ui {

// Prints `page` as the job `title`: through the preview and print dialogs over `parent`, or,
// with `setUp`, without them. Returns a PrintResult.
using PrintPageEntry = int (*)(const QPicture* page, const QString* title, QWidget* parent,
                               const PrinterSetUp* setUp);
inline constexpr char kPrintPageEntry[] = "quillmere_print_page_1";
inline constexpr char kPrinterModuleFile[] = "quillmere-printer.so";

}  // namespace qm::ui
