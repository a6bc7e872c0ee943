#include "core/game/library_files.h"

#include <algorithm>

#include "core/game/data_files.h"

namespace qm {

using records::Bytes;
using records::ClueRec;
using records::LogicRec;
using records::PuzzleSetRec;

namespace {

records::RecordFile Puzzles(const Game& g) { return PuzzlesFile(g); }
records::RecordFile Clues(const Game& g) { return *DataFileNamed(g, kCluesFile); }
records::RecordFile Logic(const Game& g) { return *DataFileNamed(g, kLogicFile); }

// Slots never written hold zero bytes; they read as blanks like any blank field.
std::string Blanked(std::string text) {
  std::replace(text.begin(), text.end(), '\0', ' ');
  return text;
}

template <typename Rec>
bool ReadRec(Game& g, const records::RecordFile& file, int n, Rec& out) {
  if (n < 1) return false;
  Bytes bytes;
  if (!ReadRecord(g, file, n, bytes)) return false;
  out = Rec::Decode(bytes);
  return true;
}

LogicRec BlankRows(LogicRec rec) {
  for (int r = 0; r < kSnippetRows; ++r) {
    rec.ObjectA[r] = rec.Isnot[r] = rec.Apart[r] = rec.Logic[r] = rec.ObjectB[r] = "";
  }
  return rec;
}

}  // namespace

bool ReadPuzzle(Game& g, int puzzleNo, PuzzleSetRec& out) {
  return ReadRec(g, Puzzles(g), puzzleNo, out);
}

bool WritePuzzle(Game& g, int puzzleNo, PuzzleSetRec rec) {
  if (puzzleNo < 1) return false;
  rec.PuzzleNo = puzzleNo;
  return WriteRecord(g, Puzzles(g), puzzleNo, rec.Encode());
}

bool ReadCluePieces(Game& g, int puzzleNo, CluePieces& out) {
  if (puzzleNo < 1) return false;
  const auto file = Clues(g);
  for (int k = 0; k < kCluePieces; ++k) {
    ClueRec rec;
    if (!ReadRec(g, file, records::ClueRecordNo(puzzleNo, k), rec)) return false;
    out[k] = Blanked(rec.Text);
  }
  return true;
}

bool WriteCluePieces(Game& g, int puzzleNo, const CluePieces& pieces) {
  if (puzzleNo < 1) return false;
  std::vector<std::pair<int, Bytes>> recs;
  for (int k = 0; k < kCluePieces; ++k) {
    recs.emplace_back(records::ClueRecordNo(puzzleNo, k), ClueRec{puzzleNo, k, pieces[k]}.Encode());
  }
  return WriteRecords(g, Clues(g), recs);
}

bool ReadLogic(Game& g, int puzzleNo, int clue, LogicRec& out) {
  if (puzzleNo < 1 || clue < 1 || clue > kSetClues) return false;
  if (!ReadRec(g, Logic(g), records::LogicRecordNo(puzzleNo, clue), out)) return false;
  for (int r = 0; r < LogicRec::kRows; ++r) {
    for (auto* field : {&out.ObjectA, &out.Isnot, &out.Apart, &out.Logic, &out.ObjectB}) {
      (*field)[r] = Blanked((*field)[r]);
    }
  }
  return true;
}

bool WriteLogic(Game& g, int puzzleNo, int clue, LogicRec rec) {
  if (puzzleNo < 1 || clue < 1 || clue > kSetClues) return false;
  rec.PuzzleNo = puzzleNo;
  rec.ClueNo = clue;
  return WriteRecord(g, Logic(g), records::LogicRecordNo(puzzleNo, clue), rec.Encode());
}

bool BlankPuzzle(Game& g, int puzzleNo) {
  PuzzleSetRec rec;
  if (!ReadPuzzle(g, puzzleNo, rec)) return false;
  rec.PuzzleName.clear();
  bool ok = WriteRecord(g, Puzzles(g), puzzleNo, rec.Encode());
  ok = WriteCluePieces(g, puzzleNo, CluePieces{}) && ok;
  std::vector<std::pair<int, Bytes>> logic;
  for (int c = 1; c <= kSetClues; ++c) {
    LogicRec old;
    if (!ReadLogic(g, puzzleNo, c, old)) return false;
    logic.emplace_back(records::LogicRecordNo(puzzleNo, c), BlankRows(old).Encode());
  }
  return WriteRecords(g, Logic(g), logic) && ok;
}

}  // namespace qm
