#pragma once
// What the printed sheets' windows share: a white page of a fixed size in inches, labels
// placed on it in inches, the sheet fonts, and the window's own Print command.
#include <QFont>
#include <QLabel>
#include <QRectF>

#include "ui/game_window.h"

namespace qm::ui {

// Arial where it is installed, else a sans serif with the same letter widths.
QFont SheetFont(double points, bool bold = false);
// Arial Black where it is installed, else the sheet font at its heaviest.
QFont HeavySheetFont(double points);

class SheetWindow : public GameWindow {
  Q_OBJECT
 public:
  SheetWindow(Shell& shell, WindowId id, const std::string& captionKey);

  QWidget* PrintedContents() override { return page_; }

 protected:
  // The page's size; the window keeps it.
  void SetPageSize(double widthInches, double heightInches);
  // A label on the page at `inches` (left, top, width, height).
  QLabel* Place(QLabel* label, const QRectF& inches);
  QLabel* NewLabel(const QString& name, const QFont& font, Qt::Alignment alignment,
                   const QRectF& inches);
  // The sheet's title ("Label1"), centred across the page's `widthInches`.
  void AddTitle(double widthInches, double topInches);
  // Inches to pixels of the screen.
  static int Px(double inches);

  void OnClose() override;
  void OnActivate() override;
  void showEvent(QShowEvent* event) override;

  QWidget* page_;

 private:
  bool placed_ = false;
};

}  // namespace qm::ui
