#pragma once
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include "ui/game_window.h"

namespace qm::ui {

// "Player Options": the preferences for the player's next games.
class PlayerOptionsWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit PlayerOptionsWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  QLineEdit* player_;
  QButtonGroup* grid_;
  QButtonGroup* data_;
  QComboBox* level_;
};

}  // namespace qm::ui
