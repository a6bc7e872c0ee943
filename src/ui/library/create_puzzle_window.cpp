/*
 * Builds the puzzle editor window: a name list, author, email and website boxes, setting lists, a
 * 5 by 5 answer grid with category boxes, buttons and a File menu. The widgets only report: each
 * edit or choice goes through shell_.Run to a session editor function, and Refresh writes g.editor
 * back, showing each cell by columnShown and rowShown. Leaving the name box and leaving the
 * positions or categories lists are caught apart, by the application's focus changes and by the
 * event filter, so the session hears when the player moves on. Refresh also moves the focus when
 * the session asks.
 */
#include "ui/library/create_puzzle_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include "core/session/editor.h"
#include "core/session/editor_play.h"
#include "core/session/help_events.h"
#include "core/session/validation.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/library/library_widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {

// One letter per category row for the answer boxes' object names: category 0 gives "AnswerA_p".
const char* const kAnswerRows = "ABCDE";

// Fixed size, so the lists keep their width and the form's last column takes the spare room.
QComboBox* Choices(QWidget* parent, const char* name, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItems(items);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return box;
}

// Inclusive at both ends: Numbers(3, 5) gives "3", "4", "5", so list index i stands for i + 3, as
// the positions handler assumes.
QStringList Numbers(int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QString::number(i);
  return out;
}

