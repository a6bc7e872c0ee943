#include "ui/app/game_icon.h"

#include <QImageReader>

namespace qm::ui {

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Read as PNG outright: a reader left to guess asks every image plugin about the file,
// which loads them all (and the JPEG library) into a program that never needs them.
QPixmap Drawn(int size) {
  QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}
}  // namespace

QIcon GameIcons() {
  QIcon icon;
  // A window manager is handed every size at once, decoded; the large ones only cost memory
  // in a title bar or a task switcher, where the desktop entry's icon is used anyway.
  for (int size : kSizes)
    if (size <= 64) icon.addPixmap(Drawn(size));
  return icon;
}

QPixmap GameIcon(int size) {
  for (int drawn : kSizes)
    if (drawn >= size) return Drawn(drawn).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return Drawn(256).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace qm::ui
