#pragma once
// The help viewer: the game's own window for its help files, with the usual ways back to
// the contents and through the pages visited.
#include <QTextBrowser>

#include "ui/game_window.h"

namespace qm::ui {

class HelpWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit HelpWindow(Shell& shell);

  QTextBrowser* browser() const { return browser_; }

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;

 private:
  void FollowLink(const QUrl& link);
  // Each help file has its contents under the anchor "contents".
  void ShowContents();

  QTextBrowser* browser_;
  QAction* back_;
  QAction* forward_;
  int openings_ = 0;  // the last opening shown
  bool showingFile_ = false;
};

}  // namespace qm::ui
