#pragma once
// A place of the play window that takes part in drag and drop: an answer cell, a choice
// box or the hint key. It starts a drag of itself when pressed and asks the game whether
// a drop is allowed.
#include <QLabel>
#include <QMimeData>
#include <optional>

#include "core/play/answer_grid.h"

namespace qm::ui {

class Shell;

inline constexpr const char* kSpotMime = "application/x-quillmere-spot";

QByteArray EncodeSpot(const play::Spot& spot);
std::optional<play::Spot> DecodeSpot(const QMimeData* mime);

class SpotLabel : public QLabel {
  Q_OBJECT
 public:
  SpotLabel(Shell& shell, play::Spot spot, QWidget* parent);
  const play::Spot& spot() const { return spot_; }
  // The drag of this place ended with the pointer at `global`: when no place took the value
  // (`done` is IgnoreAction), the place under the pointer says why it refused it.
  void DragEndedAt(const QPoint& global, Qt::DropAction done);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool Accepts(const QMimeData* mime) const;
  Shell& shell_;
  play::Spot spot_;
};

// A short note by `near` at the global point `at`, the way a tooltip shows: it says why a
// value can't go where the player put it, and goes away by itself or at the next key or click.
void ShowNote(QWidget* near, const QPoint& at, const std::string& note);
// The note a window shows now, or null.
const QLabel* ShownNote(const QWidget* window);

// The picture of the hint key.
QPixmap KeyPixmap(int size);

}  // namespace qm::ui
