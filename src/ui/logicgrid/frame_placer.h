#pragma once
// Puts a window's frame, title bar included, at a point. A window manager puts a new window's
// inside where the window asks, and the frame's size is known only once the window is on the
// screen: the placer moves the window once more as soon as it has its frame.
#include <QPoint>
#include <QTimer>
#include <functional>

class QWidget;

namespace qm::ui {

class FramePlacer {
 public:
  explicit FramePlacer(QWidget* window);

  // `where` gives the point for the frame's top left corner. It is asked again once the
  // window has its frame, when a window it is placed beside may have its own.
  void Place(std::function<QPoint()> where);

 private:
  void Check();

  QWidget* window_;
  std::function<QPoint()> where_;
  QTimer timer_;
  int tries_ = 0;
};

}  // namespace qm::ui