// Leaving a box other than for a message box or a list's own popup.
bool LeftForGood(QEvent* event) {
  if (event->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<QFocusEvent*>(event)->reason();
  // Focus lost to the list's own drop-down or to another window becoming active does not count as
  // leaving.
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

CreatePuzzleWindow::CreatePuzzleWindow(Shell& shell)
    : GameWindow(shell, WindowId::CreatePuzzle, "CreatePuzzle") {
  setObjectName(QStringLiteral("CreatePuzzle"));
  auto* layout = Body(kLightOrange);
  QWidget* central = centralWidget();
  BuildFields(central, layout);
  BuildGrid(central, layout);
  BuildButtons(central, layout);
  BuildMenus();
  resize(640, 560);
}

void CreatePuzzleWindow::BuildFields(QWidget* central, QVBoxLayout* layout) {
  auto* form = new QGridLayout;
  form->setHorizontalSpacing(10);
  name_ = EditableList(central, QStringLiteral("PuzzleName"));
  name_->lineEdit()->setMaxLength(40);  // a longer name is refused with a message, not cut
  name_->lineEdit()->setAccessibleName(QStringLiteral("Puzzle name"));
  // Leaving the box is read from the application's focus changes: while the suggestions
  // are up, the box's own focus-out events go to the list of suggestions and never arrive.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // The combo box and its line edit both count, since the focus sits in the line edit while
    // typing.
    const auto inBox = [this](QWidget* w) { return w == name_ || w == name_->lineEdit(); };
    // Ignored while hidden, when the focus was not in the box, when it stays there, or when it
    // goes to no widget or to another window; only a move to another widget of this window counts.
    if (!isVisible() || !inBox(old) || !now || inBox(now) || now->window() != this) return;
    shell_.Run(session::EditorNameLeft);
  });
  author_ = new QLineEdit(central);
  author_->setObjectName(QStringLiteral("Author"));
  author_->setMaxLength(25);
  email_ = new QLineEdit(central);
  email_->setObjectName(QStringLiteral("Email"));
  email_->setMaxLength(50);
  website_ = new QLineEdit(central);
  website_->setObjectName(QStringLiteral("Website"));
  website_->setMaxLength(75);
  for (QLineEdit* box : {author_, email_, website_}) StorableCharactersOnly(box);
  const std::pair<const char*, QWidget*> rows[] = {
      {"NameLabel", name_}, {"AuthorLabel", author_}, {"EmailLabel", email_}, {"WebsiteLabel", website_}};
  int row = 0;
  // Each caption is made the buddy of its box, so its shortcut and read-out point at it; the box
  // spans columns 1 to 5.
  for (const auto& [label, box] : rows) {
    auto* caption = captions_.Bind(new QLabel(central), label);
    caption->setBuddy(box);
    form->addWidget(caption, row, 0);
    form->addWidget(box, row++, 1, 1, 5);
  }
  level_ = Choices(central, "Level", Numbers(1, 10));
  // Index 0 is "N" and 1 is "Y", so the handler below takes i == 1 as random.
  random_ = Choices(central, "Random", {"N", "Y"});
  positions_ = Choices(central, "Positions", Numbers(3, 5));
  categories_ = Choices(central, "Num_catg", Numbers(1, 5));
  // Reversed against Random: index 0 is "Y", so ordered is i == 0 here and index 0 in Refresh.
  order_ = Choices(central, "Order", {"Y", "N"});
  // Only these two lists are watched; eventFilter reports leaving them for good.
  positions_->installEventFilter(this);
  categories_->installEventFilter(this);
  // Each setting list is read out by the label before it.
  auto labelled = [&](const char* label, QWidget* box) {
    auto* caption = captions_.Bind(new QLabel(central), label);
    caption->setBuddy(box);
    return caption;
  };
  form->addWidget(labelled("LevelLabel", level_), row, 0);
  form->addWidget(level_, row, 1);
  form->addWidget(labelled("RandomLabel", random_), row, 2);
  form->addWidget(random_, row++, 3);
  form->addWidget(labelled("PositionsLabel", positions_), row, 0);
  form->addWidget(positions_, row, 1);
  // "ByLabel" sits between the two size lists in the same row and is buddy to neither.
  form->addWidget(captions_.Bind(new QLabel(central), "ByLabel"), row, 2);
  form->addWidget(labelled("CategoriesLabel", categories_), row, 3);
  form->addWidget(categories_, row++, 4);
  form->addWidget(labelled("OrderLabel", order_), row, 0);
  form->addWidget(order_, row++, 1);
  // Only column 5 stretches, so the fixed lists stay packed at the left.
  form->setColumnStretch(5, 1);
  layout->addLayout(form);

  // textEdited fires for the player's typing only, not for the text Refresh sets, so the game's
  // own values are not sent back.
  connect(name_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string typed = L1(text);
    shell_.Run([typed](Game& g) { session::EditorNameTyped(g, typed); });
  });
  // Return on a name the list does not hold as typed (another letter case, outer blanks)
  // gets no choice from the list: it is taken as leaving the box.
  connect(name_->lineEdit(), &QLineEdit::returnPressed, this, [this] { shell_.Run(session::EditorNameLeft); });
  connect(name_, &QComboBox::activated, this, [this](int index) {
    // Enter on a typed name that is no entry of the list opens it as typed.
    if (index >= 0 && name_->itemText(index) == name_->currentText()) {
      shell_.Run([index](Game& g) { session::EditorNameChosen(g, index); });
    } else {
      shell_.Run(session::EditorNameLeft);
    }
  });
  const std::pair<QLineEdit*, session::EditorText> texts[] = {{author_, session::EditorText::Author},
                                                              {email_, session::EditorText::Email},
                                                              {website_, session::EditorText::Website}};
  for (const auto& [box, field] : texts) {
    connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
      const std::string typed = L1(text);
      shell_.Run([field, typed](Game& g) { session::EditorSetText(g, field, typed); });
    });
  }
  // List index 0 to 9 is sent as level 1 to 10.
  connect(level_, &QComboBox::activated, this,
          [this](int i) { shell_.Run([i](Game& g) { session::EditorChooseLevel(g, i + 1); }); });
  connect(random_, &QComboBox::activated, this,
          [this](int i) { shell_.Run([i](Game& g) { session::EditorChooseRandom(g, i == 1); }); });
  // Positions index 0 to 2 is sent as 3 to 5, and categories index 0 to 4 as 1 to 5 below.
  connect(positions_, &QComboBox::activated, this,
          [this](int i) { shell_.Run([i](Game& g) { session::EditorChoosePositions(g, i + 3); }); });
  connect(categories_, &QComboBox::activated, this,
          [this](int i) { shell_.Run([i](Game& g) { session::EditorChooseCategories(g, i + 1); }); });
  connect(order_, &QComboBox::activated, this,
          [this](int i) { shell_.Run([i](Game& g) { session::EditorChooseOrder(g, i == 0); }); });
}

