/*
 * Builds three editor windows, for a puzzle's clues, its introduction and the logic of a clue,
 * each headed by the puzzle's name in a read-only box. Widgets send each change through shell_.Run
 * to a session function, and Refresh writes g.editor back. The clues and logic windows share
 * ClueNumberControls, where a list and a scroll bar both choose a clue number from 1 to kSetClues.
 * The logic window holds kSnippetRows rows of five editable lists, each edit stored by row and
 * field, and reports key presses and slider presses on its number controls to the session.
 */
#include "ui/library/entry_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/session/editor.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/library/library_widgets.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {

// "1" to kSetClues, so list index i is clue i + 1.
QStringList ClueNumbers() {
  QStringList out;
  for (int i = 1; i <= kSetClues; ++i) out << QString::number(i);
  return out;
}

// The row with the puzzle's name, read-only, at the top of each entry window.
QLineEdit* NameRow(QWidget* central, QVBoxLayout* layout, Captions& captions) {
  auto* row = new QHBoxLayout;
  auto* label = captions.Bind(new QLabel(central), "NameLabel");
  row->addWidget(label);
  auto* name = ReadOnlyBox(central, "NameBox");
  // The label is the box's buddy, so its shortcut and read-out lead to the name.
  label->setBuddy(name);
  row->addWidget(name, 1);
  layout->addLayout(row);
  return name;
}

struct ClueNumber {
  QComboBox* box;
  QScrollBar* scroll;
};

// The clue number: a list of 1..12 and a scroll bar, each choosing the clue with `choose`.
ClueNumber ClueNumberControls(QWidget* central, Shell& shell, Qt::Orientation orientation,
                              const char* scrollName, void (*choose)(Game&, int)) {
  // Both controls belong to central, which is also the context object of their connections.
  ClueNumber n{new QComboBox(central), new QScrollBar(orientation, central)};
  n.box->setObjectName(QStringLiteral("ClueNo"));
  n.box->setAccessibleName(QStringLiteral("Clue number"));
  n.scroll->setAccessibleName(QStringLiteral("Clue number"));
  n.box->addItems(ClueNumbers());
  n.scroll->setObjectName(QString::fromLatin1(scrollName));
  n.scroll->setRange(1, kSetClues);
  // The list's index starts at 0, so index i is clue i + 1; shell is held by reference and must
  // outlive central.
  QObject::connect(n.box, &QComboBox::activated, central,
                   [&shell, choose](int i) { shell.Run([choose, i](Game& g) { choose(g, i + 1); }); });
  // The bar's range is 1 to kSetClues, so its value is already the clue number, from arrows, drag
  // or keys alike.
  QObject::connect(n.scroll, &QScrollBar::valueChanged, central,
                   [&shell, choose](int v) { shell.Run([choose, v](Game& g) { choose(g, v); }); });
  return n;
}

void ShowClueNumber(const ClueNumber& n, int number) {
  // number must be 1 to kSetClues: clue 4 is list index 3 and bar value 4.
  n.box->setCurrentIndex(number - 1);
  n.scroll->setValue(number);
}

QPlainTextEdit* TextBox(QWidget* central, const char* name, const char* accessibleName, int limit) {
  auto* box = new QPlainTextEdit(central);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(QString::fromLatin1(accessibleName));
  // Tab goes on to the buttons: a clue or an introduction has no use for a tab character.
  box->setTabChangesFocus(true);
  // The limit is 300 characters for a clue and 1200 for an introduction, as the callers pass it.
  LimitLength(box, limit);
  return box;
}

}  // namespace

