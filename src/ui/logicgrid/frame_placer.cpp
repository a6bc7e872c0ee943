#include "ui/logicgrid/frame_placer.h"

#include <QWidget>

namespace qm::ui {

namespace {
// A window manager frames a window within a few tenths of a second; without one (or with
// one that draws no frame) there is nothing to wait for.
constexpr int kTries = 25;
constexpr int kIntervalMs = 20;
}  // namespace

FramePlacer::FramePlacer(QWidget* window) : window_(window) {
  timer_.setInterval(kIntervalMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
}

void FramePlacer::Place(std::function<QPoint()> where) {
  where_ = std::move(where);
  window_->move(where_());
  tries_ = 0;
  timer_.start();
}

void FramePlacer::Check() {
  const bool framed = window_->frameGeometry() != window_->geometry();
  if (!framed && ++tries_ < kTries) return;
  timer_.stop();
  if (framed) window_->move(where_());
}

}  // namespace qm::ui