void CreatePuzzleWindow::BuildGrid(QWidget* central, QVBoxLayout* layout) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  auto* answersHeading = captions_.Bind(BoldLabel(central, 10), "AnswersLabel");
  answersHeading->setAlignment(Qt::AlignCenter);
  // The heading spans columns 1 to 5, over the answers only.
  grid->addWidget(answersHeading, 0, 1, 1, 5);
  grid->addWidget(captions_.Bind(BoldLabel(central, 10), "CategoryLabel"), 1, 0);
  for (int p = 0; p < 5; ++p) {
    posLabels_[p] = BoldLabel(central, 10);
    posLabels_[p]->setObjectName(QStringLiteral("Pos_label_%1").arg(p));
    posLabels_[p]->setText(QString::number(p + 1));
    posLabels_[p]->setAlignment(Qt::AlignCenter);
    grid->addWidget(posLabels_[p], 1, p + 1);
  }
  // The types of the categories are kept in the file but never chosen: their column stays
  // out of sight, as its heading does.
  for (int c = 0; c < 5; ++c) {
    categoryBoxes_[c] = new QLineEdit(central);
    categoryBoxes_[c]->setObjectName(QStringLiteral("Category_%1").arg(c));
    categoryBoxes_[c]->setAccessibleName(QStringLiteral("Category %1").arg(c + 1));
    categoryBoxes_[c]->setMaxLength(15);
    StorableCharactersOnly(categoryBoxes_[c]);
    SetBackground(categoryBoxes_[c], kOrange);
    QPalette p = categoryBoxes_[c]->palette();
    // QPalette::Base is the role a line edit paints its text area with, so the box is orange
    // inside too.
    p.setColor(QPalette::Base, kOrange);
    categoryBoxes_[c]->setPalette(p);
    // Row 0 holds the heading and row 1 the position numbers, so category c sits in grid row c +
    // 2.
    grid->addWidget(categoryBoxes_[c], c + 2, 0);
    connect(categoryBoxes_[c], &QLineEdit::textEdited, this, [this, c](const QString& text) {
      const std::string typed = L1(text);
      shell_.Run([c, typed](Game& g) { session::EditorSetCategory(g, c, typed); });
    });
    for (int p = 0; p < 5; ++p) {
      auto* box = new QLineEdit(central);
      // For c = 1 and p = 3 this gives "AnswerB_3".
      box->setObjectName(QStringLiteral("Answer%1_%2").arg(QChar(kAnswerRows[c])).arg(p));
      box->setAccessibleName(QStringLiteral("Category %1, position %2").arg(c + 1).arg(p + 1));
      answers_[c][p] = box;
      StorableCharactersOnly(box);
      // Answer (c, p) sits in row c + 2, column p + 1, beside its category box.
      grid->addWidget(box, c + 2, p + 1);
      connect(box, &QLineEdit::textEdited, this, [this, c, p](const QString& text) {
        const std::string typed = L1(text);
        shell_.Run([c, p, typed](Game& g) { session::EditorSetAnswer(g, c, p, typed); });
      });
    }
  }
  layout->addLayout(grid);
}

void CreatePuzzleWindow::BuildButtons(QWidget* central, QVBoxLayout* layout) {
  auto* buttons = new QHBoxLayout;
  auto* clues = captions_.Bind(new QPushButton(central), "EnterClue");
  auto* intro = captions_.Bind(new QPushButton(central), "EnterIntroBut");
  auto* validate = captions_.Bind(new QPushButton(central), "Validate");
  auto* save = captions_.Bind(new QPushButton(central), "Savebtn");
  auto* exit = captions_.Bind(new QPushButton(central), "Exit");
  for (QPushButton* b : {clues, intro, validate, save, exit}) buttons->addWidget(b);
  // The stretch keeps the buttons at the bottom of the window.
  layout->addStretch();
  layout->addLayout(buttons);
  connect(clues, &QPushButton::clicked, this, [this] { shell_.Run(session::EditorEnterClues); });
  connect(intro, &QPushButton::clicked, this, [this] { shell_.Run(session::EditorEnterIntro); });
  connect(validate, &QPushButton::clicked, this, [this] { shell_.Run(session::Validate); });
  connect(save, &QPushButton::clicked, this, [this] { shell_.Run([](Game& g) { session::EditorSave(g); }); });
  // Exit reacts to the press of the button, not to a full click.
  connect(exit, &QPushButton::pressed, this, [this] { shell_.Run(session::EditorExit); });
}

void CreatePuzzleWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = captions_.Menu(bar, "MnuFile");
  auto* fresh = captions_.Action(this, "MnuNew", Qt::Key_F2);
  auto* save = captions_.Action(this, "MnuSave");
  auto* remove = captions_.Action(this, "MnuDelete");
  export_ = captions_.Action(this, "MnuExport");
  auto* play = captions_.Action(this, "MnuPlay");
  file->addAction(fresh);
  file->addSeparator();
  file->addAction(save);
  file->addAction(remove);
  file->addAction(export_);
  file->addSeparator();
  file->addAction(play);
  // Help is a command on the menu bar itself, with no menu under it.
  bar->addAction(Command("MnuHelp", session::ShowHelp));
  Connect(fresh, session::EditorNew);
  connect(save, &QAction::triggered, this, [this] { shell_.Run([](Game& g) { session::EditorSave(g); }); });
  Connect(remove, session::EditorDelete);
  Connect(export_, session::EditorExport);
  Connect(play, session::EditorPlay);
}

void CreatePuzzleWindow::Refresh(const Game& g) {
  const EditorState& e = g.editor;
  // The list's items are set before its text, so the name the game holds is written last.
  SyncItems(name_, g.SetNames);
  SyncText(name_, e.name);
  name_->setEnabled(e.nameEnabled);
  SyncText(author_, e.author);
  SyncText(email_, e.email);
  SyncText(website_, e.website);
  // The lists take their indices back by the same offsets as the handlers; setCurrentIndex does
  // not emit activated, so nothing is sent back.
  level_->setCurrentIndex(e.level - 1);
  random_->setCurrentIndex(e.random ? 1 : 0);
  positions_->setCurrentIndex(e.positions - 3);
  categories_->setCurrentIndex(e.categories - 1);
  order_->setCurrentIndex(e.ordered ? 0 : 1);
  for (int p = 0; p < 5; ++p) posLabels_[p]->setVisible(e.columnShown[p]);
  for (int c = 0; c < 5; ++c) {
    SyncText(categoryBoxes_[c], e.category[c]);
    categoryBoxes_[c]->setVisible(e.rowShown[c]);
    for (int p = 0; p < 5; ++p) {
      SyncText(answers_[c][p], e.answers[c][p]);
      // A cell is shown and enabled only when its column and row both are: with columns 0 to 2 and
      // rows 0 to 3 shown, 12 of the 25 boxes are.
      const bool shown = e.columnShown[p] && e.rowShown[c];
      answers_[c][p]->setVisible(shown);
      answers_[c][p]->setEnabled(shown);
    }
  }
  export_->setEnabled(e.exportEnabled);
  FollowFocus(this, focusSerial_, e.focusSerial, e.focus);
}

void CreatePuzzleWindow::OnClose() { shell_.Run(session::EditorExit); }

void CreatePuzzleWindow::OnActivate() {
  // Each activation puts the focus in the name box unless it is already there.
  if (!name_->hasFocus()) name_->setFocus(Qt::ActiveWindowFocusReason);
}

bool CreatePuzzleWindow::eventFilter(QObject* watched, QEvent* event) {
  // Reported only while the window is visible; the event still goes on to the base class.
  if ((watched == positions_ || watched == categories_) && isVisible() && LeftForGood(event)) {
    shell_.Run(session::EditorSizeLeft);
  }
  return GameWindow::eventFilter(watched, event);
}

}  // namespace qm::ui
