#include "ui/app/game_icon.h"

namespace qm::ui {

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

QString IconFile(int size) { return QStringLiteral(":/icons/%1.png").arg(size); }
}  // namespace

QIcon GameIcons() {
  QIcon icon;
  for (int size : kSizes) icon.addFile(IconFile(size), QSize(size, size));
  return icon;
}

QPixmap GameIcon(int size) { return GameIcons().pixmap(size, size); }

}  // namespace qm::ui
