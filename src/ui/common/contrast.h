#pragma once
// The colours the windows are drawn in: as designed, or in high contrast for players who
// need every text to stand out. The choice is the player's on this computer, kept in the
// game's own settings file in the user's configuration folder (not in the game's records).
#include <QColor>
#include <QString>

class QWidget;

namespace qm::ui {

// The settings file: quillmere/quillmere.conf in the user's configuration folder.
QString SettingsFile();

bool HighContrast();
// Keeps the choice and draws every window again in it.
void SetHighContrast(bool on);

// The colour a window's designed background is drawn in now.
QColor ShownBackground(const QColor& designed);
// Captions of disabled controls on such a background.
QColor DisabledText(const QColor& designed);

// The contrast ratio of two colours, 1 to 21, as the accessibility guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace qm::ui
