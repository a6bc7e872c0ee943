#pragma once
// The game's command line, read before any window exists so that --help and --version answer
// on a terminal without a display.
#include <QString>
#include <QStringList>

namespace qm::ui {

struct Launch {
  bool play = false;  // false: the program ends at once with `exitCode`
  int exitCode = 0;
  QString output;     // what to print: the help, the version, or why the line is refused
  QString dataDir;    // the folder typed after --data-dir, or empty for the usual one
};

// `arguments` as the program received them, the program's name first.
Launch ReadCommandLine(const QStringList& arguments);

// The player's usual data folder: $XDG_DATA_HOME/quillmere, or ~/.local/share/quillmere.
QString UsualDataFolder();

// Makes `dir` (and the folders above it) when missing. Returns why it cannot hold the game's
// files, or an empty string when it can.
QString PrepareDataFolder(const QString& dir);

}  // namespace qm::ui
