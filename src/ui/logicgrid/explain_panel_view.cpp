/*
 * Builds the panel's widgets once and refills them from PanelState whenever its serial changes.
 * Each button and each choice of a row send their action to the game through Shell::Run, so the
 * panel itself changes nothing; the next PanelState brings the result back to Show. Show rebuilds
 * the list with its signals blocked, picks the selected line's text and mark, shows only the
 * buttons the state offers, and tells accessibility tools only when the text or the mark differs.
 */
#include "ui/logicgrid/explain_panel_view.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/game/text_tables.h"
#include "core/session/explain_panel.h"
#include "core/session/lessons.h"
#include "core/session/logic_events.h"
#include "ui/common/text.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {

// Ties an offer to its button's object name and the game operation the button runs.
struct Offer {
  PanelOffer offer;
  const char* name;
  void (*operation)(Game&);
};
// In the order of PanelOffer, which the captions follow.
const Offer kOffers[] = {
    {PanelOffer::ShowMe, "PanelShowMe", session::LessonShowMe},
    {PanelOffer::Undo, "PanelUndo", session::UndoLastMove},
    {PanelOffer::NextStep, "PanelNextStep", session::LessonNextStep},
    {PanelOffer::NextLesson, "PanelNextLesson", session::LessonNextLesson},
    {PanelOffer::LevelOneGame, "PanelLevelOne", session::LessonLevelOneGame},
    {PanelOffer::Leave, "PanelLeave", session::LeaveLesson},
};

QString MarkText(const PanelLine& line) {
  // A line with no cell or no yes/no value asks for no mark, so the mark label is hidden.
  if (line.cell < 0 || !line.yes) return {};
  return Q(*line.yes ? text::LessonMarkYes : text::LessonMarkNo);
}

}  // namespace

ExplainPanelView::ExplainPanelView(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName(QStringLiteral("ExplainPanel"));
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("PanelHeading"));
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  heading_->setWordWrap(true);
  lines_ = new QListWidget(this);
  lines_->setObjectName(QStringLiteral("PanelLines"));
  lines_->setAccessibleName(QStringLiteral("Earlier explanations"));
  lines_->setWordWrap(true);
  lines_->setMaximumHeight(140);
  lines_->setAlternatingRowColors(true);
  // Show blocks the list's signals while refilling, so its own setCurrentRow does not come back
  // here as a choice.
  connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) {
    shell_.Run([row](Game& g) { session::SelectPanelLine(g, row); });
  });
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("PanelText"));
  text_->setWordWrap(true);
  // Plain text, so the explanation is never read as markup.
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Strong focus lets a keyboard user reach the text and select it.
  text_->setFocusPolicy(Qt::StrongFocus);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setStyleSheet(QStringLiteral("QLabel { background: #FFFBE0; color: black; padding: 6px; }"));
  mark_ = new QLabel(this);
  mark_->setObjectName(QStringLiteral("PanelMark"));
  mark_->setWordWrap(true);
  mark_->setFont(bold);
  layout->addWidget(heading_);
  layout->addWidget(lines_);
  layout->addWidget(text_, 1);
  layout->addWidget(mark_);
  auto* buttons = new QVBoxLayout;
  for (const Offer& o : kOffers) {
    // The caption is looked up by the offer's value, which is why kOffers keeps PanelOffer's
    // order.
    auto* b = new QPushButton(Q(text::PanelOfferCaptions[static_cast<int>(o.offer)]), this);
    b->setObjectName(QString::fromLatin1(o.name));
    connect(b, &QPushButton::clicked, this, [this, op = o.operation] { shell_.Run(op); });
    buttons->addWidget(b);
    buttons_[o.offer] = b;
  }
  // Escape leaves a lesson, as its close box would.
  buttons_[PanelOffer::Leave]->setShortcut(QKeySequence(Qt::Key_Escape));
  layout->addLayout(buttons);
  layout->addStretch();
}

void ExplainPanelView::Show(const PanelState& panel) {
  // The serial starts at -1, so the first Show always fills the panel.
  if (panel.serial == serial_) return;
  serial_ = panel.serial;
  const bool lesson = panel.shown;
  heading_->setText(Q(panel.heading));
  lines_->blockSignals(true);
  lines_->clear();
  for (const PanelLine& line : panel.lines) lines_->addItem(MessageText(line.text));
  // A negative selection leaves the list with no current row.
  if (panel.selected >= 0) lines_->setCurrentRow(panel.selected);
  lines_->blockSignals(false);
  // Earlier explanations are there to reread; a lesson says one thing at a time.
  lines_->setVisible(!lesson && panel.lines.size() > 1);
  // A selection outside the lines counts as none: the text becomes ExplanationsEmpty and the empty
  // line gives no mark.
  const bool any = panel.selected >= 0 && panel.selected < static_cast<int>(panel.lines.size());
  const PanelLine line = any ? panel.lines[panel.selected] : PanelLine{};
  const QString said = MessageText(any ? line.text : text::ExplanationsEmpty);
  const QString mark = MarkText(line);
  // Measured before the labels are set, against what they showed until now.
  const bool changed = text_->text() != said || mark_->text() != mark;
  text_->setText(said);
  mark_->setText(mark);
  mark_->setVisible(!mark.isEmpty());
  for (const auto& [offer, button] : buttons_) {
    // An offer missing from the state hides its button; the buttons themselves are never rebuilt.
    button->setVisible(std::find(panel.offers.begin(), panel.offers.end(), offer) != panel.offers.end());
  }
  // What a screen reader reads: the heading, then the text and the mark to make.
  text_->setAccessibleName(heading_->text());
  text_->setAccessibleDescription(mark.isEmpty() ? said : said + QLatin1Char(' ') + mark);
  if (!changed) return;
  // Told as an alert, as a live region is: the reader speaks it wherever the keys are.
  QAccessibleEvent description(text_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&description);
  QAccessibleEvent alert(text_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  // Each alert is kept in order, so announced() tells what screen readers were told.
  announced_ << text_->accessibleDescription();
}

}  // namespace qm::ui
