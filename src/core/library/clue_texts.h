#pragma once
// A puzzle's clues and introduction as the library stores them: sixteen pieces of 300
// characters, the introduction cut into the last four.
#include <array>
#include <string>

#include "core/game/library_files.h"

namespace qm::library {

constexpr std::size_t kPieceLength = 300;
constexpr std::size_t kIntroLength = 1200;

// The pieces to write: the clues as they are, the introduction in four cuts of 300 (a cut
// beyond its end is blank). Longer texts are cut where the file cuts them.
CluePieces PiecesOf(const std::array<std::string, kSetClues>& clues, const std::string& intro);

// The introduction read back: the four pieces joined with their blanks, then trimmed.
std::string JoinIntroduction(const CluePieces& pieces);

// The clues read back, each trimmed.
std::array<std::string, kSetClues> TrimmedClues(const CluePieces& pieces);

}  // namespace qm::library