EnterCluesWindow::EnterCluesWindow(Shell& shell) : GameWindow(shell, WindowId::EnterClues, "EnterClues") {
  setObjectName(QStringLiteral("EnterClues"));
  auto* layout = Body(kLightOrange);
  QWidget* central = centralWidget();
  name_ = NameRow(central, layout, captions_);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(captions_.Bind(new QLabel(central), "ClueLabel"));
  const ClueNumber number =
      ClueNumberControls(central, shell_, Qt::Vertical, "cscroll", session::CluesChooseNumber);
  clueNo_ = number.box;
  scroll_ = number.scroll;
  numberRow->addWidget(clueNo_);
  numberRow->addStretch();
  layout->addLayout(numberRow);
  auto* textRow = new QHBoxLayout;
  clue_ = TextBox(central, "Clue", "Clue text", 300);
  textRow->addWidget(clue_, 1);
  // The vertical bar stands to the right of the clue text, not beside the list.
  textRow->addWidget(scroll_);
  layout->addLayout(textRow, 1);
  auto* buttons = new QHBoxLayout;
  auto* logic = captions_.Bind(new QPushButton(central), "Logicbtn");
  auto* save = captions_.Bind(new QPushButton(central), "Save");
  auto* exit = captions_.Bind(new QPushButton(central), "Exit");
  for (QPushButton* b : {logic, save, exit}) buttons->addWidget(b);
  layout->addLayout(buttons);

  // QPlainTextEdit has no signal for the player's edits alone, so each change sends the whole
  // text.
  connect(clue_, &QPlainTextEdit::textChanged, this, [this] {
    const std::string text = L1(clue_->toPlainText());
    shell_.Run([text](Game& g) { session::CluesSetText(g, text); });
  });
  connect(logic, &QPushButton::clicked, this, [this] { shell_.Run(session::CluesEnterLogic); });
  connect(save, &QPushButton::clicked, this, [this] { shell_.Run([](Game& g) { session::EditorSave(g); }); });
  connect(exit, &QPushButton::clicked, this, [this] { shell_.Run(session::CluesExit); });
  CloseByEscape();
  resize(480, 280);
}

void EnterCluesWindow::Refresh(const Game& g) {
  const EditorState& e = g.editor;
  name_->setText(Q(e.docName));
  ShowClueNumber({clueNo_, scroll_}, e.clueNo);
  // Clues are kept from index 0: clue 3 is e.clues[2].
  SyncText(clue_, e.clues[e.clueNo - 1]);
}

void EnterCluesWindow::OnClose() { shell_.Run(session::CluesExit); }

EnterIntroWindow::EnterIntroWindow(Shell& shell) : GameWindow(shell, WindowId::EnterIntro, "EnterIntro") {
  setObjectName(QStringLiteral("EnterIntro"));
  auto* layout = Body(kLightOrange);
  QWidget* central = centralWidget();
  name_ = NameRow(central, layout, captions_);
  intro_ = TextBox(central, "Intro", "Introduction", 1200);
  layout->addWidget(intro_, 1);
  auto* buttons = new QHBoxLayout;
  auto* save = captions_.Bind(new QPushButton(central), "Save");
  auto* close = captions_.Bind(new QPushButton(central), "Close");
  buttons->addWidget(save);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(intro_, &QPlainTextEdit::textChanged, this, [this] {
    const std::string text = L1(intro_->toPlainText());
    shell_.Run([text](Game& g) { session::IntroSetText(g, text); });
  });
  connect(save, &QPushButton::clicked, this, [this] { shell_.Run([](Game& g) { session::EditorSave(g); }); });
  connect(close, &QPushButton::clicked, this, [this] { shell_.Run(session::IntroClose); });
  CloseByEscape();
  resize(520, 360);
}

void EnterIntroWindow::Refresh(const Game& g) {
  name_->setText(Q(g.editor.docName));
  SyncText(intro_, g.editor.intro);
}

void EnterIntroWindow::OnClose() { shell_.Run(session::IntroClose); }

