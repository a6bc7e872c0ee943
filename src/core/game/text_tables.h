#pragma once
// Every interface text of the game, in one place. Blanks inside the texts matter.
#include <array>
#include <string>

namespace qm::text {

extern const std::array<std::string, 29> MsgText;

extern const std::array<std::string, 6> PosWords;
extern const std::array<std::string, 8> CompWords;
extern const std::array<std::string, 4> IsWords;
extern const std::array<std::string, 5> YearWords;
extern const std::array<std::string, 13> PersonWords;
extern const std::array<std::string, 2> MostLeastWords;
extern const std::array<std::string, 3> UnitWords;
extern const std::array<std::string, 2> WearWords;
extern const std::array<std::string, 3> NextWords;
extern const std::array<std::string, 3> MeasureWords;
extern const std::array<std::string, 2> BeforeAfterWords;
extern const std::array<std::string, 3> TheWords;
extern const std::array<std::string, 2> OrNorWords;

extern const std::string InWord, AgesOfWord, WhileWord, WhoWord, FriendWord, AndWord, ButWord,
    StandingWord, WeighsWord, HisHerWord, NeitherWord, AddUpWord, EmptyWord;

extern const std::string GuestName;
extern const std::string WarningTitle;
extern const std::string MeasureSystem;
extern const std::string GenReadyText;
extern const std::string InstructText;
extern const std::string ShuffledText;
extern const std::string DragHelpText;
extern const std::string SolveTitle;
extern const std::string LogicHelpText;
extern const std::array<std::string, 5> SystemQSNames;
extern const std::array<std::string, 5> SystemQSClothes;

// The eight clothes suggestions of the data entry lists, in the order they are added.
extern const std::array<std::string, 8> ClothesSuggestions;

// Texts the windows show that are not in the keyed tables.
extern const std::string AppTitle;           // title of a message box without its own
extern const std::string StandardSetEntry;   // first entry of the puzzle list
extern const std::string LogicGridScreenTooSmall;
extern const std::string PlayingAsGuest;
extern const std::string TooManyPlayers;
extern const std::string AlreadyRunning;
extern const std::string NameOutsideCharacterSet;
extern const std::string NameWithControlCharacter;
extern const std::string PrintFailed;  // the printer refused the page
extern const std::string MakerWebsite;
extern const std::string TutorialMissing;  // the tutorial file is missing, empty or unreadable
extern const std::string HelpFileMissing;  // the help viewer's page when the help file is missing

// Learn to Solve.
extern const std::string LessonTitle;
extern const std::string LessonOffer;       // to a new player, once
extern const std::string LessonLeavesGame;  // a game in play would be left
extern const std::string LessonNeedsGrid;
extern const std::string LessonNotSaved;
extern const std::string LessonNoGiveUp;
extern const std::string LessonWrongMark;   // before the reason
extern const std::string LessonUndoIt;      // after it
extern const std::string LessonWellDone;
extern const std::string LessonGoOn;        // the next lesson or a level-1 game
extern const std::string LessonLastOne;     // a level-1 game
extern const std::string LessonKeepGoing;   // the whole game, between helps
extern const std::string LessonMarkYes;     // under a step that asks for a Yes
extern const std::string LessonMarkNo;
extern const std::array<std::string, 6> PanelOfferCaptions;  // by PanelOffer
extern const std::string ExplanationsHeading;
extern const std::string ExplanationsEmpty;
extern const std::string ExplanationsOption;  // the menu entry

// The notes that tell why a value can't go where the player put it.
extern const std::array<std::string, 5> ValueNouns;  // "A name", ... by category
extern const std::string AnyValueNoun;               // for a puzzle set's own categories
extern const std::string GoesInRow;                  // noun, this, the row's caption, " row"
extern const std::string RowWord;
extern const std::string GoesBackToChoices;          // noun, this
extern const std::string CellTaken;
extern const std::string BoxTaken;
extern const std::string NothingToMove;
extern const std::string NoHintKey;

}  // namespace qm::text
