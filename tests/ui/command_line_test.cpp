// The command line and the data folder, as a player at a terminal meets them: what each line
// answers, where the game plays from, and a folder that cannot be used.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/app/command_line.h"

using qm::ui::Launch;

// Each slot is a separate check; only theProgramAnswersWithoutADisplay starts the built program,
// and the others call the command-line functions directly.
class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives the words typed after the program name and the expected Launch: whether the
  // game plays, its exit code, a piece of its printed text and the chosen data folder. Rows that
  // play exit with 0, and every line that is refused exits with 2.
  void eachLineIsAnsweredOrPlayed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // a part of what is printed
    QTest::addColumn<QString>("dataDir");
    QTest::newRow("nothing") << QStringList{} << true << 0 << "" << "";
    QTest::newRow("data dir") << QStringList{"--data-dir", "/media/stick/games"} << true << 0
                              << "" << "/media/stick/games";
    QTest::newRow("data dir with =") << QStringList{"--data-dir=family"} << true << 0 << ""
                                     << "family";
    QTest::newRow("help") << QStringList{"--help"} << false << 0 << "--data-dir <DIR>" << "";
    QTest::newRow("help names the program") << QStringList{"-h"} << false << 0
                                            << "Usage: quillmere [options]" << "";
    QTest::newRow("version") << QStringList{"--version"} << false << 0 << "Quillmere 3.2 (build "
                             << "";
    QTest::newRow("unknown option") << QStringList{"--fast"} << false << 2
                                    << "Unknown option 'fast'" << "";
    QTest::newRow("data dir missing") << QStringList{"--data-dir"} << false << 2
                                      << "Missing value after '--data-dir'" << "";
    QTest::newRow("data dir blank") << QStringList{"--data-dir", " "} << false << 2
                                    << "needs the name of a folder" << "";
    QTest::newRow("stray word") << QStringList{"play"} << false << 2
                                << "Unexpected argument 'play'" << "";
  }
  void eachLineIsAnsweredOrPlayed() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, play);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, dataDir);
    // The program name goes first, as in argv, so ReadCommandLine sees only the words after it as
    // options; "play" is refused as a stray word.
    const Launch launch = qm::ui::ReadCommandLine(QStringList{"quillmere"} + arguments);
    QCOMPARE(launch.play, play);
    QCOMPARE(launch.exitCode, exitCode);
    QVERIFY2(launch.output.contains(output), qPrintable(launch.output));
    QCOMPARE(launch.dataDir, dataDir);
  }

  // XDG_DATA_HOME is changed for the whole test process, so it is unset again before the slot
  // ends. With it unset, the folder falls back to ~/.local/share.
  void theUsualFolderFollowsXdgDataHome() {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCOMPARE(qm::ui::UsualDataFolder(), home.path() + "/quillmere");
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(qm::ui::UsualDataFolder(), QDir::homePath() + "/.local/share/quillmere");
  }

  // PrepareDataFolder returns an empty string when the folder can be used and a reason otherwise.
  // A missing folder two levels deep, with a space in its name, is created.
  void aMissingFolderIsMadeAndAFileInTheWayIsRefused() {
    QTemporaryDir root;
    const QString deep = root.path() + "/stick/family games";
    QCOMPARE(qm::ui::PrepareDataFolder(deep), QString());
    QVERIFY(QFileInfo(deep).isDir());

    const QString file = root.path() + "/notes";
    // Opening for writing creates an empty file, which is closed when the temporary QFile is
    // destroyed.
    QFile(file).open(QIODevice::WriteOnly);
    QCOMPARE(qm::ui::PrepareDataFolder(file), QString("it is a file, not a folder"));
    // A path below a file cannot be created, so it gets the other reason.
    QCOMPARE(qm::ui::PrepareDataFolder(file + "/games"),
             QString("it does not exist and cannot be made there"));
  }

  // The program itself: the answers need no display, and a folder it cannot use is named.
  void theProgramAnswersWithoutADisplay() {
    // With DISPLAY and QT_QPA_PLATFORM removed, no windowing platform can start, so --version and
    // --help succeed only if they are answered before any display is needed.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(QUILLMERE_PROGRAM, {"--version"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith("Quillmere 3.2 (build "));
    // The same QProcess is started again once the first run has finished.
    p.start(QUILLMERE_PROGRAM, {"--help"});
    QVERIFY(p.waitForFinished(30000));
    QVERIFY(p.readAllStandardOutput().startsWith("Usage: quillmere [options]\n"));

    QTemporaryDir root;
    QFile(root.path() + "/x").open(QIODevice::WriteOnly);
    // The offscreen platform lets the program get as far as checking the folder. That failure
    // exits with 1, not 2, and stderr wraps PrepareDataFolder's reason with the path and a full
    // stop.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QUILLMERE_PROGRAM, {"--data-dir", root.path() + "/x"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(p.readAllStandardError().contains("Could not use the data folder " +
                                              (root.path() + "/x").toLocal8Bit() +
                                              ": it is a file, not a folder."));
  }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