EnterLogicWindow::EnterLogicWindow(Shell& shell) : GameWindow(shell, WindowId::EnterLogic, "EnterLogic") {
  setObjectName(QStringLiteral("EnterLogic"));
  auto* layout = Body(kLightCyan);
  QWidget* central = centralWidget();
  name_ = NameRow(central, layout, captions_);
  auto* numberRow = new QHBoxLayout;
  numberRow->addWidget(captions_.Bind(new QLabel(central), "ClueLabel"));
  const ClueNumber number =
      ClueNumberControls(central, shell_, Qt::Horizontal, "cScroll", session::LogicChooseNumber);
  clueNo_ = number.box;
  scroll_ = number.scroll;
  // Laid out beside the list, the horizontal bar needs a width of its own.
  scroll_->setMinimumWidth(220);
  numberRow->addWidget(clueNo_);
  numberRow->addWidget(scroll_);
  numberRow->addStretch();
  layout->addLayout(numberRow);
  // Key presses on either control are reported through eventFilter.
  clueNo_->installEventFilter(this);
  scroll_->installEventFilter(this);

  // Parallel tables, one entry per field: object name prefix, minimum width and spoken name. f is
  // cast to session::SnippetField, so field f here is the f-th value of that type.
  static const char* const kFields[5] = {"ObjectA", "Isnot", "Apart", "Logic", "ObjectB"};
  static const int kWidths[5] = {170, 80, 50, 110, 170};
  static const char* const kSpoken[5] = {"object", "is or is not", "distance", "relation",
                                         "second object"};
  auto* grid = new QGridLayout;
  for (int r = 0; r < kSnippetRows; ++r) {
    for (int f = 0; f < 5; ++f) {
      // Names run by field and row, such as "Isnot_2" for the verb of row 2.
      auto* box = EditableList(central, QStringLiteral("%1_%2").arg(QLatin1String(kFields[f])).arg(r));
      box->setMinimumWidth(kWidths[f]);
      box->setAccessibleName(
          QStringLiteral("Snippet %1, %2").arg(r + 1).arg(QLatin1String(kSpoken[f])));
      rows_[r][f] = box;
      grid->addWidget(box, r, f);
      const auto field = static_cast<session::SnippetField>(f);
      // One setter for both ways in: textEdited for typing and textActivated for picking an item.
      auto set = [this, r, field](const QString& text) {
        const std::string typed = L1(text);
        shell_.Run([r, field, typed](Game& g) { session::LogicSetField(g, r, field, typed); });
      };
      connect(box->lineEdit(), &QLineEdit::textEdited, this, set);
      connect(box, &QComboBox::textActivated, this, set);
    }
    // The verb, distance and relation lists get fixed items; distance starts with a blank item, so
    // no distance can be chosen. The object lists are filled by Refresh.
    rows_[r][1]->addItems({"is", "is not"});
    rows_[r][2]->addItems({"", "1", "2", "3", "4"});
    rows_[r][3]->addItems({"same as", "next to", "before"});
  }
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  auto* save = captions_.Bind(new QPushButton(central), "Save");
  auto* exit = captions_.Bind(new QPushButton(central), "Exit");
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(exit);
  layout->addLayout(buttons);

  // Pressing the slider's handle is reported like a key, before a drag moves the number.
  connect(scroll_, &QScrollBar::sliderPressed, this, [this] { shell_.Run(session::LogicNumberKey); });
  connect(save, &QPushButton::clicked, this, [this] { shell_.Run([](Game& g) { session::LogicSave(g); }); });
  connect(exit, &QPushButton::clicked, this, [this] { shell_.Run(session::LogicExit); });
  CloseByEscape();
  resize(700, 360);
}

void EnterLogicWindow::Refresh(const Game& g) {
  const EditorState& e = g.editor;
  name_->setText(Q(e.docName));
  ShowClueNumber({clueNo_, scroll_}, e.logicClueNo);
  for (int r = 0; r < kSnippetRows; ++r) {
    // Every row takes the same object lists from the editor state before its texts are set.
    SyncItems(rows_[r][0], e.objectsA);
    SyncItems(rows_[r][4], e.objectsB);
    const SnippetRow& s = e.snippets[r];
    // In the same order as the columns, so texts[f] fills rows_[r][f].
    const std::string* texts[5] = {&s.objectA, &s.isnot, &s.apart, &s.logic, &s.objectB};
    for (int f = 0; f < 5; ++f) SyncText(rows_[r][f], *texts[f]);
  }
  FollowFocus(this, focusSerial_, e.focusSerial, e.focus);
}

void EnterLogicWindow::OnClose() { shell_.Run(session::LogicExit); }

bool EnterLogicWindow::eventFilter(QObject* watched, QEvent* event) {
  // A key in the clue number saves a first row whose verb was typed in full, before the
  // number moves on.
  if ((watched == clueNo_ || watched == scroll_) && event->type() == QEvent::KeyPress) {
    shell_.Run(session::LogicNumberKey);
  }
  return GameWindow::eventFilter(watched, event);
}

}  // namespace qm::ui
