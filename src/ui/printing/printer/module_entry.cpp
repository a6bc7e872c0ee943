// The printing module's one entry; see entry.h.
#include "ui/printing/printer/entry.h"
#include "ui/printing/printer/print_service.h"

#include <type_traits>

// C linkage keeps this symbol's name exactly kPrintPageEntry, the name PrinterModule resolves.
extern "C" Q_DECL_EXPORT int quillmere_print_page_1(const QPicture* page, const QString* title,
                                                    QWidget* parent,
                                                    const qm::ui::PrinterSetUp* setUp) {
  using namespace qm::ui;
  // Stops the build if this signature and PrintPageEntry, the type the loader casts to, drift
  // apart.
  static_assert(std::is_same_v<decltype(&quillmere_print_page_1), PrintPageEntry>);
  // With setUp the dialogs are skipped and parent goes unused.
  const PrintResult result =
      setUp ? PrintWith(*page, *title, *setUp) : PrintWithDialogs(*page, *title, parent);
  return static_cast<int>(result);
}
