#pragma once
// The program-wide game state: the puzzle in play, the progress of the game, the options,
// the player, the lists read at start-up, and the values the windows show.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game/calendar.h"
#include "core/game/interfaces.h"
#include "core/game/lesson_state.h"
#include "core/game/validation_state.h"
#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/solver/constraint.h"

namespace qm {

// The categories, always in this order; a puzzle with n categories uses the first n.
enum Category { kNames = 0, kClothes = 1, kAges = 2, kHeights = 3, kWeights = 4 };
constexpr int kMaxPositions = 5;
constexpr int kMaxCategories = 5;
constexpr int kClueSlots = 21;
constexpr int kLogicCells = 375;

using Row5 = std::array<std::string, 5>;
using Grid5 = std::array<Row5, 5>;  // [category][position or row]
using Flags5 = std::array<std::array<bool, 5>, 5>;

// A message a rule reports for the conductor to show in an OK box.
struct Notice {
  std::string text;
  Icon icon = Icon::None;
  std::string title;  // empty: the game's own title
};
using Notices = std::vector<Notice>;

// What the clues of a generated puzzle say, as constraints over arrangements whose values are
// numbered as `madeFor` orders them. They speak for that solution only: a game whose Solution
// came from elsewhere (an authored puzzle, a restored game) finds them silent.
struct PuzzleConstraints {
  Grid5 madeFor{};
  solver::Constraints list;
};

// The data entry window: 25 fields, row i = person i.
struct DataEntryState {
  Grid5 fields{};                                // [category][row]
  std::array<std::array<int, 5>, 5> scroll{};    // [category][row]; ages, heights, weights
  std::array<std::vector<std::string>, 5> clothesLists{};
  std::string instruct;
  bool generateEnabled = false;
  bool savePersonalEnabled = false;
  bool saveEnabled = false;
  // A field the core wants focused: category and row, and a counter that changes per request.
  int focusCategory = -1;
  int focusRow = -1;
  int focusSerial = 0;
};

// A place on the play window that takes part in drag and drop: an answer cell, a choice
// box or the hint key.
struct PlaySpot {
  enum Kind { AnswerCell, ChoiceBox, HintKey } kind = AnswerCell;
  int category = 0;
  int index = 0;
  bool operator==(const PlaySpot&) const = default;
};

// A step of a keyboard cursor.
enum class CursorStep { Left, Right, Up, Down };

// The play window: answer grid, choices, marks, clue strip, clock text.
struct PlayWindowState {
  Grid5 answers{};  // [category][position]
  Grid5 choices{};  // [category][index]
  Flags5 markers{};
  bool hintVisible = false;
  int clueValue = 0;
  int clueMax = 0;
  std::string clueLabel;
  std::string englishClue;
  std::string elapsed = "00:00";
  bool elapsedVisible = false;
  Row5 rowCaptions{"NAME", "CLOTHES", "AGE", "HEIGHT", "WEIGHT"};
  Row5 choiceCaptions{"Names ->", "Clothes ->", "Ages ->", "Heights ->", "Weights ->"};
  Row5 columnHeadings{"1", "2", "3", "4", "5"};
  std::array<bool, 5> categoryShown{true, true, true, true, true};
  std::array<bool, 5> positionShown{true, true, true, true, true};
  int FilledCount = 0;
  // Keyboard play: the cursor, shown from the start of a game, and the value picked up (by a
  // key or by the mouse dragging it) until it is put down or back.
  PlaySpot cursor{};
  bool cursorShown = false;
  std::optional<PlaySpot> carried;
  // The "All Clues" panel beside the grid.
  bool allCluesShown = false;
  // The answer cell an explanation is about, {category, position}, shown until the next move.
  std::optional<std::array<int, 2>> explained;
};

// A logic-grid cell: what it says, its shade, and how it got there.
enum class CellMark { None, Yes, No };
enum class CellState { Empty = 0, DeepNo = 1, PaleNo = 2, DeepYes = 3, PaleYes = 4 };
enum class CellTag { Plain, Clicked, Computed };

struct LogicCell {
  CellMark caption = CellMark::None;
  CellState state = CellState::Empty;
  CellTag tag = CellTag::Plain;
  bool shown = true;
};

// The logic grid's cells and its small answer grid: all that a move changes.
struct CellGrid {
  std::array<LogicCell, kLogicCells> cells{};
  Grid5 answers{};  // [category][position]
};

// Empties every cell (marks, shades and tags) and every answer: the grid of a new game.
void ClearCellGrid(CellGrid& grid);

// One click on a logic-grid cell.
struct LogicMove {
  int cell = 0;
  bool yes = true;  // left click: Yes; right click: No
  bool operator==(const LogicMove&) const = default;
};

// The logic grid window's values.
struct LogicGridState {
  CellGrid grid;
  Grid5 rowLabels{};     // [category][row]: the values beside the block rows, in row order
  Grid5 columnLabels{};  // [category][column]: the values drawn turned over its block column
  Grid5 columnTexts{};   // [category][column]: the same values as plain text (the hint's)
  Row5 positionTexts{"1", "2", "3", "4", "5"};  // over the position blocks
  bool positionsShown = true;
  Row5 categoryTitles{"NAME", "CLOTHES", "AGE", "HEIGHT", "WEIGHT"};
  std::vector<LogicMove> moves;  // moves[k - 1] is move k; later entries are undone moves
  int clickNo = 1;               // the number of the next move
  // A restored game whose file kept fewer moves than were made: the grid can be rebuilt as it
  // stood after this many moves or fewer, not later. -1 when every move made is kept.
  int keptMoves = -1;
  bool eraserVisible = false;
  bool eraserHelpVisible = false;
  std::string elapsed = "00:00";
  bool elapsedVisible = false;
  // While the grid is printed it is drawn for paper: black on white, without the cursor.
  bool onPaper = false;
  // The keyboard cursor: a cell, shown from the start of a game.
  int cursor = 0;
  bool cursorShown = false;
  // The cell an explanation is about, lit until the next move; -1 for none.
  int explained = -1;
};

struct NewPuzzleState {
  int puzzleSet = 0;  // entry of the puzzle list; 0 is the standard puzzle
  int level = 1;      // the number shown in Level
  int dataOption = 0;
  int gridOption = 0;
  bool levelROVisible = false;
  std::string levelRO;
  bool setInfoVisible = false;
  std::string author, email, website;
  bool quickStartEnabled = true;
  bool deleteEnabled = false;
  bool renameEnabled = false;
};

// One logic snippet row of the clue-logic window, as its five boxes hold it.
struct SnippetRow {
  std::string objectA, isnot, apart, logic, objectB;
  bool operator==(const SnippetRow&) const = default;
};
constexpr int kSnippetRows = 8;
constexpr int kSetClues = 12;

// What of the puzzle being edited differs from the library since it was opened, saved or
// begun, part by part.
struct DocumentChanges {
  bool fields = false;  // author details, size, flags, category names, answers
  bool clues = false;
  bool intro = false;
  bool Any() const { return fields || clues || intro; }
  bool operator==(const DocumentChanges&) const = default;
};

// The puzzle being edited, as one value: which library puzzle it is (its number, 0 while it
// has none, and the name it goes by), every field the author writes, and what changed. The
// name box may meanwhile hold another name; the side windows work on this value alone.
struct PuzzleDocument {
  int number = 0;
  std::string docName;
  std::string author, email, website;
  int level = 5;
  bool random = false;
  int positions = 5;
  int categories = 5;
  bool ordered = true;  // the answers have a set order
  Row5 category{};      // category names, row by row
  Grid5 answers{};      // [category][position]
  std::array<std::string, kSetClues> clues{};
  std::string intro;
  DocumentChanges changed;
  bool operator==(const PuzzleDocument&) const = default;
};

// The puzzle editor and its clue, introduction and clue-logic windows. The puzzle being
// written keeps its own clues and introduction, apart from the game in play.
struct EditorState : PuzzleDocument {
  std::string name;  // the name box, as typed
  std::array<bool, 5> columnShown{true, true, true, true, true};
  std::array<bool, 5> rowShown{true, true, true, true, true};
  bool nameTyped = false;  // a key was pressed in the name box since the last open or save
  bool exportEnabled = true;
  bool nameEnabled = true;
  // A control the core wants focused ("PuzzleName", "Category_2", "ObjectA_0", ...), and a
  // counter that changes per request.
  std::string focus;
  int focusSerial = 0;
  // The clue window.
  int clueNo = 1;
  // The clue-logic window: the rows of one clue of the puzzle numbered logicNumber, which
  // is where they were read from and where they go back to.
  int logicClueNo = 1;
  int logicNumber = 0;
  bool logicSaved = true;
  std::array<SnippetRow, kSnippetRows> snippets{};
  std::vector<std::string> objectsA, objectsB;
  bool playing = false;  // a game of the document started from the editor is in play
  PuzzleDocument& document() { return *this; }
  const PuzzleDocument& document() const { return *this; }
};

// The export window.
struct ExportState {
  std::string filename;
  bool diskette = false;
};

// The import window: the folder shown, its .puz files, the one chosen.
struct ImportState {
  std::string folder;
  std::vector<std::string> files;
  int selected = -1;
};

// The save and restore windows: the name typed and where the file lies. The name is the
// player's when the window is first shown, and is kept from one showing to the next.
struct SavedGameWindowState {
  std::string filename;
  bool diskette = false;
  bool loaded = false;
  std::string loadedFor;  // the player whose name the window proposed
  int focusSerial = 0;  // changes when the name box should take the focus
};

// The rename window.
struct RenameState {
  std::string puzzleName;
  std::string newName;
};

struct EnterPlayerState {
  std::string box;
  std::vector<std::string> list;
};

struct PlayerOptionsState {
  int gridOption = 0;
  int level = 1;
  int dataOption = 0;
};

struct HallOfFameState {
  std::array<std::string, 11> who{};
  std::array<std::string, 11> best{};
  bool allLevels = false;  // the "LEVEL" header and rows 5..10 are shown
  std::string levelCap;
  std::string viewCaption = "VIEW ALL";
};

// One row of the statistics window per table index 0..11.
struct StatisticsState {
  std::string personal;
  std::array<std::string, 12> besto{}, avgo{}, playo{}, wono{};
  std::array<std::string, 12> bestp{}, avgp{}, playp{}, wonp{};
};

// The help viewer: the help file it shows, or what it says when there is none.
struct HelpViewerState {
  std::string file;     // the file shown; empty when the help file was not found
  std::string missing;  // what the viewer shows instead
  int openings = 0;     // each opening starts again at the contents
};

struct Game {
  Game(Ui& ui, Clock& clock, Random& random, Folders folders)
      : ui(ui), clock(clock), random(random), folders(std::move(folders)) {}

