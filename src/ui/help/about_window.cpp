#include "ui/help/about_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "core/session/help_events.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

QPixmap GameIcon(int size) {
  QPixmap icon(size, size);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  // A corner of a logic grid: a Yes, its row and column of No marks, an empty cell.
  const QColor yes(0x80, 0xFF, 0x80), no(0xFF, 0x80, 0x80), empty(0xC0, 0xC0, 0xC0);
  const QColor cells[3][3] = {{yes, no, no}, {no, empty, empty}, {no, empty, yes}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(cells[r][c]);
      p.drawRect(QRectF(6 + c * 16, 14 + r * 16, 16, 16));
    }
  }
  // The quill, lying across the grid from the top right.
  QPainterPath feather;
  feather.moveTo(60, 2);
  feather.cubicTo(46, 6, 30, 20, 22, 42);
  feather.cubicTo(34, 34, 50, 22, 60, 2);
  p.setPen(QPen(QColor(0x30, 0x30, 0x60), 1.5));
  p.setBrush(QColor(0xF4, 0xF0, 0xE0));
  p.drawPath(feather);
  p.setPen(QPen(QColor(0x30, 0x30, 0x60), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(58, 5), QPointF(16, 56));
  p.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 51), QPointF(15, 57));
  return icon;
}

AboutWindow::AboutWindow(Shell& shell) : GameWindow(shell, WindowId::About, "About") {
  setObjectName(QStringLiteral("About"));
  // A small window of its own, out of the task bar; it blocks nothing.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowIcon(GameIcon(64));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();

  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(central);
  icon->setObjectName(QStringLiteral("Icon"));
  icon->setPixmap(GameIcon(64));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->addWidget(captions_.Bind(BoldLabel(central, 16), "Title"));
  auto* credits = captions_.Bind(new QLabel(central), "Credits");
  credits->setWordWrap(true);
  texts->addWidget(credits);
  top->addLayout(texts, 1);
  layout->addLayout(top);

  auto* frame = captions_.Bind(new QGroupBox(central), "Contact");
  auto* frameLayout = new QVBoxLayout(frame);
  auto* contact = captions_.Bind(new QLabel(frame), "ContactLines");
  contact->setWordWrap(true);
  contact->setTextInteractionFlags(Qt::TextSelectableByMouse);
  frameLayout->addWidget(contact);
  layout->addWidget(frame);
  resize(440, 260);
}

void AboutWindow::OnClose() {
  shell_.Run([](Game& g) { session::CloseAbout(g); });
}

}  // namespace qm::ui
