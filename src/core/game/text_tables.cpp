/*
 * Holds the game's fixed texts: messages, the word pieces that clue sentences are built from, help
 * and caption texts, the quick-start data and the lesson wording. The arrays are reached by
 * position, so the order and the length of each one are part of what it means. Each piece carries
 * its own leading and trailing blanks, and those blanks are kept exactly.
 */
#include "core/game/text_tables.h"

namespace qm::text {

// Each message keeps its place in the array, so the empty entries hold later messages at their
// numbers, and removing one would shift every message after it. Entries 16, 17 and 18 are pieces
// of one sentence with the counts going between them: 3 and 2 give "You have 3 correct and 2 wrong
// so far".
const std::array<std::string, 29> MsgText = {
    "SUCCESS!",
    "Are you sure you want to give up?",
    "Checking your score counts as a hint (There will be a 30 second penalty) - Do you still want "
    "to check your score?",
    "When you take hints there will be a 60 second penalty - Do you still want a hint?",
    "Do you to want start a new game?",
    "Height must Be between 1 and 250 inches",
    "Weight Must Be Between 1 and 999 pounds",
    "Age Must Be Between 1 and 150 years",
    "Another Game?",
    "",
    "",
    "Give-up",
    "Take a Hint",
    "Check Score",
    "Score",
    "All your answers are correct so far",
    "You have ",
    " correct and ",
    " wrong so far",
    "You must enter a name",
    "Please insert a diskette in drive A:",
    "There is not a saved game for that name",
    "",
    "",
    "",
    "You may not delete the Guest player",
    "Delete Player",
    "Are you sure you want to delete this player?",
    "No personal data found",
};

// The first five entries are one word or phrase per position. The sixth is a phrase of its own,
// not a sixth position, and it starts with a blank.
const std::array<std::string, 6> PosWords = {"first",  "second", "in the middle",
                                             "fourth", "last",   " in the last postion"};
// The entries come in pairs of opposites: more and less, heavier and lighter, taller and shorter,
// older and younger. Only the last pair has no trailing "than".
const std::array<std::string, 8> CompWords = {" more than ",    " less than ",    " heavier than ",
                                              " lighter than ", " taller than ",  " shorter than ",
                                              " older",         " younger"};
// Entries 0 and 3 are the same text, so an index picks a place in the list rather than a separate
// wording.
const std::array<std::string, 4> IsWords = {" is  ", " is NOT ", " will be ", " is  "};
const std::array<std::string, 5> YearWords = {" years old", " years older than ",
                                              " years younger than ", " years ", " year old "};
// Entries 9 and 12 are the same text. Some entries begin a sentence with a capital, and the others
// begin lower case or with a blank so they can go inside one.
const std::array<std::string, 13> PersonWords = {
    "The person who weighs the least, is standing ",
    "The person who is ",
    "The person standing ",
    "The person who weighs ",
    " who is ",
    "The person in the center is ",
    "The first person is ",
    "the person wearing ",
    "The person who ",
    " person ",
    "The person on the far right is ",
    "the person to his/her left ",
    " person ",
};
const std::array<std::string, 2> MostLeastWords = {"the most", "the least"};
const std::array<std::string, 3> UnitWords = {" inches", " pounds", " inches tall"};
const std::array<std::string, 2> WearWords = {" is wearing ", " is NOT wearing "};
const std::array<std::string, 3> NextWords = {" next to ", " next to both ", " NOT next to "};
const std::array<std::string, 3> MeasureWords = {" height", " weight", " the weight of "};
const std::array<std::string, 2> BeforeAfterWords = {" before ", " after "};
// The first entry is capitalised, and the other two are identical lower-case copies.
const std::array<std::string, 3> TheWords = {"The ", "the ", "the "};
const std::array<std::string, 2> OrNorWords = {" or ", " nor "};

// Each word carries its own blanks: InWord, AgesOfWord, WhileWord and WhoWord have none in front,
// while AndWord, ButWord and AddUpWord have one on each side.
const std::string InWord = "In ";
const std::string AgesOfWord = "The ages of ";
const std::string WhileWord = "while ";
const std::string WhoWord = "who ";
const std::string FriendWord = "friend";
const std::string AndWord = " and ";
const std::string ButWord = " but ";
const std::string StandingWord = " is standing ";
const std::string WeighsWord = " weighs ";
const std::string HisHerWord = " his/her ";
const std::string NeitherWord = "Neither ";
const std::string AddUpWord = " add up to ";
const std::string EmptyWord = "";

// Record 1's name is compared with this, ignoring trailing blanks, when the player list is read;
// any other name found there is replaced by a fresh guest.
const std::string GuestName = "guest";
const std::string WarningTitle = "Warning";
const std::string MeasureSystem = "D";
const std::string GenReadyText =
    "You may generate the puzzle at any time now. The data you have entered will be shuffled up "
    "to become the answers to the puzzle.";
const std::string InstructText =
    "Fill out the grid below completely. You may put in any names, ages, etc. that you wish or you "
    "may select the quick start data by pulling down the file menu";
const std::string ShuffledText =
    "Your data has been randomly shuffled. Your job is to match up the names with their new "
    "characteristics. You must also figure out the order the people are standing in.  Use the "
    "clues to solve the puzzle.";
const std::string DragHelpText =
    "Drag the answers from the bottom of the screen to the correct box in the answer grid.";
const std::string SolveTitle = "Solve the Puzzle!";
const std::string LogicHelpText =
    "Click a box in the logic grid for YES, Right_click for NO. The Answer grid in the bottom "
    "right corner will automatically be filled in.";
// Both lists hold five entries in upper case. Four of the five clothes here also appear among the
// eight ClothesSuggestions below.
const std::array<std::string, 5> SystemQSNames = {"ORLINE", "OSCAR", "KESSIA", "HUGO", "NORMA"};
const std::array<std::string, 5> SystemQSClothes = {"A HAT", "GLOVES", "A JACKET", "NO SHOES",
                                                    "A BELT"};

const std::array<std::string, 8> ClothesSuggestions = {"A HAT",  "SHORTS", "NO SHOES", "STRIPES",
                                                       "JEANS",  "GLOVES", "A COAT",   "A BELT"};

const std::string AppTitle = "Quillmere";
const std::string StandardSetEntry = "Standard - Level 1-10";
const std::string LogicGridScreenTooSmall =
    "You must set your screen resolution to 800 x 600 or higher to use the logic grid";
const std::string PlayingAsGuest = "Playing as guest";
// The limit is stated only in the text here, just as TooManyPuzzles states its own.
const std::string TooManyPlayers = "Can only keep Statistic on 20 players";
const std::string AlreadyRunning = "Quillmere is already running with this data folder.";
const std::string NameOutsideCharacterSet =
    "This name cannot be kept: it has a character the player file cannot hold. Please use "
    "letters, digits and signs of Western European languages only.";
const std::string NameWithControlCharacter =
    "This name cannot be kept: it has a tab, a line break or another control character.";
const std::string PrintFailed =
    "The page could not be printed. Please check that the printer is ready, or print to a "
    "file in a folder you may write to.";
const std::string MakerWebsite = "www.tarnwick-systems.example";
// Built when the program starts from MakerWebsite, which is defined above it in this file, so that
// value is already set when this one is made.
const std::string TutorialMissing =
    "The tutorial has not been installed. You may retrieve tutorial.hlp from the Tarnwick "
    "Systems, Inc. Web site at " +
    MakerWebsite + ". After downloading it, please copy it into your quillmer directory.";
// The text ends at a colon and names no folders itself.
const std::string HelpFileMissing =
    "The help file quillmere.hlp could not be found. Quillmere looks for it, in this order, in "
    "these folders:";

const std::string LessonTitle = "Learn to Solve";
// The two \r characters are the only break between its paragraphs; no \n goes with them.
const std::string LessonOffer =
    "Would you like a short lesson first? On a small puzzle it shows, step by step, how the "
    "clues and the logic grid lead to the answer. Nothing is timed or counted.\r\rYou can "
    "start it at any time from Help, Learn to Solve.";
const std::string LessonLeavesGame =
    "Leave the game in play for the lesson? The game is not saved.";
const std::string LessonNeedsGrid =
    "The lessons are played on the logic grid, which needs a screen at least 800 pixels wide.";
const std::string LessonNotSaved =
    "A lesson is not saved. You can start it again at any time from Help, Learn to Solve.";
const std::string LessonNoGiveUp =
    "A lesson has nothing to give up: \"Show me\" makes the mark the panel asks for.";
// The blank after "stand." and the blank before "Undo" leave room for other text between the two
// pieces. LessonWellDone ends with a blank in the same way, and LessonGoOn and LessonLastOne start
// with one.
const std::string LessonWrongMark = "That mark cannot stand. ";
const std::string LessonUndoIt = " Undo it (Ctrl+Z) to go on.";
const std::string LessonWellDone = "Well done! ";
const std::string LessonGoOn = " Go on with the next lesson, or play a level-1 game.";
const std::string LessonLastOne = " Play a level-1 game now, or leave the lessons.";
const std::string LessonKeepGoing =
    "Right. Go on your way, and press \"Next step\" whenever you are stuck.";
// The Yes and No wordings give both the mouse action and the key for the lit box.
const std::string LessonMarkYes = "Mark Yes in the lit box: click it, or press Y on it.";
const std::string LessonMarkNo = "Mark No in the lit box: right-click it, or press N on it.";
// These are six captions, in the same order as the six PanelOffer values. The & marks the access
// key letter, and "Leave the lesson" has none.
const std::array<std::string, 6> PanelOfferCaptions = {
    "Sho&w me", "Undo that &mark", "&Next step", "Next &lesson", "Play a level-&1 game",
    "Leave the lesson"};
const std::string ExplanationsHeading = "Explanations";
// The empty-panel text names the Ctrl+E key of Explain Next Step. It is shown under
// ExplanationsHeading before the panel holds any line.
const std::string ExplanationsEmpty =
    "Explain Next Step (Ctrl+E) writes here, under the game's earlier explanations. Select one "
    "to light its box again.";
const std::string ExplanationsOption = "Explanations in a &Panel";

// There is one noun per kind of value. Joined with GoesInRow and RowWord they read, for example,
// "An age goes in the second row".
const std::array<std::string, 5> ValueNouns = {"A name", "An item of clothing", "An age",
                                               "A height", "A weight"};
const std::string AnyValueNoun = "That value";
const std::string GoesInRow = " goes in the ";
const std::string RowWord = " row";
const std::string GoesBackToChoices = " goes back among its own choices";
// CellTaken and BoxTaken differ only in the word for the place that is already filled.
const std::string CellTaken = "That cell is taken: drag its value away first";
const std::string BoxTaken = "That box is taken: drag its value away first";
const std::string NothingToMove = "There is nothing here to move";
const std::string NoHintKey = "Take a hint from the Hint menu first";

}  // namespace qm::text
