/*
 * Drag and drop between the places of the play window, and the notes that say why a move was
 * refused. A SpotLabel writes its place into the drag as a short name; the label under the pointer
 * reads it back with DecodeSpot and asks the game, through play::CanDrop, whether the value may go
 * there. The accepted move runs later through the shell, and the game is told when each drag
 * starts and ends so it can light the places that would take the value. A refused drop, or a drag
 * let go where nothing took it, shows the game's reason in one reused note per window.
 */
#include "ui/play/spot_label.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QApplication>

#include "core/play/keyboard.h"
#include "core/session/keyboard_play.h"
#include "ui/common/text.h"

#include "core/session/play_events.h"
#include "ui/shell.h"

namespace qm::ui {

namespace {
// The drag names its source control: "A_NAMES_2", "clothes_0", "HINT".
const char* const kCellNames[5] = {"A_NAMES", "A_CLOTHES", "A_AGES", "A_HEIGHTS", "A_WEIGHTS"};
const char* const kChoiceBoxNames[5] = {"NAMES", "clothes", "ages", "heights", "weights"};
}  // namespace

// Every place but the hint key becomes its category's name, an underscore and its index: an answer
// cell of category 0 at index 2 gives "A_NAMES_2". The category must be 0 to 4, since it indexes
// the name tables.
QByteArray EncodeSpot(const play::Spot& spot) {
  if (spot.kind == play::Spot::HintKey) return QByteArrayLiteral("HINT");
  const char* base =
      spot.kind == play::Spot::AnswerCell ? kCellNames[spot.category] : kChoiceBoxNames[spot.category];
  return QByteArray(base) + '_' + QByteArray::number(spot.index);
}

// This reverses EncodeSpot, splitting at the last underscore because the cell names hold one of
// their own. For "A_NAMES_2" the base is "A_NAMES" and the index is 2, which gives answer cell 0
// at index 2. A null mime, a missing format, no underscore, an index that is not a number or lies
// outside 0..4, or an unknown base all give nullopt.
std::optional<play::Spot> DecodeSpot(const QMimeData* mime) {
  if (!mime || !mime->hasFormat(QLatin1String(kSpotMime))) return std::nullopt;
  const QByteArray name = mime->data(QLatin1String(kSpotMime));
  if (name == "HINT") return play::Spot{play::Spot::HintKey, 0, 0};
  const int underscore = name.lastIndexOf('_');
  if (underscore < 0) return std::nullopt;
  bool ok = false;
  const int index = name.mid(underscore + 1).toInt(&ok);
  if (!ok || index < 0 || index > 4) return std::nullopt;
  const QByteArray base = name.left(underscore);
  for (int c = 0; c < 5; ++c) {
    if (base == kCellNames[c]) return play::Spot{play::Spot::AnswerCell, c, index};
    if (base == kChoiceBoxNames[c]) return play::Spot{play::Spot::ChoiceBox, c, index};
  }
  return std::nullopt;
}

SpotLabel::SpotLabel(Shell& shell, play::Spot spot, QWidget* parent)
    : QLabel(parent), shell_(shell), spot_(spot) {
  // The hint key only starts drags and never takes one.
  setAcceptDrops(spot.kind != play::Spot::HintKey);
  setAlignment(Qt::AlignCenter);
}

void SpotLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setData(QLatin1String(kSpotMime), EncodeSpot(spot_));
  mime->setText(text());
  drag->setMimeData(mime);
  if (spot_.kind == play::Spot::HintKey) {
    drag->setPixmap(KeyPixmap(32));
  } else if (!text().isEmpty()) {
    drag->setPixmap(grab());
    // The picture is held at the point that was pressed.
    drag->setHotSpot(event->position().toPoint());
  }
  // While the drag lasts, the places that would take the value are lit.
  const play::Spot source = spot_;
  // The game hears of the drag before exec, which does not return until the drag is over, so
  // DragEnded below always follows it.
  shell_.Run([source](Game& g) { session::DragStarted(g, source); });
  const Qt::DropAction done = drag->exec(Qt::MoveAction);
  DragEndedAt(QCursor::pos(), done);
}

void SpotLabel::DragEndedAt(const QPoint& global, Qt::DropAction done) {
  shell_.Run([](Game& g) { session::DragEnded(g); });
  // Once any place has taken the value there is nothing to explain; only an ignored drag goes on
  // to look for the place under the pointer.
  if (done != Qt::IgnoreAction) return;
  QWidget* under = QApplication::widgetAt(global);
  SpotLabel* target = qobject_cast<SpotLabel*>(under);
  // The pointer may rest on a child of a label, so its parent is tried too.
  if (!target && under) target = qobject_cast<SpotLabel*>(under->parentWidget());
  if (!target) return;
  // An empty reason from the game shows no note.
  ShowNote(target, global, play::RefusalNote(shell_.game(), spot_, target->spot()));
}

