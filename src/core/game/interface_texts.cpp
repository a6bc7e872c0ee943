/*
 * Fills the caption map, keyed "Window.Control" (a bare window name keys the window's title), from
 * fixed English tables. LoadDesignCaptions puts the design texts for every window.
 * SetInterfaceTexts then lays one window's keyed table over them: it overwrites the keys they
 * share and adds the keys only that table has. Every Put overwrites, so for a shared key the call
 * that runs last decides the caption. The data entry window's keyed call also resets that window's
 * instruction text and its clothes lists.
 */
#include "core/game/interface_texts.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/game/text_tables.h"

namespace qm {

namespace {

using TextPairs = std::initializer_list<std::pair<const char*, const char*>>;

// operator[] inserts a missing key or replaces an existing one. A key set twice, within one table
// or across calls, keeps the value put last.
void Put(Game& g, TextPairs entries) {
  for (const auto& [key, value] : entries) g.captions[key] = value;
}

// The puzzle library's windows: the editor, its entry windows, install, export and rename.
const TextPairs kLibraryDesign = {
    {"CreatePuzzle", "Quillmere - Create Puzzle"},
    {"CreatePuzzle.NameLabel", "Puzzle Name:"},
    {"CreatePuzzle.AuthorLabel", "Author:"},
    {"CreatePuzzle.EmailLabel", "Author Email"},
    {"CreatePuzzle.WebsiteLabel", "Website:"},
    {"CreatePuzzle.LevelLabel", "Difficulty Level:"},
    {"CreatePuzzle.RandomLabel", "Randomize:"},
    {"CreatePuzzle.PositionsLabel", "# of Positions across::"},
    {"CreatePuzzle.ByLabel", "By"},
    {"CreatePuzzle.CategoriesLabel", "# of Categories Down: across::"},
    {"CreatePuzzle.OrderLabel", "Answers have a set order"},
    {"CreatePuzzle.AnswersLabel", "Answers"},
    {"CreatePuzzle.CategoryLabel", "Categories:"},
    {"CreatePuzzle.TypesLabel", "Types"},
    {"CreatePuzzle.EnterClue", "Enter Clues"},
    {"CreatePuzzle.EnterIntroBut", "Enter Introduction"},
    {"CreatePuzzle.Validate", "Validate"},
    {"CreatePuzzle.Savebtn", "Save"},
    {"CreatePuzzle.Exit", "Exit"},
    {"CreatePuzzle.MnuFile", "&File"},
    {"CreatePuzzle.MnuNew", "Create &New Puzzle"},
    {"CreatePuzzle.MnuSave", "&Save Puzzle"},
    {"CreatePuzzle.MnuDelete", "&Delete Puzzle"},
    {"CreatePuzzle.MnuExport", "&Export Puzzle"},
    {"CreatePuzzle.MnuPlay", "&Play Puzzle"},
    {"CreatePuzzle.MnuHelp", "&Help"},
    {"EnterClues", "Quillmere - Enter Clues"},
    {"EnterClues.NameLabel", "Puzzle Name:"},
    {"EnterClues.ClueLabel", "Clue #:"},
    {"EnterClues.Logicbtn", "Enter Logic"},
    {"EnterClues.Save", "Save"},
    {"EnterClues.Exit", "Exit"},
    {"EnterIntro", "Quillmere - Enter Introduction"},
    {"EnterIntro.NameLabel", "Puzzle Name:"},
    {"EnterIntro.Save", "Save"},
    {"EnterIntro.Close", "Close"},
    {"EnterLogic", "Enter Clue Logic"},
    {"EnterLogic.NameLabel", "Puzzle Name:"},
    {"EnterLogic.ClueLabel", "Clue #:"},
    {"EnterLogic.Save", "Save"},
    {"EnterLogic.Exit", "Exit"},
    {"ExportPuzzle", "Export Puzzle"},
    {"ExportPuzzle.Label1", "Enter a name for the exported puzzle:"},
    {"ExportPuzzle.Frame1", "Select Location"},
    {"ExportPuzzle.Diskette", "Diskette"},
    {"ExportPuzzle.HardDrive", "Hard Drive"},
    {"ExportPuzzle.Export", "EXPORT"},
    {"ImportPuzzle", "Import Puzzle"},
    {"ImportPuzzle.Label1", "Select the name of a  puzzle to import:"},
    {"ImportPuzzle.Import", "IMPORT"},
    {"RenamePuzzle", "Rename Puzzle"},
    {"RenamePuzzle.Label1", "Puzzle:"},
    {"RenamePuzzle.Label2", "Enter a new name for the puzzle:"},
    {"RenamePuzzle.Rename", "RENAME"},
    {"RenamePuzzle.Cancel", "CANCEL"},
    {"ValArray", "Validation Array"},
};

// The full set of game-window captions. Some keys also appear in kGenerateForm with other values:
// "Puzzle.MnuScore" is "&Current Score" here but "&Score" there, and "Puzzle.MnuHint" is "Hin&t"
// here but "&Hint" there. Which one shows depends on which table was put last.
const TextPairs kDesign = {
    // The restore window's second button, which its keyed texts leave as designed.
    {"RestoreGame.Replay", "Restore Puzzle to Replay"},
    // The options window.
    {"NewPuzzle", "QUILLMERE - New Puzzle"},
    {"NewPuzzle.Heading", "Select Puzzle Options"},
    {"NewPuzzle.PlayerLabel", "Current Player:"},
    {"NewPuzzle.PuzzleLabel", "Puzzle:"},
    {"NewPuzzle.LevelLabel", "Level:"},
    {"NewPuzzle.AuthorLabel", "Author Name:"},
    {"NewPuzzle.EmailLabel", "Email:"},
    {"NewPuzzle.WebsiteLabel", "Website:"},
    {"NewPuzzle.DataFrame", "Quick Start Data"},
    {"NewPuzzle.Data0", "None"},
    {"NewPuzzle.Data1", "System"},
    {"NewPuzzle.Data2", "Personal"},
    {"NewPuzzle.GridFrame", "Logic Grid"},
    {"NewPuzzle.Grid0", "No (standard)"},
    {"NewPuzzle.Grid1", "Yes (advanced)"},
    {"NewPuzzle.GenPuzBtn", "Generate Puzzle"},
    {"NewPuzzle.MnuFile", "&File"},
    {"NewPuzzle.MnuPlayer", "&Change Player"},
    {"NewPuzzle.MnuRestore", "&Restore Game"},
    {"NewPuzzle.MnuPlayCode", "&Play a Puzzle Code..."},
    {"NewPuzzle.MnuToday", "&Today's Puzzle"},
    {"NewPuzzle.MnuInstall", "&Install Puzzles"},
    {"NewPuzzle.MnuRename", "&Rename a Puzzle"},
    {"NewPuzzle.MnuDelete", "&Delete Puzzle"},
    {"NewPuzzle.MnuCreate", "&Create Puzzles"},
    {"NewPuzzle.MnuExit", "&Exit"},
    {"NewPuzzle.MnuScores", "&Scores"},
    {"NewPuzzle.MnuFame", "&Hall of Fame"},
    {"NewPuzzle.MnuStat", "&Statistics"},
    {"NewPuzzle.MnuHelp", "&Help"},
    {"NewPuzzle.MnuHow", "&How to Play Quillmere"},
    {"NewPuzzle.MnuTutor", "&Logic Puzzle Tutorial"},
    {"NewPuzzle.MnuLearn", "Learn to &Solve"},
    {"NewPuzzle.MnuContrast", "High &contrast"},
    {"NewPuzzle.MnuAbout", "&About Quillmere"},
    // Player selection and options.
    {"EnterPlayer", "Quillmere - Enter Player"},
    {"EnterPlayer.Selectp", "Select Player Name from list or enter a new Player Name"},
    {"EnterPlayer.Options", "Select Options"},
    {"EnterPlayer.Delete", "Delete Player"},
    {"EnterPlayer.OK", "OK"},
    {"EnterPlayer.Help", "Help"},
    {"PlayerOptions", "Player Options"},
    {"PlayerOptions.StartFor", "Start new games for "},
    {"PlayerOptions.GridFrame", "Logic Grid"},
    {"PlayerOptions.Grid0", "No (standard)"},
    {"PlayerOptions.Grid1", "Yes (advanced)"},
    {"PlayerOptions.DataFrame", "Quick Start"},
    {"PlayerOptions.Data0", "None"},
    {"PlayerOptions.Data1", "System"},
    {"PlayerOptions.Data2", "Personal"},
    {"PlayerOptions.LevelLabel", "Level:"},
    {"PlayerOptions.OK", "OK"},
    // The data entry window.
    {"GenerateForm", "QUILLMERE - GENERATE PUZZLE"},
    {"GenerateForm.HeadNames", "NAMES"},
    {"GenerateForm.HeadAges", "AGES"},
    {"GenerateForm.HeadClothes", "CLOTHES"},
    {"GenerateForm.HeadHeights", "HEIGHT IN INCHES"},
    {"GenerateForm.HeadWeights", "WEIGHT IN POUNDS"},
    {"GenerateForm.GenPuzBtn", "Generate Puzzle"},
    {"GenerateForm.MnuFile", "&File"},
    {"GenerateForm.MnuNew", "&New Game"},
    {"GenerateForm.MnuClear", "&Clear Data"},
    {"GenerateForm.MnuSample", "&Quick Start"},
    {"GenerateForm.MnuSystem", "Retrieve System Data"},
    {"GenerateForm.MnuPersonal", "Retrieve Personal Data"},
    {"GenerateForm.MnuSavePersonal", "Save Personal Data"},
    {"GenerateForm.MnuPlayer", "&Change Player"},
    {"GenerateForm.MnuRestore", "&Restore"},
    {"GenerateForm.MnuSave", "&Save"},
    {"GenerateForm.MnuGen", "&Generate Puzzle"},
    {"GenerateForm.MnuExit", "&Exit"},
    {"GenerateForm.MnuLvl", "&Level"},
    {"GenerateForm.MnuGrid", "&Grid"},
    {"GenerateForm.MnuGrid0", "&No Logic Grid"},
    {"GenerateForm.MnuGrid1", "&Logic Grid"},
    {"GenerateForm.MnuScore", "&Score"},
    {"GenerateForm.MnuFame", "&Hall of Fame"},
    {"GenerateForm.MnuStat", "&Statistics"},
    {"GenerateForm.MnuHelp", "&Help          "},
    {"GenerateForm.MnuHow", "&How to Play Quillmere"},
    {"GenerateForm.MnuTutor", "&Logic Puzzle Tutorial"},
    {"GenerateForm.MnuLearn", "Learn to &Solve"},
    {"GenerateForm.MnuContrast", "High &contrast"},
    {"GenerateForm.MnuAbout", "&About Quillmere"},
    // The play window.
    {"Puzzle", "Quillmere  - Puzzle"},
    {"Puzzle.CLUES_LBL", "CLUES"},
    {"Puzzle.grid_lbl", "ANSWER GRID"},
    {"Puzzle.CHOICES_LBL", "CHOICES"},
    {"Puzzle.Hint_help",
     "You can either drag this key to the answer grid or to one of the answer choices."},
    {"Puzzle.translate", "T"},
    {"Puzzle.MnuFile", "&File"},
    {"Puzzle.MnuNew", "&New Game"},
    {"Puzzle.MnuReplay", "&Replay Same Puzzle"},
    {"Puzzle.MnuLogic", "Replay with &Logic Grid"},
    {"Puzzle.MnuGiveup", "&Giveup"},
    {"Puzzle.MnuSave", "&Save"},
    {"Puzzle.MnuCopyCode", "Copy Puzzle &Code"},
    {"Puzzle.MnuPrint", "&Print"},
    {"Puzzle.mnuprtc", "&Print Clues"},
    {"Puzzle.MnuPrta", "&Print Answer Choices"},
    {"Puzzle.Mnuprtg", "&Print Answer Grid"},
    {"Puzzle.MnuExit", "&Exit"},
    {"Puzzle.MnuScores", "&Score"},
    {"Puzzle.MnuScore", "&Current Score"},
    {"Puzzle.MnuFame", "&Hall of Fame"},
    {"Puzzle.MnuStat", "&Statistics"},
    {"Puzzle.MnuPause", "&Pause          "},
    {"Puzzle.MnuHints", "Hin&t"},
    {"Puzzle.MnuHint", "Hin&t"},
    {"Puzzle.MnuExplain", "&Explain Next Step"},
    {"Puzzle.MnuIntro", "&Intro"},
    {"Puzzle.MnuAllClues", "A&ll Clues"},  // "&About" has the A
    {"Puzzle.AllClues", "All Clues"},
    {"Puzzle.MnuKeys", "&Keyboard"},
    {"Puzzle.MnuCurLeft", "Cursor left"},
    {"Puzzle.MnuCurRight", "Cursor right"},
    {"Puzzle.MnuCurUp", "Cursor up"},
    {"Puzzle.MnuCurDown", "Cursor down"},
    {"Puzzle.MnuPick", "&Pick up or put down"},
    {"Puzzle.MnuPutBack", "Put the value &back"},
    {"Puzzle.MnuSendBack", "&Send back to the choices"},
    {"Puzzle.MnuKeyHint", "Use the hint &key here"},
    {"Puzzle.mnuhelp", "&Help          "},
    {"Puzzle.MnuHowPlay", "How to play Quillmere"},
    {"Puzzle.MnuTutor", "Quillmere Tutorial"},
    {"Puzzle.MnuLearn", "Learn to &Solve"},
    {"Puzzle.MnuContrast", "High &contrast"},
    {"Puzzle.mnuabout", "&About Quillmere"},
    // The logic grid window and the clues window beside it.
    {"LogicGrid", "QUILLMERE - LOGIC GRID"},
    {"LogicGrid.Htitle_0", "POSITION"},
    {"LogicGrid.MoveLabel", "Move"},
    {"LogicGrid.Clear_help",
     "Drag the eraser to the block of the logic grid that you wish to clear."},
    {"LogicGrid.MnuFile", "&File"},
    {"LogicGrid.MnuNew", "&New Game"},
    {"LogicGrid.MnuReplay", "&Replay current game"},
    {"LogicGrid.MnuLogic", "Replay without the &Logic Grid"},
    {"LogicGrid.MnuGiveup", "&Giveup"},
    {"LogicGrid.MnuSave", "&Save"},
    {"LogicGrid.MnuCopyCode", "Copy Puzzle &Code"},
    {"LogicGrid.MnuPrint", "&Print"},
    {"LogicGrid.MnuPrtc", "Print Clues"},
    {"LogicGrid.MnuPrtg", "Print Logic Grid"},
    {"LogicGrid.MnuExit", "&Exit"},
    {"LogicGrid.MnuScores", "&Score"},
    {"LogicGrid.MnuScore", "&Current Score"},
    {"LogicGrid.MnuFame", "&Hall of Fame"},
    {"LogicGrid.MnuStat", "&Statistics"},
    {"LogicGrid.MnuUndoMenu", "&Undo"},
    {"LogicGrid.MnuUndo", "Undo last move"},
    {"LogicGrid.MnuUndoM", "Undo Multiple Moves"},
    {"LogicGrid.MnuGoBack", "Go back to specific move"},
    {"LogicGrid.MnuRedo", "&Redo move"},
    {"LogicGrid.MnuKeys", "&Keyboard"},
    {"LogicGrid.MnuCurLeft", "Cursor left"},
    {"LogicGrid.MnuCurRight", "Cursor right"},
    {"LogicGrid.MnuCurUp", "Cursor up"},
    {"LogicGrid.MnuCurDown", "Cursor down"},
    {"LogicGrid.MnuMarkYes", "Mark &Yes"},
    {"LogicGrid.MnuMarkNo", "Mark &No"},
    {"LogicGrid.MnuCluesKeys", "&Go to the Clues or the Grid"},
    {"LogicGrid.MnuClrBlk", "&Clear Block"},
    {"LogicGrid.MnuHints", "Hin&t"},
    {"LogicGrid.MnuHint", "Hin&t"},
    {"LogicGrid.MnuExplain", "&Explain Next Step"},
    {"LogicGrid.MnuPause", "&Pause          "},
    {"LogicGrid.MnuIntro", "&Intro"},
    {"LogicGrid.MnuHelp", "&Help          "},
    {"LogicGrid.MnuHowPLay", "How to Play Quillmere"},
    {"LogicGrid.MnuTutor", "Logic Grid Tutorial"},
    {"LogicGrid.MnuLearn", "Learn to &Solve"},
    {"LogicGrid.MnuContrast", "High &contrast"},
    {"LogicGrid.MnuAbout", "&About Quillmere"},
    {"CluesWin", "QUILLMERE - CLUES"},
    // The hall of fame and the statistics.
    {"HallofFame", "Hall of Fame"},
    {"HallofFame.Label1", "Quillmere Hall of Fame"},
    {"HallofFame.LEVEL", "LEVEL"},
    {"HallofFame.Label3", "NAME"},
    {"HallofFame.Label4", "BEST TIME"},
    {"HallofFame.CLOSE", "CLOSE"},
    {"Statistics", "Quillmere Statistics"},
    {"Statistics.Heading", "Quillmere Statistics"},
    {"Statistics.LVL", "LVL"},
    {"Statistics.Overall", "OVERALL"},
    {"Statistics.Best", "Best Time"},
    {"Statistics.Avg", "Avg Time"},
    {"Statistics.Played", "Games Played"},
    {"Statistics.Won", "Games Won"},
    {"Statistics.CLOSE", "CLOSE"},
    // The printed sheets.
    {"ClueForm", "Print clues"},
    {"ClueForm.Label1", "QUILLMERE CLUES"},
    {"ClueForm.Print", "&Print..."},
    {"Choices", "Print Answers"},
    {"Choices.Label1", "QUILLMERE ANSWER CHOICES"},
    {"Choices.Label3", "(not in order):"},
    {"Choices.Print", "&Print..."},
    {"Worksheet", "Answer Grid"},
    {"Worksheet.Label1", "QUILLMERE ANSWER GRID"},
    {"Worksheet.Print", "&Print..."},
    // The help viewer and the About window.
    {"Help", "Quillmere Help"},
    {"Help.Contents", "&Contents"},
    {"Help.Back", "&Back"},
    {"Help.Forward", "&Forward"},
    {"About", "About Quillmere"},
    {"About.Title", "Quillmere 3.2"},
    {"About.Credits",
     "A logic puzzle game for one player.\n"
     "Puzzles, clues and program by the Tarnwick Systems, Inc. puzzle team.\n"
     "Copyright (C) Tarnwick Systems, Inc. All rights reserved."},
    {"About.Contact", "How to Contact Us"},
    {"About.Close", "Close"},
    {"About.ContactLines",
     "Tarnwick Systems, Inc.\n"
     "Web: www.tarnwick-systems.example\n"
     "E-mail: puzzles@tarnwick-systems.example\n"
     "New puzzles and the tutorial are on our Web site."},
};

// Applied under the key "GENERATEFORM", yet it also holds play window ("Puzzle.") captions, so
// asking for the data entry window's texts also resets those menus. Menu keys that are not listed
// here, such as "GenerateForm.MnuClear" or "Puzzle.MnuReplay", keep whatever caption they already
// had.
const TextPairs kGenerateForm = {
    {"GenerateForm", "QUILLMERE - GENERATE PUZZLE"},
    {"GenerateForm.MnuFile", "&File"},
    {"GenerateForm.MnuLvl", "&Level"},
    {"GenerateForm.MnuAbout", "&About "},
    {"GenerateForm.MnuExit", "&Exit"},
    {"GenerateForm.MnuGen", "&Generate Puzzle"},
    {"GenerateForm.MnuHelp", "&Help"},
    {"GenerateForm.MnuNew", "&New Game"},
    {"GenerateForm.MnuRestore", "&Restore"},
    {"GenerateForm.MnuSample", "&Quick Start"},
    {"GenerateForm.MnuSave", "&Save"},
    {"GenerateForm.MnuScore", "&Score"},
    {"GenerateForm.MnuPlayer", "&Change Player"},
    {"GenerateForm.MnuFame", "&Hall of Fame"},
    {"GenerateForm.MnuStat", "&Statistics"},
    {"Puzzle.MnuFile", "&File"},
    {"Puzzle.mnuabout", "&About "},
    {"Puzzle.MnuExit", "&Exit"},
    {"Puzzle.mnuhelp", "&Help"},
    {"Puzzle.MnuNew", "&New Game"},
    {"Puzzle.MnuSave", "&Save"},
    {"Puzzle.MnuHint", "&Hint"},
    {"Puzzle.MnuGiveup", "&Giveup"},
    {"Puzzle.MnuScores", "&Score"},
    {"Puzzle.MnuScore", "&Score"},
    {"Puzzle.MnuFame", "&Hall of Fame"},
    {"Puzzle.MnuPrint", "&Print"},
    {"Puzzle.mnuprtc", "&Print Clues"},
    {"Puzzle.MnuPrta", "&Print Answer Choices"},
    {"Puzzle.Mnuprtg", "&Print Answer Grid"},
    {"Puzzle.grid_lbl", "ANSWER GRID"},
    {"Puzzle.CHOICES_LBL", "CHOICES"},
    {"Puzzle.CLUES_LBL", "CLUES"},
    {"Puzzle.Hint_help",
     "You can either drag this key to the answer grid or to one of the answer choices."},
};

// Its values match the hall of fame entries of kDesign, so putting it after LoadDesignCaptions
// restores those captions and changes nothing else.
const TextPairs kHallOfFame = {
    {"HallofFame", "Hall of Fame"},     {"HallofFame.Label1", "Quillmere Hall of Fame"},
    {"HallofFame.LEVEL", "LEVEL"},      {"HallofFame.Label3", "NAME"},
    {"HallofFame.Label4", "BEST TIME"}, {"HallofFame.CLOSE", "CLOSE"},
};

// The "SaveGame" keys appear in no other table. The save window's captions therefore exist only
// after SetInterfaceTexts(g, "SAVEGAME") runs under English; until then Caption gives the empty
// string for them.
const TextPairs kSaveGame = {
    {"SaveGame", "Save Game"},
    {"SaveGame.Label1", "Enter a name for the saved puzzle:"},
    {"SaveGame.Frame1", "Select Location"},
    {"SaveGame.Diskette", "Diskette"},
    {"SaveGame.HardDrive", "Hard Drive"},
    {"SaveGame.Save", "SAVE"},
};

// Every "RestoreGame" key except "RestoreGame.Replay" comes only from this table; that one comes
// from kDesign. A restore window therefore needs both calls to have all its captions.
const TextPairs kRestoreGame = {
    {"RestoreGame", "Restore Game"},
    {"RestoreGame.Label1", "Enter the name of a saved puzzle:"},
    {"RestoreGame.Frame1", "Select Location"},
    {"RestoreGame.Diskette", "Diskette"},
    {"RestoreGame.HardDrive", "Hard Drive"},
    {"RestoreGame.Restore", "Restore Puzzle in Progress"},
};

// The title here is "Print Clues", which replaces kDesign's "Print clues". There is no
// "ClueForm.Print" entry, so the design's "&Print..." stays.
const TextPairs kClueForm = {{"ClueForm", "Print Clues"}, {"ClueForm.Label1", "QUILLMERE CLUES"}};
// Replaces kDesign's "QUILLMERE ANSWER CHOICES" and "(not in order):" with a mixed-case heading
// and a label without the colon. The title has the same value as the design's.
const TextPairs kChoices = {{"Choices", "Print Answers"},
                          {"Choices.Label1", "Quillmere Answer Choices"},
                          {"Choices.Label3", "(not in order)"}};
// Only the heading is set, with the design's own value. The worksheet's title and print button
// keep their current captions.
const TextPairs kWorksheet = {{"Worksheet.Label1", "QUILLMERE ANSWER GRID"}};

// Upper-cases byte by byte, so "english" and "English" both become "ENGLISH" for the language
// check.
std::string Upper(std::string s) {
  // Each byte goes through unsigned char because std::toupper is undefined for negative values
  // other than EOF, and bytes at or above 0x80 are negative as plain char on many platforms.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// The clothes lists lose their items and receive the eight suggestions, so they never grow.
void ResetClothesLists(Game& g) {
  // All five lists get their own copy, so a later change to one list leaves the others and the
  // suggestion table as they are.
  for (auto& list : g.entry.clothesLists) {
    list.assign(text::ClothesSuggestions.begin(), text::ClothesSuggestions.end());
  }
}

}  // namespace

// The two tables share no key, so their order does not change the result. Keys they lack, such as
// those added only by a keyed table, keep their values. Keys they share with a keyed table get the
// design text back.
void LoadDesignCaptions(Game& g) {
  Put(g, kDesign);
  Put(g, kLibraryDesign);
}

// The language is matched without regard to case, but the key is compared exactly: "GENERATEFORM"
// matches while "GenerateForm" does nothing, and so does any key not listed.
void SetInterfaceTexts(Game& g, const std::string& key) {
  // Under any other language the call returns before touching anything. Captions, the instruction
  // text and the clothes lists all stay as they were.
  if (Upper(g.CurLanguage) != "ENGLISH") return;
  // The only branch that does more than put captions: it also sets the data entry instructions and
  // refills the clothes lists, every time this key is asked for.
  if (key == "GENERATEFORM") {
    Put(g, kGenerateForm);
    // The instruction text is set only here, so it stays empty until this key is asked for under
    // English.
    g.entry.instruct = text::InstructText;
    // Any item added to a clothes list since the last call is dropped here.
    ResetClothesLists(g);
  } else if (key == "HALLOFFAME") {
    Put(g, kHallOfFame);
  } else if (key == "SAVEGAME") {
    Put(g, kSaveGame);
  } else if (key == "RESTOREGAME") {
    Put(g, kRestoreGame);
  } else if (key == "CLUEFORM") {
    Put(g, kClueForm);
  } else if (key == "CHOICES") {
    Put(g, kChoices);
  } else if (key == "WORKSHEET") {
    // The worksheet's heading only; see kWorksheet.
    Put(g, kWorksheet);
  }
}

}  // namespace qm
