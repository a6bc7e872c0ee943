#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/session/startup.h"
#include "ui/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quillmere"));
  // The game decides itself when it ends (closing any of its main windows ends it).
  QApplication::setQuitOnLastWindowClosed(false);

  // The game reads and writes its data files in its working folder: the player's data folder.
  const QString home = QDir::homePath();
  const QString dataDir = home + QStringLiteral("/.local/share/quillmere");
  if (!QDir().mkpath(dataDir) || !QDir::setCurrent(dataDir)) {
    QMessageBox::critical(nullptr, QStringLiteral("Quillmere"),
                          QStringLiteral("Could not use the data folder %1.").arg(dataDir));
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
  const auto lock = qm::session::ClaimDataFolder(shell.game());
  if (!lock) return 1;
  shell.Start();
  return app.exec();
}
