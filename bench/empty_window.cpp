// The yardstick for the game's start-up: an empty Qt Widgets window, built by the same
// compiler with the same flags, timed and measured by bench/startup.py the same way.
#include <QApplication>
#include <QMainWindow>

#include "ui/app/quit_when_shown.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qm::ui::QuitWhenShown::InstallIfAsked(app);
  QMainWindow window;
  window.resize(400, 200);
  window.show();
  return app.exec();
}
