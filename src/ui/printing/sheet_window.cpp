/*
 * Base for the printed-sheet windows: a white page widget whose size and label rectangles are
 * given in inches and turned into screen pixels through Px, with fonts taken from the installed
 * families. Subclasses put labels on page_ with AddTitle, NewLabel and Place, then size it with
 * SetPageSize. page_ is what PrintedContents hands to printing, so only the page is recorded,
 * never the frame. The Print command, closing and activation are all passed to the session as game
 * operations through shell_.Run, keyed by the window's id. The first show the program asks for
 * places the window beside the play window.
 */
#include "ui/printing/sheet_window.h"

#include <QAction>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "core/session/print_events.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {

// Chosen once per process and cached in the static, so a font installed later is not seen; the
// first listed family that is installed wins, else the system's general font.
QString SheetFamily() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"Arial", "Liberation Sans", "Arimo", "Helvetica", "Nimbus Sans"}) {
      if (installed.contains(QLatin1String(name))) return QString::fromLatin1(name);
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return family;
}

}  // namespace

// Point sizes may be fractional, such as the title's 14.25.
QFont SheetFont(double points, bool bold) {
  QFont font(SheetFamily());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Arial Black is looked up on every call, not cached; without it the sheet family is set to its
// Black weight.
QFont HeavySheetFont(double points) {
  if (QFontDatabase::families().contains(QStringLiteral("Arial Black"))) {
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(points);
    return font;
  }
  QFont font = SheetFont(points);
  font.setWeight(QFont::Black);
  return font;
}

SheetWindow::SheetWindow(Shell& shell, WindowId id, const std::string& captionKey)
    : GameWindow(shell, id, captionKey) {
  // A fixed frame: no minimise or maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  page_ = new QWidget(this);
  page_->setObjectName(QStringLiteral("Page"));
  SetBackground(page_, Qt::white);
  setCentralWidget(page_);

  // Printing again from the sheet itself: Ctrl+P, or the page's context menu.
  QAction* print = captions_.Action(this, "Print", QKeySequence::Print);
  // On the window, the shortcut works wherever the focus is inside it; on the page, the
  // ActionsContextMenu policy lists the action as the context menu.
  addAction(print);
  page_->addAction(print);
  page_->setContextMenuPolicy(Qt::ActionsContextMenu);
  CloseByEscape();
  // The command does not print here: it hands the session a print request for this sheet's id, the
  // same kind of game operation the other events run through.
  connect(print, &QAction::triggered, this, [this] {
    const WindowId sheet = this->id();
    shell_.Run([sheet](Game& g) { session::PrintSheet(g, sheet); });
  });
}

int SheetWindow::Px(double inches) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return qRound(inches * dpi);
}

// When the page is still both Contents and the central widget, window and page are fixed to the
// same size. Otherwise only the page is fixed; the window may shrink, up to the page plus a scroll
// bar's thickness each way.
void SheetWindow::SetPageSize(double widthInches, double heightInches) {
  const QSize page(Px(widthInches), Px(heightInches));
  if (Contents() == page_ && centralWidget() == page_) {
    page_->setFixedSize(page);
    setFixedSize(page);
    return;
  }
  // On a screen too small for the page it scrolls inside the window, which grows no larger
  // than the page and its bars.
  if (page == page_->size()) return;
  page_->setFixedSize(page);
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  setMaximumSize(page + QSize(bar, bar));
  resize(maximumSize());
  KeepOnScreen();
}

// Each value goes through Px on its own, so the width is Px(width) rather than right minus left:
// two labels meant to touch can end a pixel apart or overlapping.
QLabel* SheetWindow::Place(QLabel* label, const QRectF& inches) {
  label->setGeometry(Px(inches.left()), Px(inches.top()), Px(inches.width()),
                     Px(inches.height()));
  return label;
}

// A child of page_, so it is recorded with the page; the black text is set by style sheet.
QLabel* SheetWindow::NewLabel(const QString& name, const QFont& font, Qt::Alignment alignment,
                              const QRectF& inches) {
  auto* label = new QLabel(page_);
  label->setObjectName(name);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setStyleSheet(QStringLiteral("color: black;"));
  return Place(label, inches);
}

// Bold 14.25 points, 0.35 inch tall, its text bound to the caption key "Label1".
void SheetWindow::AddTitle(double widthInches, double topInches) {
  captions_.Bind(NewLabel(QStringLiteral("Label1"), SheetFont(14.25, true), Qt::AlignHCenter,
                          QRectF(0, topInches, widthInches, 0.35)),
                 "Label1");
}

void SheetWindow::OnClose() {
  const WindowId sheet = id();
  shell_.Run([sheet](Game& g) { session::CloseSheet(g, sheet); });
}

void SheetWindow::OnActivate() {
  const WindowId sheet = id();
  shell_.Run([sheet](Game& g) { session::ActivateSheet(g, sheet); });
}

// Spontaneous shows come from the window system, such as un-minimising; placed_ then stays true,
// so later shows leave the window where the player put it.
void SheetWindow::showEvent(QShowEvent* event) {
  // The first time it opens, the sheet stands beside the play window, inside the screen.
  if (!placed_ && !event->spontaneous()) {
    placed_ = true;
    const QWidget* play = shell_.Window(WindowId::Puzzle);
    const QScreen* screen = play ? play->screen() : QGuiApplication::primaryScreen();
    if (play && play->isVisible() && screen) {
      const QRect room = screen->availableGeometry();
      const QSize size = frameGeometry().size();
      const QPoint beside = play->frameGeometry().topRight() + QPoint(8, 0);
      // The max keeps std::clamp's lower bound no greater than its upper when the window is larger
      // than the room, pinning it to the left or top edge. With the room 0 to 1919 and a 600-wide
      // frame, the right bound is 1319, so a beside.x of 1500 becomes 1319.
      const int right = std::max(room.left(), room.right() - size.width());
      const int bottom = std::max(room.top(), room.bottom() - size.height());
      move(std::clamp(beside.x(), room.left(), right), std::clamp(beside.y(), room.top(), bottom));
    }
  }
  GameWindow::showEvent(event);
}

}  // namespace qm::ui
