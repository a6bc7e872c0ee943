/*
 * Lays out the printed choices sheet at fixed places on a 7 by 3.5 page: a title, a caption, and
 * five rows of a category name followed by five value labels. Refresh fills them from
 * printing::ChoicesOf and hides every category and value beyond the puzzle's shape.
 */
#include "ui/printing/choices_window.h"

#include "core/printing/sheets.h"
#include "ui/common/text.h"

namespace qm::ui {

namespace {
constexpr double kChoicesWidth = 7.0;
constexpr double kFirstRow = 0.9;
constexpr double kRowPitch = 0.5;
constexpr double kValuesLeft = 1.3;
// Five equal columns share the room right of the category names, less 0.15 at the right: (7.0 -
// 1.3 - 0.15) / 5 = 1.11 each.
constexpr double kColumnWidth = (kChoicesWidth - kValuesLeft - 0.15) / 5;
// The value labels by category, as the sheet has always named them.
const char* const kValueNames[5] = {"namep", "colorp", "agep", "heightp", "weightp"};
}  // namespace

ChoicesWindow::ChoicesWindow(Shell& shell) : SheetWindow(shell, WindowId::Choices, "Choices") {
  setObjectName(QStringLiteral("Choices"));
  AddTitle(kChoicesWidth, 0.1);
  captions_.Bind(NewLabel(QStringLiteral("Label3"), SheetFont(8.25, true),
                          Qt::AlignLeft | Qt::AlignVCenter, QRectF(0.2, 0.5, 3.0, 0.25)),
                 "Label3");
  for (int c = 0; c < 5; ++c) {
    // Rows are 0.5 apart from 0.9, so the fifth row, c = 4, starts at 2.9 and ends at 3.2, inside
    // the page height of 3.5.
    const double top = kFirstRow + c * kRowPitch;
    categories_[c] = NewLabel(QStringLiteral("catlbl_%1").arg(c), SheetFont(9.75, true),
                              Qt::AlignLeft | Qt::AlignVCenter, QRectF(0.2, top, 1.1, 0.3));
    // Clothes are the longest values: their row is set a little smaller.
    const double size = c == kClothes ? 9.0 : 9.75;
    for (int i = 0; i < 5; ++i) {
      values_[c][i] = NewLabel(QStringLiteral("%1_%2").arg(QLatin1String(kValueNames[c])).arg(i),
                               SheetFont(size), Qt::AlignCenter,
                               QRectF(kValuesLeft + i * kColumnWidth, top, kColumnWidth, 0.3));
    }
  }
  SetPageSize(kChoicesWidth, 3.5);
}

void ChoicesWindow::Refresh(const Game& g) {
  const printing::ChoiceSheet sheet = printing::ChoicesOf(g);
  for (int c = 0; c < 5; ++c) {
    // With three categories and four positions, rows 3 and 4 are hidden, and so is column 4 of
    // every row shown. Hidden labels still get their text.
    const bool inPlay = c < sheet.shape.categories;
    categories_[c]->setText(Q(sheet.categories[c]));
    categories_[c]->setVisible(inPlay);
    for (int i = 0; i < 5; ++i) {
      values_[c][i]->setText(Q(sheet.values[c][i]));
      values_[c][i]->setVisible(inPlay && i < sheet.shape.positions);
    }
  }
}

}  // namespace qm::ui
