// What a player who cannot see the screen, or uses no mouse, meets in every window: each
// control a screen reader can land on has a name, and Tab leaves the text boxes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "core/session/help_events.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/scores.h"
#include "ui/common/contrast.h"
#include "ui/game_window.h"
#include "ui/logicgrid/logic_grid_window.h"
#include "ui/logicgrid/turned_label.h"
#include "ui_world.h"

using qm::WindowId;

namespace {

// Signed in, a puzzle dealt on the logic grid, so that every window has its contents.
struct Dealt : qm::test::UiWorld {
  Dealt() { DealOnTheLogicGrid(); }
  qm::ui::GameWindow* Rendered(WindowId id) {
    qm::ui::GameWindow* window = shell.Window(id);
    window->Render(game());
    return window;
  }
};

// A control a player acts on, or lands on with Tab.
bool Actionable(QWidget* w) {
  if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) return false;  // entries named
  if (qobject_cast<QLabel*>(w)) {
    return static_cast<QLabel*>(w)->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
  }
  return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w) ||
         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSlider*>(w) ||
         qobject_cast<QAbstractScrollArea*>(w);
}

// Parts of a control that a screen reader reaches through the control itself.
bool PartOfAControl(QWidget* w) {
  if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
  // Up to the game's window, through the popups a list opens.
  for (QWidget* up = w->parentWidget(); up && !qobject_cast<qm::ui::GameWindow*>(up);
       up = up->parentWidget()) {
    if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractItemView*>(up)) return true;
    if (up->objectName().startsWith(QLatin1String("qt_scrollarea"))) return true;  // its bars
    if (auto* area = qobject_cast<QAbstractScrollArea*>(up); area && area->viewport() == w) {
      return true;
    }
  }
  return false;
}

// The name a screen reader says for `w`: its own, its caption, or the label made its buddy.
QString NameOf(QWidget* w) {
  if (!w->accessibleName().isEmpty()) return w->accessibleName();
  if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
    return button->text().remove(QLatin1Char('&'));
  }
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  for (QLabel* label : w->window()->findChildren<QLabel*>()) {
    if (label->buddy() == w && !label->text().trimmed().isEmpty()) {
      return label->text().remove(QLatin1Char('&'));
    }
  }
  return {};
}

// What a caption stands on: the nearest of it and its parents that paints a background.
QColor Behind(QWidget* w) {
  for (QWidget* up = w; up; up = up->parentWidget()) {
    if (up->autoFillBackground() || up->styleSheet().contains(QLatin1String("background")) ||
        up->isWindow()) {
      up->ensurePolished();
      return up->palette().color(QPalette::Window);
    }
  }
  return Qt::white;
}

// The least contrast of a caption (a label's text, a check or option button's caption, a
// turned heading) in the windows of a dealt game, and where it is.
std::pair<double, QString> LeastContrast(Dealt& w) {
  double least = 21;
  QString where;
  for (WindowId id : {WindowId::NewPuzzle, WindowId::GenerateForm, WindowId::Puzzle,
                      WindowId::LogicGrid, WindowId::CluesWin, WindowId::CreatePuzzle,
                      WindowId::EnterLogic, WindowId::About, WindowId::HallofFame}) {
    qm::ui::GameWindow* window = w.Rendered(id);
    for (QWidget* part : window->findChildren<QWidget*>()) {
      auto* label = qobject_cast<QLabel*>(part);
      auto* option = qobject_cast<QAbstractButton*>(part);
      const bool caption = (label && !label->text().isEmpty()) ||
                           qobject_cast<qm::ui::TurnedLabel*>(part) ||
                           ((qobject_cast<QCheckBox*>(part) || qobject_cast<QRadioButton*>(part)) &&
                            !option->text().isEmpty());
      if (!caption || !part->isEnabled()) continue;
      part->ensurePolished();
      const double ratio =
          qm::ui::ContrastRatio(part->palette().color(QPalette::WindowText), Behind(part));
      if (ratio < least) {
        least = ratio;
        where = window->objectName() + "/" + part->objectName();
      }
    }
  }
  return {least, where};
}

