#pragma once
// Playing an authored puzzle of the library: its size, categories and texts for play, its
// answers as the data, its solution and its clues.
#include <optional>
#include <string>

#include "core/game/game_state.h"
#include "core/game/library_files.h"

namespace qm::generator {

// What a set of the size the game can show still lacks to be played: answers (an unfinished
// puzzle saved from the editor shows an empty board that cannot be won), or a name for a
// category in use. Nothing when it can be played, or when its size is what is wrong.
std::optional<std::string> MissingForPlay(const records::PuzzleSetRec& set);

// Takes the set for the next games: size, order, key, category names, its clues (pieces
// 0..11 as stored; each clue with text, in stored order) and its introduction. Returns why the
// set cannot be played (a size the game cannot show), and then changes nothing.
std::optional<std::string> ChooseSet(Game& g, const records::PuzzleSetRec& set,
                                     const CluePieces& pieces, const std::string& intro);

// The chosen set's answers by row, trimmed, as the data entry fields take them: without
// positions the key category stays out and the others move up one.
Grid5 SetRows(const Game& g);

// The set's answers into the data entry fields (a set without positions leaves the weights
// as they were), then the category captions.
void LoadSetAnswers(Game& g);

// The solution of a set that keeps its answers: the data rows as they are.
void CopySolution(Game& g);

// The clues of the set in play: numbered in stored order, or, for a set that shuffles its
// answers, in a drawn order with the values of each clue rewritten to the new solution.
void SetClues(Game& g);

// One clue of a shuffled set: each value of a data row found in it becomes that row's value
// in the solution, so the clue stays true. A name counts only as a whole word; the first
// match in row and category order wins at each word.
std::string RewriteClue(std::string clue, const Grid5& rows, const Grid5& solution,
                        int numPositions, int numCategories);

}  // namespace qm::generator
