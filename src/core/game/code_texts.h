/*
 * Fixed English texts for entering a puzzle code and for the errors a typed code can raise. The
 * errors that take an argument are built as functions.
 */
#pragma once
// The texts of puzzle codes and Today's Puzzle.
#include <string>

namespace qm::text {

inline const std::string CodeTitle = "Puzzle Code";
inline const std::string CodePrompt =
    "Type or paste the puzzle code, for example 4-1QF2-K9MM. The puzzle is dealt at its own "
    "level, on the grid chosen in this window.";
// Shown with the code appended right after the trailing blank.
inline const std::string CodeCaption = "Code ";  // before the code beside the level
inline const std::string CodeShape =
    "A puzzle code is its level, a dash and two groups of four letters or digits, for example "
    "4-1QF2-K9MM. The code typed has too few or too many characters: please check it and "
    "type it again.";
inline const std::string CodeLevel =
    "A puzzle code begins with its level, a number from 1 to 10, for example the 4 of "
    "4-1QF2-K9MM. Please check the code and type it again.";
// The character the player typed is shown between double quotes.
inline std::string CodeCharacter(char c) {
  return std::string("\"") + c +
         "\" is not used in puzzle codes: they are made of the digits and of the letters A to Z "
         "without I, L, O and U. Please check the code and type it again.";
}
// Both texts quote the code back to the player as given.
inline std::string CodeCheck(const std::string& code) {
  return "The puzzle code " + code +
         " does not check out: a character is mistyped, or two are swapped. Please check it "
         "and type it again.";
}
inline std::string CodeVersion(const std::string& code) {
  return "The puzzle code " + code +
         " comes from a later version of Quillmere. This version cannot deal its puzzle.";
}

}  // namespace qm::text
