#include "ui/players/statistics_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {
const char* const kColumnNames[8] = {"Besto", "avgo", "playo", "wono",
                                     "bestp", "avgp", "playp", "wonp"};
const char* const kScoreHeaders[4] = {"Best", "Avg", "Played", "Won"};
// What a screen reader says for a box: its row, then its column, as the eye reads them.
const char* const kSpokenColumns[4] = {"best time", "average time", "games played", "games won"};
}  // namespace

StatisticsWindow::StatisticsWindow(Shell& shell)
    : GameWindow(shell, WindowId::Statistics, "Statistics") {
  setObjectName(QStringLiteral("Statistics"));
  auto* layout = Body(kLightBlue);
  QWidget* central = centralWidget();
  layout->addWidget(captions_.Bind(BoldLabel(central, 16), "Heading"), 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);
  // Grid columns: 0 row label, 1 line, 2..5 overall, 6 line, 7..10 personal.
  auto* overall = captions_.Bind(BoldLabel(central, 11), "Overall");
  grid->addWidget(overall, 0, 2, 1, 4, Qt::AlignHCenter);
  personal_ = BoldLabel(central, 11);
  personal_->setObjectName(QStringLiteral("Personal"));
  grid->addWidget(personal_, 0, 7, 1, 4, Qt::AlignHCenter);
  grid->addWidget(captions_.Bind(BoldLabel(central, 9), "LVL"), 1, 0);
  for (int group = 0; group < 2; ++group) {
    for (int k = 0; k < 4; ++k) {
      auto* header = new QLabel(central);
      captions_.Bind(header, kScoreHeaders[k]);
      header->setObjectName(QString::fromLatin1(kScoreHeaders[k]) + (group ? "P" : "O"));
      header->setWordWrap(true);
      header->setAlignment(Qt::AlignCenter);
      headers_[4 * group + k] = header;
      grid->addWidget(header, 1, 2 + 5 * group + k);
    }
  }
  // Every column is as wide as a long time and its heading wraps to fit, so that the
  // window stays within a screen of 640 by 512 (1280 by 1024 at twice the size).
  constexpr int kBoxMargins = 12;  // a box's frame and text margins, with a little air
  const int columnWidth =
      QFontMetrics(font()).horizontalAdvance(QStringLiteral(" 999:59")) + kBoxMargins;
  int gridRow = 2;
  for (int i = 0; i < 12; ++i) {
    if (i == 1 || i == 11) grid->addWidget(Line(central, true, true), gridRow++, 0, 1, 11);
    auto* label = BoldLabel(central, 10);
    label->setText(i == 0 ? QStringLiteral("All") : i == 11 ? QStringLiteral("Other")
                                                             : QString::number(i));
    grid->addWidget(label, gridRow, 0);
    for (int c = 0; c < 8; ++c) {
      auto* box = ReadOnlyBox(central, kColumnNames[c]);
      box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kColumnNames[c])).arg(i));
      box->setFixedWidth(columnWidth);
      box->setAlignment(Qt::AlignRight);
      const bool disabled = c == 6 || c == 7 || (c == 0 && i == 0);
      box->setEnabled(!disabled);
      box->setAccessibleName(QStringLiteral("%1, %2 %3")
                                 .arg(label->text() == QStringLiteral("All")     ? QStringLiteral("All levels")
                                      : label->text() == QStringLiteral("Other") ? QStringLiteral("Other puzzles")
                                                                                 : QStringLiteral("Level ") + label->text(),
                                      c < 4 ? QStringLiteral("overall") : QStringLiteral("personal"),
                                      QLatin1String(kSpokenColumns[c % 4])));
      boxes_[c][i] = box;
      grid->addWidget(box, gridRow, c < 4 ? 2 + c : 3 + c);
    }
    ++gridRow;
  }
  grid->addWidget(Line(central, false), 0, 1, gridRow, 1);
  grid->addWidget(Line(central, false), 0, 6, gridRow, 1);
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = captions_.Bind(new QPushButton(central), "CLOSE");
  buttons->addWidget(close);
  layout->addLayout(buttons);
  close->setDefault(true);
  CloseByEscape();
  connect(close, &QPushButton::clicked, this, [this] { OnClose(); });
  resize(sizeHint());
}

void StatisticsWindow::Refresh(const Game& g) {
  // A wrapped label asks the layout for one line only, which cut "Games Played" in half:
  // each heading keeps the height its text takes at its narrowest.
  for (QLabel* header : headers_) {
    header->setMinimumHeight(header->heightForWidth(header->minimumSizeHint().width()));
  }
  const StatisticsState& s = g.stats;
  personal_->setText(Q(s.personal).trimmed());
  const std::array<const std::array<std::string, 12>*, 8> columns{
      &s.besto, &s.avgo, &s.playo, &s.wono, &s.bestp, &s.avgp, &s.playp, &s.wonp};
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i < 12; ++i) boxes_[c][i]->setText(Q((*columns[c])[i]));
}

void StatisticsWindow::OnClose() {
  shell_.Run([](Game& g) { ShowWindow(g, WindowId::Statistics, false); });
}

}  // namespace qm::ui
