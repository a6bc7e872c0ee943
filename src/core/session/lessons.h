#pragma once
// Learn to Solve: a lesson is one flow the conductor owns, from its start to the one place
// that ends it, whichever way the player leaves. While it runs, the logic grid window shows
// the lesson's puzzle and its panel; no clock runs, no hint costs time, and nothing is
// counted in the hall of fame or the statistics.
#include "core/game/game_state.h"

namespace qm::session {

// Help, Learn to Solve: the first lesson the player has not finished (the first again once
// all are). A game in play is left only when the player agrees.
void LearnToSolve(Game& g);
// Starts lesson `number` (0 is the first) on the logic grid; false when it cannot start (the
// screen is too small for the logic grid).
bool StartLesson(Game& g, int number);
// A new player whose name was just entered is asked once whether to take the first lesson.
void OfferLessonToNewPlayer(Game& g);
// The player was just created: the lesson may be offered.
void NoteNewPlayer(Game& g);

// The grid changed (a mark, an undo, a redo, a cleared block): the panel follows. Nothing in
// a game that is not a lesson.
void LessonGridChanged(Game& g);
// The panel's buttons.
void LessonShowMe(Game& g);
void LessonNextStep(Game& g);
void LessonNextLesson(Game& g);
void LessonLevelOneGame(Game& g);
void LeaveLesson(Game& g);

// The one place a lesson ends; `how` says where the player goes. False when no lesson runs.
bool EndLesson(Game& g, LessonExit how);

// The lessons finished by the current player.
int LessonsFinished(Game& g);

}  // namespace qm::session
