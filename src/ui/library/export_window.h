#pragma once
#include <QButtonGroup>
#include <QLineEdit>

#include "ui/game_window.h"

namespace qm::ui {

// "Export Puzzle": the editor's puzzle written as a .puz file to pass on.
class ExportWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit ExportWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLineEdit* filename_;
  QButtonGroup* location_;
};

}  // namespace qm::ui
