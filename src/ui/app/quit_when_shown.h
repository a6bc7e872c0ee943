#pragma once
// For timing start-up from the outside: with QUILLMERE_QUIT_WHEN_SHOWN set, the program ends
// as soon as its first window is on the screen. Header-only, so the empty window the start-up
// is compared with uses the very same rule without linking any of the game.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

namespace qm::ui {

class QuitWhenShown : public QObject {
 public:
  // Installs itself on `app` when the variable is set.
  static void InstallIfAsked(QCoreApplication& app) {
    if (qEnvironmentVariableIsSet("QUILLMERE_QUIT_WHEN_SHOWN")) {
      app.installEventFilter(new QuitWhenShown(&app));
    }
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // The first expose of a window paints it; the end is queued behind that paint. It is
    // immediate, without the program's tidying up: that is not start-up, and a message box's
    // own event loop would otherwise swallow a quit.
    if (event->type() == QEvent::Expose && object->isWindowType() &&
        static_cast<QWindow*>(object)->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, [] { std::_Exit(0); });
    }
    return false;
  }

 private:
  using QObject::QObject;
};

}  // namespace qm::ui
