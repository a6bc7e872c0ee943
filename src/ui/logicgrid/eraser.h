#pragma once
// The Clear Block tool: an eraser the player drags onto a block of the logic grid.
#include <QLabel>
#include <QMimeData>

namespace qm::ui {

// A drag from the logic grid window names its source control ("Eraser").
inline constexpr const char* kToolMime = "application/x-quillmere-tool";

bool CarriesEraser(const QMimeData* mime);
// What a drag of the eraser carries.
QMimeData* EraserMime();

// The picture of the eraser, `size` pixels high.
QPixmap EraserPixmap(int size);

class EraserLabel : public QLabel {
  Q_OBJECT
 public:
  EraserLabel(int size, QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace qm::ui