  Ui& ui;
  Clock& clock;
  Random& random;
  Folders folders;
  // Today's date, for Today's Puzzle.
  const Calendar* calendar = &LocalCalendar();

  // Puzzle size and categories.
  int NumPositions = 5;
  int NumCategories = 5;
  Row5 CategoryNames{"NAMES", "CLOTHES", "AGES", "HEIGHTS", "WEIGHTS"};
  bool SetOrdered = true;  // the puzzle has positions; a set may have none
  std::string KeyCategoryName;
  Row5 KeyValues{};  // a set without positions: the key category's values, position by position

  // The hidden solution, [category][position].
  Grid5 Solution{};
  PuzzleConstraints constraints;

  // Clues and introduction.
  std::array<std::string, kClueSlots> ClueText{};
  std::array<std::string, kClueSlots> ClueTextEnglish{};
  std::array<int, kClueSlots> ClueOrder{};
  std::string CluesWinText;
  std::string IntroText;
  // Clues the player crossed out in this game, by display slot; never written to a file.
  std::array<bool, kClueSlots> cluesCrossedOut{};
  // The code that deals this puzzle again ("4-1QF2-K9MM"); empty for a puzzle no code can
  // bring back (typed or personal data, an authored puzzle).
  std::string PuzzleCodeText;

