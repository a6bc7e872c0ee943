// The yardstick for the game's start-up: an empty Qt Widgets window, built by the same
// compiler with the same flags, timed and measured by bench/startup.py the same way.
// With --text it shows one line in the default font: a window without words never reads the
// font configuration nor loads a font, which any window of the game must.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

#include "ui/app/quit_when_shown.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qm::ui::QuitWhenShown::InstallIfAsked(app);
  QMainWindow window;
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
    window.setCentralWidget(new QLabel(QStringLiteral("Select a player"), &window));
  }
  window.resize(400, 200);
  window.show();
  return app.exec();
}
