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

void Changed(Game& g) { g.editor.changed = true; }

// The library number of the puzzle named in the name box; 0 while it is not in the library.
int NamedNumber(const Game& g) {
  const auto i = library::FindName(g.SetNames, g.editor.name);
  return i ? g.SetRecNos[*i] : 0;
}

bool RefuseLongName(Game& g) {
  if (Trim(g.editor.name).size() <= library::kNameLength) return false;
  Say(g, text::PuzzleNameTooLong, Icon::Exclamation);
  Focus(g, "PuzzleName");
  return true;
}

bool RefuseNoName(Game& g, const std::string& message) {
  if (!Trim(g.editor.name).empty()) return false;
  Say(g, message, Icon::Exclamation);
  Focus(g, "PuzzleName");
  return true;
}

// The puzzle at list position i into the editor.
void LoadFromLibrary(Game& g, int i) {
  const int number = g.SetRecNos[i];
  records::PuzzleSetRec rec;
  CluePieces pieces;
  if (!ReadPuzzle(g, number, rec) || !ReadCluePieces(g, number, pieces)) return;
  library::LoadEditor(g.editor, rec, pieces);
  g.editor.number = number;
  g.editor.name = g.SetNames[i];
}

// The changes of the puzzle that was open, saved under its own name before another opens.
void SaveUnderPreviousName(Game& g) {
  EditorState& e = g.editor;
  const std::string typed = e.name;
  const bool wasTyped = e.nameTyped;
  e.name = e.prevName;
  e.nameTyped = false;
  EditorSave(g);
  e.name = typed;
  e.nameTyped = wasTyped;
}

// The logic window asks before its unsaved rows are dropped.
void SnippetQuestion(Game& g) {
  if (g.editor.logicSaved) return;
  if (Say(g, text::SaveSnippetsQuestion, Icon::Question, Buttons::YesNo) == Answer::Yes) {
    LogicSave(g);
  } else {
    g.editor.logicSaved = true;
  }
}

// Shows clue c's snippets in the logic window (blank rows for a puzzle not yet saved).
void LoadClue(Game& g, int clue) {
  SnippetQuestion(g);
  EditorState& e = g.editor;
  e.logicClueNo = clue;
  e.snippets = {};
  const int number = NamedNumber(g);
  records::LogicRec rec;
  if (number > 0 && ReadLogic(g, number, clue, rec)) e.snippets = library::RowsOf(rec);
  e.clueNo = clue;
  e.logicSaved = true;
}

void HideEditorWindows(Game& g) {
  if (IsVisible(g, WindowId::EnterLogic)) SnippetQuestion(g);
  for (WindowId w : {WindowId::EnterIntro, WindowId::EnterClues, WindowId::EnterLogic,
                     WindowId::CreatePuzzle}) {
    ShowWindow(g, w, false);
  }
}

}  // namespace

