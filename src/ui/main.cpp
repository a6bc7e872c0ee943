#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <malloc.h>

#include "core/session/startup.h"
#include "ui/app/bus_warm_up.h"
#include "ui/app/command_line.h"
#include "ui/app/font_warm_up.h"
#include "ui/app/game_icon.h"
#include "ui/app/quit_when_shown.h"
#include "ui/shell.h"

namespace {

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void Print(FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  const qm::ui::Launch launch = qm::ui::ReadCommandLine(Arguments(argc, argv));
  if (!launch.play) {
    Print(launch.exitCode == 0 ? stdout : stderr, launch.output);
    return launch.exitCode;
  }

  // The game's other threads (the display connection's reader, the font warm-up) allocate
  // little: in the main heap, their blocks use its free space rather than each a pool of its own.
  mallopt(M_ARENA_MAX, 1);
  qm::ui::FontWarmUp fonts;
  QApplication app(argc, argv);
  const qm::ui::BusWarmUp bus;
  qm::ui::QuitWhenShown::InstallIfAsked(app);
  QApplication::setApplicationName(QStringLiteral("quillmere"));
  QApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Tarnwick Systems"));
  // Lets the window manager match the windows to the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("quillmere"));
  QApplication::setWindowIcon(qm::ui::GameIcons());
  // The game decides itself when it ends (closing any of its main windows ends it).
  QApplication::setQuitOnLastWindowClosed(false);
  fonts.Finish();

  // The game reads and writes its data files in its working folder: the player's data folder.
  const bool typed = !launch.dataDir.isEmpty();
  const QString dataDir = QDir(typed ? launch.dataDir : qm::ui::UsualDataFolder()).absolutePath();
  QString why = qm::ui::PrepareDataFolder(dataDir);
  if (why.isEmpty() && !QDir::setCurrent(dataDir)) why = QStringLiteral("it cannot be entered");
  if (!why.isEmpty()) {
    const QString message = QStringLiteral("Could not use the data folder %1: %2.").arg(dataDir, why);
    Print(stderr, message + QLatin1Char('\n'));
    // Started from the desktop's menu, the player sees no terminal.
    if (!typed) QMessageBox::critical(nullptr, QStringLiteral("Quillmere"), message);
    return 1;
  }
  // The game's own files (the help) where the game is installed, or next to the program when
  // it runs from its build folder.
  const QString programDir = QCoreApplication::applicationDirPath();
  const QString shareDir =
      QDir(programDir + QStringLiteral("/" QUILLMERE_SHARE_FROM_BIN)).absolutePath();
  const QString installed = QDir(shareDir).exists() ? shareDir : programDir;
  qm::ui::Shell shell(qm::Folders{dataDir.toStdString(), (dataDir + "/A").toStdString(),
                                  installed.toStdString()});
  // The printing module likewise: in the game's library folder, or next to the program.
  const QString module = QLatin1String(qm::ui::kPrinterModuleFile);
  const QString printer =
      QDir(programDir + QStringLiteral("/" QUILLMERE_LIB_FROM_BIN)).absoluteFilePath(module);
  shell.SetPrinterModule(QFileInfo::exists(printer) ? printer
                                                    : QDir(programDir).absoluteFilePath(module));
  const auto lock = qm::session::ClaimDataFolder(shell.game());
  if (!lock) return 1;
  shell.Start();
  return app.exec();
}
