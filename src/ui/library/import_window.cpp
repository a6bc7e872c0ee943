/*
 * Lets the player pick a puzzle file from three panes: a list of places, a folder tree over an
 * asynchronously loading QFileSystemModel, and the files of the chosen folder. Each choice is sent
 * to a session operation through shell_.Run. Refresh mirrors the game's import state (folder,
 * files, selected row) into the panes and reopens the tree when the tree's current folder is not
 * the game's. The model loads folders in the background, so ShowTreeAt records the target in
 * pending_ and FolderLoaded calls it again as each level arrives. followShown_ keeps the shown row
 * in view through later inserts until the player scrolls or clicks in the tree.
 */
#include "ui/library/import_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>

#include "core/session/library_ops.h"
#include "ui/common/text.h"
#include "ui/common/widgets.h"
#include "ui/shell.h"

namespace qm::ui {

ImportWindow::ImportWindow(Shell& shell) : GameWindow(shell, WindowId::ImportPuzzle, "ImportPuzzle") {
  setObjectName(QStringLiteral("ImportPuzzle"));
  auto* layout = Body(kLightGrey);
  QWidget* central = centralWidget();

  auto* lists = new QHBoxLayout;
  drives_ = new QListWidget(central);
  drives_->setObjectName(QStringLiteral("Drive1"));
  drives_->setAccessibleName(QStringLiteral("Drives"));
  drives_->setMaximumWidth(170);
  model_ = new QFileSystemModel(this);
  // The tree lists folders only; the files of a folder come from the game and go into files_.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  // Starting the model at the root lets index() resolve any folder path once its ancestors have
  // loaded.
  model_->setRootPath(QDir::rootPath());
  folders_ = new QTreeView(central);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->setAccessibleName(QStringLiteral("Folders"));
  folders_->setModel(model_);
  // Keeps only the name column and drops size, type and date.
  for (int c = 1; c < model_->columnCount(); ++c) folders_->hideColumn(c);
  folders_->header()->hide();
  auto* right = new QVBoxLayout;
  auto* filesLabel = captions_.Bind(new QLabel(central), "Label1");
  right->addWidget(filesLabel);
  files_ = new QListWidget(central);
  files_->setObjectName(QStringLiteral("Filename"));
  files_->setAccessibleName(QStringLiteral("Puzzle files"));  // AT-SPI reads no buddy of a list
  filesLabel->setBuddy(files_);
  right->addWidget(files_);
  lists->addWidget(drives_);
  lists->addWidget(folders_, 1);
  lists->addLayout(right, 1);
  layout->addLayout(lists, 1);
  folderPath_ = new QLabel(central);
  folderPath_->setObjectName(QStringLiteral("FolderPath"));
  layout->addWidget(folderPath_);
  auto* import = captions_.Bind(new QPushButton(central), "Import");
  import->setDefault(true);
  CloseByEscape();
  layout->addWidget(import, 0, Qt::AlignHCenter);

  // The places are filled before currentRowChanged is connected, so filling them runs no
  // ChoosePlace.
  FillPlaces();
  connect(model_, &QFileSystemModel::directoryLoaded, this, &ImportWindow::FolderLoaded);
  // Folders loaded or sorted later move the rows: the one shown is brought back into view.
  auto follow = [this] {
    // Deferred to the event loop so that the view has laid out the new rows before visualRect is
    // read.
    if (followShown_) QTimer::singleShot(0, this, &ImportWindow::KeepShownInView);
  };
  connect(model_, &QAbstractItemModel::rowsInserted, this, follow);
  connect(model_, &QAbstractItemModel::layoutChanged, this, follow);
  // Using the scroll bar stops following, so the player's own scrolling is not undone by the next
  // load.
  connect(folders_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { followShown_ = false; });
  // Mouse presses arrive at the viewport and key presses at the tree itself, so the filter is
  // installed on both.
  folders_->viewport()->installEventFilter(this);
  folders_->installEventFilter(this);
  connect(drives_, &QListWidget::currentRowChanged, this, &ImportWindow::ChoosePlace);
  connect(folders_, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    const std::string folder = model_->filePath(index).toStdString();
    shell_.Run([folder](Game& g) { session::ImportFolder(g, folder); });
  });
  connect(files_, &QListWidget::currentRowChanged, this,
          [this](int row) { shell_.Run([row](Game& g) { session::ImportSelect(g, row); }); });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this] { shell_.Run(session::ImportPuzzle); });
  connect(import, &QPushButton::clicked, this, [this] { shell_.Run(session::ImportPuzzle); });
  resize(720, 380);
}

void ImportWindow::FillPlaces() {
  const Game& g = shell_.game();
  // Skips a path that does not exist and a path already listed, so a Documents folder equal to
  // Home appears once. An empty path, the diskette's, is always added. places_ and the rows of
  // drives_ grow together, so a row number indexes places_.
  auto add = [this](const QString& label, const QString& path) {
    if (!path.isEmpty() && !QDir(path).exists()) return;
    for (const Place& p : places_)
      if (!path.isEmpty() && p.path == path) return;
    places_.push_back({label, path});
    drives_->addItem(label);
  };
  add(QStringLiteral("Game folder"), QString::fromStdString(g.folders.data.string()));
  add(QStringLiteral("Home"), QDir::homePath());
  for (auto [label, kind] : {std::pair{"Documents", QStandardPaths::DocumentsLocation},
                             std::pair{"Downloads", QStandardPaths::DownloadLocation},
                             std::pair{"Desktop", QStandardPaths::DesktopLocation}}) {
    add(QString::fromLatin1(label), QStandardPaths::writableLocation(kind));
  }
  add(QStringLiteral("Diskette"), QString());
  // Mounted media: the memory sticks and discs the desktop mounts for the user.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    // Only volumes under /media or /run/media are listed, which leaves out system mounts such as
    // the root or boot partitions.
    if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))) {
      add(volume.displayName(), root);
    }
  }
  add(QStringLiteral("Computer"), QDir::rootPath());
}

