#include "ui/common/widgets.h"

#include <QCompleter>
#include <QPalette>

#include "ui/common/contrast.h"

namespace qm::ui {

void SetBackground(QWidget* w, const QColor& colour) {
  // Kept so that a change to high contrast can draw the window again.
  w->setProperty(kDesignedBackground, colour);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ShownBackground(colour));
  // Disabled captions must stay readable on the grey windows.
  const QColor disabled = DisabledText(colour);
  p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
  p.setColor(QPalette::Disabled, QPalette::Text, disabled);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QLineEdit* ReadOnlyBox(QWidget* parent, const char* name, int pointSize) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  if (pointSize > 0) {
    QFont f = box->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    box->setFont(f);
  }
  return box;
}

QFrame* Line(QWidget* parent, bool horizontal, bool thick, const QColor& colour) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::NoFrame);
  line->setAutoFillBackground(true);
  QPalette p = line->palette();
  p.setColor(QPalette::Window, colour);
  line->setPalette(p);
  const int width = thick ? 3 : 1;
  if (horizontal) {
    line->setFixedHeight(width);
  } else {
    line->setFixedWidth(width);
  }
  return line;
}

QLabel* SizedLabel(QWidget* parent, int pointSize) {
  auto* label = new QLabel(parent);
  QFont f = label->font();
  f.setPointSize(pointSize);
  label->setFont(f);
  return label;
}

QLabel* BoldLabel(QWidget* parent, int pointSize) {
  QLabel* label = SizedLabel(parent, pointSize);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

void SuggestOnly(QComboBox* box) {
  // An editable drop-down completes inline by default, so that "Bob" silently becomes the
  // "Bobby" listed first. Matching must also respect letter case: with a case-blind
  // completer the drop-down swaps a typed "gloves" for the listed "GLOVES" when the box
  // loses the focus, and names that differ in case are different players.
  auto* completer = new QCompleter(box->model(), box);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setCaseSensitivity(Qt::CaseSensitive);
  box->setCompleter(completer);
}

}  // namespace qm::ui
