/*
 * Reads and writes one puzzle number's records in the library's puzzle, clue and logic files.
 * Every read goes through ReadRec, which refuses numbers below 1 and decodes the record, and text
 * read back has its zero bytes turned to blanks. Every write is built as a list of RecordChange
 * entries and passed to ChangeLibrary in one call, so a save or a delete that touches all three
 * files is one change. WritePuzzleAndClues and BlankPuzzle read the records they depend on first,
 * and return false before any write when a read fails.
 */
#include "core/game/library_files.h"

#include <algorithm>

#include "core/game/data_files.h"
#include "core/game/journal.h"

namespace qm {

using records::Bytes;
using records::ClueRec;
using records::LogicRec;
using records::PuzzleSetRec;
using records::Trim;

namespace {

records::RecordFile Puzzles(const Game& g) { return PuzzlesFile(g); }
// DataFileNamed's result is dereferenced without a test, so both files must be known to the game
// before any of these run.
records::RecordFile Clues(const Game& g) { return *DataFileNamed(g, kCluesFile); }
records::RecordFile Logic(const Game& g) { return *DataFileNamed(g, kLogicFile); }

// Slots never written hold zero bytes; they read as blanks like any blank field.
std::string Blanked(std::string text) {
  // Every field read back passes through here, so a slot never written and a field written blank
  // look alike to callers: three zero bytes become three spaces, which Trim then empties.
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

template <typename Rec>
bool ReadRec(Game& g, const records::RecordFile& file, int n, Rec& out) {
  // Record numbers start at 1; zero or a negative number fails without reading, so callers may
  // pass a number they have not checked.
  if (n < 1) return false;
  Bytes bytes;
  if (!ReadRecord(g, file, n, bytes)) return false;
  out = Rec::Decode(bytes);
  return true;
}

// The five fields of snippet row r, as pointers, so that BlankRows can clear a row and
// HasSnippetRows can test one with a single loop.
std::array<std::string*, 5> RowFields(LogicRec& rec, int r) {
  return {&rec.ObjectA[r], &rec.Isnot[r], &rec.Apart[r], &rec.Logic[r], &rec.ObjectB[r]};
}

// A field of only blanks or zero bytes counts as blank.
bool IsBlank(const std::string& text) { return Trim(Blanked(text)).empty(); }

RecordChange PuzzleChange(int puzzleNo, PuzzleSetRec rec) {
  // The record is stored with PuzzleNo set to the number it is written under, whatever it held
  // before.
  rec.PuzzleNo = puzzleNo;
  return {kPuzzlesFile, puzzleNo, rec.Encode()};
}

// The logic records of the number as blank rows (with `onlyRows`, only those that hold
// snippet rows); false when one cannot be read.
bool BlankLogicChanges(Game& g, int puzzleNo, bool onlyRows, std::vector<RecordChange>& out) {
  // Reads each of the kSetClues logic records. If any read fails, the entries already added to out
  // stay there, but both callers then return false without calling ChangeLibrary.
  for (int c = 1; c <= kSetClues; ++c) {
    LogicRec old;
    if (!ReadLogic(g, puzzleNo, c, old)) return false;
    if (onlyRows && !HasSnippetRows(old)) continue;
    // BlankRows clears only the snippet rows; PuzzleNo, ClueNo and the record's other fields are
    // written back unchanged.
    out.push_back({kLogicFile, records::LogicRecordNo(puzzleNo, c), BlankRows(old).Encode()});
  }
  return true;
}

}  // namespace

records::Bytes BlankClueRecord(int puzzleNo, int piece) {
  // These are the same bytes that BlankPuzzle writes and that the start-up repair writes over a
  // leftover clue.
  return ClueRec{puzzleNo, piece, ""}.Encode();
}

bool IsBlankClue(const ClueRec& rec) { return IsBlank(rec.Text); }

LogicRec BlankRows(LogicRec rec) {
  // The record is taken by value and the cleared copy is returned, so the caller's record is
  // unchanged.
  for (int r = 0; r < kSnippetRows; ++r) {
    for (std::string* field : RowFields(rec, r)) field->clear();
  }
  return rec;
}

bool HasSnippetRows(const LogicRec& rec) {
  // RowFields needs a record it can change, so the test runs on a copy. The first non-blank field
  // in any snippet row answers true.
  LogicRec copy = rec;
  for (int r = 0; r < kSnippetRows; ++r) {
    for (std::string* field : RowFields(copy, r)) {
      if (!IsBlank(*field)) return true;
    }
  }
  return false;
}

bool ReadPuzzle(Game& g, int puzzleNo, PuzzleSetRec& out) {
  return ReadRec(g, Puzzles(g), puzzleNo, out);
}

bool WritePuzzle(Game& g, int puzzleNo, PuzzleSetRec rec) {
  if (puzzleNo < 1) return false;
  return ChangeLibrary(g, {PuzzleChange(puzzleNo, rec)});
}

bool ReadCluePieces(Game& g, int puzzleNo, CluePieces& out) {
  if (puzzleNo < 1) return false;
  const auto file = Clues(g);
  for (int k = 0; k < kCluePieces; ++k) {
    ClueRec rec;
    // Piece k is stored at ClueRecordNo(puzzleNo, k). The loop stops at the first piece it cannot
    // read, and out may then be only partly filled.
    if (!ReadRec(g, file, records::ClueRecordNo(puzzleNo, k), rec)) return false;
    out[k] = Blanked(rec.Text);
  }
  return true;
}

bool WriteCluePieces(Game& g, int puzzleNo, const CluePieces& pieces) {
  if (puzzleNo < 1) return false;
  std::vector<RecordChange> changes;
  // All sixteen pieces are rewritten, empty ones too, so a piece emptied in the editor is stored
  // empty and not left as it was.
  for (int k = 0; k < kCluePieces; ++k) {
    changes.push_back({kCluesFile, records::ClueRecordNo(puzzleNo, k),
                       ClueRec{puzzleNo, k, pieces[k]}.Encode()});
  }
  return ChangeLibrary(g, changes);
}

bool ReadLogic(Game& g, int puzzleNo, int clue, LogicRec& out) {
  // Clues run from 1 to kSetClues; zero, or a clue past the set, fails before anything is read.
  if (puzzleNo < 1 || clue < 1 || clue > kSetClues) return false;
  if (!ReadRec(g, Logic(g), records::LogicRecordNo(puzzleNo, clue), out)) return false;
  // Every one of the kRows rows has its zero bytes turned to blanks, not only the snippet rows.
  for (int r = 0; r < LogicRec::kRows; ++r) {
    for (auto* field : {&out.ObjectA, &out.Isnot, &out.Apart, &out.Logic, &out.ObjectB}) {
      (*field)[r] = Blanked((*field)[r]);
    }
  }
  return true;
}

bool WriteLogic(Game& g, int puzzleNo, int clue, LogicRec rec) {
  if (puzzleNo < 1 || clue < 1 || clue > kSetClues) return false;
  // PuzzleNo and ClueNo come from the arguments, whatever the record held.
  rec.PuzzleNo = puzzleNo;
  rec.ClueNo = clue;
  return ChangeLibrary(g, {{kLogicFile, records::LogicRecordNo(puzzleNo, clue), rec.Encode()}});
}

bool WritePuzzleAndClues(Game& g, int puzzleNo, PuzzleSetRec rec, const CluePieces& pieces) {
  if (puzzleNo < 1) return false;
  PuzzleSetRec old;
  // The old record is read only to learn whether the number was free: a blank name there means the
  // puzzle is new to this number.
  if (!ReadPuzzle(g, puzzleNo, old)) return false;
  std::vector<RecordChange> changes{PuzzleChange(puzzleNo, rec)};
  for (int k = 0; k < kCluePieces; ++k) {
    changes.push_back({kCluesFile, records::ClueRecordNo(puzzleNo, k),
                       ClueRec{puzzleNo, k, pieces[k]}.Encode()});
  }
  // For a number that was free, each logic record still holding snippet rows gets a blanking entry
  // in the same change. If clue 3 alone held leftover snippets, only that record is added. A
  // number that already had a name keeps its snippets.
  if (IsBlank(old.PuzzleName) && !BlankLogicChanges(g, puzzleNo, true, changes)) return false;
  return ChangeLibrary(g, changes);
}

bool BlankPuzzle(Game& g, int puzzleNo) {
  PuzzleSetRec rec;
  // ReadPuzzle refuses numbers below 1, so no separate check is needed here.
  if (!ReadPuzzle(g, puzzleNo, rec)) return false;
  rec.PuzzleName.clear();
  std::vector<RecordChange> changes{PuzzleChange(puzzleNo, rec)};
  for (int k = 0; k < kCluePieces; ++k) {
    changes.push_back({kCluesFile, records::ClueRecordNo(puzzleNo, k), BlankClueRecord(puzzleNo, k)});
  }
  // All twelve logic records are read before anything is written. If one cannot be read, the &&
  // stops before ChangeLibrary, and nothing is written.
  return BlankLogicChanges(g, puzzleNo, false, changes) && ChangeLibrary(g, changes);
}

}  // namespace qm