void ImportWindow::ChoosePlace(int row) {
  // A row of -1 comes when Refresh clears the selection; nothing is chosen then.
  if (row < 0 || row >= static_cast<int>(places_.size())) return;
  const Place& place = places_[row];
  if (place.path.isEmpty()) {
    shell_.Run(session::ImportDiskette);
  } else {
    const std::string folder = place.path.toStdString();
    shell_.Run([folder](Game& g) { session::ImportFolder(g, folder); });
  }
  // The folder is read back from the game after the operation, so the diskette's folder, which
  // only the game knows, is opened in the tree as well.
  ShowTreeAt(QString::fromStdString(shell_.game().importWin.folder));
}

void ImportWindow::ShowTreeAt(const QString& folder) {
  // The whole tree from the root, opened down to the folder shown. The folders load in the
  // background: each one loaded on the way down opens the tree a step further.
  pending_ = folder;
  const QModelIndex here = model_->index(folder);
  // An invalid index means the path is not loaded yet. pending_ stays set, so FolderLoaded retries
  // once more of the path has loaded.
  if (!here.isValid()) return;
  // Expanding each ancestor also makes the model load that folder, which in turn brings the next
  // FolderLoaded.
  for (QModelIndex up = here.parent(); up.isValid(); up = up.parent()) folders_->expand(up);
  folders_->setCurrentIndex(here);
  folders_->scrollTo(here, QAbstractItemView::PositionAtCenter);
  followShown_ = true;
}

void ImportWindow::KeepShownInView() {
  const QModelIndex here = folders_->currentIndex();
  if (!followShown_ || !here.isValid()) return;
  const QRect at = folders_->visualRect(here);
  // Scrolls only when the row is not wholly visible, so a row already in sight does not jump to
  // the centre on every load.
  if (!folders_->viewport()->rect().contains(at)) folders_->scrollTo(here, QAbstractItemView::PositionAtCenter);
}

bool ImportWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == folders_->viewport() && event->type() == QEvent::MouseButtonPress) followShown_ = false;
  // Return in the folder tree opens the folder the keys went to, as a click does; it is not
  // the window's Return, which would import whatever file the list still shows.
  if (watched == folders_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QModelIndex here = folders_->currentIndex();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && here.isValid()) {
      const std::string folder = model_->filePath(here).toStdString();
      shell_.Run([folder](Game& g) { session::ImportFolder(g, folder); });
      // The key is consumed, so neither the tree nor the window's default Import button sees it.
      return true;
    }
  }
  return GameWindow::eventFilter(watched, event);
}

void ImportWindow::FolderLoaded(const QString& path) {
  // Acts only on a loaded folder whose path begins the pending one. For example, with
  // "/home/ann/puz" pending, loading "/home" retries the tree, and loading "/home/ann" (its
  // parent) also clears pending_, since the target's own row now exists.
  if (pending_.isEmpty() || !pending_.startsWith(path)) return;
  const QString folder = pending_;
  ShowTreeAt(folder);
  if (QFileInfo(folder).absolutePath() == path) pending_.clear();
}

void ImportWindow::showEvent(QShowEvent* event) {
  // The tree is reopened at the game's folder on every showing, since folders may have changed
  // while the window was hidden.
  ShowTreeAt(QString::fromStdString(shell_.game().importWin.folder));
  GameWindow::showEvent(event);
}

void ImportWindow::Refresh(const Game& g) {
  const ImportState& im = g.importWin;
  folderPath_->setText(QString::fromStdString(im.folder));
  // The place the folder shown is, if it is one.
  int place = -1;
  // The first place whose folder is the game's folder wins; the diskette is compared through the
  // game's drive folder. With no match, place stays -1 and the places list is deselected.
  for (int i = 0; i < static_cast<int>(places_.size()) && place < 0; ++i) {
    const QString path =
        places_[i].path.isEmpty() ? QString::fromStdString(g.folders.driveA.string()) : places_[i].path;
    if (QDir(path) == QDir(QString::fromStdString(im.folder))) place = i;
  }
  drives_->setCurrentRow(place);
  QStringList names;
  for (const auto& f : im.files) names << QString::fromStdString(f);
  QStringList current;
  for (int i = 0; i < files_->count(); ++i) current << files_->item(i)->text();
  // The list is rebuilt only when the names differ, so an unchanged list keeps its scroll
  // position.
  if (current != names) {
    files_->clear();
    files_->addItems(names);
  }
  files_->setCurrentRow(im.selected);
  // The tree is reopened only when its current folder is not the game's, for example after a place
  // or a typed folder changed it.
  if (model_->filePath(folders_->currentIndex()) != QString::fromStdString(im.folder)) {
    ShowTreeAt(QString::fromStdString(im.folder));
  }
}

void ImportWindow::OnClose() { shell_.Run(session::ImportClose); }

}  // namespace qm::ui
