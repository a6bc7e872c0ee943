#include "core/session/help_events.h"

#include "core/game/text_tables.h"
#include "core/help/help_files.h"

namespace qm::session {

namespace {

// The player's data folder first, so that a newer copy put there wins over the installed one.
help::FolderList HelpFolders(const Game& g) { return {g.folders.data, g.folders.installed}; }

// The viewer shows `file`, or the text `missing` when there is no file to show.
void OpenInViewer(Game& g, const std::string& file, const std::string& missing = "") {
  g.help.file = file;
  g.help.missing = missing;
  ++g.help.openings;
  ShowWindow(g, WindowId::Help, true);
}

}  // namespace

void ShowHelp(Game& g) {
  const auto folders = HelpFolders(g);
  const auto file = help::FindFile(folders, help::kHelpFile);
  if (help::Examine(file) == help::FileCheck::Ready) {
    OpenInViewer(g, file.string());
  } else {
    OpenInViewer(g, "", help::MissingHelpText(text::HelpFileMissing, folders));
  }
}

void ShowTutorial(Game& g) {
  const auto file = help::FindFile(HelpFolders(g), help::kTutorialFile);
  if (help::Examine(file) != help::FileCheck::Ready) {
    Say(g, text::TutorialMissing);
    return;
  }
  OpenInViewer(g, file.string());
}

void ShowAbout(Game& g) { ShowWindow(g, WindowId::About, true); }

void FollowHelpLink(Game& g, const std::string& fileName) {
  if (help::SameName(fileName, help::kTutorialFile)) {
    ShowTutorial(g);
  } else if (help::SameName(fileName, help::kHelpFile)) {
    ShowHelp(g);
  }
}

void CloseHelp(Game& g) { ShowWindow(g, WindowId::Help, false); }

void CloseAbout(Game& g) { ShowWindow(g, WindowId::About, false); }

}  // namespace qm::session
