/*
 * A data entry form for five people: a grid of five rows and five columns, where each row is one
 * person and each column one category. Names and the three number categories are line edits, and
 * each number box has a scroll bar beside it; clothes are editable lists of suggestions. Edits,
 * scroll moves and focus changes are each passed to the game through `shell_.Run` with their
 * category and row. `Refresh` writes the game's `DataEntryState` back into the controls, and
 * `refreshing_` tells the number boxes' validator that those values come from the game. The menus
 * and the generate button also run game operations, and the game moves the focus by bumping a
 * serial number.
 */
#include "ui/generator/generate_window.h"

#include <QActionGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "core/session/options.h"
#include "core/session/new_game.h"
#include "core/session/scores.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {
// Columns left to right, as the player fills them in.
constexpr int kColumns[5] = {kNames, kAges, kClothes, kHeights, kWeights};
// Indexed by column position, while the three tables below are indexed by the category constant
// `c`.
const char* const kHeaders[5] = {"HeadNames", "HeadAges", "HeadClothes", "HeadHeights",
                                 "HeadWeights"};
const char* const kBoxNames[5] = {"names", "CLOTHES", "AGES", "HEIGHTS", "WEIGHTS"};
// Only read for number categories, since those are the only ones given a scroll bar.
const char* const kScrollNames[5] = {"", "", "AGE_SCROLL", "height_scroll", "weight_scroll"};
// What a screen reader says for a box: its person and its category.
const char* const kSpokenCategories[5] = {"NAMES", "CLOTHES", "AGES", "HEIGHTS", "WEIGHTS"};
// Rows count from zero, so row 0 is spoken as "Person 1".
QString SpokenName(int category, int row) {
  return QStringLiteral("Person %1, %2").arg(row + 1).arg(QLatin1String(kSpokenCategories[category]));
}
// The top of each number category's scroll range, indexed by category; each bar runs from 0 up to
// it.
constexpr int kScrollMax[5] = {0, 0, 150, 250, 999};
// The clothes boxes as designed, for the usual font.
constexpr int kLeastClothesWidth = 130;

// The categories that get a validator, a scroll bar and the key filter in `eventFilter`.
bool IsNumber(int category) { return category == kAges || category == kHeights || category == kWeights; }

// Typed keys meet the key filter before they reach a number box; a paste or a drop only
// meets this check, which puts every character of the new text to the game's key rule.
// The game's own values are shown as they are.
class NumberBoxCheck : public QValidator {
 public:
  // `refreshing` is held by reference, so the check always sees the window's current flag rather
  // than its value at construction.
  NumberBoxCheck(Game& game, const bool& refreshing, QObject* parent)
      : QValidator(parent), game_(game), refreshing_(refreshing) {}

  // A result of Invalid makes the line edit refuse the whole change, so one refused character
  // discards a whole paste.
  State validate(QString& input, int&) const override {
    if (refreshing_) return Acceptable;
    for (const QChar ch : input) {
      // A character outside Latin-1 arrives as 0, which the rule refuses like any other.
      if (!session::AcceptNumberKey(game_, ch.toLatin1())) return Invalid;
    }
    return Acceptable;
  }

 private:
  Game& game_;
  const bool& refreshing_;
};
}  // namespace

