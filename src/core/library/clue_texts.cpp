/*
 * Converts between a puzzle's clue and introduction texts and the library's fixed-width pieces.
 * Clue k fills piece k, cut at 300 characters. The introduction is spread over the following
 * pieces in consecutive 300-character cuts. Reading back fits each introduction piece to full
 * width before joining, so blanks at a cut survive, and trims the clues one by one.
 */
#include "core/library/clue_texts.h"

#include "core/records/fields.h"

namespace qm::library {

CluePieces PiecesOf(const std::array<std::string, kSetClues>& clues, const std::string& intro) {
  CluePieces pieces;
  for (int k = 0; k < kSetClues; ++k) pieces[k] = clues[k].substr(0, kPieceLength);
  for (int k = kIntroPiece; k < kCluePieces; ++k) {
    // The third introduction piece starts at 600; an introduction of 650 characters puts 50 there
    // and leaves the fourth blank.
    const std::size_t from = (k - kIntroPiece) * kPieceLength;
    pieces[k] = from < intro.size() ? intro.substr(from, kPieceLength) : std::string();
  }
  return pieces;
}

std::string JoinIntroduction(const CluePieces& pieces) {
  std::string joined;
  for (int k = kIntroPiece; k < kCluePieces; ++k) joined += records::FitText(pieces[k], kPieceLength);
  return records::Trim(joined);
}

std::array<std::string, kSetClues> TrimmedClues(const CluePieces& pieces) {
  std::array<std::string, kSetClues> clues;
  for (int k = 0; k < kSetClues; ++k) clues[k] = records::Trim(pieces[k]);
  return clues;
}

}  // namespace qm::library
