#include "ui/app/game_icon.h"

namespace qm::ui {

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString IconFile(int size) { return QStringLiteral(":/icons/%1.png").arg(size); }
}  // namespace

QIcon GameIcons() {
  QIcon icon;
  // A window manager is handed every size at once, decoded; the large ones only cost memory
  // in a title bar or a task switcher, where the desktop entry's icon is used anyway.
  for (int size : kSizes)
    if (size <= 64) icon.addFile(IconFile(size), QSize(size, size));
  return icon;
}

QPixmap GameIcon(int size) {
  for (int drawn : kSizes)
    if (drawn >= size) return QPixmap(IconFile(drawn)).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return QPixmap(IconFile(256)).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace qm::ui
