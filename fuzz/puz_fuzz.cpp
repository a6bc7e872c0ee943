// Any bytes offered as a puzzle file are either refused or give a puzzle that writes back and
// reads again as the same puzzle.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/library/puz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto puz = qm::library::ReadPuz(bytes);
  if (!puz) return 0;
  const auto again = qm::library::ReadPuz(qm::library::PuzBytes(puz->puzzle, puz->pieces, 1));
  if (!again || again->puzzle.PuzzleName != puz->puzzle.PuzzleName ||
      again->pieces != puz->pieces) {
    __builtin_trap();
  }
  return 0;
}
