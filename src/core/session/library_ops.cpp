/*
 * Installs, renames, deletes and exports whole library puzzles, each driven from its window's
 * state kept in the Game (importWin, renameWin, exportWin). Import lists a folder's .puz files,
 * and installing one reads and parses it, then loads it into the editor so that the editor's own
 * save writes it into the library. Rename and delete work on SetNames and SetRecNos, two lists
 * that must stay in step index by index, and both finish with ChoosePuzzleSet(g, 0), the standard
 * puzzle. Export writes the editor's current puzzle to the data folder or the diskette folder,
 * trying again for as long as the player answers OK.
 */
#include "core/session/library_ops.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/game/file_names.h"
#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/game/text_tables.h"
#include "core/library/editor.h"
#include "core/library/names.h"
#include "core/library/puz_file.h"
#include "core/records/fields.h"
#include "core/records/record_file.h"
#include "core/session/editor.h"
#include "core/session/options.h"

namespace qm::session {

namespace fs = std::filesystem;
using records::Trim;

namespace {

// True only for regular files whose extension, lowercased byte by byte, is ".puz", so "A.PUZ"
// counts too; a failed status check counts as not a file.
bool IsPuzFile(const fs::directory_entry& entry) {
  std::error_code ec;
  if (!entry.is_regular_file(ec)) return false;
  std::string ext = entry.path().extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".puz";
}

// An unset drive path never matches, and a failed comparison leaves the error in `ec` and gives
// false.
bool OnDiskette(const Game& g, const fs::path& folder) {
  std::error_code ec;
  return !g.folders.driveA.empty() && fs::equivalent(folder, g.folders.driveA, ec);
}

// The chosen library puzzle of the options window: its list position.
std::optional<int> ChosenIndex(const Game& g) {
  // Entry 0 is the standard puzzle, so library entries start at 1: puzzleSet 3 is list index 2
  // when SetCount is above 2; the standard puzzle or an entry past the list gives no index.
  const int index = g.options.puzzleSet - 1;
  if (index < 0 || index >= SetCount(g)) return std::nullopt;
  return index;
}

}  // namespace

void ShowImport(Game& g) {
  // Only the first opening uses the data folder; after that the folder last browsed is kept.
  if (g.importWin.folder.empty()) g.importWin.folder = g.folders.data.string();
  ImportFolder(g, g.importWin.folder);
  ShowWindow(g, WindowId::ImportPuzzle, true);
}

void ImportFolder(Game& g, const std::string& folder) {
  ImportState& im = g.importWin;
  im.folder = folder;
  // The list is rebuilt from nothing and the selection dropped, so an old index can never point
  // into a new list.
  im.files.clear();
  im.selected = -1;
  std::error_code ec;
  // An unreadable folder, or an error part way through, ends the walk with whatever was listed so
  // far, possibly nothing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsPuzFile(*it)) im.files.push_back(it->path().filename().string());
  }
  std::sort(im.files.begin(), im.files.end(), [](const std::string& a, const std::string& b) {
    return library::NameKey(a) < library::NameKey(b);
  });
}

// Asks until the drive folder exists or the player cancels; each OK checks the drive again.
void ImportDiskette(Game& g) {
  for (;;) {
    std::error_code ec;
    if (fs::is_directory(g.folders.driveA, ec)) {
      ImportFolder(g, g.folders.driveA.string());
      return;
    }
    if (Say(g, text::MsgText[20], Icon::Stop, Buttons::OkCancel) != Answer::Ok) return;
  }
}

void ImportSelect(Game& g, int index) {
  const int count = static_cast<int>(g.importWin.files.size());
  // Any index outside the list means no selection (-1).
  g.importWin.selected = index >= 0 && index < count ? index : -1;
}

