/*
 * Keyboard and drag handlers of the answer and logic grids. Answer-grid keys work through one
 * cursor, g.play.cursor, which Cursor sets back to a default spot when the puzzle no longer shows
 * it or it rests on the hint key. g.play.carried holds the picked-up or dragged spot between a
 * pick-up and its put-down; actual moves go through Drop and LogicClick.
 */
#include "core/session/keyboard_play.h"

#include "core/game/text_tables.h"
#include "core/logicgrid/cursor.h"
#include "core/logicgrid/moves.h"
#include "core/play/answer_grid.h"
#include "core/play/clue_marks.h"
#include "core/play/keyboard.h"
#include "core/session/logic_events.h"
#include "core/session/play_events.h"

namespace qm::session {

namespace {

// The cursor where the puzzle shows a place, and shown.
PlaySpot& Cursor(Game& g) {
  g.play.cursorShown = true;
  // A spot the puzzle no longer shows, or the hint key, is not a place to act on, so the cursor
  // starts over.
  if (!play::SpotShown(g, g.play.cursor) || g.play.cursor.kind == PlaySpot::HintKey) {
    g.play.cursor = PlaySpot{};
  }
  return g.play.cursor;
}

}  // namespace

void PlayCursor(Game& g, CursorStep step) {
  PlaySpot& cursor = Cursor(g);
  cursor = play::StepCursor(g, cursor, step);
}

std::string PickUpOrPutDown(Game& g) {
  const PlaySpot at = Cursor(g);
  // The first press picks up, and only a spot that holds text.
  if (!g.play.carried) {
    if (play::SpotText(g, at).empty()) return text::NothingToMove;
    g.play.carried = at;
    return {};
  }
  const PlaySpot source = *g.play.carried;
  // Putting a value down where it was picked up just ends the carry.
  if (source == at) {
    g.play.carried.reset();
    return {};
  }
  // A refused put-down keeps the value carried and returns the note that says why.
  if (!play::CanDrop(g, source, at)) return play::RefusalNote(g, source, at);
  // Put down before the drop: a drop that solves the puzzle may start another game.
  g.play.carried.reset();
  Drop(g, source, at);
  return {};
}

void PutBack(Game& g) { g.play.carried.reset(); }

std::string SendBackToChoices(Game& g) {
  const PlaySpot at = Cursor(g);
  const auto box = play::ReturnBox(g, at);
  if (!box || play::SpotText(g, at).empty()) return {};
  // A carried cell sent back no longer holds what was picked up, so the carry ends.
  if (g.play.carried == at) g.play.carried.reset();
  Drop(g, at, *box);
  return {};
}

std::string HintAtCursor(Game& g) {
  const PlaySpot at = Cursor(g);
  // The hint key is the source of the drop, checked like any other.
  const PlaySpot key{PlaySpot::HintKey};
  if (!play::CanDrop(g, key, at)) return play::RefusalNote(g, key, at);
  Drop(g, key, at);
  return {};
}

void DragStarted(Game& g, const PlaySpot& spot) { g.play.carried = spot; }

void DragEnded(Game& g) { g.play.carried.reset(); }

void LogicCursor(Game& g, CursorStep step) {
  g.logic.cursorShown = true;
  g.logic.cursor = logicgrid::StepCursor(g, g.logic.cursor, step);
}

void LogicMarkAtCursor(Game& g, bool yes) {
  g.logic.cursorShown = true;
  // A cursor left on a cell the puzzle no longer shows starts again at the first.
  if (!logicgrid::CellInPlay(g, g.logic.cursor)) g.logic.cursor = 0;
  LogicClick(g, g.logic.cursor, yes);
}

void ToggleClueMark(Game& g, int slot) { play::ToggleClue(g, slot); }

void ToggleAllClues(Game& g) { g.play.allCluesShown = !g.play.allCluesShown; }

}  // namespace qm::session
