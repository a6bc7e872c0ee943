// Whatever a player types as a puzzle code is refused with a reason, or read as a level and a
// seed in range that write back as a code reading the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/generator/puzzle_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const auto reading = qm::generator::ReadCode(typed);
  if (!reading.code) {
    if (reading.refusal.empty()) __builtin_trap();
    return 0;
  }
  const qm::generator::PuzzleCode code = *reading.code;
  if (code.level < 1 || code.level > 10 || code.seed >= qm::generator::kSeedLimit) __builtin_trap();
  if (qm::generator::ReadCode(qm::generator::FormatCode(code)).code != code) __builtin_trap();
  return 0;
}
