/*
 * Shows the game's help files in a text browser, with a toolbar for the contents, back and
 * forward. Refresh reads g.help and changes the page only when its opening count moves: an empty
 * file name shows a message in place of a page, and a file is loaded or reloaded, put at its top
 * and stripped of history. Clicked links come to FollowLink, which moves within the same file,
 * hands any other local file to the session by name, and gives anything else to the desktop's
 * default handler. Closing is reported to the session, not done here.
 */
#include "ui/help/help_window.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QToolBar>

#include "core/session/help_events.h"
#include "ui/common/text.h"
#include "ui/shell.h"

namespace qm::ui {

HelpWindow::HelpWindow(Shell& shell) : GameWindow(shell, WindowId::Help, "Help") {
  setObjectName(QStringLiteral("Help"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("Browser"));
  browser_->setAccessibleName(QStringLiteral("Help text"));
  // Links are the game's to follow: another help file opens as it does from the menus.
  browser_->setOpenLinks(false);
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar(QString());
  bar->setObjectName(QStringLiteral("Navigation"));
  bar->setMovable(false);
  QAction* contents = captions_.Action(this, "Contents", QKeySequence(Qt::ALT | Qt::Key_Home));
  back_ = captions_.Action(this, "Back", QKeySequence::Back);
  forward_ = captions_.Action(this, "Forward", QKeySequence::Forward);
  for (QAction* a : {contents, back_, forward_}) bar->addAction(a);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(contents, &QAction::triggered, this, &HelpWindow::ShowContents);
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  // The browser's own signals keep Back and Forward enabled only while its history allows them.
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
  CloseByEscape();
  resize(720, 640);
}

void HelpWindow::Refresh(const Game& g) {
  // Refresh runs on other changes of the game too; only a new opening reloads, so the player's
  // place and history survive the rest.
  if (g.help.openings == openings_) return;
  openings_ = g.help.openings;
  showingFile_ = !g.help.file.empty();
  if (!showingFile_) {
    browser_->clearHistory();
    // No file to show: the message takes its place, and with no history both arrows are switched
    // off.
    browser_->setPlainText(MessageText(g.help.missing));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    return;
  }
  // The files are HTML whatever their extension says. Each opening reads the file anew and
  // starts at the top, where its contents are.
  const QUrl file = QUrl::fromLocalFile(QFile::decodeName(g.help.file.c_str()));
  if (browser_->source() == file) {
    browser_->reload();
  } else {
    browser_->setSource(file, QTextDocument::HtmlResource);
  }
  browser_->verticalScrollBar()->setValue(0);
  // Cleared after loading, so Back cannot lead to pages of an earlier opening.
  browser_->clearHistory();
  // The browser's signals are held back while the window renders: the way back and forth
  // follows the history here.
  back_->setEnabled(browser_->isBackwardAvailable());
  forward_->setEnabled(browser_->isForwardAvailable());
}

void HelpWindow::ShowContents() {
  // While the message is shown the source is no help file, so there is no contents anchor to go
  // to.
  if (!showingFile_) return;
  QUrl contents = browser_->source();
  contents.setFragment(QStringLiteral("contents"));
  browser_->setSource(contents, QTextDocument::HtmlResource);
}

void HelpWindow::FollowLink(const QUrl& link) {
  // Relative links are resolved against the page shown: "other.htm#x" from /help/a.htm becomes
  // /help/other.htm#x.
  const QUrl target = browser_->source().resolved(link);
  // Same file with or without a fragment: the browser moves itself and keeps the step in its
  // history.
  if (target.isLocalFile() && target.adjusted(QUrl::RemoveFragment) ==
                                  browser_->source().adjusted(QUrl::RemoveFragment)) {
    browser_->setSource(target, QTextDocument::HtmlResource);
  } else if (target.isLocalFile()) {
    // Only the bare file name, converted by L1, goes to the session, which decides what opens.
    const std::string name = L1(QFileInfo(target.toLocalFile()).fileName());
    shell_.Run([name](Game& g) { session::FollowHelpLink(g, name); });
  } else {
    QDesktopServices::openUrl(target);
  }
}

void HelpWindow::OnClose() {
  shell_.Run([](Game& g) { session::CloseHelp(g); });
}

}  // namespace qm::ui
