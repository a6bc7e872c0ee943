#include "core/session/editor_play.h"

#include "core/game/library_texts.h"
#include "core/library/names.h"
#include "core/play/clock.h"
#include "core/records/fields.h"
#include "core/session/editor.h"
#include "core/session/options.h"

namespace qm::session {

namespace {

constexpr WindowId kPlayWindows[] = {WindowId::Puzzle, WindowId::LogicGrid, WindowId::CluesWin};
constexpr WindowId kEditorWindows[] = {WindowId::EnterIntro, WindowId::EnterClues,
                                       WindowId::EnterLogic, WindowId::ValArray,
                                       WindowId::CreatePuzzle};

bool AnyPlayWindow(const Game& g) {
  for (WindowId w : kPlayWindows)
    if (IsVisible(g, w)) return true;
  return false;
}

}  // namespace

void EditorPlay(Game& g) {
  EditorState& e = g.editor;
  if (e.nameTyped && !EditorOpen(g)) return;
  if (!EditorOfferToSave(g)) return;
  const auto index = library::FindNumber(g.SetRecNos, EditorPuzzleNumber(g));
  if (!index) {
    Say(g, text::PlayNeedsSave, Icon::Exclamation);
    return;
  }
  ChoosePuzzleSet(g, *index + 1);
  if (!g.PlayingSet || !CanGenerate(g)) return;
  for (WindowId w : kEditorWindows) ShowWindow(g, w, false);
  // The test is on before the game starts: the start of a test counts nothing.
  e.playTest = true;
  // The author sees the puzzle as a player on the answer grid does, whatever the player's
  // own grid option.
  const int grid = g.options.gridOption;
  g.options.gridOption = 0;
  OptionsGenerate(g);
  g.options.gridOption = grid;
  // A game refused on its way (the data) leaves nothing to play: the test is over at once.
  if (!AnyPlayWindow(g)) EndPlayTest(g);
}

bool InPlayTest(const Game& g) { return g.editor.playTest; }

bool EndPlayTest(Game& g) {
  if (!g.editor.playTest) return false;
  g.editor.playTest = false;
  play::StopClock(g);
  for (WindowId w : kPlayWindows) ShowWindow(g, w, false);
  ShowWindow(g, WindowId::NewPuzzle, false);
  ShowWindow(g, WindowId::CreatePuzzle, true);
  return true;
}

void BackToEditor(Game& g) { EndPlayTest(g); }

std::string WindowTitle(const Game& g, WindowId w, const std::string& caption) {
  bool play = false;
  for (WindowId p : kPlayWindows) play = play || p == w;
  if (!play || !InPlayTest(g)) return caption;
  return caption + text::PlayTestTitle(records::Trim(g.editor.docName));
}

}  // namespace qm::session