bool SpotLabel::Accepts(const QMimeData* mime) const {
  const auto source = DecodeSpot(mime);
  // Enter and move events both ask, so the answer follows the game's state at the very moment of
  // the move.
  return source && play::CanDrop(shell_.game(), *source, spot_);
}

void SpotLabel::dragEnterEvent(QDragEnterEvent* event) {
  if (Accepts(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SpotLabel::dragMoveEvent(QDragMoveEvent* event) {
  if (Accepts(event->mimeData())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SpotLabel::dropEvent(QDropEvent* event) {
  const auto source = DecodeSpot(event->mimeData());
  if (!source) {
    event->ignore();
    return;
  }
  const play::Spot target = spot_;
  // The check is made again at the drop, and a refusal is explained right where the value was let
  // go.
  if (!play::CanDrop(shell_.game(), *source, target)) {
    event->ignore();
    ShowNote(this, mapToGlobal(event->position().toPoint()),
             play::RefusalNote(shell_.game(), *source, target));
    return;
  }
  event->acceptProposedAction();
  // The drop may end the game with a message box: let the drag finish first.
  QTimer::singleShot(0, &shell_, [shell = &shell_, source = *source, target] {
    shell->Run([source, target](Game& g) { session::Drop(g, source, target); });
  });
}

namespace {

// A note in the look of a tooltip. Unlike a tooltip it stays up through the release of the
// key that was refused; the next key or click anywhere puts it away, and a click lands on
// whatever lies under it.
class Note : public QLabel {
 public:
  explicit Note(QWidget* window)
      : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {}

 protected:
  void showEvent(QShowEvent* event) override {
    // The filter covers the whole application only while the note is up, so a key or click in any
    // widget is seen.
    qApp->installEventFilter(this);
    QLabel::showEvent(event);
  }
  void hideEvent(QHideEvent* event) override {
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      // A key bound to a menu entry shows itself only as the override question.
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        hide();
        break;
      default:
        break;
    }
    // Returning false lets the key or click that put the note away still reach its target.
    return false;
  }
};

}  // namespace

void ShowNote(QWidget* near, const QPoint& at, const std::string& note) {
  // With an empty reason or no widget to stand by, nothing is shown.
  if (note.empty() || !near) return;
  // One note per window.
  QWidget* window = near->window();
  // The note is found by its name among the window's direct children, made once along with its
  // timer, and reused by each later call.
  auto* label = window->findChild<QLabel*>(QStringLiteral("DropNote"), Qt::FindDirectChildrenOnly);
  if (!label) {
    label = new Note(window);
    label->setObjectName(QStringLiteral("DropNote"));
    // Showing the note leaves the focus where it was, so keys still go to the window.
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setStyleSheet(QStringLiteral(
        "QLabel { background: #FFFFE0; color: black; border: 1px solid #808080; padding: 3px; }"));
    auto* timer = new QTimer(label);
    timer->setObjectName(QStringLiteral("DropNoteTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, label, &QLabel::hide);
  }
  label->setText(Q(note));
  label->adjustSize();
  // The note sits 12 by 16 pixels below and right of the point, clear of the pointer.
  label->move(at + QPoint(12, 16));
  label->show();
  label->raise();
  // Each new note starts the 3.5-second timer over, so the latest note gets its full time.
  label->findChild<QTimer*>(QStringLiteral("DropNoteTimer"))->start(3500);
}

// A window whose note is hidden, or that never made one, gives null.
const QLabel* ShownNote(const QWidget* window) {
  const auto* label =
      window->findChild<const QLabel*>(QStringLiteral("DropNote"), Qt::FindDirectChildrenOnly);
  return label && label->isVisible() ? label : nullptr;
}

QPixmap KeyPixmap(int size) {
  QPixmap pm(size * 2, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor gold(0xD4, 0xA0, 0x17);
  p.setPen(QPen(QColor(0x6B, 0x4E, 0x00), 2));
  p.setBrush(gold);
  const qreal r = size * 0.38;
  p.drawEllipse(QPointF(size * 0.45, size / 2.0), r, r);
  p.setBrush(QColor(0x80, 0x80, 0x80));
  p.drawEllipse(QPointF(size * 0.45, size / 2.0), r * 0.4, r * 0.4);
  p.setBrush(gold);
  const qreal shaft = size * 0.14;
  p.drawRect(QRectF(size * 0.8, size / 2.0 - shaft / 2, size * 1.1, shaft));
  p.drawRect(QRectF(size * 1.55, size / 2.0, shaft, size * 0.28));
  p.drawRect(QRectF(size * 1.75, size / 2.0, shaft, size * 0.2));
  return pm;
}

}  // namespace qm::ui