GenerateWindow::GenerateWindow(Shell& shell)
    : GameWindow(shell, WindowId::GenerateForm, "GenerateForm") {
  setObjectName(QStringLiteral("GenerateForm"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();

  auto* top = new QHBoxLayout;
  instruct_ = new QLabel(central);
  instruct_->setObjectName(QStringLiteral("instruct"));
  instruct_->setWordWrap(true);
  instruct_->setMinimumHeight(48);
  level_ = BoldLabel(central, 12);
  level_->setObjectName(QStringLiteral("Level"));
  top->addWidget(instruct_, 1);
  top->addWidget(level_, 0, Qt::AlignTop);
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  for (int col = 0; col < 5; ++col) {
    auto* header = captions_.Bind(BoldLabel(central, 10), kHeaders[col]);
    header->setAlignment(Qt::AlignCenter);
    grid->addWidget(header, 0, col);
  }
  // Grid row 0 holds the headers, so person `row` sits in grid row `row + 1`.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const int c = kColumns[col];
      auto* cell = new QWidget(central);
      auto* cellLayout = new QHBoxLayout(cell);
      cellLayout->setContentsMargins(0, 0, 0, 0);
      cellLayout->setSpacing(1);
      // `NoInsert` keeps typed text out of the suggestion list, which only `Refresh` fills from
      // the game. The filter goes on the line edit because focus and keys reach that, not the
      // combo box.
      if (c == kClothes) {
        auto* combo = new QComboBox(cell);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        StorableCharactersOnly(combo->lineEdit());
        SuggestOnly(combo);
        combo->setObjectName(QStringLiteral("CLOTHES_%1").arg(row));
        combo->setAccessibleName(SpokenName(c, row));
        combo->lineEdit()->installEventFilter(this);
        combo->setMinimumWidth(kLeastClothesWidth);
        // Its least size follows its suggestions (see Refresh).
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        clothes_[row] = combo;
        cellLayout->addWidget(combo);
        // This signal also fires for programmatic `setEditText`; during `Refresh` it stays quiet
        // only because `Render` blocks every child's signals.
        connect(combo, &QComboBox::editTextChanged, this, [this, row](const QString& text) {
          const std::string value = L1(text);
          shell_.Run([row, value](Game& g) { session::SetField(g, kClothes, row, value); });
        });
      } else {
        auto* box = new QLineEdit(cell);
        box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kBoxNames[c])).arg(row));
        box->setAccessibleName(SpokenName(c, row));
        box->installEventFilter(this);
        boxes_[c][row] = box;
        if (c == kNames) StorableCharactersOnly(box);
        cellLayout->addWidget(box);
        // `textEdited` fires only for the player's edits, never for `setText` in `Refresh`.
        connect(box, &QLineEdit::textEdited, this, [this, c, row](const QString& text) {
          const std::string value = L1(text);
          shell_.Run([c, row, value](Game& g) { session::SetField(g, c, row, value); });
        });
        if (IsNumber(c)) {
          // The validator is parented to the box, so the box deletes it.
          box->setValidator(new NumberBoxCheck(shell_.game(), refreshing_, box));
          box->setMaximumWidth(70);
          // Matched to the box's height so the bar sits level with the box in its row.
          auto* scroll = new QScrollBar(Qt::Vertical, cell);
          scroll->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kScrollNames[c])).arg(row));
          scroll->setAccessibleName(SpokenName(c, row) + QStringLiteral(", up or down"));
          scroll->setRange(0, kScrollMax[c]);
          scroll->setFixedHeight(box->sizeHint().height());
          scrolls_[c][row] = scroll;
          cellLayout->addWidget(scroll);
          // `setValue` in `Refresh` would emit this signal too; the blockers in `Render` keep it
          // from reaching the game.
          connect(scroll, &QScrollBar::valueChanged, this, [this, c, row](int value) {
            shell_.Run([c, row, value](Game& g) { session::ScrollMoved(g, c, row, value); });
          });
        }
      }
      grid->addWidget(cell, row + 1, col);
    }
  }
  layout->addLayout(grid);

  generate_ = captions_.Bind(new QPushButton(central), "GenPuzBtn");
  layout->addWidget(generate_, 0, Qt::AlignHCenter);
  connect(generate_, &QPushButton::clicked, this,
          [this] { shell_.Run([](Game& g) { session::Generate(g); }); });
  BuildMenus();
  resize(760, 330);
}

void GenerateWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = captions_.Menu(bar, "MnuFile");
  auto* newGame = captions_.Action(this, "MnuNew", Qt::Key_F2);
  auto* clear = captions_.Action(this, "MnuClear");
  file->addAction(newGame);
  file->addAction(clear);
  QMenu* quick = captions_.SubMenu(file, "MnuSample");
  auto* system = captions_.Action(this, "MnuSystem");
  auto* personal = captions_.Action(this, "MnuPersonal");
  savePersonal_ = captions_.Action(this, "MnuSavePersonal");
  quick->addAction(system);
  quick->addAction(personal);
  quick->addAction(savePersonal_);
  auto* player = captions_.Action(this, "MnuPlayer", Qt::Key_F3);
  auto* restore = captions_.Action(this, "MnuRestore");
  save_ = captions_.Action(this, "MnuSave");
  menuGenerate_ = captions_.Action(this, "MnuGen", Qt::Key_F5);
  auto* exit = captions_.Action(this, "MnuExit");
  for (QAction* a : {player, restore, save_, menuGenerate_, exit}) file->addAction(a);

  QMenu* levels = captions_.Menu(bar, "MnuLvl");
  // The action group makes the ten levels exclusive. Entry `k` names level `k + 1`, so "&3" runs
  // `ChooseLevel(g, 3)`.
  auto* levelGroup = new QActionGroup(this);
  for (int k = 0; k < 10; ++k) {
    auto* a = levels->addAction(QStringLiteral("&%1").arg(k + 1));
    a->setObjectName(QStringLiteral("MnuLevel_%1").arg(k));
    a->setCheckable(true);
    levelGroup->addAction(a);
    levels_[k] = a;
    connect(a, &QAction::triggered, this,
            [this, k] { shell_.Run([k](Game& g) { session::ChooseLevel(g, k + 1); }); });
  }
  QMenu* grids = captions_.Menu(bar, "MnuGrid");
  auto* gridGroup = new QActionGroup(this);
  // Grid choices 0 and 1 pass their index straight to `ChooseGrid`; `Refresh` enables choice 1
  // only when a logic grid is available.
  for (int k = 0; k < 2; ++k) {
    auto* a = captions_.Action(this, "MnuGrid" + std::to_string(k));
    a->setCheckable(true);
    gridGroup->addAction(a);
    grids->addAction(a);
    grids_[k] = a;
    connect(a, &QAction::triggered, this,
            [this, k] { shell_.Run([k](Game& g) { session::ChooseGrid(g, k); }); });
  }

  AddScoreMenu("MnuScore");
  AddHelpMenu("MnuHelp", "MnuHow", "MnuAbout");

  Connect(newGame, session::DataEntryNewGame);
  Connect(clear, session::ClearData);
  Connect(system, session::LoadSystemData);
  // A captureless lambda converts to the plain function pointer that `Connect` takes.
  Connect(personal, [](Game& g) { session::LoadPersonalData(g); });
  Connect(savePersonal_, session::SavePersonalData);
  Connect(player, session::ChangePlayer);
  Connect(restore, session::ShowRestoreGame);
  Connect(save_, session::ShowSaveGame);
  Connect(menuGenerate_, session::Generate);
  Connect(exit, session::ExitGame);
}

// Clothes resolve to the combo box; `boxes_` is only filled for the other four categories.
QWidget* GenerateWindow::FieldWidget(int category, int row) const {
  if (category == kClothes) return clothes_[row];
  return boxes_[category][row];
}

// Maps a watched object back to its field. For clothes it compares against the combo's line edit,
// which is where the filter is installed; any other object gives {-1, -1}.
std::pair<int, int> GenerateWindow::Locate(QObject* watched) const {
  for (int row = 0; row < 5; ++row) {
    if (clothes_[row] && watched == clothes_[row]->lineEdit()) return {kClothes, row};
    for (int c : {kNames, kAges, kHeights, kWeights}) {
      if (watched == boxes_[c][row]) return {c, row};
    }
  }
  return {-1, -1};
}

