#include "ui/printing/printer/print_service.h"

#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPageLayout>
#include <QPainter>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <algorithm>

namespace qm::ui {

namespace {

// A page plays onto a device at the device's resolution: this is its size there.
QSizeF SizeOn(const QPicture& page, const QPaintDevice& device) {
  const QRect box = page.boundingRect();
  return {box.width() * double(device.logicalDpiX()) / page.logicalDpiX(),
          box.height() * double(device.logicalDpiY()) / page.logicalDpiY()};
}

// Where "Print to file" proposes to write: the player's documents, named after the job. The
// working folder is the game's data folder, no place for a player's files.
QString ProposedFile(const QString& title) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QString name = title;
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

// The job's name, the file proposed, and the paper's orientation: a page wider than tall that
// does not fit across the paper upright goes on it sideways.
void SetUpFor(QPrinter& printer, const QPicture& page, const QString& title) {
  printer.setDocName(title);
  // A file name makes the printer a PDF writer; a printer there is stays the one proposed,
  // the file name kept for the dialog's "Print to file".
  printer.setOutputFileName(ProposedFile(title));
  if (!QPrinterInfo::defaultPrinter().isNull()) printer.setOutputFormat(QPrinter::NativeFormat);
  const QRect box = page.boundingRect();
  if (box.width() <= box.height()) return;
  const QSizeF size = SizeOn(page, printer);
  if (size.width() > printer.pageRect(QPrinter::DevicePixel).width()) {
    printer.setPageOrientation(QPageLayout::Landscape);
  }
}

}  // namespace

bool PaintPage(QPrinter& printer, const QPicture& page) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF paper = printer.pageRect(QPrinter::DevicePixel);
  const QSizeF size = SizeOn(page, printer);
  const double fit =
      std::min({1.0, paper.width() / size.width(), paper.height() / size.height()});
  // The painter's origin is the printable area's corner.
  painter.translate((paper.width() - size.width() * fit) / 2,
                    (paper.height() - size.height() * fit) / 2);
  painter.scale(fit, fit);
  painter.drawPicture(0, 0, page);
  return painter.end();
}

PrintResult PrintWithDialogs(const QPicture& page, const QString& title, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpFor(printer, page, title);
  QPrintPreviewDialog preview(&printer, parent);
  // The preview opens as large as most of the screen, the page fitted to its width, and as
  // wide as the whole toolbar where the screen has room: on a small screen a narrower one
  // hides the end of its toolbar, Print included, behind "»". Its whole size is set at once:
  // a window resized before it was first shown keeps the height it had then, which is
  // only the toolbar's.
  const QRect area = preview.screen()->availableGeometry();
  const QSize room = area.size() - QSize(16, 48);  // the frame and title bar
  QSize size(area.width() * 2 / 3, area.height() * 4 / 5);
  if (const auto* bar = preview.findChild<QToolBar*>()) {
    const QMargins edges = preview.layout() ? preview.layout()->contentsMargins() : QMargins();
    size.setWidth(std::max(size.width(), bar->sizeHint().width() + edges.left() + edges.right()));
  }
  preview.resize(size.expandedTo(preview.minimumSizeHint()).boundedTo(room));
  // Over its window, and within the screen with the frame a window manager adds (where the
  // window manager leaves placing to the program).
  if (parent) {
    const QPoint centred = parent->frameGeometry().center() - QPoint(preview.width() / 2, preview.height() / 2);
    preview.move(std::clamp(centred.x(), area.left(), std::max(area.left(), area.left() + room.width() - preview.width())),
                 std::clamp(centred.y(), area.top(), std::max(area.top(), area.top() + room.height() - preview.height())));
  }
  if (auto* view = preview.findChild<QPrintPreviewWidget*>()) {
    view->setZoomMode(QPrintPreviewWidget::FitToWidth);
  }
  // The toolkit's preview leaves its zoom and page boxes without names for screen readers.
  for (QComboBox* zoom : preview.findChildren<QComboBox*>()) {
    zoom->setAccessibleName(QStringLiteral("Zoom"));
    if (zoom->lineEdit()) zoom->lineEdit()->setAccessibleName(zoom->accessibleName());
  }
  for (QLineEdit* box : preview.findChildren<QLineEdit*>()) {
    if (box->accessibleName().isEmpty()) box->setAccessibleName(QStringLiteral("Page number"));
  }
  bool painted = true;
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&](QPrinter* target) { painted = PaintPage(*target, page) && painted; });
  if (preview.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  return painted ? PrintResult::Printed : PrintResult::Failed;
}

PrintResult PrintWith(const QPicture& page, const QString& title, const PrinterSetUp& setUp) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpFor(printer, page, title);
  if (!setUp(printer)) return PrintResult::Cancelled;
  return PaintPage(printer, page) ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace qm::ui
