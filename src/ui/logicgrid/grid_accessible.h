#pragma once
// The logic grid's cells as children of the grid's accessible interface, so that assistive
// tools (and outside checks) can find each cell by the values of its row and column, read
// its mark and press it.
namespace qm::ui {

// Registers the grid's interface with Qt's accessibility; the first call does it.
void InstallCellAccessibility();

}  // namespace qm::ui
