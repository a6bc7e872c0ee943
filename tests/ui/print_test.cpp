// Printing from the play window's menus onto PDF files, looked at the way a player would:
// one page, the sheet at its own size in the middle of the paper, its texts on it. The PDF
// is read back with the poppler tools (pdfinfo, pdftotext, pdftoppm).
#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "core/game/text_tables.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "ui/game_window.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

struct Printing : qm::test::UiWorld {
  Printing() {
    shell.Start();
    shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Ines";
      qm::session::EnterPlayerOk(g);
      g.options.level = 6;  // ten clues
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGenerate(g);
    });
    messages.clear();
  }
  QString Pdf(const QString& name) const {
    return QString::fromStdString((folder.path() / name.toStdString()).string());
  }
  // The print dialogs answered: print to `file` as PDF.
  void PrintTo(const QString& file) {
    shell.printHook = [file](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(file);
      return true;
    };
  }
  void Choose(WindowId window, const char* action) {
    QAction* a = shell.Window(window)->findChild<QAction*>(QLatin1String(action));
    QVERIFY2(a && a->isEnabled(), action);
    a->trigger();
  }
};

// Runs a poppler tool and returns what it wrote.
QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    qWarning() << program << "failed:" << p.errorString() << p.readAllStandardError();
    return QString();
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Where the ink lies on the page, in inches from the paper's top left corner.
QRectF InkInches(const QString& pdf, QSizeF* paper) {
  const int dpi = 50;
  const QString base = pdf + QStringLiteral("-page");
  Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                   QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                   base});
  const QImage image(base + QStringLiteral(".png"));
  if (image.isNull()) return {};
  *paper = QSizeF(image.width(), image.height()) / dpi;
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 220) ink |= QRect(x, y, 1, 1);
    }
  }
  return QRectF(ink.left() / double(dpi), ink.top() / double(dpi), ink.width() / double(dpi),
                ink.height() / double(dpi));
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT
 private slots:
  void everyPrintEntryPutsItsSheetOnOnePage_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSizeF>("size");  // the sheet in inches
    QTest::addColumn<double>("inset");  // from the sheet's left edge to the first ink
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("job");  // the print job's name, the PDF's title
    QTest::newRow("clues") << "mnuprtc" << int(WindowId::ClueForm) << true << QSizeF(7.0, 5.4)
                           << 0.2 << QStringList{"QUILLMERE CLUES"} << "Quillmere - Print Clues";
    QTest::newRow("choices") << "MnuPrta" << int(WindowId::Choices) << true << QSizeF(7.0, 3.5)
                             << 0.2
                             << QStringList{"Quillmere Answer Choices", "(not in order)",
                                            "NAMES", "WEIGHTS", "ORLINE", "A JACKET", "165"}
                             << "Quillmere - Print Answers";
    QTest::newRow("answer grid") << "Mnuprtg" << int(WindowId::Worksheet) << false
                                 << QSizeF(6.0, 3.4) << 0.15
                                 << QStringList{"QUILLMERE ANSWER GRID", "NAMES", "HEIGHTS",
                                                "1", "5"}
                                 << "Quillmere - Answer Grid";
  }
  void everyPrintEntryPutsItsSheetOnOnePage() {
    QFETCH(QString, action);
    QFETCH(int, sheet);
    QFETCH(bool, shown);
    QFETCH(QSizeF, size);
    QFETCH(double, inset);
    QFETCH(QStringList, texts);
    QFETCH(QString, job);
    Printing w;
    if (action == "mnuprtc") {
      for (int i = 0; i < 10; ++i) {
        texts << QString::fromStdString(w.game().ClueText[i]).simplified();
      }
    }
    const QString pdf = w.Pdf(action + ".pdf");
    w.PrintTo(pdf);
    w.Choose(WindowId::Puzzle, action.toLatin1().constData());

    QVERIFY(w.messages.empty());
    QCOMPARE(w.shell.Window(WindowId(sheet))->isVisible(), shown);
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    const QString info = Run("pdfinfo", {pdf});
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+1\\n")));
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+" + job + "\\n")), qPrintable(info));
    const QString words = Run("pdftotext", {pdf, "-"}).simplified();
    for (const QString& t : texts) QVERIFY2(words.contains(t), qPrintable(t + " in: " + words));

    QSizeF paper;
    const QRectF ink = InkInches(pdf, &paper);
    QVERIFY(!ink.isEmpty());
    // The sheet at its own size, centred: its edges are as far from the paper's edges on
    // both sides, and the first ink lies where the sheet puts it.
    const double left = (paper.width() - size.width()) / 2;
    QVERIFY2(qAbs(ink.left() - (left + inset)) < 0.1, qPrintable(QString::number(ink.left())));
    const double top = (paper.height() - size.height()) / 2;
    QVERIFY2(ink.top() > top && ink.top() < top + 0.4, qPrintable(QString::number(ink.top())));
    QVERIFY(ink.right() < left + size.width() && ink.bottom() < top + size.height());
    if (sheet == int(WindowId::Worksheet)) {
      // From the row headings to the fifth column's cells: 5.65 inches.
      QVERIFY2(qAbs(ink.width() - 5.65) < 0.1, qPrintable(QString::number(ink.width())));
    }
  }

  void theClockRunsOnWhileThePrintDialogIsOpen() {
    Printing w;
    auto seconds = [&w] { return w.game().ClockMinutes * 60 + w.game().ClockSeconds; };
    const int before = seconds();
    bool asked = false;
    bool ran = false;
    w.shell.printHook = [&](QPrinter&) {
      asked = true;
      // Two seconds go by on the clock while the dialog is open; a busy machine may take
      // a little longer to tick.
      ran = QTest::qWaitFor([&] { return seconds() >= before + 2; }, 10000);
      return false;  // the player cancels
    };
    w.Choose(WindowId::Puzzle, "Mnuprtg");
    QVERIFY(asked);
    QVERIFY(ran);
    QVERIFY(w.messages.empty());
    QVERIFY(w.game().timerEnabled);
  }

  // Whatever stops the print, the player hears of it and plays on.
  void aPrintThatCannotBeMadeIsReported_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("the printer refuses the page") << QString() << "no such folder/grid.pdf";
    QTest::newRow("the printing module is missing") << "gone.so" << "grid.pdf";
    QTest::newRow("the printing module is not a program") << "foreign.so" << "grid.pdf";
  }
  void aPrintThatCannotBeMadeIsReported() {
    QFETCH(QString, module);
    QFETCH(QString, pdf);
    Printing w;
    if (!module.isEmpty()) {
      QFile foreign(w.Pdf("foreign.so"));
      QVERIFY(foreign.open(QIODevice::WriteOnly) && foreign.write("not a module") > 0);
      foreign.close();
      w.shell.SetPrinterModule(w.Pdf(module));
    }
    w.PrintTo(w.Pdf(pdf));
    w.Choose(WindowId::Puzzle, "Mnuprtg");
    QCOMPARE(w.messages.size(), size_t(1));
    QCOMPARE(w.messages[0].text, qm::text::PrintFailed);
    QCOMPARE(w.messages[0].icon, qm::Icon::Stop);
    QVERIFY(!QFile::exists(w.Pdf(pdf)));
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
  }

  // The printed logic grid: every heading whole (turned as on the screen), the blocks on
  // white with the player's marks kept and no keyboard frame; the window looks as before
  // once the page is made.
  void theLogicGridPrintsWholeHeadingsOnWhite() {
    qm::test::UiWorld w;
    w.shell.Start();
    w.shell.Run([](qm::Game& g) {
      g.enterPlayer.box = "Ines";
      qm::session::EnterPlayerOk(g);
      qm::session::OptionsDataClick(g, 1);
      qm::session::OptionsGridClick(g, 1);
      qm::session::OptionsGenerate(g);
      qm::session::LogicClick(g, 0, true);  // a Yes, and its Nos around it
    });
    w.messages.clear();
    const QString pdf = QString::fromStdString((w.folder.path() / "grid.pdf").string());
    w.shell.printHook = [pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    auto* board = w.shell.Window(WindowId::LogicGrid)->findChild<QWidget*>("Board");
    w.shell.Window(WindowId::LogicGrid)->findChild<QAction*>("MnuPrtg")->trigger();
    QVERIFY(w.messages.empty());

    const qm::Game& g = w.game();
    QStringList headings;
    for (int c = 0; c < 5; ++c) {
      headings << QString::fromStdString(g.logic.categoryTitles[c]);
      for (int i = 0; i < 5; ++i) {
        headings << QString::fromStdString(g.logic.rowLabels[c][i]);
        if (c > 0) headings << QString::fromStdString(g.logic.columnLabels[c][i]);
      }
    }
    QVERIFY(headings.contains("165") && headings.contains("A JACKET"));
    const QStringList lines = Run("pdftotext", {pdf, "-"}).split('\n');
    for (const QString& h : headings) {
      QVERIFY2(lines.contains(h) || lines.filter(QRegularExpression("(^| )" + QRegularExpression::escape(h) + "( |$)")).size() > 0,
               qPrintable(h + " in: " + lines.join('|')));
    }
    const QStringList words = lines.join(' ').split(' ', Qt::SkipEmptyParts);
    QVERIFY(words.contains("Y") && words.contains("N"));

    // Looked at on the page: hardly any of the window's grey, the Yes still green, no frame.
    const QString base = pdf + "-page";
    Run("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, base});
    const QImage page(base + ".png");
    QVERIFY(!page.isNull());
    int grey = 0, ink = 0, green = 0, framed = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const QColor c = page.pixelColor(x, y);
        if (c == Qt::white) continue;
        ++ink;
        if (qAbs(c.red() - 0x80) < 16 && qAbs(c.green() - 0x80) < 16 && qAbs(c.blue() - 0x80) < 16) ++grey;
        if (c.green() > 0xF0 && c.red() < 0xD0 && c.blue() < 0xD0) ++green;
        if (c.blue() > c.red() + 80 && c.blue() > c.green() + 80) ++framed;
      }
    }
    QVERIFY2(grey < ink / 10, qPrintable(QString("%1 grey of %2").arg(grey).arg(ink)));
    QVERIFY(green > 0);
    QCOMPARE(framed, 0);
    QCOMPARE(board->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  }

  // "Print to file" proposes the player's documents folder, named after the sheet; without
  // one, the home folder. Never the game's data folder it works in.
  void printToFileProposesTheDocumentsFolder() {
    qm::test::TempFolder home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home.path() / "config").string()));
    const QString homePath = QString::fromStdString(home.path().string());
    QStringList proposed;
    {
      Printing w;
      w.shell.printHook = [&](QPrinter& printer) {
        proposed << printer.outputFileName();
        return false;
      };
      w.Choose(WindowId::Puzzle, "Mnuprtg");
      QVERIFY(QDir(homePath).mkdir("Documents"));
      w.Choose(WindowId::Puzzle, "Mnuprtg");
    }
    qputenv("HOME", oldHome);
    if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(proposed, QStringList({homePath + "/Quillmere - Answer Grid.pdf",
                                    homePath + "/Documents/Quillmere - Answer Grid.pdf"}));
  }

  // The print preview opens over the sheet it prints, with its whole toolbar in sight,
  // Print at its end included, on a small screen (this test's screen is 800 by 600) where
  // two thirds of it would not hold the toolbar; and tall enough to read the page by, not
  // a strip as high as its toolbar.
  void thePreviewShowsItsPrintButtonOnASmallScreen() {
    Printing w;
    QStringList hidden;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
      if (!preview) return;
      seen = true;
      QCoreApplication::processEvents();
      const QRect screen = preview->screen()->availableGeometry();
      if (!screen.contains(preview->frameGeometry())) hidden << "the window's edge";
      if (preview->height() < screen.height() / 2) hidden << QString("the page, under a strip");
      if (preview->parentWidget() != w.shell.Window(WindowId::ClueForm)) hidden << "its window";
      for (QToolButton* more : preview->findChildren<QToolButton*>("qt_toolbar_ext_button")) {
        if (more->isVisible()) hidden << QString("the toolbar's end behind \u00bb");
      }
      preview->reject();
    });
    w.Choose(WindowId::Puzzle, "mnuprtc");
    QVERIFY(seen);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(", ")));
  }

  void aSheetClosesAloneAndPrintsAgainFromItsOwnWindow() {
    Printing w;
    w.PrintTo(w.Pdf("first.pdf"));
    w.Choose(WindowId::Puzzle, "MnuPrta");
    auto* sheet = w.shell.Window(WindowId::Choices);
    QCOMPARE(sheet->windowTitle(), QString("Print Answers"));
    w.PrintTo(w.Pdf("again.pdf"));
    w.Choose(WindowId::Choices, "Print");
    QVERIFY(Run("pdftotext", {w.Pdf("again.pdf"), "-"}).contains("ORLINE"));
    sheet->close();
    QVERIFY(!sheet->isVisible());
    QVERIFY(!w.shell.quitting());
    QVERIFY(w.shell.Window(WindowId::Puzzle)->isVisible());
    QVERIFY(w.game().timerEnabled);
  }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
