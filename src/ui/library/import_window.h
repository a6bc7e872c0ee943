#pragma once
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>
#include <vector>

#include "ui/game_window.h"

namespace qm::ui {

// "Import Puzzle": a .puz file chosen from the places a user keeps files and mounted media, a
// folder tree, and the folder's puzzle files, then installed into the library.
class ImportWindow : public GameWindow {
  Q_OBJECT
 public:
  explicit ImportWindow(Shell& shell);

 protected:
  void Refresh(const Game& g) override;
  void OnClose() override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Place {
    QString label;
    QString path;  // empty for the diskette, whose folder the game knows
  };
  void FillPlaces();
  void ChoosePlace(int row);
  void ShowTreeAt(const QString& folder);
  void FolderLoaded(const QString& path);
  void KeepShownInView();
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::vector<Place> places_;
  QListWidget* drives_;
  QFileSystemModel* model_;
  QTreeView* folders_;
  QLabel* folderPath_;
  QListWidget* files_;
  QString pending_;  // the folder the tree is still opening towards
  // The folder shown is kept in view while the tree's folders load, until the player scrolls
  // or clicks in the tree.
  bool followShown_ = false;
};

}  // namespace qm::ui
