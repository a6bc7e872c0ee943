/*
 * Implements the PCG32 stepping, output and bounded draws laid out in the header; Next and Below
 * both use up NextWord outputs, so the order of calls fixes every deal.
 */
#include "core/generator/pcg_random.h"

namespace qm::generator {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}

PcgRandom::PcgRandom(std::uint64_t seed, std::uint64_t stream) : increment_((stream << 1U) | 1U) {
  NextWord();
  state_ += seed;
  NextWord();
}

std::uint32_t PcgRandom::NextWord() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

double PcgRandom::Next() { return NextWord() * (1.0 / 4294967296.0); }

int PcgRandom::Below(int n) {
  // An n of 0 or 1 answers 0 without drawing, so no output is used up.
  if (n <= 1) return 0;
  const auto bound = static_cast<std::uint32_t>(n);
  // 2^32 mod bound: the outputs below it would make the low answers more likely.
  const std::uint32_t threshold = (0U - bound) % bound;
  for (;;) {
    const std::uint32_t r = NextWord();
    // A rejected output costs one more draw; with n = 5 the threshold is 2^32 mod 5 = 1, so only
    // output 0 is drawn again.
    if (r >= threshold) return static_cast<int>(r % bound);
  }
}

}  // namespace qm::generator
