#pragma once
// Parts of the game whose windows are not built yet: their menu entries and options are
// shown, disabled.
namespace qm::ui {
inline constexpr bool kLibraryReady = true;
}  // namespace qm::ui
