#include "play/spot_label.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "shell.h"

namespace qm::ui {

QByteArray EncodeSpot(const play::Spot& spot) {
  return QByteArray::number(static_cast<int>(spot.kind)) + ':' + QByteArray::number(spot.category) +
         ':' + QByteArray::number(spot.index);
}

std::optional<play::Spot> DecodeSpot(const QMimeData* mime) {
  if (!mime || !mime->hasFormat(QLatin1String(kSpotMime))) return std::nullopt;
  const QList<QByteArray> parts = mime->data(QLatin1String(kSpotMime)).split(':');
  if (parts.size() != 3) return std::nullopt;
  bool ok1 = false, ok2 = false, ok3 = false;
  const int kind = parts[0].toInt(&ok1);
  play::Spot spot;
  spot.category = parts[1].toInt(&ok2);
  spot.index = parts[2].toInt(&ok3);
  if (!ok1 || !ok2 || !ok3 || kind < 0 || kind > 2) return std::nullopt;
  spot.kind = static_cast<play::Spot::Kind>(kind);
  return spot;
}

SpotLabel::SpotLabel(Shell& shell, play::Spot spot, QWidget* parent)
    : QLabel(parent), shell_(shell), spot_(spot) {
  setAcceptDrops(spot.kind != play::Spot::HintKey);
  setAlignment(Qt::AlignCenter);
}

void SpotLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setData(QLatin1String(kSpotMime), EncodeSpot(spot_));
  mime->setText(text());
  drag->setMimeData(mime);
  if (spot_.kind == play::Spot::HintKey) {
    drag->setPixmap(KeyPixmap(32));
  } else if (!text().isEmpty()) {
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
  }
  drag->exec(Qt::MoveAction);
}

bool SpotLabel::Accepts(const QMimeData* mime) const {
  const auto source = DecodeSpot(mime);
  return source && play::CanDrop(shell_.game(), *source, spot_);
}

void SpotLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (Accepts(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SpotLabel::dragMoveEvent(QDragMoveEvent* event) {
  if (Accepts(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SpotLabel::dropEvent(QDropEvent* event) {
  const auto source = DecodeSpot(event->mimeData());
  if (!source) {
    event->ignore();
    return;
  }
  const play::Spot target = spot_;
  event->acceptProposedAction();
  // The drop may end the game with a message box: let the drag finish first.
  QTimer::singleShot(0, &shell_, [shell = &shell_, source = *source, target] {
    shell->Run([source, target](Game& g) { play::Drop(g, source, target); });
  });
}

QPixmap KeyPixmap(int size) {
  QPixmap pm(size * 2, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor gold(0xD4, 0xA0, 0x17);
  p.setPen(QPen(QColor(0x6B, 0x4E, 0x00), 2));
  p.setBrush(gold);
  const qreal r = size * 0.38;
  p.drawEllipse(QPointF(size * 0.45, size / 2.0), r, r);
  p.setBrush(QColor(0x80, 0x80, 0x80));
  p.drawEllipse(QPointF(size * 0.45, size / 2.0), r * 0.4, r * 0.4);
  p.setBrush(gold);
  const qreal shaft = size * 0.14;
  p.drawRect(QRectF(size * 0.8, size / 2.0 - shaft / 2, size * 1.1, shaft));
  p.drawRect(QRectF(size * 1.55, size / 2.0, shaft, size * 0.28));
  p.drawRect(QRectF(size * 1.75, size / 2.0, shaft, size * 0.2));
  return pm;
}

}  // namespace qm::ui
