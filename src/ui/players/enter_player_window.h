#pragma once
#include <QComboBox>

#include "ui/game_window.h"

namespace qm::ui {

// "Quillmere - Enter Player": choose, add or delete a player.
class EnterPlayerWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit EnterPlayerWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QComboBox* player_;
};

}  // namespace qm::ui
