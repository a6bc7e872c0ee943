#include "core/session/editor.h"

#include <algorithm>

#include "core/game/library_files.h"
#include "core/game/library_texts.h"
#include "core/game/text_tables.h"
#include "core/library/editor.h"
#include "core/library/names.h"
#include "core/library/snippets.h"
#include "core/records/fields.h"
#include "core/session/library_ops.h"
#include "core/session/options.h"

namespace qm::session {

using records::Trim;

namespace {

void Focus(Game& g, const std::string& control) {
  g.editor.focus = control;
  ++g.editor.focusSerial;
}

void Changed(Game& g) { g.editor.changed.fields = true; }

// The list position of the document's puzzle; none while it is not in the library.
std::optional<int> DocumentIndex(const Game& g) {
  if (g.editor.number <= 0) return std::nullopt;
  return library::FindNumber(g.SetRecNos, g.editor.number);
}

bool RefuseLongName(Game& g, const std::string& name) {
  if (Trim(name).size() <= library::kNameLength) return false;
  Say(g, text::PuzzleNameTooLong, Icon::Exclamation);
  Focus(g, "PuzzleName");
  return true;
}

bool RefuseNoName(Game& g, const std::string& name, const std::string& message) {
  if (!Trim(name).empty()) return false;
  Say(g, message, Icon::Exclamation);
  Focus(g, "PuzzleName");
  return true;
}

// The puzzle at list position i becomes the document.
void LoadFromLibrary(Game& g, int i) {
  const int number = g.SetRecNos[i];
  records::PuzzleSetRec rec;
  CluePieces pieces;
  if (!ReadPuzzle(g, number, rec) || !ReadCluePieces(g, number, pieces)) return;
  library::LoadEditor(g.editor, rec, pieces);
  g.editor.number = number;
  g.editor.docName = g.SetNames[i];
}

// The document into the library under its own name and number (a new number the first
// time); the name box plays no part.
bool SaveDocument(Game& g) {
  EditorState& e = g.editor;
  if (RefuseNoName(g, e.docName, text::NoPuzzleNameToSave) || RefuseLongName(g, e.docName)) {
    return false;
  }
  if (const auto c = library::UnlabelledCategory(e)) {
    Say(g, text::LabelTheCategory, Icon::Exclamation);
    Focus(g, "Category_" + std::to_string(*c));
    return false;
  }
  if (!IsVisible(g, WindowId::EnterClues) || !IsVisible(g, WindowId::EnterIntro)) {
    for (const std::string& warning : library::SaveWarnings(e)) Say(g, warning, Icon::Exclamation);
  }
  const std::string name = Trim(e.docName);
  int number = 0;
  bool added = false;
  if (const auto i = DocumentIndex(g)) {
    number = g.SetRecNos[*i];
  } else if (const auto same = library::FindName(g.SetNames, name)) {
    number = g.SetRecNos[*same];
  } else {
    if (SetCount(g) >= library::kMaxPuzzles) {
      Say(g, text::TooManyPuzzles, Icon::Information);
      return false;
    }
    number = library::NextNumber(g.SetRecNos);
    g.SetNames.push_back(name);
    g.SetRecNos.push_back(number);
    added = true;
  }
  if (!WritePuzzleAndClues(g, number, library::RecordOf(e), library::PiecesOf(e))) {
    if (added) {
      g.SetNames.pop_back();
      g.SetRecNos.pop_back();
    }
    return false;
  }
  g.NextSetRec = library::NextNumber(g.SetRecNos);
  e.number = number;
  e.changed = {};
  return true;
}

// The logic window asks before its unsaved rows are dropped. False when the author stays
// with them: Cancel (Escape, the close box), or a save that was refused. Only No drops them.
bool SnippetQuestion(Game& g) {
  if (g.editor.logicSaved) return true;
  switch (Say(g, text::SaveSnippetsQuestion, Icon::Question, Buttons::YesNoCancel)) {
    case Answer::Yes: return LogicSave(g);
    case Answer::No: g.editor.logicSaved = true; return true;
    default: return false;
  }
}

// Clue c's rows of the document's puzzle into the logic window (blank for a puzzle without
// its number yet).
void ReadRows(Game& g, int clue) {
  EditorState& e = g.editor;
  e.logicClueNo = clue;
  e.logicNumber = e.number;
  e.snippets = {};
  records::LogicRec rec;
  if (e.number > 0 && ReadLogic(g, e.number, clue, rec)) e.snippets = library::RowsOf(rec);
  e.clueNo = clue;
  e.logicSaved = true;
}

// Shows clue c's snippets in the logic window, after the question about the rows shown.
bool LoadClue(Game& g, int clue) {
  if (!SnippetQuestion(g)) return false;
  ReadRows(g, clue);
  return true;
}

// The document is about to give way to another: unsaved rows and unsaved changes are offered
// for saving, each once. False when the author stays with it: a question cancelled (Escape,
// the close box) or a save refused. Only No lets the changes go.
bool LeaveDocument(Game& g) {
  if (!SnippetQuestion(g)) return false;
  if (!g.editor.changed.Any()) return true;
  // The question names the document, whatever the name box shows by now.
  switch (Say(g, text::SavePuzzleQuestionFor(Trim(g.editor.docName)), Icon::Question,
              Buttons::YesNoCancel, text::MsgText[26])) {
    case Answer::Yes: return SaveDocument(g);
    case Answer::No: return true;
    default: return false;
  }
}

// Another document is in the editor: the logic window follows it to its rows, or closes
// when it has none yet.
void FollowDocument(Game& g) {
  EditorState& e = g.editor;
  e.nameTyped = false;
  if (!IsVisible(g, WindowId::EnterLogic) || e.logicNumber == e.number) return;
  if (e.number > 0) {
    library::FillObjectLists(e);
    ReadRows(g, e.logicClueNo);
  } else {
    e.logicSaved = true;
    ShowWindow(g, WindowId::EnterLogic, false);
  }
}

// The editor empty, with the windows that show a puzzle's texts closed or emptied.
void ClearDocument(Game& g) {
  library::ClearEditor(g.editor);
  g.editor.clueNo = 1;
  ShowWindow(g, WindowId::EnterIntro, false);
  FollowDocument(g);
}

void HideEditorWindows(Game& g) {
  for (WindowId w : {WindowId::EnterIntro, WindowId::EnterClues, WindowId::EnterLogic,
                     WindowId::CreatePuzzle}) {
    ShowWindow(g, w, false);
  }
}

// The same library name, whatever its letter case and outer blanks.
bool SameName(const std::string& a, const std::string& b) {
  return library::NameKey(a) == library::NameKey(b);
}

}  // namespace

void OpenEditor(Game& g) {
  ClearDocument(g);
  g.editor.exportEnabled = true;
  g.editor.nameEnabled = true;
  const int index = g.options.puzzleSet - 1;
  if (index >= 0 && index < SetCount(g)) {
    g.editor.name = g.SetNames[index];
    EditorOpen(g);
  }
  ShowWindow(g, WindowId::CreatePuzzle, true);
  ShowWindow(g, WindowId::NewPuzzle, false);
  Focus(g, "PuzzleName");
}

void EditorNew(Game& g) {
  if (!LeaveDocument(g)) return;
  ClearDocument(g);
}

void EditorNameTyped(Game& g, const std::string& text) {
  g.editor.name = text;
  g.editor.nameTyped = true;
}

void EditorNameChosen(Game& g, int index) {
  if (index < 0 || index >= SetCount(g)) return;
  g.editor.name = g.SetNames[index];
  EditorOpen(g);
}

void EditorNameLeft(Game& g) { EditorOpen(g); }

bool EditorOpen(Game& g) {
  EditorState& e = g.editor;
  const std::string typed = e.name;
  if (Trim(typed).empty() || typed == e.docName) {
    e.nameTyped = false;
    return true;
  }
  const auto found = library::FindName(g.SetNames, typed);
  const auto open = DocumentIndex(g);
  // The document's own name in other letters: there is nothing else to open.
  if ((found && found == open) || (!found && !e.docName.empty() && SameName(typed, e.docName))) {
    e.name = e.docName;
    e.nameTyped = false;
    return true;
  }
  if (RefuseLongName(g, typed)) return false;
  if (found) {
    if (!LeaveDocument(g)) {
      e.name = e.docName;
      return false;
    }
    LoadFromLibrary(g, *found);
    e.name = e.docName;
  } else if (e.nameTyped && open && !e.docName.empty()) {
    // A new name typed over a library puzzle: a new puzzle, or the old one renamed; or, with
    // Escape or the close box, neither, and the name box shows the open puzzle again.
    const Answer createOrRename =
        Say(g, text::CreateOrRename, Icon::Question, Buttons::YesNoCancel, text::CreateOrRenameTitle);
    if (createOrRename == Answer::Cancel) {
      e.name = e.docName;
      e.nameTyped = false;
      return false;
    }
    if (createOrRename == Answer::Yes) {
      // The rows shown belong to the puzzle left behind.
      if (!SnippetQuestion(g)) {
        e.name = e.docName;
        return false;
      }
      e.number = 0;
      e.docName = typed;
      SaveDocument(g);
    } else if (RenameLibraryPuzzle(g, *open, Trim(typed))) {
      e.docName = typed;
    }
  } else {
    // Nothing to load: the contents stay and become a new puzzle when saved.
    e.number = 0;
    e.docName = typed;
  }
  FollowDocument(g);
  return true;
}

bool EditorSave(Game& g) {
  EditorState& e = g.editor;
  if (RefuseNoName(g, e.name, text::NoPuzzleNameToSave)) return false;
  // A name typed and not yet left is taken up first, with its questions, as leaving the box
  // would have done.
  if ((e.nameTyped || e.name != e.docName) && !EditorOpen(g)) return false;
  return SaveDocument(g);
}

bool EditorOfferToSave(Game& g) { return LeaveDocument(g); }

void EditorExit(Game& g) {
  EditorState& e = g.editor;
  if (e.nameTyped && !EditorOpen(g)) return;
  const bool ask = e.changed.Any();
  if (!LeaveDocument(g)) return;
  int select = g.options.puzzleSet;
  if (ask && !e.changed.Any()) {
    if (const auto i = DocumentIndex(g)) select = *i + 1;
  }
  ClearDocument(g);
  HideEditorWindows(g);
  ShowWindow(g, WindowId::NewPuzzle, true);
  // The chosen puzzle is read again: the editor may have changed it.
  if (select > 0 && select <= SetCount(g)) ChooseIfPlayable(g, select);
}

void EditorDelete(Game& g) {
  EditorState& e = g.editor;
  const int number = DeleteLibraryPuzzle(g, e.name);
  if (number != 0 && number == e.number) {
    // Its rows were blanked with it; the contents stay as a puzzle not yet saved.
    e.logicSaved = true;
    e.number = 0;
    e.docName.clear();
    FollowDocument(g);
  }
}

void EditorExport(Game& g) {
  if (!EditorSave(g)) return;
  g.exportWin.filename = Trim(g.editor.docName);
  ShowWindow(g, WindowId::ExportPuzzle, true);
}

void EditorSetText(Game& g, EditorText field, const std::string& text) {
  static constexpr std::size_t kWidths[] = {25, 50, 75};
  EditorState& e = g.editor;
  std::string* target[] = {&e.author, &e.email, &e.website};
  *target[static_cast<int>(field)] = text.substr(0, kWidths[static_cast<int>(field)]);
  Changed(g);
}

void EditorSetCategory(Game& g, int category, const std::string& text) {
  if (category < 0 || category >= kMaxCategories) return;
  g.editor.category[category] = text;
  Changed(g);
}

void EditorSetAnswer(Game& g, int category, int position, const std::string& text) {
  if (category < 0 || category >= kMaxCategories || position < 0 || position >= kMaxPositions) return;
  g.editor.answers[category][position] = text;
  Changed(g);
}

void EditorChooseLevel(Game& g, int level) {
  g.editor.level = std::clamp(level, 1, 10);
  Changed(g);
}

void EditorChooseRandom(Game& g, bool random) {
  g.editor.random = random;
  Changed(g);
}

void EditorChooseOrder(Game& g, bool ordered) {
  g.editor.ordered = ordered;
  Changed(g);
}

void EditorChoosePositions(Game& g, int positions) {
  g.editor.positions = std::clamp(positions, 3, 5);
  Changed(g);
  library::Layout(g.editor);
}

void EditorChooseCategories(Game& g, int categories) {
  g.editor.categories = std::clamp(categories, 1, 5);
  Changed(g);
  library::Layout(g.editor);
}

void EditorSizeLeft(Game& g) { Changed(g); }

void EditorEnterClues(Game& g) {
  if (RefuseNoName(g, g.editor.name, text::NoPuzzleName)) return;
  if (g.editor.nameTyped && !EditorOpen(g)) return;
  CluesChooseNumber(g, 1);
  ShowWindow(g, WindowId::EnterClues, true);
}

void EditorEnterIntro(Game& g) {
  if (RefuseNoName(g, g.editor.name, text::NoPuzzleName)) return;
  if (g.editor.nameTyped && !EditorOpen(g)) return;
  ShowWindow(g, WindowId::EnterIntro, true);
}

void CluesChooseNumber(Game& g, int number) {
  number = std::clamp(number, 1, kSetClues);
  // Both windows show the same clue; rows that could not be saved keep both where they are.
  if (IsVisible(g, WindowId::EnterLogic) && g.editor.logicClueNo != number && !LoadClue(g, number)) {
    return;
  }
  g.editor.clueNo = number;
}

void CluesSetText(Game& g, const std::string& text) {
  std::string& clue = g.editor.clues[g.editor.clueNo - 1];
  const std::string kept = text.substr(0, 300);
  if (clue == kept) return;
  clue = kept;
  g.editor.changed.clues = true;
}

void CluesExit(Game& g) {
  ShowWindow(g, WindowId::EnterClues, false);
  ShowWindow(g, WindowId::CreatePuzzle, true);
}

void CluesEnterLogic(Game& g) {
  if (!DocumentIndex(g)) {
    Say(g, text::LogicNeedsNumber, Icon::Exclamation);
    return;
  }
  if (!LoadClue(g, g.editor.clueNo)) return;
  library::FillObjectLists(g.editor);
  ShowWindow(g, WindowId::EnterLogic, true);
}

void IntroSetText(Game& g, const std::string& text) {
  const std::string kept = text.substr(0, 1200);
  if (g.editor.intro == kept) return;
  g.editor.intro = kept;
  g.editor.changed.intro = true;
}

void IntroClose(Game& g) {
  ShowWindow(g, WindowId::EnterIntro, false);
  ShowWindow(g, WindowId::CreatePuzzle, true);
}

void LogicSetField(Game& g, int row, SnippetField field, const std::string& text) {
  if (row < 0 || row >= kSnippetRows) return;
  SnippetRow& r = g.editor.snippets[row];
  std::string* target[] = {&r.objectA, &r.isnot, &r.apart, &r.logic, &r.objectB};
  *target[static_cast<int>(field)] = text;
  g.editor.logicSaved = false;
}

void LogicChooseNumber(Game& g, int number) { LoadClue(g, std::clamp(number, 1, kSetClues)); }

void LogicNumberKey(Game& g) {
  const std::string& verb = g.editor.snippets[0].isnot;
  if (verb == "is" || verb == "is not") LogicSave(g);
}

bool LogicSave(Game& g) {
  EditorState& e = g.editor;
  // The rows go back to the puzzle they were read from, whatever the editor holds now.
  const int number = e.logicNumber;
  if (number <= 0 || !library::FindNumber(g.SetRecNos, number)) {
    Say(g, text::LogicNeedsNumber, Icon::Exclamation);
    return false;
  }
  const library::SnippetCheck check = library::CheckSnippets(e.snippets);
  if (check.fault != library::SnippetFault::None) {
    Say(g, check.fault == library::SnippetFault::Incomplete ? text::IncompleteSnippet
                                                             : text::InvalidSnippet);
    Focus(g, "ObjectA_" + std::to_string(check.row));
    return false;
  }
  records::LogicRec rec;
  if (!ReadLogic(g, number, e.logicClueNo, rec)) return false;
  if (!WriteLogic(g, number, e.logicClueNo, library::WithRows(rec, e.snippets))) return false;
  e.logicSaved = true;
  return true;
}

void LogicExit(Game& g) {
  if (!SnippetQuestion(g)) return;
  ShowWindow(g, WindowId::EnterLogic, false);
}

int EditorPuzzleNumber(const Game& g) {
  const auto i = DocumentIndex(g);
  return i ? g.SetRecNos[*i] : 0;
}

bool AskToSaveSnippets(Game& g) { return SnippetQuestion(g); }

}  // namespace qm::session