void OpenEditor(Game& g) {
  EditorNew(g);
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
  library::ClearEditor(g.editor);
  g.editor.clueNo = 1;
  ShowWindow(g, WindowId::EnterIntro, false);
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

void EditorOpen(Game& g) {
  EditorState& e = g.editor;
  if (Trim(e.name).empty() || e.name == e.prevName) return;
  if (e.changed) {
    if (Say(g, text::SavePuzzleQuestion, Icon::Question, Buttons::YesNo, text::MsgText[26]) ==
        Answer::Yes) {
      SaveUnderPreviousName(g);
    }
    e.changed = false;
  }
  if (RefuseLongName(g)) return;
  const bool openInLibrary = library::FindNumber(g.SetRecNos, e.number).has_value();
  if (const auto i = library::FindName(g.SetNames, e.name)) {
    LoadFromLibrary(g, *i);
  } else if (e.nameTyped && !e.prevName.empty() && openInLibrary) {
    // A new name typed over a library puzzle: a new puzzle, or the old one renamed.
    if (Say(g, text::CreateOrRename, Icon::Question, Buttons::YesNo, text::CreateOrRenameTitle) ==
        Answer::Yes) {
      e.nameTyped = false;
      EditorSave(g);
    } else {
      RenameLibraryPuzzle(g, *library::FindNumber(g.SetRecNos, e.number), Trim(e.name));
    }
  } else {
    // Nothing to load: the contents stay and become a new puzzle when saved.
    e.number = 0;
  }
  e.prevName = e.name;
  e.changed = false;
  e.nameTyped = false;
}

bool EditorSave(Game& g) {
  EditorState& e = g.editor;
  if (RefuseNoName(g, text::NoPuzzleNameToSave) || RefuseLongName(g)) return false;
  if (const auto c = library::UnlabelledCategory(e)) {
    Say(g, text::LabelTheCategory, Icon::Exclamation);
    Focus(g, "Category_" + std::to_string(*c));
    return false;
  }
  if (!IsVisible(g, WindowId::EnterClues) || !IsVisible(g, WindowId::EnterIntro)) {
    for (const std::string& warning : library::SaveWarnings(e)) Say(g, warning, Icon::Exclamation);
  }
  e.changed = false;
  if (e.nameTyped) EditorOpen(g);

  const std::string name = Trim(e.name);
  int number = 0;
  bool added = false;
  if (const auto i = library::FindName(g.SetNames, name)) {
    number = g.SetRecNos[*i];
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
  e.changed = false;
  // The editor now knows the puzzle it holds: a rename from the name box renames this one.
  e.number = number;
  e.prevName = e.name;
  return true;
}

void EditorExit(Game& g) {
  EditorState& e = g.editor;
  int select = g.options.puzzleSet;
  if (!Trim(e.name).empty() && (e.nameTyped || e.changed) &&
      Say(g, text::SavePuzzleQuestion, Icon::Question, Buttons::YesNo, text::MsgText[26]) ==
          Answer::Yes) {
    if (!EditorSave(g)) return;
    if (const auto i = library::FindName(g.SetNames, e.name)) select = *i + 1;
  } else {
    EditorNew(g);
  }
  HideEditorWindows(g);
  ShowWindow(g, WindowId::NewPuzzle, true);
  // The chosen puzzle is read again: the editor may have changed it.
  if (select > 0) ChoosePuzzleSet(g, select);
}

void EditorDelete(Game& g) {
  const int number = DeleteLibraryPuzzle(g, g.editor.name);
  if (number != 0 && number == g.editor.number) {
    g.editor.number = 0;
    g.editor.prevName.clear();
  }
}

void EditorExport(Game& g) {
  if (!EditorSave(g)) return;
  g.exportWin.filename = Trim(g.editor.name);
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
  if (RefuseNoName(g, text::NoPuzzleName)) return;
  CluesChooseNumber(g, 1);
  ShowWindow(g, WindowId::EnterClues, true);
}

void EditorEnterIntro(Game& g) {
  if (RefuseNoName(g, text::NoPuzzleName)) return;
  ShowWindow(g, WindowId::EnterIntro, true);
}

void CluesChooseNumber(Game& g, int number) {
  number = std::clamp(number, 1, kSetClues);
  g.editor.clueNo = number;
  // Both windows show the same clue.
  if (IsVisible(g, WindowId::EnterLogic) && g.editor.logicClueNo != number) LoadClue(g, number);
}

void CluesSetText(Game& g, const std::string& text) {
  g.editor.clues[g.editor.clueNo - 1] = text.substr(0, 300);
}

void CluesExit(Game& g) {
  ShowWindow(g, WindowId::EnterClues, false);
  ShowWindow(g, WindowId::CreatePuzzle, true);
}

void CluesEnterLogic(Game& g) {
  if (NamedNumber(g) == 0) {
    Say(g, text::LogicNeedsNumber, Icon::Exclamation);
    return;
  }
  library::FillObjectLists(g.editor);
  LoadClue(g, g.editor.clueNo);
  ShowWindow(g, WindowId::EnterLogic, true);
}

void IntroSetText(Game& g, const std::string& text) { g.editor.intro = text.substr(0, 1200); }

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
  e.logicSaved = true;
  const int number = NamedNumber(g);
  if (number == 0) {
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
  return WriteLogic(g, number, e.logicClueNo, library::WithRows(rec, e.snippets));
}

void LogicExit(Game& g) {
  SnippetQuestion(g);
  ShowWindow(g, WindowId::EnterLogic, false);
}

int EditorPuzzleNumber(const Game& g) { return NamedNumber(g); }

void AskToSaveSnippets(Game& g) { SnippetQuestion(g); }

}  // namespace qm::session
