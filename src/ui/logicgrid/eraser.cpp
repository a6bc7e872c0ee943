/*
 * Makes the eraser drag: a label shows a painted eraser and, on a left press, starts a QDrag whose
 * mime data carries a fixed marker under the tool type. CarriesEraser is the test a drop target
 * applies to tell that drag from any other.
 */
#include "ui/logicgrid/eraser.h"

#include <QDrag>
#include <QMouseEvent>
#include <QPainter>

namespace qm::ui {

namespace {
const QByteArray kEraser = QByteArrayLiteral("Eraser");
}

bool CarriesEraser(const QMimeData* mime) {
  // A null payload, or any other data under the tool type, is not the eraser.
  return mime && mime->data(QLatin1String(kToolMime)) == kEraser;
}

QMimeData* EraserMime() {
  auto* mime = new QMimeData;
  mime->setData(QLatin1String(kToolMime), kEraser);
  return mime;
}

QPixmap EraserPixmap(int size) {
  // Twice as wide as high, to leave room for the eraser turned at a slant.
  QPixmap pm(size * 2, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // A block eraser lying at a slant: a pink rubber end and a blue paper sleeve.
  p.translate(size, size / 2.0);
  p.rotate(-20);
  const qreal w = size * 1.6;
  const qreal h = size * 0.55;
  const QRectF body(-w / 2, -h / 2, w, h);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
  p.setBrush(QColor(0xF4, 0xA6, 0xB8));
  p.drawRoundedRect(body, h * 0.2, h * 0.2);
  p.setBrush(QColor(0x3A, 0x6E, 0xC8));
  // The sleeve covers the right 62 percent of the body, leaving the left 38 pink.
  p.drawRect(QRectF(body.left() + w * 0.38, body.top(), w * 0.62, h));
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(QPointF(body.left() + w * 0.5, body.top() + h * 0.3),
             QPointF(body.right() - w * 0.08, body.top() + h * 0.3));
  return pm;
}

EraserLabel::EraserLabel(int size, QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("Eraser"));
  setPixmap(EraserPixmap(size));
  setCursor(Qt::OpenHandCursor);
  setAccessibleName(QStringLiteral("Eraser"));
}

void EraserLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(EraserMime());
  drag->setPixmap(pixmap());
  // The pointer holds the picture a quarter of the way across and halfway down.
  drag->setHotSpot(QPoint(pixmap().width() / 4, pixmap().height() / 2));
  drag->exec(Qt::MoveAction);
}

}  // namespace qm::ui
