#pragma once
// The game keeps its texts as Latin-1 bytes, as its files do; Qt speaks Unicode.
#include <QString>
#include <string>

namespace qm::ui {

inline QString Q(const std::string& latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// A character outside Latin-1 becomes `unfit`.
inline std::string L1(const QString& text, char unfit = '?') {
  std::string out = text.toLatin1().toStdString();
  if (unfit == '?') return out;
  for (qsizetype i = 0; i < text.size() && i < static_cast<qsizetype>(out.size()); ++i) {
    if (text[i].unicode() > 0xFF) out[static_cast<std::size_t>(i)] = unfit;
  }
  return out;
}

// Message texts break lines with carriage returns.
inline QString MessageText(const std::string& latin1) {
  QString t = Q(latin1);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

inline QString ColourCss(int rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

}  // namespace qm::ui
