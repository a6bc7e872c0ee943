#pragma once
// The generator a coded deal draws from: PCG32 (the permuted congruential generator
// PCG-XSH-RR with 64 bits of state and 32-bit output), in whole-number arithmetic only, so a
// seed deals the same puzzle on every machine and with every compiler.
//
// Step:    state = state * 6364136223846793005 + increment   (mod 2^64)
// Output:  from the state before the step, xorshifted = ((old >> 18) ^ old) >> 27 and
//          rot = old >> 59, both cut to 32 bits; the output is xorshifted rotated right by rot.
// Seeding: increment = stream * 2 + 1; state = 0; step; state += seed; step.
// A draw below n rejects the outputs under 2^32 mod n and answers the output mod n.
//
// Codes made by this version deal through exactly these rules: changing any of them changes
// every puzzle a code stands for, and needs a new code version.
#include <cstdint>

#include "core/game/interfaces.h"

namespace qm::generator {

class PcgRandom final : public Random {
 public:
  // The stream every deal uses.
  static constexpr std::uint64_t kDealStream = 0x51756C6C6D657265ULL;

  explicit PcgRandom(std::uint64_t seed, std::uint64_t stream = kDealStream);

  std::uint32_t NextWord();
  // The 32-bit output over 2^32: exact, though the deal never asks for it.
  double Next() override;
  int Below(int n) override;
  // A seeded deal keeps its seed.
  void Reseed() override {}

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace qm::generator