void ImportPuzzle(Game& g) {
  ImportState& im = g.importWin;
  // With no valid selection the player is told and the list is read again.
  if (im.selected < 0 || im.selected >= static_cast<int>(im.files.size())) {
    Say(g, text::MsgText[19], Icon::Stop);
    ImportFolder(g, im.folder);
    return;
  }
  const std::string chosen = im.files[im.selected];
  // The listed name must pass SafeFileName before a path is built from it.
  const auto file = SafeFileName(chosen);
  if (!file) {
    Say(g, text::NotAFileName(chosen), Icon::Stop);
    return;
  }
  const fs::path path = fs::path(im.folder) / *file;
  std::error_code ec;
  // A file gone since the listing is reported and the list refreshed.
  if (!fs::exists(path, ec)) {
    Say(g, text::MsgText[21], Icon::Stop);
    ImportFolder(g, im.folder);
    return;
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  // When the size cannot be read, `ec` is set and this check is skipped; the read below is bounded
  // by the same limit.
  if (!ec && size > library::kPuzReadLimit) {
    Say(g, text::PuzzleFormatInvalid, Icon::Stop);
    return;
  }
  std::string bytes;
  const auto read = records::ReadWholeFile(path, library::kPuzReadLimit, bytes);
  if (!read.ok) {
    // A failed read on the diskette drive gives the diskette message; elsewhere the read's own
    // error text is shown.
    if (OnDiskette(g, im.folder)) {
      Say(g, text::MsgText[20], Icon::Stop);
    } else {
      Say(g, "Could not read the file " + *file + ": " + read.error + ".", Icon::Stop);
    }
    return;
  }
  const auto puz = library::ReadPuz(bytes);
  if (!puz) {
    Say(g, text::PuzzleFormatInvalid, Icon::Stop);
    return;
  }
  const std::string name = Trim(puz->puzzle.PuzzleName);
  // The trimmed name must not already be in the library; a duplicate is refused before the editor
  // is touched.
  if (library::FindName(g.SetNames, name)) {
    Say(g, text::DuplicatePuzzle(name), Icon::Stop, Buttons::Ok, text::DuplicatePuzzleTitle);
    return;
  }
  // The editor stores it, as if its author had typed it in.
  library::ClearEditor(g.editor);
  library::LoadEditor(g.editor, puz->puzzle, puz->pieces);
  g.editor.name = name;
  // The window closes only after a successful save; a failed one leaves it open.
  if (!EditorSave(g)) {
    Say(g, text::NotInstalled(name), Icon::Stop);
    return;
  }
  Say(g, text::PuzzleInstalled(name), Icon::Information);
  ShowWindow(g, WindowId::ImportPuzzle, false);
}

void ImportClose(Game& g) { ShowWindow(g, WindowId::ImportPuzzle, false); }

void ShowRename(Game& g) {
  const auto index = ChosenIndex(g);
  if (!index) return;
  // The name, not the index, is kept, so RenamePuzzle looks the puzzle up again when it runs.
  g.renameWin.puzzleName = g.SetNames[*index];
  g.renameWin.newName.clear();
  ShowWindow(g, WindowId::RenamePuzzle, true);
}

void RenameSetText(Game& g, const std::string& text) { g.renameWin.newName = text; }

void RenamePuzzle(Game& g) {
  // The puzzle the window was opened for, wherever the list stands now.
  const auto index = library::FindName(g.SetNames, g.renameWin.puzzleName);
  // The puzzle is no longer in the list: the window closes without a message.
  if (!index) {
    ShowWindow(g, WindowId::RenamePuzzle, false);
    return;
  }
  const std::string name = Trim(g.renameWin.newName);
  if (name.empty()) {
    Say(g, text::NoNewPuzzleName, Icon::Exclamation);
    return;
  }
  // The length is checked on the trimmed name.
  if (name.size() > library::kNameLength) {
    Say(g, text::PuzzleNameTooLong, Icon::Exclamation);
    return;
  }
  const auto same = library::FindName(g.SetNames, name);
  // A match at the puzzle's own index is allowed, so keeping its current name passes.
  if (same && *same != *index) {
    Say(g, text::NameInUse(name), Icon::Exclamation);
    return;
  }
  if (!RenameLibraryPuzzle(g, *index, name)) return;
  ChoosePuzzleSet(g, 0);
  ShowWindow(g, WindowId::RenamePuzzle, false);
}

void RenameCancel(Game& g) { ShowWindow(g, WindowId::RenamePuzzle, false); }

bool RenameLibraryPuzzle(Game& g, int index, const std::string& name) {
  // The puzzle record is read and written again first; the list takes the new name only when both
  // steps succeed.
  if (index < 0 || index >= SetCount(g)) return false;
  const int number = g.SetRecNos[index];
  records::PuzzleSetRec rec;
  if (!ReadPuzzle(g, number, rec)) return false;
  rec.PuzzleName = name;
  if (!WritePuzzle(g, number, rec)) return false;
  g.SetNames[index] = name.substr(0, library::kNameLength);
  return true;
}

void DeleteChosenPuzzle(Game& g) {
  if (const auto index = ChosenIndex(g)) DeleteLibraryPuzzle(g, g.SetNames[*index]);
}

// Returns 0 when the player answers No, when the name is not listed, or when BlankPuzzle fails;
// otherwise the freed record number.
int DeleteLibraryPuzzle(Game& g, const std::string& name) {
  if (Say(g, text::DeletePuzzleQuestion + name, Icon::Question, Buttons::YesNo,
          text::MsgText[26]) != Answer::Yes) {
    return 0;
  }
  int number = 0;
  if (const auto i = library::FindName(g.SetNames, name)) {
    if (BlankPuzzle(g, g.SetRecNos[*i])) {
      number = g.SetRecNos[*i];
      // Both lists lose the same index, so they stay in step, and NextSetRec is worked out again
      // from the numbers left.
      g.SetNames.erase(g.SetNames.begin() + *i);
      g.SetRecNos.erase(g.SetRecNos.begin() + *i);
      g.NextSetRec = library::NextNumber(g.SetRecNos);
    }
  }
  // Reached on Yes whether or not anything was deleted.
  ChoosePuzzleSet(g, 0);
  return number;
}

void ExportClose(Game& g) { ShowWindow(g, WindowId::ExportPuzzle, false); }

void ExportSetName(Game& g, const std::string& text) { g.exportWin.filename = text; }

void ExportChooseDiskette(Game& g, bool diskette) { g.exportWin.diskette = diskette; }

void ExportPuzzle(Game& g) {
  const ExportState& x = g.exportWin;
  const std::string typed = Trim(x.filename);
  if (typed.empty()) {
    Say(g, text::MsgText[19], Icon::Stop);
    return;
  }
  // The diskette keeps the short names of old.
  const std::string base = x.diskette ? Trim(typed.substr(0, 8)) : typed;
  const auto file = SafeFileName(base + ".puz");
  if (!file || !SafeFileName(base)) {
    Say(g, text::NotAFileName(base), Icon::Stop);
    return;
  }
  const fs::path folder = x.diskette ? g.folders.driveA : g.folders.data;
  // The bytes are built once, before the loop, so every retry writes the same content.
  const std::string bytes = library::PuzBytes(library::RecordOf(g.editor),
                                              library::PiecesOf(g.editor), g.editor.number);
  for (;;) {
    std::error_code ec;
    // A folder that is not a directory counts as a failed write and goes through the same retry
    // question.
    const records::FileStatus st = fs::is_directory(folder, ec)
                                       ? records::ReplaceFile(PathIn(folder, *file), bytes)
                                       : records::FileStatus{false, "the folder is missing"};
    if (st.ok) break;
    const std::string problem =
        x.diskette ? text::MsgText[20]
                   : "Could not write the file " + *file + ": " + st.error + ". OK tries again.";
    // Cancel closes the window with nothing written.
    if (Say(g, problem, Icon::Stop, Buttons::OkCancel) != Answer::Ok) {
      ShowWindow(g, WindowId::ExportPuzzle, false);
      return;
    }
  }
  // The file as it is on the disk, a diskette's short name included, and where it is.
  Say(g, text::PuzzleExported(Trim(g.editor.docName), base, FolderText(folder)), Icon::Information);
  ShowWindow(g, WindowId::ExportPuzzle, false);
}

}  // namespace qm::session
