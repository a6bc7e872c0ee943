#pragma once
// A label whose text reads from bottom to top, centred in the label: the headings over the
// narrow columns of the logic grid, where a value written across would not fit.
#include <QWidget>

namespace qm::ui {

class TurnedLabel : public QWidget {
  Q_OBJECT
 public:
  explicit TurnedLabel(QWidget* parent);

  QString text() const { return text_; }
  void setText(const QString& text);
  // The length the text needs along the label, with a little air at both ends.
  int TextLength() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace qm::ui
