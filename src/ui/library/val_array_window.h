#pragma once
// "Validation Array": the matrix of a validation as it fills, one small cell per pair of
// objects, coloured by what is known of them.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <vector>

#include "ui/game_window.h"

class QGridLayout;
class QScrollArea;

namespace qm::ui {

class ValArrayWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit ValArrayWindow(Shell& shell);

  // The colour a cell shows for its value, or yellow for a contradiction.
  static QColor CellColour(ValMark mark, bool yellow);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  void Rebuild(const ValArrayState& v);
  void Step();

  QScrollArea* scroll_;
  QLabel* remarks_;
  QWidget* grid_ = nullptr;
  std::vector<QLineEdit*> cells_;  // Logval, numbered from 1 in their names
  struct Shown {
    ValMark mark;
    bool yellow;
  };
  std::vector<Shown> shown_;
  bool readOnly_ = false;  // while the course is being shown
  bool notesShown_ = false;  // the cells tell what set them, once the course is shown
  int serial_ = -1;
  QTimer timer_;
  bool stepping_ = false;
};

}  // namespace qm::ui
