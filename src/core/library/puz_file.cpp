#include "core/library/puz_file.h"

#include <algorithm>

#include "core/records/fields.h"

namespace qm::library {

using records::Bytes;

namespace {

Bytes Slot(const std::string& bytes, int record) {
  Bytes slot(kPuzSlot, 0);
  const std::size_t from = (record - 1) * kPuzSlot;
  if (from < bytes.size()) {
    const std::size_t n = std::min(kPuzSlot, bytes.size() - from);
    std::copy_n(bytes.begin() + from, n, slot.begin());
  }
  return slot;
}

}  // namespace

std::string PuzBytes(records::PuzzleSetRec puzzle, const CluePieces& pieces, int number) {
  puzzle.PuzzleNo = number;
  puzzle.Filler = std::string(99, ' ');
  std::string out(kPuzRecords * kPuzSlot, '\0');
  const Bytes first = puzzle.Encode();
  std::copy(first.begin(), first.end(), out.begin());
  for (int k = 0; k < kCluePieces; ++k) {
    const Bytes piece = records::ClueRec{number, k, pieces[k]}.Encode();
    std::copy(piece.begin(), piece.end(), out.begin() + (1 + k) * kPuzSlot);
  }
  return out;
}

std::optional<PuzFile> ReadPuz(const std::string& bytes) {
  const std::size_t shortest = (kPuzRecords - 1) * kPuzSlot + records::ClueRec::kSize;
  // Bytes past the last clue piece are no part of the puzzle, as in any record file.
  if (bytes.size() < shortest) return std::nullopt;
  PuzFile file;
  file.puzzle = records::PuzzleSetRec::Decode(Slot(bytes, 1));
  const auto& p = file.puzzle;
  if (records::Trim(p.PuzzleName).empty() || p.PuzzleName.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  // The flags are read as the library reads them: "Y" shuffles and anything else keeps the
  // order; "N" has no positions and anything else has.
  if (p.NumPos < 3 || p.NumPos > 5 || p.NumCatg < 1 || p.NumCatg > 5 || p.Level < 1 ||
      p.Level > 10) {
    return std::nullopt;
  }
  for (int k = 0; k < kCluePieces; ++k) {
    std::string text = records::ClueRec::Decode(Slot(bytes, 2 + k)).Text;
    std::replace(text.begin(), text.end(), '\0', ' ');
    file.pieces[k] = text;
  }
  return file;
}

}  // namespace qm::library