  // Progress.
  double GameStartTime = 0;
  int ClockMinutes = 0;
  int ClockSeconds = 0;
  int HintsTaken = 0;
  bool GivenUp = false;
  int CorrectCount = 0;
  bool timerEnabled = false;  // the one-second game clock runs
  // The game's time is measured on the monotonic clock, not counted in ticks: the reading
  // when the clock last counted, the part of a second measured since, and the time (in
  // seconds) it showed then. A clock set by hand since then measures on from the moment it
  // notices.
  double clockCountedAt = 0;
  double clockFraction = 0;
  int clockCounted = 0;
  // Play on the logic grid comes with its window; until then games use the answer grid.
  bool logicGridAvailable = false;
  // Playing an authored puzzle from the library.
  bool authoredPlayAvailable = true;

  // The level of the game in play, and of the next one the data entry window generates.
  int CurLevel = 1;
  int UseLogicGrid = 0;
  bool PlayingSet = false;
  bool SetRandom = false;  // the chosen set's answers are shuffled for each game
  int CurSetRec = 0;
  int SetClueCount = 0;
  std::array<std::string, kSetClues> SetClueTexts{};  // the chosen set's clues with text, as stored
  int QuickStartChoice = 0;

  // Player.
  std::string CurPlayer;  // 15 characters
  int CurPlayerRec = 0;
  records::PlayerRec PlayerRec;
  std::vector<std::string> PlayerNames;
  std::vector<int> PlayerRecNos;
  int NextPlayerRec = 1;

