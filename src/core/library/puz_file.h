#pragma once
// The portable puzzle file (.puz): the puzzle record in the first of 17 slots of 933 bytes,
// its sixteen clue pieces at the start of the others. Its logic snippets stay behind.
#include <optional>
#include <string>

#include "core/game/library_files.h"

namespace qm::library {

constexpr std::size_t kPuzSlot = records::PuzzleSetRec::kSlot;
constexpr int kPuzRecords = 1 + kCluePieces;
// The most of a file that is read: the puzzle and room for whatever another program added.
constexpr std::size_t kPuzReadLimit = std::size_t{1} << 20;

struct PuzFile {
  records::PuzzleSetRec puzzle;
  CluePieces pieces;
};

// The file's bytes for a puzzle with number `number` in the exporting library.
std::string PuzBytes(records::PuzzleSetRec puzzle, const CluePieces& pieces, int number);

// The puzzle in a file's bytes, or nothing for a file that is not one: too short, or a first
// record no editor writes (no name, a size or level out of range). Bytes after the 17th
// record are ignored.
std::optional<PuzFile> ReadPuz(const std::string& bytes);

}  // namespace qm::library
