/*
 * Keeps, for each pair of dimensions, a bitmask per value of the partners still possible, with
 * both directions of a pair mirrored: removing w from u's row also removes u from w's row. Set
 * applies a mark, Close runs the grid's deductions to a fixed point, and Nothing plus Allow build
 * a union that Narrow then intersects in.
 */
#include "core/explain/knowledge.h"

#include <bit>

namespace qm::explain {

Knowledge::Knowledge(Shape shape) : shape_(shape) {
  // With 5 positions, all is 0b11111; a dimension paired with itself allows value u alone.
  const std::uint8_t all = static_cast<std::uint8_t>((1u << shape.positions) - 1);
  for (int a = 0; a < shape.dims(); ++a)
    for (int b = 0; b < shape.dims(); ++b)
      for (int u = 0; u < shape.positions; ++u) poss_[a][b][u] = a == b ? 1u << u : all;
}

Knowledge Knowledge::Nothing(Shape shape) {
  Knowledge k(shape);
  for (int a = 0; a < shape.dims(); ++a)
    for (int b = 0; b < shape.dims(); ++b)
      if (a != b) k.poss_[a][b].fill(0);
  return k;
}

void Knowledge::Allow(int a, int u, int b, int w) {
  poss_[a][b][u] |= 1u << w;
  poss_[b][a][w] |= 1u << u;
}

void Knowledge::Keep(int a, int u, int b, std::uint8_t bits) {
  // Only the bits actually removed are mirrored, so a call that removes nothing leaves both
  // directions untouched.
  const std::uint8_t lost = poss_[a][b][u] & ~bits;
  if (lost == 0) return;
  poss_[a][b][u] &= bits;
  for (int w = 0; w < shape_.positions; ++w)
    if (lost >> w & 1) poss_[b][a][w] &= static_cast<std::uint8_t>(~(1u << u));
}

void Knowledge::Set(const Mark& m) {
  const Cell& c = m.cell;
  if (m.yes) {
    Keep(c.a, c.u, c.b, static_cast<std::uint8_t>(1u << c.w));
    Keep(c.b, c.w, c.a, static_cast<std::uint8_t>(1u << c.u));
  } else {
    // A No needs one Keep: its mirror also drops u from w's row.
    Keep(c.a, c.u, c.b, static_cast<std::uint8_t>(~(1u << c.w)));
  }
}

void Knowledge::Narrow(const Knowledge& support) {
  for (int a = 0; a < shape_.dims(); ++a)
    for (int b = 0; b < shape_.dims(); ++b)
      for (int u = 0; u < shape_.positions; ++u) poss_[a][b][u] &= support.poss_[a][b][u];
}

bool Knowledge::Close() {
  const int n = shape_.positions;
  const int dims = shape_.dims();
  for (bool changed = true; changed;) {
    const auto before = poss_;
    for (int a = 0; a < dims; ++a) {
      for (int b = 0; b < dims; ++b) {
        if (a == b) continue;
        for (int u = 0; u < n; ++u) {
          const std::uint8_t row = poss_[a][b][u];
          // An empty row means the marks contradict; the return comes mid-pass, so the grid may be
          // left partly narrowed.
          if (row == 0) return false;
          // The one partner left belongs to this value alone.
          if (std::popcount(row) == 1) {
            const int w = std::countr_zero(row);
            for (int v = 0; v < n; ++v)
              if (v != u) Keep(a, v, b, static_cast<std::uint8_t>(~(1u << w)));
          }
          // Whatever u's person may be in a third dimension, some partner in b allows it.
          for (int c = 0; c < dims; ++c) {
            if (c == a || c == b) continue;
            std::uint8_t reach = 0;
            for (int w = 0; w < n; ++w)
              if (row >> w & 1) reach |= poss_[b][c][w];
            Keep(a, u, c, reach);
          }
        }
      }
    }
    // Whole passes repeat until one changes nothing, since each rule can feed the others.
    changed = before != poss_;
  }
  return true;
}

}  // namespace qm::explain
