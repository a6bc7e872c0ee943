#pragma once
#include <QButtonGroup>
#include <QLineEdit>

#include "ui/game_window.h"

namespace qm::ui {

// What the save and restore windows share: a name, a location, and their buttons. Closing
// either hides it; it keeps the name and location for its next showing.
class SavedGameWindow : public GameWindow {
  Q_OBJECT
 public:
  struct Button {
    const char* name;
    void (*operation)(Game&);
  };
  struct Operations {
    void (*name)(Game&, const std::string&);
    void (*diskette)(Game&, bool);
    void (*close)(Game&);
    const SavedGameWindowState Game::*state;
    const char* textKey;  // the key of its texts, set each time it comes to the front
  };
  SavedGameWindow(Shell& shell, WindowId id, const char* captionKey, const Operations& ops,
                  std::initializer_list<Button> buttons);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;
  void OnActivate() override;

 private:
  Operations ops_;
  QLineEdit* filename_;
  QButtonGroup* location_;
  int focusSerial_ = 0;
};

// "Save Game".
class SaveGameWindow : public SavedGameWindow {
  Q_OBJECT
 public:
  explicit SaveGameWindow(Shell& shell);
};

// "Restore Game".
class RestoreGameWindow : public SavedGameWindow {
  Q_OBJECT
 public:
  explicit RestoreGameWindow(Shell& shell);
};

}  // namespace qm::ui
