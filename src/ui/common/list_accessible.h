#pragma once
// Drop-down lists as a screen reader should meet them: named by their label, their value
// read as they get the focus, and each new value said as the arrow keys change it. Frames of
// option buttons are named once, as the buttons' group.

namespace qm::ui {

// Registers the lists' and frames' interfaces with Qt's accessibility (once, whatever the calls).
void InstallListAccessibility();

}  // namespace qm::ui
