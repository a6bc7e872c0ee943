/*
 * Builds the Hall of Fame window and fills it from the game's fame state. The window holds a grid
 * of eleven rows, each with a row caption, a name box and a best-time box. The first five rows are
 * always shown, while the other six and the level header appear only in the view of all levels.
 * The view and close buttons send their events to the session through the shell, and each Refresh
 * sizes the window to the rows it now shows.
 */
#include "ui/players/hall_of_fame_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/session/scores.h"
#include "ui/shell.h"

namespace qm::ui {

HallOfFameWindow::HallOfFameWindow(Shell& shell)
    : GameWindow(shell, WindowId::HallofFame, "HallofFame") {
  setObjectName(QStringLiteral("HallofFame"));
  auto* layout = Body(kPink);
  QWidget* central = centralWidget();
  layout->addWidget(captions_.Bind(BoldLabel(central, 16), "Label1"), 0, Qt::AlignHCenter);
  levelCap_ = BoldLabel(central, 12);
  levelCap_->setObjectName(QStringLiteral("LEVELCAP"));
  layout->addWidget(levelCap_, 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  levelHeader_ = captions_.Bind(BoldLabel(central, 10), "LEVEL");
  grid->addWidget(levelHeader_, 0, 0);
  grid->addWidget(captions_.Bind(BoldLabel(central, 10), "Label3"), 0, 1);
  grid->addWidget(captions_.Bind(BoldLabel(central, 10), "Label4"), 0, 2);
  // Ten numbered rows and an "Other" row: levels 1 to 10 and the other puzzles in the view of all
  // levels, places in the view of one level.
  for (int i = 0; i < 11; ++i) {
    rowLabels_[i] = BoldLabel(central, 10);
    rowLabels_[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
    rowLabels_[i]->setText(i < 10 ? QString::number(i + 1) : QStringLiteral("Other"));
    who_[i] = ReadOnlyBox(central, "WHO");
    who_[i]->setObjectName(QStringLiteral("WHO_%1").arg(i));
    best_[i] = ReadOnlyBox(central, "BEST_SCORE");
    best_[i]->setObjectName(QStringLiteral("BEST_SCORE_%1").arg(i));
    best_[i]->setMaximumWidth(90);
    grid->addWidget(rowLabels_[i], i + 1, 0);
    grid->addWidget(who_[i], i + 1, 1);
    grid->addWidget(best_[i], i + 1, 2);
  }
  layout->addLayout(grid);
  layout->addSpacing(8);

  auto* buttons = new QHBoxLayout;
  view_ = new QPushButton(central);
  view_->setObjectName(QStringLiteral("VIEW"));
  auto* close = captions_.Bind(new QPushButton(central), "CLOSE");
  buttons->addWidget(view_);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // The list is read and left: the focus starts on CLOSE, which Return presses.
  close->setDefault(true);
  close->setFocus();
  // Escape closes the window, as the CLOSE button does.
  CloseByEscape();

  connect(view_, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::ToggleHallOfFameView(g); }); });
  connect(close, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::CloseHallOfFame(g); }); });
  resize(380, 460);
}

void HallOfFameWindow::Refresh(const Game& g) {
  const HallOfFameState& f = g.fame;
  levelCap_->setText(Q(f.levelCap));
  view_->setText(Q(f.viewCaption));
  levelHeader_->setVisible(f.allLevels);
  for (int i = 0; i < 11; ++i) {
    // With allLevels false only rows 0 to 4 show, yet every row's text is still set, so the hidden
    // rows are ready when the view changes.
    const bool shown = i < 5 || f.allLevels;
    rowLabels_[i]->setVisible(shown);
    who_[i]->setVisible(shown);
    best_[i]->setVisible(shown);
    // Names are trimmed of the padding they are kept with.
    who_[i]->setText(Q(f.who[i]).trimmed());
    best_[i]->setText(Q(f.best[i]));
    // Named by row for screen readers: a level in the view of all levels, else a place.
    const QString row = !f.allLevels ? QStringLiteral("Place %1").arg(i + 1)
                        : i < 10     ? QStringLiteral("Level %1").arg(i + 1)
                                     : QStringLiteral("Other puzzles");
    who_[i]->setAccessibleName(row + QStringLiteral(", name"));
    best_[i]->setAccessibleName(row + QStringLiteral(", best time"));
  }
  // The window fits the rows of the view shown, as far as the screen lets it: the rows of
  // every level scroll on a small screen.
  Contents()->layout()->activate();
  resize(width(), sizeHint().height());
  KeepOnScreen();
}

void HallOfFameWindow::OnClose() {
  // Closing only tells the game to hide this window.
  shell_.Run([](Game& g) { ShowWindow(g, WindowId::HallofFame, false); });
}

}  // namespace qm::ui
