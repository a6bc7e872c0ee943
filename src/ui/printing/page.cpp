#include "ui/printing/page.h"

#include <QLayout>

namespace qm::ui {

QPicture RecordPage(QWidget* contents) {
  QPicture page;
  contents->ensurePolished();
  if (QLayout* layout = contents->layout()) layout->activate();
  // The paint-device overload draws the widgets themselves into the picture; the painter
  // overload would draw them into a bitmap first.
  contents->render(&page);
  page.setBoundingRect(QRect(QPoint(0, 0), contents->size()));
  return page;
}

}  // namespace qm::ui
