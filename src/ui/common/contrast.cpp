/*
 * Keeps the player's high-contrast choice and the colours that follow from it. HighContrast reads
 * the choice from the settings file once and caches it; SetHighContrast stores a new choice,
 * writes it to the file, repaints every widget that remembers a designed background, and ticks any
 * contrast menu entry. ShownBackground and DisabledText derive colours from the choice, and
 * ContrastRatio compares colours by relative luminance.
 */
#include "ui/common/contrast.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/common/widgets.h"

namespace qm::ui {

namespace {

const QString kKey = QStringLiteral("display/highContrast");
// Empty until the first HighContrast or SetHighContrast call; after that the file is not read
// again.
std::optional<bool> chosen;

double Luminance(const QColor& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
         0.0722 * channel(c.blueF());
}

bool Dark(const QColor& c) { return Luminance(c) < 0.18; }

}  // namespace

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quillmere/quillmere.conf");
}

bool HighContrast() {
  if (!chosen) chosen = QSettings(SettingsFile(), QSettings::IniFormat).value(kKey, false).toBool();
  return *chosen;
}

void SetHighContrast(bool on) {
  chosen = on;
  {
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(kKey, on);
  }
  for (QWidget* w : QApplication::allWidgets()) {
    const QVariant designed = w->property(kDesignedBackground);
    if (designed.isValid()) SetBackground(w, designed.value<QColor>());
    for (QAction* action : w->actions()) {
      if (action->objectName() == QLatin1String("MnuContrast") && action->isChecked() != on) {
        // Ticking the entry this way emits no toggled signal.
        const QSignalBlocker quiet(action);
        action->setChecked(on);
      }
    }
    w->update();
  }
}

QColor ShownBackground(const QColor& designed) {
  // The one mid grey of the play windows carries white captions: darkened, they read at
  // more than 12 to 1; the light backgrounds carry black text and stay as they are.
  if (HighContrast() && designed == kDarkGrey) return QColor(0x30, 0x30, 0x30);
  return designed;
}

QColor DisabledText(const QColor& designed) {
  if (!HighContrast()) return QColor(0x70, 0x70, 0x70);
  // In high contrast, kDarkGrey is shown as 0x303030 (luminance about 0.03, under 0.18), so its
  // disabled captions get 0xB0B0B0.
  return Dark(ShownBackground(designed)) ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x40, 0x40, 0x40);
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  // Example: white against black gives (1 + 0.05) / (0 + 0.05) = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace qm::ui
