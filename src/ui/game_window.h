#pragma once
// What every window of the game shares: it belongs to the shell, renders the game state,
// and turns closing into the game's own closing rule.
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/common/captions.h"
#include "core/game/game_state.h"

namespace qm::ui {

class Shell;

class GameWindow : public QMainWindow {
  Q_OBJECT
 public:
  GameWindow(Shell& shell, WindowId id, const std::string& captionKey);

  WindowId id() const { return id_; }
  // Shows the game state; signals of the window's own controls are blocked meanwhile.
  void Render(const Game& g);
  // What goes on paper when the window is printed: its contents, without frame or menus.
  virtual QWidget* PrintedContents() { return Contents(); }
  // Shrinks the window and moves it so that, frame included, it stands within the screen's
  // available area; contents that need more room than the screen has scroll inside it. The
  // window stays wide enough for its whole menu bar where the screen allows.
  void KeepOnScreen();
  // The window's body, inside its scroll area once it has one.
  QWidget* Contents() const;

 protected:
  virtual void Refresh(const Game& g) = 0;
  // The player closed the window (title bar or Exit).
  virtual void OnClose();
  // The window became the active one.
  virtual void OnActivate() {}
  // Minimised or restored.
  virtual void OnMinimised(bool) {}
  // The window's sizes follow the parts just shown or hidden now, not at the event loop's
  // next turn (and not only once it is shown), so that it can be resized to them at once.
  void SettleLayout();

  // The window's body in its background colour, with a column layout to fill.
  QVBoxLayout* Body(const QColor& colour);

  // Menu entries that run one game operation.
  void Connect(QAction* action, void (*operation)(Game&));
  // A captioned menu entry that runs one game operation.
  QAction* Command(const std::string& name, void (*operation)(Game&), const QKeySequence& key = {});
  // The four cursor keys (the arrows) as entries of `menu`, each running `step` with its
  // direction.
  void AddCursorKeys(QMenu* menu, void (*step)(Game&, CursorStep));
  // The File menu of a window a game is played in: New Game (F2), Replay, the replay that
  // switches the logic grid, Giveup, Save, the Print entries and Exit. Returns the entry of
  // the switching replay.
  struct PlayCommands {
    void (*newGame)(Game&);
    void (*replay)(Game&);
    void (*switchedReplay)(Game&);
    void (*giveUp)(Game&);
  };
  struct PrintEntry {
    const char* name;
    void (*operation)(Game&);
  };
  QAction* AddPlayFileMenu(const PlayCommands& commands,
                           std::initializer_list<PrintEntry> printEntries);
  // The puzzle code beside the level: a label the player can select the code in, shown with
  // "Copy Puzzle Code" of the File menu while the puzzle in play has a code.
  QLabel* PuzzleCodeLabel(QWidget* parent);
  void ShowPuzzleCode(const Game& g);
  // The score menu ("Hall of Fame", "Statistics", after `first` when given).
  void AddScoreMenu(const std::string& menu, QAction* first = nullptr);
  // The help menu: how to play (F1), the tutorial, the `extras`, and About.
  void AddHelpMenu(const std::string& menu, const std::string& how, const std::string& about,
                   std::initializer_list<QAction*> extras = {});

  bool focusNextPrevChild(bool next) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Return that no control took presses the focused push button, else the window's default
  // one, as in a dialog; Escape closes the window where it closes by Escape.
  void keyPressEvent(QKeyEvent* event) override;
  // A side window that Escape closes as its close button would.
  void CloseByEscape() { closeByEscape_ = true; }

  Shell& shell_;
  Captions captions_;

 private:
  WindowId id_;
  std::string captionKey_;
  QLabel* codeLabel_ = nullptr;
  QAction* copyCode_ = nullptr;
  QAction* backToEditor_ = nullptr;  // shown in a test game the editor started
  bool rendering_ = false;
  bool closeByEscape_ = false;
  QScrollArea* scroll_ = nullptr;

  void ScrollWhenTooBig(const QSize& room);
  void TabToChosenOptions();
};

}  // namespace qm::ui
