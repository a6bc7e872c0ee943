#include "ui/printing/clue_form_window.h"

#include <QFontMetricsF>

#include "core/printing/sheets.h"
#include "ui/common/text.h"

namespace qm::ui {

namespace {
constexpr double kWidth = 7.0;
constexpr double kFirstLine = 0.6;   // top of the first clue
constexpr double kLinePitch = 0.46;  // from one clue to the next
constexpr double kLineHeight = 0.4;  // two lines of text
constexpr double kFoot = 0.2;
constexpr double kClueSize = 9.75;
constexpr double kSmallestSize = 7.0;

// A clue too long for its two lines is set smaller until it fits, rather than lose its end.
void FitClue(QLabel* label, const QString& text) {
  QFont font = SheetFont(kClueSize);
  const QRect room(QPoint(0, 0), label->size());
  while (font.pointSizeF() > kSmallestSize &&
         QFontMetricsF(font).boundingRect(room, Qt::TextWordWrap, text).height() > room.height()) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  label->setFont(font);
  label->setText(text);
}
}  // namespace

ClueFormWindow::ClueFormWindow(Shell& shell) : SheetWindow(shell, WindowId::ClueForm, "ClueForm") {
  setObjectName(QStringLiteral("ClueForm"));
  AddTitle(kWidth, 0.12);
  SetLines(printing::kClueLines);
}

void ClueFormWindow::SetLines(int count) {
  while (static_cast<int>(clues_.size()) < count) {
    const int i = static_cast<int>(clues_.size());
    QLabel* clue = NewLabel(QStringLiteral("clue_%1").arg(i), SheetFont(kClueSize),
                            Qt::AlignLeft | Qt::AlignTop,
                            QRectF(0.2, kFirstLine + i * kLinePitch, kWidth - 0.4, kLineHeight));
    clue->setWordWrap(true);
    clues_.push_back(clue);
  }
  for (int i = 0; i < static_cast<int>(clues_.size()); ++i) clues_[i]->setVisible(i < count);
  SetPageSize(kWidth, kFirstLine + count * kLinePitch + kFoot);
}

void ClueFormWindow::Refresh(const Game& g) {
  const printing::ClueSheet sheet = printing::CluesOf(g);
  const int count = static_cast<int>(sheet.clues.size());
  SetLines(count);
  for (int i = 0; i < count; ++i) FitClue(clues_[i], Q(sheet.clues[i]));
}

}  // namespace qm::ui
