#include "core/session/editor_play.h"

#include "core/game/library_texts.h"
#include "core/library/names.h"
#include "core/play/clock.h"
#include "core/session/editor.h"
#include "core/session/options.h"

namespace qm::session {

namespace {

constexpr WindowId kPlayWindows[] = {WindowId::Puzzle, WindowId::LogicGrid, WindowId::CluesWin};
constexpr WindowId kEditorWindows[] = {WindowId::EnterIntro, WindowId::EnterClues,
                                       WindowId::EnterLogic, WindowId::ValArray,
                                       WindowId::CreatePuzzle};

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
  // The author sees the puzzle as a player on the answer grid does, whatever the player's
  // own grid option.
  const int grid = g.options.gridOption;
  g.options.gridOption = 0;
  OptionsGenerate(g);
  g.options.gridOption = grid;
  e.playing = true;
}

bool ReturnToEditor(Game& g) {
  if (!g.editor.playing) return false;
  g.editor.playing = false;
  bool inPlay = false;
  for (WindowId w : kPlayWindows) inPlay = inPlay || IsVisible(g, w);
  if (!inPlay) return false;
  play::StopClock(g);
  for (WindowId w : kPlayWindows) ShowWindow(g, w, false);
  ShowWindow(g, WindowId::CreatePuzzle, true);
  return true;
}

}  // namespace qm::session
