/*
 * Adds the file-name prompt, the name box and the two-button location frame to the caller's
 * layout, taking their captions from the bound keys.
 */
#include "ui/common/name_location.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qm::ui {

NameAndLocation AddNameAndLocation(QWidget* parent, QVBoxLayout* layout, Captions& captions) {
  auto* label = captions.Bind(new QLabel(parent), "Label1");
  layout->addWidget(label);
  auto* filename = new QLineEdit(parent);
  filename->setObjectName(QStringLiteral("filename"));
  label->setBuddy(filename);  // the box is read out by its prompt
  layout->addWidget(filename);
  auto* frame = captions.Bind(new QGroupBox(parent), "Frame1");
  auto* frameLayout = new QVBoxLayout(frame);
  auto* location = new QButtonGroup(frame);
  auto* diskette = captions.Bind(new QRadioButton(frame), "Diskette");
  auto* hardDrive = captions.Bind(new QRadioButton(frame), "HardDrive");
  // No button is checked here, so the group's checkedId stays -1 until the player or caller picks
  // one.
  location->addButton(diskette, 1);
  location->addButton(hardDrive, 0);
  frameLayout->addWidget(diskette);
  frameLayout->addWidget(hardDrive);
  layout->addWidget(frame);
  return {filename, location};
}

}  // namespace qm::ui
