#pragma once
// The top of the windows that write or read a file under a typed name: the prompt, the name
// box `filename`, and the frame of its two locations, `Diskette` (id 1) and `HardDrive` (id 0).
#include <QButtonGroup>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/common/captions.h"

namespace qm::ui {

struct NameAndLocation {
  QLineEdit* filename;
  QButtonGroup* location;
};

NameAndLocation AddNameAndLocation(QWidget* parent, QVBoxLayout* layout, Captions& captions);

}  // namespace qm::ui
