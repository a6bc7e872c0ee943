#pragma once
// The puzzle library's three files, Puzzles.dat, Clues.dat and Logic.dat: a puzzle's record,
// its sixteen clue pieces and its twelve logic records, each read or written whole. Failures
// reach the player as a stop box; the functions say whether they worked. A record that was
// never written reads as blanks.
#include <array>
#include <string>

#include "core/game/game_state.h"
#include "core/records/record_file.h"

namespace qm {

// Pieces 0..11 are the clues, 12..15 the introduction, 300 characters each.
constexpr int kCluePieces = 16;
constexpr int kIntroPiece = 12;
using CluePieces = std::array<std::string, kCluePieces>;

bool ReadPuzzle(Game& g, int puzzleNo, records::PuzzleSetRec& out);
// Writes the record at its number (PuzzleNo becomes puzzleNo).
bool WritePuzzle(Game& g, int puzzleNo, records::PuzzleSetRec rec);
// The pieces as stored, 300 characters with their blanks.
bool ReadCluePieces(Game& g, int puzzleNo, CluePieces& out);
bool WriteCluePieces(Game& g, int puzzleNo, const CluePieces& pieces);
// The logic record of clue 1..12.
bool ReadLogic(Game& g, int puzzleNo, int clue, records::LogicRec& out);
bool WriteLogic(Game& g, int puzzleNo, int clue, records::LogicRec rec);
// Frees the number: a blank name, blank clue pieces and blank snippet rows (the logic records
// keep their PuzzleNo).
bool BlankPuzzle(Game& g, int puzzleNo);

}  // namespace qm