// Tab through a window whose contents scroll: each control it lands on is brought into sight.
QStringList ControlsTabLeavesOutOfSight(QWidget* window, QScrollArea* scroll) {
  QStringList unseen;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) return {window->objectName() + " (not active)"};
  for (int i = 0; i < 80; ++i) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !scroll->widget()->isAncestorOf(focus)) continue;
    const QRect shown(focus->mapTo(scroll->viewport(), QPoint()), focus->size());
    if (!scroll->viewport()->rect().contains(shown.center())) {
      unseen << window->objectName() + "/" + focus->objectName();
    }
  }
  unseen.removeDuplicates();
  return unseen;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  // Every window, every control in it, whether the puzzle shows it now or not.
  void everyControlOfEveryWindowHasAName() {
    Dealt w;
    // These two take their texts as they open.
    w.shell.Run(qm::session::ShowSaveGame);
    w.shell.Run(qm::session::ShowRestoreGame);
    QStringList nameless;
    int controls = 0;
    for (int id = 0; id < int(WindowId::kCount); ++id) {
      qm::ui::GameWindow* window = w.Rendered(WindowId(id));
      for (QWidget* part : window->findChildren<QWidget*>()) {
        if (!Actionable(part) || PartOfAControl(part)) continue;
        ++controls;
        if (NameOf(part).trimmed().isEmpty()) {
          nameless << window->objectName() + "/" + part->objectName() + " (" +
                          part->metaObject()->className() + ")";
        }
      }
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String(", "))));
    QVERIFY2(controls > 200, qPrintable(QString::number(controls)));  // walked, not skipped
  }

  // Names that tell one of many alike boxes from the others.
  void alikeBoxesAreNamedByTheirPlace_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("data entry") << int(WindowId::GenerateForm) << "AGES_1" << "Person 2, AGES";
    QTest::newRow("data entry names") << int(WindowId::GenerateForm) << "names_0"
                                      << "Person 1, NAMES";
    QTest::newRow("marker") << int(WindowId::Puzzle) << "Check3_3" << "Marker, AGES, position 4";
  }
  void alikeBoxesAreNamedByTheirPlace() {
    QFETCH(int, window);
    QFETCH(QString, object);
    QFETCH(QString, name);
    Dealt w;
    QWidget* box = w.Rendered(WindowId(window))->findChild<QWidget*>(object);
    QVERIFY2(box, qPrintable(object));
    QCOMPARE(NameOf(box), name);
  }

  // Tab and Shift+Tab leave the clue and introduction boxes and type nothing into them.
  void tabLeavesTheTextBoxes_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("box");
    QTest::newRow("clue") << int(WindowId::EnterClues) << "Clue";
    QTest::newRow("introduction") << int(WindowId::EnterIntro) << "Intro";
  }
  void tabLeavesTheTextBoxes() {
    QFETCH(int, window);
    QFETCH(QString, box);
    Dealt w;
    qm::ui::GameWindow* shown = w.Rendered(WindowId(window));
    shown->show();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto* text = shown->findChild<QPlainTextEdit*>(box);
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
      text->setFocus();
      QVERIFY(text->hasFocus());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      QVERIFY(!text->hasFocus());
      QVERIFY(!text->toPlainText().contains(QLatin1Char('\t')));
    }
    // Forward from the box, Tab reaches every button of the window.
    text->setFocus();
    QList<QPushButton*> reached;
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        if (!reached.contains(button)) reached << button;
      }
    }
    for (QPushButton* button : shown->findChildren<QPushButton*>()) {
      QVERIFY2(reached.contains(button), qPrintable(button->text()));
    }
  }

  // Each window, shown as the game shows it, stands within the screen's available area, and
  // every one of its menus is in sight on its menu bar, none behind the bar's "»". A window
  // too big for the screen scrolls only the way the screen lacks room.
  void everyWindowOpensWithinTheScreen() {
    Dealt w;
    QStringList outside;
    QStringList hiddenMenus;
    QStringList sideways;
    QStringList unseen;
    for (int id = 0; id < int(WindowId::kCount); ++id) {
      qm::ui::GameWindow* window = w.Rendered(WindowId(id));
      if (!window->isWindow()) continue;  // a panel, checked with its window
      window->KeepOnScreen();
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QCoreApplication::processEvents();
      const QRect area = window->screen()->availableGeometry();
      if (!area.contains(window->frameGeometry())) {
        outside << QStringLiteral("%1 %2x%3").arg(window->objectName()).arg(window->width())
                       .arg(window->height());
      }
      auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("WindowScroll"));
      // A printed form's page is fixed: its least size is its own, not a hint.
      const QSize least = scroll ? scroll->widget()->minimumSizeHint().expandedTo(
                                       scroll->widget()->minimumSize())
                                 : QSize();
      if (scroll && scroll->horizontalScrollBar()->isVisible() &&
          least.width() + scroll->verticalScrollBar()->width() < area.width() - 16) {
        sideways << window->objectName();
      }
      if (scroll) unseen << ControlsTabLeavesOutOfSight(window, scroll);
      if (auto* bar = qobject_cast<QMenuBar*>(window->menuWidget())) {
        auto* more = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        if (more && more->isVisible()) hiddenMenus << window->objectName();
      }
      window->hide();
    }
    QVERIFY2(outside.isEmpty() && hiddenMenus.isEmpty() && sideways.isEmpty() && unseen.isEmpty(),
             qPrintable(QStringLiteral("outside the screen: %1; menus behind the bar's end: %2; "
                                       "scrolled sideways on a screen wide enough: %3; "
                                       "reached by Tab out of sight: %4")
                            .arg(outside.join(QLatin1String(", ")),
                                 hiddenMenus.join(QLatin1String(", ")),
                                 sideways.join(QLatin1String(", ")), unseen.join(QLatin1String(", ")))));
  }

  // A printed form that scrolls on a small screen follows its page when the puzzle has more
  // clues: the window stays on the screen and scrolls down to the last line.
  void aScrolledFormFollowsItsPage() {
    Dealt w;
    qm::ui::GameWindow* form = w.Rendered(WindowId::ClueForm);
    form->KeepOnScreen();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("WindowScroll"));
    if (!scroll) QSKIP("the form fits this screen");
    const int before = scroll->widget()->height();
    w.game().play.clueMax = 19;  // twenty lines
    form->Render(w.game());
    QCoreApplication::processEvents();
    QVERIFY(scroll->widget()->height() > before);
    QVERIFY(form->screen()->availableGeometry().contains(form->frameGeometry()));
    QCOMPARE(scroll->verticalScrollBar()->maximum(),
             scroll->widget()->height() - scroll->viewport()->height());
  }

  // Viewing every level, the hall of fame grows by their rows and stays on the screen: rows
  // the screen cannot hold scroll, and both its buttons are in sight or brought there by Tab.
  void hallOfFameStaysOnTheScreenInEitherView() {
    Dealt w;
    w.shell.Run(qm::session::ShowHallOfFame);
    qm::ui::GameWindow* fame = w.shell.Window(WindowId::HallofFame);
    QVERIFY(QTest::qWaitForWindowExposed(fame));
    for (const char* view : {"every level", "the first five"}) {
      w.Find<QPushButton>(WindowId::HallofFame, "VIEW")->click();
      QCoreApplication::processEvents();
      const QRect area = fame->screen()->availableGeometry();
      QVERIFY2(area.contains(fame->frameGeometry()),
               qPrintable(QStringLiteral("%1: %2x%3 at %4,%5 on %6x%7").arg(view)
                              .arg(fame->width()).arg(fame->height()).arg(fame->x())
                              .arg(fame->y()).arg(area.width()).arg(area.height())));
      auto* scroll = fame->findChild<QScrollArea*>(QStringLiteral("WindowScroll"));
      for (QPushButton* button : fame->findChildren<QPushButton*>()) {
        if (scroll) scroll->ensureWidgetVisible(button);
        const QRect shown(button->mapTo(fame, QPoint()), button->size());
        QVERIFY2(fame->rect().contains(shown), qPrintable(button->text()));
      }
    }
    QVERIFY(w.game().fame.allLevels == false);
  }

  // The designed colours stay the default; High contrast, kept in the game's settings file,
  // brings every caption to at least 4.5:1 against what it stands on, and draws the deep
  // shade of a cell with more than its colour.
  void highContrastReadsEverywhere() {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(qm::ui::SettingsFile());
    QVERIFY(!qm::ui::HighContrast());
    Dealt w;
    QCOMPARE(LeastContrast(w).first < 4.5, true);  // as designed: white on mid grey

    auto* entry = w.shell.Window(WindowId::LogicGrid)->findChild<QAction*>("MnuContrast");
    QVERIFY(entry && entry->isCheckable() && !entry->isChecked());
    entry->trigger();
    QVERIFY(qm::ui::HighContrast());
    QCOMPARE(QSettings(qm::ui::SettingsFile(), QSettings::IniFormat)
                 .value("display/highContrast").toBool(), true);
    // Every window's entry shows the choice.
    QVERIFY(w.shell.Window(WindowId::NewPuzzle)->findChild<QAction*>("MnuContrast")->isChecked());
    const auto [least, where] = LeastContrast(w);
    QVERIFY2(least >= 4.5, qPrintable(QStringLiteral("%1 at %2").arg(least).arg(where)));

    // A deep Yes has a black frame inside its cell; a pale one has not.
    auto* grid = static_cast<qm::ui::LogicGridWindow*>(w.shell.Window(WindowId::LogicGrid))->grid();
    w.shell.Run([](qm::Game& g) { qm::session::LogicClick(g, 0, true); });
    w.shell.Run([](qm::Game& g) { qm::session::LogicClick(g, 0, true); });
    w.shell.Run([](qm::Game& g) { qm::session::LogicClick(g, 6, true); });
    const QImage image = grid->grab().toImage();
    auto frame = [&](int cell) {
      return QColor(image.pixel(grid->CellRect(cell).topLeft() + QPoint(2, grid->cellSize() / 2)));
    };
    QCOMPARE(frame(0), QColor(Qt::black));
    QVERIFY(frame(6) != QColor(Qt::black));

    entry->trigger();  // back as designed
    QVERIFY(!qm::ui::HighContrast());
    QCOMPARE(LeastContrast(w).first < 4.5, true);
    QFile::remove(qm::ui::SettingsFile());
  }

  // About can be closed from the keyboard, and its contact lines are reached by Tab.
  void aboutClosesByKeyboardAndTabReachesTheContact() {
    for (const bool escape : {false, true}) {
      Dealt w;
      w.shell.Run(qm::session::ShowAbout);
      qm::ui::GameWindow* about = w.shell.Window(WindowId::About);
      QVERIFY(QTest::qWaitForWindowActive(about));
      auto* contact = about->findChild<QLabel*>("ContactLines");
      auto* close = about->findChild<QPushButton*>("Close");
      QVERIFY(close);
      bool contactReached = false;
      for (int i = 0; i < 6; ++i) {
        QTest::keyClick(about, Qt::Key_Tab);
        contactReached |= QApplication::focusWidget() == contact;
      }
      QVERIFY(contactReached);
      if (escape) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      } else {
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Space);
      }
      QVERIFY(!about->isVisible());
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
