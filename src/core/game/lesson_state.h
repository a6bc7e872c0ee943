#pragma once
// A lesson in play, and the panel beside the logic grid that teaches it or keeps the game's
// explanations. Plain values: the conductor fills them, the window shows them.
#include <array>
#include <optional>
#include <string>
#include <vector>


namespace qm {

// One text of the panel: what it says, the clues it names (as numbered on the screen), and
// the logic-grid cell it is about (-1 for none).
struct PanelLine {
  std::string text;
  std::vector<int> clues;
  int cell = -1;
  // The mark the line asks for in that cell, Yes or No; none when it asks for no mark.
  std::optional<bool> yes;
  bool operator==(const PanelLine&) const = default;
};

// What the lesson's panel offers at this moment.
enum class PanelOffer { ShowMe, Undo, NextStep, NextLesson, LevelOneGame, Leave };

// The panel: a heading, the lines to read (the newest last) and the one selected, whose
// clues are highlighted and whose cell is lit, and the buttons it offers now.
struct PanelState {
  bool shown = false;  // a lesson's panel
  // The player's option: Explain Next Step writes in the panel, under the game's earlier
  // explanations, instead of in a box.
  bool option = false;
  std::string heading;
  std::vector<PanelLine> lines;
  int selected = -1;
  std::vector<PanelOffer> offers;
  // Changes whenever the text changes, so that a screen reader can be told.
  int serial = 0;
};

// What a lesson took from the game to run, given back when it ends.
struct LessonLoan {
  std::array<std::array<std::string, 5>, 5> fields{};  // the data entry fields
  int level = 1;
  int grid = 0;
  int puzzleSet = 0;
};

// The lesson in play: which one, and whether its puzzle is done.
struct LessonState {
  int number = 0;  // 0 is the first lesson
  bool finished = false;
  // The whole-game lesson: the help asked for last, shown until the grid changes.
  std::optional<PanelLine> help;
  LessonLoan loan;
};

// How a lesson is left. Every way out goes through the one place that ends it.
enum class LessonExit {
  Leave,         // back to the options window (Exit, close box, Escape, Leave)
  NewGame,       // New Game or F2: the options window, as after any game
  NextLesson,    // the next lesson starts at once
  LevelOneGame,  // a level-1 game on the logic grid
  Replaced,      // another flow takes the windows (a restored game, another player)
};

}  // namespace qm