  // Puzzle library list.
  std::vector<std::string> SetNames;
  std::vector<int> SetRecNos;
  int NextSetRec = 1;

  // Data entry bookkeeping: the category last typed into (-1 for none) and its row (9 for
  // none).
  int EditedColumn = -1;
  int EditedRow = 9;
  int DataErrors = 0;
  bool PersonalDataMissing = false;

  // Interface texts.
  std::string CurLanguage = "English";
  std::map<std::string, std::string> captions;  // "Window.Control" -> caption

  // Record buffers.
  records::FameRec FameRec;
  records::PuzzleSetRec PuzzleSetRec;

  // What the windows show.
  std::array<bool, static_cast<int>(WindowId::kCount)> visible{};
  // Some window besides the player selection has been shown in this run.
  bool gameWindowShown = false;
  std::array<bool, static_cast<int>(WindowId::kCount)> enabled = [] {
    std::array<bool, static_cast<int>(WindowId::kCount)> all{};
    all.fill(true);
    return all;
  }();
  DataEntryState entry;
  PlayWindowState play;
  LogicGridState logic;
  NewPuzzleState options;
  EnterPlayerState enterPlayer;
  PlayerOptionsState playerOptions;
  HallOfFameState fame;
  StatisticsState stats;
  EditorState editor;
  ExportState exportWin;
  ImportState importWin;
  RenameState renameWin;
  SavedGameWindowState saveWin;
  SavedGameWindowState restoreWin;
  HelpViewerState help;
  ValArrayState valArray;
  // A lesson in play, and the panel of the logic grid window.
  std::optional<LessonState> lesson;
  PanelState panel;
};

inline int PlayerCount(const Game& g) { return static_cast<int>(g.PlayerNames.size()); }
inline int SetCount(const Game& g) { return static_cast<int>(g.SetNames.size()); }
inline int TotalCells(const Game& g) { return g.NumCategories * g.NumPositions; }
inline bool IsComplete(const Game& g) { return g.CorrectCount == TotalCells(g); }

// "Level 3": the level captions of the data entry, play and logic grid windows.
inline std::string LevelCaption(int level) { return "Level " + std::to_string(level); }

// Forgets what the player marked for the game in play alone (crossed-out clues, a value
// picked up): a new game and a replay start without them, the keyboard cursors shown on the
// first cell.
void ForgetPlayMarks(Game& g);

// Window visibility and enabling, told to the front end at once.
void ShowWindow(Game& g, WindowId w, bool visible = true);
void EnableWindow(Game& g, WindowId w, bool enabled);
inline bool IsVisible(const Game& g, WindowId w) { return g.visible[static_cast<int>(w)]; }

// A message box; "Quillmere" when no title is given.
Answer Say(Game& g, const std::string& text, Icon icon = Icon::None, Buttons buttons = Buttons::Ok,
           const std::string& title = "");

// Shows each notice a rule reported, in order, as an OK box.
void Say(Game& g, const Notices& notices);

// The caption of a control, "Window.Control"; empty when unknown.
const std::string& Caption(const Game& g, const std::string& key);

// A preference read from a file, used only within its range (else the fallback).
inline int InRange(int value, int low, int high, int fallback) {
  return value >= low && value <= high ? value : fallback;
}

// Pads or cuts a player name to the 15 characters it is kept in.
std::string PlayerName15(const std::string& name);

}  // namespace qm
