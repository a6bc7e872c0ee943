/*
 * Message texts and small sentence builders for the puzzle editor, snippet validation, install and
 * export, and the start-up library repair. The fixed texts are inline constants used as they
 * stand. The functions join names, numbers and places given by the caller into whole sentences.
 * The snippet messages all start from SnippetPlace, so every one of them names a clue and row in
 * the same form.
 */
#pragma once
// The texts of the puzzle library, its editor and its windows. Blanks inside them matter.
#include <string>
#include <vector>

namespace qm::text {

// There are two forms of the empty-name message, and only the first one names saving.
inline const std::string NoPuzzleNameToSave = "You must enter a puzzle name to save";
inline const std::string NoPuzzleName = "You must enter a puzzle name";
inline const std::string LabelTheCategory = "You must label the category";
inline const std::string AnswersMissing =
    "Warning: This puzzle will not generate correctly until all answers are filled in";
inline const std::string NoCategory =
    "Warning: This puzzle will not generate correctly without at least one category";
// The numbers written in these messages are text only; nothing in this file checks them.
inline const std::string PuzzleNameTooLong = "The puzzle name must be 25 characters or less";
inline const std::string TooManyPuzzles = "Can only install 100 Puzzles";
inline const std::string SavePuzzleQuestion = "Do you want to save this puzzle?";
// The question about the puzzle open in the editor, which it names as the delete question does.
inline std::string SavePuzzleQuestionFor(const std::string& name) {
  // An empty name gives the bare question. With the name "Zoo" the result is "Do you want to save
  // this puzzle? - Zoo", which uses the same " - " join that DeletePuzzleQuestion ends with.
  return name.empty() ? SavePuzzleQuestion : SavePuzzleQuestion + " - " + name;
}
inline const std::string CreateOrRename =
    "Select 'Yes' to create a new puzzle; Select 'No' to change the name of the current puzzle";
inline const std::string CreateOrRenameTitle = "Do you want to create a new puzzle? ";
inline const std::string DeletePuzzleQuestion = "Are you sure you want to delete this puzzle? - ";
inline const std::string SaveSnippetsQuestion = "Do you want to save your snippets?";
inline const std::string IncompleteSnippet = "Incomplete logic snippit";
inline const std::string InvalidSnippet = "Invalid logic snippit";
inline const std::string LogicNeedsNumber =
    "Save the puzzle before entering its clue logic: the snippets are kept with the puzzle in "
    "the library.";
inline const std::string NoExplanations = "This puzzle has no step-by-step explanations.";
inline const std::string ExplainLogicDoesNotFit =
    "This puzzle's clue logic says something its answers do not bear out, so it cannot "
    "explain a step. Validate the puzzle in the editor to find the snippet.";
inline const std::string PuzzleFormatInvalid = "Puzzle file format is invalid";
inline const std::string DuplicatePuzzleTitle = "Duplicate Puzzle Name";
inline const std::string NoNewPuzzleName = "You must enter a new name for the puzzle";

// Validation.
inline const std::string NoSnippets = "No logic snippits to validate";
inline const std::string LogicError = "Logic error";
inline const std::string WhatIfAnalysis =
    " All absolute clues have been applied - what if situations will now be analyzed";
inline const std::string CorrectSolution = "Correct Solution Found";
inline const std::string IncorrectSolution = "Incorrect Solution Found";
inline const std::string NoUniqueSolution = "Unique solution not found";
inline const std::string SnippetsLeftOut =
    "These snippets cannot be validated and were left out:";
// This is the shared start of the snippet messages below. SnippetPlace(3, 2) gives "Clue 3, row
// 2", so SnippetNoFirstObject(3, 2) gives "Clue 3, row 2 has no first object."
inline std::string SnippetPlace(int clue, int row) {
  return "Clue " + std::to_string(clue) + ", row " + std::to_string(row);
}
inline std::string SnippetNoFirstObject(int clue, int row) {
  return SnippetPlace(clue, row) + " has no first object.";
}
inline std::string SnippetNoSecondObject(int clue, int row) {
  return SnippetPlace(clue, row) + " has no second object.";
}
inline std::string SnippetUnknownObject(int clue, int row, const std::string& name) {
  // The name is quoted exactly as given, so any blanks around it show inside the quotes.
  return SnippetPlace(clue, row) + " names \"" + name +
         "\", which is not one of this puzzle's answers or positions.";
}
inline std::string SnippetFirstObjectPlace(int clue, int row, const std::string& name) {
  return SnippetPlace(clue, row) + " begins with \"" + name +
         "\", which stands for a position and cannot come first.";
}
inline std::string SnippetPlaceAfterRelation(int clue, int row, const std::string& relation,
                                             const std::string& name) {
  // The relation appears twice: once followed by the name, then alone. The relation "next to" with
  // the name "first" gives: Clue 1, row 1 says "next to first": "next to" needs an answer after
  // it, not a position.
  return SnippetPlace(clue, row) + " says \"" + relation + " " + name + "\": \"" + relation +
         "\" needs an answer after it, not a position.";
}
inline std::string SnippetUnknownRelation(int clue, int row, const std::string& relation) {
  // A missing relation gets its own sentence instead of a pair of empty quotes. Otherwise the text
  // names the three accepted relations and adds that letter case counts.
  if (relation.empty()) return SnippetPlace(clue, row) + " has no relation.";
  return SnippetPlace(clue, row) + " relates its objects by \"" + relation +
         "\", which is not \"same as\", \"next to\" or \"before\" (letter case counts).";
}
inline std::string SnippetBadDistance(int clue, int row, const std::string& distance) {
  // The distance is quoted just as it was entered, so text that is not a number shows exactly as
  // the author typed it.
  return SnippetPlace(clue, row) + " gives the distance \"" + distance +
         "\", which is not a number of positions.";
}

inline const std::string PlayNeedsSave = "Save the puzzle before playing it.";
// After the caption of a window of a game started from the editor.
inline std::string PlayTestTitle(const std::string& name) {
  // The result begins with " - " so that it can be added straight after a caption. The name "Zoo"
  // gives " - Test play of Zoo (no scores kept)".
  return " - Test play of " + name + " (no scores kept)";
}

// Why a validation ended as it did, under the matrix.
inline const std::string ValByDeduction = "deduction from the cells already known";
inline const std::string ValByWhatIf = "a what-if trial that failed";
inline const std::string ValFromTheStart = "the empty matrix";
inline std::string ValYellowAgainst(const std::string& where, const std::string& by,
                                    const std::string& held) {
  return "Yellow cell " + where + ": " + by + " contradicts what " + held + " had set there.";
}
inline std::string ValYellowInCategory(const std::string& where, const std::string& by) {
  return "Yellow cell " + where + ": " + by + " relates two answers of one category.";
}
inline std::string ValYellowOffTheLine(const std::string& where, const std::string& by) {
  return "Yellow cell " + where + ": " + by + " cannot be placed in the line.";
}
inline std::string ValMisplaced(const std::string& who, const std::string& placed,
                                const std::string& by, const std::string& answer) {
  // All four parts are supplied by the caller. ("Ann", "second", "clue 2, row 1", "fourth") gives
  // "Ann was put at second by clue 2, row 1; the answers put it at fourth."
  return who + " was put at " + placed + " by " + by + "; the answers put it at " + answer + ".";
}
inline std::string ValStillOpen(const std::string& rows) {
  // rows arrives as one string that the caller has already joined.
  return "Not pinned down to a position: " + rows + ".";
}
inline std::string ValNeverUsed(const std::string& snippet) {
  return "Never changed a cell: " + snippet + ".";
}
inline std::string SnippetWords(int clue, int row, const std::string& words) {
  // Unlike SnippetPlace, the word clue is lower case here, so the result can sit inside a
  // sentence. (4, 1, "A next to B") gives "clue 4, row 1 (A next to B)".
  return "clue " + std::to_string(clue) + ", row " + std::to_string(row) + " (" + words + ")";
}

inline std::string DuplicatePuzzle(const std::string& name) {
  // This one is for an install that meets an existing name; NameInUse below covers a name chosen
  // in the editor.
  return "You are trying to install another puzzle named " + name +
         ". A puzzle with this same name already exists, please rename or delete the existing "
         "puzzle";
}
inline std::string NameInUse(const std::string& name) {
  return "There is already a puzzle named " + name + ". Please choose another name.";
}
// The folder is said as the install window shows it: the game's data folder is hidden.
inline std::string PuzzleExported(const std::string& name, const std::string& file,
                                  const std::string& folder) {
  // ".puz" is added here, so file is passed without an extension. Three blanks follow the folder
  // before the next sentence starts.
  return "The " + name + " puzzle has been exported as " + file + ".puz in the folder " + folder +
         "   If you would like to share your puzzle with other users of Quillmere, go to the "
         "Exporting your puzzles topic on the Quillmere Help menu for instructions on sending "
         "your puzzle to the Tarnwick Systems, Inc. Web-site.";
}
inline std::string PuzzleInstalled(const std::string& name) {
  return name + " has been successfully installed";
}
inline std::string NotInstalled(const std::string& name) {
  return name + " was not installed.";
}
// The start-up repair of a library that something else left out of step.
inline std::string LibraryRepaired(const std::vector<int>& numbers,
                                   const std::vector<std::string>& kept) {
  // Joins the items with ", " and puts " and " before the last one. {4, 9, 17} gives "4, 9 and
  // 17", {4, 9} gives "4 and 9", one item stands alone, and an empty list gives nothing.
  auto list = [](const auto& items, auto show) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
      out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + show(items[i]);
    }
    return out;
  };
  // The singular or plural wording for the numbers depends only on how many numbers there are. The
  // wording for the files is chosen separately from the size of kept, so one number can be
  // reported together with two kept files.
  const bool one = numbers.size() == 1;
  return "The puzzle library was repaired: clues or clue logic were left under " +
         std::string(one ? "the number " : "the numbers ") +
         list(numbers, [](int n) { return std::to_string(n); }) + ", which no puzzle in the library " +
         (one ? "uses" : "use") + ", and a new puzzle given " + (one ? "that number" : "one of them") +
         " would have shown them as its own. They were cleared. The " +
         (kept.size() == 1 ? "file as it was is" : "files as they were are") + " kept as " +
         list(kept, [](const std::string& s) { return s; }) + ".";
}
inline std::string NotAFileName(const std::string& name) {
  // The quotes around the name show leading and trailing blanks, which a name cannot otherwise
  // reveal.
  return "\"" + name +
         "\" cannot be used as a file name: it may not contain / or \\ or control characters.";
}

}  // namespace qm::text
