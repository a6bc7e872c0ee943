#include "core/session/print_events.h"

#include "core/game/interface_texts.h"
#include "core/game/text_tables.h"

namespace qm::session {

namespace {

// The caption entry each sheet's window applies when it is shown; "" for no sheet.
const char* SheetTextKey(WindowId sheet) {
  switch (sheet) {
    case WindowId::ClueForm: return "CLUEFORM";
    case WindowId::Choices: return "CHOICES";
    case WindowId::Worksheet: return "WORKSHEET";
    default: return "";
  }
}

bool IsSheet(WindowId w) { return *SheetTextKey(w) != '\0'; }

// The sheet is printed with the captions it shows on the screen, so it opens first.
void ShowAndPrint(Game& g, WindowId sheet) {
  ActivateSheet(g, sheet);
  ShowWindow(g, sheet, true);
  g.ui.PrintWindow(sheet);
}

}  // namespace

void PrintClues(Game& g) { ShowAndPrint(g, WindowId::ClueForm); }

void PrintAnswerChoices(Game& g) { ShowAndPrint(g, WindowId::Choices); }

void PrintAnswerGrid(Game& g) { g.ui.PrintWindow(WindowId::Worksheet); }

void PrintCluesUnseen(Game& g) { g.ui.PrintWindow(WindowId::ClueForm); }

void PrintLogicGrid(Game& g) {
  g.logic.onPaper = true;
  g.ui.PrintWindow(WindowId::LogicGrid);
  g.logic.onPaper = false;
}

void PrintSheet(Game& g, WindowId sheet) {
  if (IsSheet(sheet)) g.ui.PrintWindow(sheet);
}

void PrintFailed(Game& g) { Say(g, text::PrintFailed, Icon::Stop); }

void ActivateSheet(Game& g, WindowId sheet) {
  if (IsSheet(sheet)) SetInterfaceTexts(g, SheetTextKey(sheet));
}

void CloseSheet(Game& g, WindowId sheet) {
  if (IsSheet(sheet)) ShowWindow(g, sheet, false);
}

}  // namespace qm::session
