#include "ui/logicgrid/turned_label.h"

#include <QPainter>

namespace qm::ui {

namespace {
constexpr int kAir = 6;
}

TurnedLabel::TurnedLabel(QWidget* parent) : QWidget(parent) {}

void TurnedLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text);
  updateGeometry();
  update();
}

int TurnedLabel::TextLength() const { return fontMetrics().horizontalAdvance(text_) + kAir; }

QSize TurnedLabel::sizeHint() const { return {fontMetrics().height() + 2, TextLength()}; }

void TurnedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  // Turned a quarter to the left, the label's height is the text's width: (0, 0) becomes the
  // bottom left corner and the text runs up.
  p.translate(0, height());
  p.rotate(-90);
  p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}

}  // namespace qm::ui
