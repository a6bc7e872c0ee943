#pragma once
// A shell on a temporary folder whose message boxes are answered by the test.
#include <QApplication>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <deque>

#include "core/game/text_tables.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "ui/game_window.h"
#include "ui/shell.h"
#include "test_world.h"

namespace qm::test {

struct UiWorld {
  // The game keeps the player's display choices (high contrast) in the user's configuration
  // folder: the tests keep theirs in Qt's test folder, neither reading the player's choice
  // nor overwriting it.
  struct TestSettings {
    TestSettings() { QStandardPaths::setTestModeEnabled(true); }
  } testSettings;
  TempFolder folder;
  ui::Shell shell{Folders{folder.path(), folder.path() / "A"}};
  std::vector<Shown> messages;
  std::deque<Answer> answers;
  // Most tests start as a new player, who is offered the first lesson: they decline it
  // unseen, unless a test takes the offer up.
  bool seeLessonOffer = false;

  UiWorld() {
    shell.SetPrinterModule(QStringLiteral(QM_PRINTER_MODULE));
    shell.messageHook = [this](const std::string& text, const std::string& title, Icon icon,
                               Buttons buttons) {
      if (text == text::LessonOffer && !seeLessonOffer) return Answer::No;
      messages.push_back({text, title, icon, buttons});
      return NextAnswer(answers, buttons);
    };
  }

  // Signed in as Quin, a puzzle from the built-in data dealt to be played on the logic grid.
  void DealOnTheLogicGrid() {
    shell.Start();
    shell.Run([](Game& g) {
      g.enterPlayer.box = "Quin";
      session::EnterPlayerOk(g);
      session::OptionsDataClick(g, 1);
      session::OptionsGridClick(g, 1);
      session::OptionsGenerate(g);
    });
  }

  template <typename T = QWidget>
  T* Find(WindowId window, const QString& name) {
    return shell.Window(window)->findChild<T*>(name);
  }
  Game& game() { return shell.game(); }
};

// Where `part` of a scroll bar (an arrow, the trough before or after the handle) lies on it.
inline QRect ScrollBarPart(QScrollBar* scroll, QStyle::SubControl part) {
  QStyleOptionSlider opt;
  opt.initFrom(scroll);
  opt.orientation = scroll->orientation();
  opt.minimum = scroll->minimum();
  opt.maximum = scroll->maximum();
  opt.sliderPosition = opt.sliderValue = scroll->value();
  opt.singleStep = scroll->singleStep();
  opt.pageStep = scroll->pageStep();
  opt.subControls = QStyle::SC_All;
  return scroll->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, scroll);
}

}  // namespace qm::test
