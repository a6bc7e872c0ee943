#pragma once
// The puzzle library's three files, Puzzles.dat, Clues.dat and Logic.dat: a puzzle's record,
// its sixteen clue pieces and its twelve logic records, each read whole and written as one
// change of the library (only the records that change are written, under its journal). Failures
// reach the player as a stop box; the functions say whether they worked. A record that was
// never written reads as blanks.
#include <array>
#include <string>

#include "core/game/game_state.h"
#include "core/records/library_recs.h"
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
// A puzzle saved: its record and its clue pieces, as one change of the library. A puzzle that
// takes a free number starts without snippets: rows an earlier puzzle left there are blanked
// in the same change.
bool WritePuzzleAndClues(Game& g, int puzzleNo, records::PuzzleSetRec rec, const CluePieces& pieces);
// Frees the number, as one change: a blank name, blank clue pieces and blank snippet rows (the
// logic records keep their PuzzleNo).
bool BlankPuzzle(Game& g, int puzzleNo);

// What is stored under a number, as a library change writes it.
records::Bytes BlankClueRecord(int puzzleNo, int piece);
bool IsBlankClue(const records::ClueRec& rec);
records::LogicRec BlankRows(records::LogicRec rec);
bool HasSnippetRows(const records::LogicRec& rec);

}  // namespace qm