bool GenerateWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto [category, row] = Locate(watched);
  if (category < 0) return GameWindow::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      // The game learns which person's row now holds the focus.
      shell_.Run([row = row](Game& g) { generator::FieldFocus(g, row); });
      break;
    case QEvent::FocusOut: {
      // A message box or a drop-down list taking the focus is not leaving the field.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // A focus change the game starts itself uses `OtherFocusReason`, so it still counts as
      // leaving the previous field. A hidden window reports nothing.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible()) {
        shell_.Run([row = row](Game& g) { session::FieldLostFocus(g, row); });
      }
      break;
    }
    // Only Backspace and printable characters are put to the game's rule; arrows, Delete and other
    // keys pass through untouched. A refused key is consumed, so the box never sees it. `accepted`
    // stays false unless `Run` calls the lambda before returning.
    case QEvent::KeyPress: {
      if (!IsNumber(category)) break;
      auto* key = static_cast<QKeyEvent*>(event);
      const QString text = key->text();
      const bool backspace = key->key() == Qt::Key_Backspace;
      const bool typed = !text.isEmpty() && text.at(0).isPrint();
      if (backspace || typed) {
        // A character outside Latin-1 becomes 0 here, which the game's rule receives like any
        // other key.
        const char c = backspace ? '\b' : text.at(0).toLatin1();
        bool accepted = false;
        shell_.Run([c, &accepted](Game& g) { accepted = session::AcceptNumberKey(g, c); });
        if (!accepted) return true;
      }
      break;
    }
    default:
      break;
  }
  return GameWindow::eventFilter(watched, event);
}

void GenerateWindow::Refresh(const Game& g) {
  refreshing_ = true;
  const DataEntryState& e = g.entry;
  instruct_->setText(Q(e.instruct));
  level_->setText(Q(LevelCaption(g.CurLevel)));
  for (int row = 0; row < 5; ++row) {
    for (int c : {kNames, kAges, kHeights, kWeights}) {
      // Comparing first keeps an unchanged box's cursor where it is, because `setText` would move
      // it to the end.
      if (boxes_[c][row]->text() != Q(e.fields[c][row])) boxes_[c][row]->setText(Q(e.fields[c][row]));
      if (scrolls_[c][row]) scrolls_[c][row]->setValue(e.scroll[c][row]);
    }
    QStringList items;
    for (const auto& item : e.clothesLists[row]) items << Q(item);
    // Sorting gives a stable order, so the comparison below sees a difference only when the
    // suggestions themselves changed, not their order.
    items.sort();
    QStringList current;
    for (int i = 0; i < clothes_[row]->count(); ++i) current << clothes_[row]->itemText(i);
    if (current != items) {
      clothes_[row]->clear();
      clothes_[row]->addItems(items);
      // Never narrower than its longest suggestion, whatever the size of the desktop's font.
      clothes_[row]->setMinimumWidth(
          std::max(kLeastClothesWidth, clothes_[row]->minimumSizeHint().width()));
    }
    if (clothes_[row]->currentText() != Q(e.fields[kClothes][row])) {
      clothes_[row]->setEditText(Q(e.fields[kClothes][row]));
    }
  }
  generate_->setEnabled(e.generateEnabled);
  menuGenerate_->setEnabled(e.generateEnabled);
  savePersonal_->setEnabled(e.savePersonalEnabled);
  save_->setEnabled(e.saveEnabled);
  // `CurLevel` counts from 1, so level 4 checks entry 3.
  for (int k = 0; k < 10; ++k) levels_[k]->setChecked(k + 1 == g.CurLevel);
  // Entry 0 or 1 is checked according to `UseLogicGrid`.
  for (int k = 0; k < 2; ++k) grids_[k]->setChecked(k == g.UseLogicGrid);
  grids_[1]->setEnabled(g.logicGridAvailable);
  // Focus moves only when the game bumps `focusSerial`, so a render without a new request leaves
  // the player's focus alone. The deferred call runs after `Render` has released its signal
  // blockers, and the timer is tied to `target` so it is dropped if that widget goes. Its focus
  // events then reach `eventFilter`, which reports them as usual.
  if (e.focusSerial != focusSerial_) {
    focusSerial_ = e.focusSerial;
    if (e.focusCategory >= 0 && e.focusRow >= 0) {
      QWidget* target = FieldWidget(e.focusCategory, e.focusRow);
      QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
    }
  }
  refreshing_ = false;
}

// Every activation is reported, including a return from a message box or from another program.
void GenerateWindow::OnActivate() {
  shell_.Run([](Game& g) { session::ActivateDataEntry(g); });
}

}  // namespace qm::ui
