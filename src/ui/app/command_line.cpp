/*
 * Turns the program's arguments into a Launch. ReadCommandLine sets up a parser with help, version
 * and --data-dir options, then takes the first case that matches, in this order: a parse error,
 * help, version, a stray argument, an empty folder name, and otherwise play. UsualDataFolder
 * supplies the default shown in the help text, and PrepareDataFolder checks, or makes, whichever
 * folder the caller settles on.
 */
#include "ui/app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qm::ui {

Launch ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Quillmere, a logic-puzzle game: work out who stands where from the clues."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption dataDir(
      QStringLiteral("data-dir"),
      QStringLiteral("Play from the data folder DIR (players, scores, puzzles, saved games) "
                     "instead of the usual one, %1. It is made when missing.")
          .arg(UsualDataFolder()),
      QStringLiteral("DIR"));
  parser.addOption(dataDir);

  Launch launch;
  // An unknown option, or --data-dir with nothing after it, fails the parse; exit code 2 marks a
  // refused line, while help and version keep exit code 0.
  if (!parser.parse(arguments)) {
    launch.exitCode = 2;
    launch.output = parser.errorText() + QStringLiteral("\nTry 'quillmere --help'.\n");
  } else if (parser.isSet(help)) {
    // The parser names the program only once an application object exists, and the answer
    // comes before one is made: the usage line names it here, as it was typed.
    const QString program = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    launch.output = parser.helpText();
    // Only the help's first line, up to its first newline, is replaced, so the option list under
    // it stays as the parser wrote it.
    launch.output.replace(0, launch.output.indexOf(QLatin1Char('\n')),
                          QStringLiteral("Usage: %1 [options]")
                              .arg(program.isEmpty() ? QStringLiteral("quillmere") : program));
  } else if (parser.isSet(version)) {
    launch.output = QStringLiteral("Quillmere %1 (build %2)\n")
                        .arg(QStringLiteral(QUILLMERE_VERSION), QStringLiteral(QUILLMERE_BUILD));
  } else if (!parser.positionalArguments().isEmpty()) {
    launch.exitCode = 2;
    launch.output = QStringLiteral("Unexpected argument '%1'.\nTry 'quillmere --help'.\n")
                        .arg(parser.positionalArguments().first());
  } else if (parser.isSet(dataDir) && parser.value(dataDir).trimmed().isEmpty()) {
    launch.exitCode = 2;
    launch.output = QStringLiteral("--data-dir needs the name of a folder.\n");
  } else {
    launch.play = true;
    // The option has no default value, so this is empty when --data-dir was not given.
    launch.dataDir = parser.value(dataDir);
  }
  return launch;
}

QString UsualDataFolder() {
  // GenericDataLocation follows $XDG_DATA_HOME and falls back to ~/.local/share.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/quillmere");
}

QString PrepareDataFolder(const QString& dir) {
  const QFileInfo info(dir);
  if (info.exists() && !info.isDir()) return QStringLiteral("it is a file, not a folder");
  if (!info.exists() && !QDir().mkpath(dir)) {
    return QStringLiteral("it does not exist and cannot be made there");
  }
  // Checked after mkpath, with a fresh QFileInfo so a folder made just now is seen; both read and
  // execute permission are needed to list the folder and open the files inside.
  if (!QFileInfo(dir).isReadable() || !QFileInfo(dir).isExecutable()) {
    return QStringLiteral("its files cannot be read");
  }
  return QString();
}

}  // namespace qm::ui
