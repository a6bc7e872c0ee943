#pragma once
// The game's icon, a quill over a small logic grid: the same pictures the desktop's menus
// show, built into the program so its windows carry them wherever it runs from.
#include <QIcon>
#include <QPixmap>

namespace qm::ui {

// Every drawn size, for the window manager to choose from.
QIcon GameIcons();
// The icon at `size` pixels square.
QPixmap GameIcon(int size);

}  // namespace qm::ui
