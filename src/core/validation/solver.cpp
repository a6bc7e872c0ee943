#include "core/validation/solver.h"

#include "core/validation/matrix.h"

namespace qm::validation {

namespace {

using M = ValMark;

// Whether the deductions must go round again: "N" nothing new, "Y" something new, "B" the
// elimination's last change placed a "Y".
enum class Flag { N, Y, B };

class Solver {
 public:
  Solver(ValMatrix& m, SnippetTable& table, const Observer& observe)
      : m_(m), table_(table), observe_(observe), P(m.P), R(m.R), C(m.C),
        causeOf_(m.cells.size(), kNoCause) {}

  Outcome Run() {
    if (!AbsolutePass() || !Solve()) return Finish(Outcome::LogicError);
    if (complete_) return Finish(incorrect_ ? Outcome::Incorrect : Outcome::Correct);
    return WhatIf();
  }

 private:
  // --- cells and steps -------------------------------------------------------------------

  M At(int r, int c) const { return m_.At(r, c); }

  void Emit(ValEvent::Kind kind, int cell, M mark = M::Empty, ValNotice notice = {},
            int cause = kNoCause) {
    if (observe_) observe_(ValEvent{kind, mark, notice, cell, cause});
  }

  void Set(int r, int c, M v) {
    if (m_.At(r, c) == v) return;
    m_.At(r, c) = v;
    causeOf_[static_cast<std::size_t>(m_.Index(r, c))] = cause_;
    Emit(ValEvent::Kind::Set, m_.Index(r, c), v, {}, cause_);
  }

  // What gave cell (r, c) its value.
  int CauseOf(int r, int c) const { return causeOf_[static_cast<std::size_t>(m_.Index(r, c))]; }

  // Always false, so that a pass can return it.
  bool Contradiction(int r, int c) {
    Emit(ValEvent::Kind::Contradiction, m_.Index(r, c), M::Empty, {}, cause_);
    if (whatIf_) logicErrorFound_ = true;
    return false;
  }

  Outcome Finish(Outcome o) {
    static constexpr ValNotice kNotices[] = {ValNotice::Correct, ValNotice::Incorrect,
                                             ValNotice::LogicError, ValNotice::NotUnique};
    Emit(ValEvent::Kind::Notice, 0, M::Empty, kNotices[static_cast<int>(o)]);
    return o;
  }

  void UseUp(Snippet& s) {
    if (!whatIf_) s.active = false;
  }

  // The first row of r's row group; column groups start at the same numbers.
  int First(int n) const { return (n - 1) / P * P + 1; }

  // --- the absolute pass -----------------------------------------------------------------

  bool AbsolutePass() {
    for (std::size_t k = 0; k < table_.size(); ++k) {
      Snippet& s = table_[k];
      if (!s.active) continue;
      cause_ = static_cast<int>(k);
      const int A = s.a, B = s.b;
      if (s.kind == Relation::SameAs) {
        const M want = s.is ? M::Yes : M::No;
        if (At(A, B) != M::Empty && At(A, B) != want) return Contradiction(A, B);
        Set(A, B, want);
        s.active = false;
      } else if (s.kind == Relation::Before) {
        // The verb and the distance play no part here.
        if (At(A, B) == M::Yes) return Contradiction(A, B);
        if (At(A, B) != M::X) Set(A, B, M::No);
        if (At(A, P) != M::No && At(A, P) != M::Empty) return Contradiction(A, P);
        Set(A, P, M::No);
        const int Bp = B - P;
        if (At(Bp, 1) != M::No && At(Bp, 1) != M::Empty) return Contradiction(Bp, 1);
        Set(Bp, 1, M::No);
      }
    }
    return true;
  }

  // --- Solve -----------------------------------------------------------------------------

  // False when it met a contradiction.
  bool Solve() {
    flag_ = Flag::Y;
    while (flag_ != Flag::N) {
      while (flag_ != Flag::N) {
        if (!Eliminate()) return false;
        Single();
        Completion();
      }
      if (!PositionPass()) return false;
    }
    return true;
  }

  // The elimination pass's writes and how each one moves the flag.
  void WriteNo(int r, int c) {
    Set(r, c, M::No);
    if (flag_ == Flag::N) flag_ = Flag::Y;
  }
  void Copy(int r, int c, M v) {
    Set(r, c, v);
    flag_ = v == M::No ? Flag::Y : Flag::B;
  }
  void WriteYes(int r, int c) {
    Set(r, c, M::Yes);
    flag_ = Flag::B;
  }

  bool Eliminate() {
    flag_ = flag_ == Flag::Y ? Flag::N : Flag::Y;
    for (int i = 1; i <= R; ++i) {
      const int g0 = First(i);
      for (int j = 1; j <= C; ++j) {
        if (At(i, j) != M::Yes) continue;
        // What follows from this "Y" comes from whatever placed it.
        cause_ = CauseOf(i, j) == kNoCause ? kDeduced : CauseOf(i, j);
        // One person per value of a category, and one value of a category per person.
        for (int k = g0; k < g0 + P; ++k) {
          if (k == i) continue;
          if (At(k, j) == M::Yes) return Contradiction(k, j);
          if (At(k, j) == M::Empty) WriteNo(k, j);
        }
        const int c0 = First(j);
        for (int k = c0; k < c0 + P; ++k) {
          if (k == j) continue;
          if (At(i, k) == M::Yes) return Contradiction(i, k);
          if (At(i, k) == M::Empty) WriteNo(i, k);
        }
        if (j <= P ? !AtPosition(i, j) : !SamePerson(i, j, g0)) return false;
      }
    }
    return true;
  }

  // Row i's object stands at position j: what it is and is not, the object there is and is
  // not.
  bool AtPosition(int i, int j) {
    for (int k = P + 1; k <= C; ++k) {
      const M v = At(i, k), there = At(k - P, j);
      if (v == M::X || v == M::Empty || there == M::X) continue;
      if (there != M::Empty && there != v) return Contradiction(k - P, j);
      if (there == M::Empty) Copy(k - P, j, v);
    }
    for (int k = 1; k <= R; ++k) {
      const M v = At(k, i + P), there = At(k, j);
      if (v == M::X || v == M::Empty || there == M::X) continue;
      if (there != M::Empty && there != v) return Contradiction(k, j);
      if (there == M::Empty) Copy(k, j, v);
    }
    return true;
  }

  // Row i's object and column j's object (row j - P) are one person.
  bool SamePerson(int i, int j, int g0) {
    const int other = j - P;
    for (int k = g0; k < g0 + P; ++k) {
      if (At(other, k) != M::Yes) continue;
      if (At(i, k) == M::No) return Contradiction(i, k);
      if (At(i, k) == M::Empty) WriteYes(i, k);
    }
    for (int k = 1; k <= P; ++k) {
      const M v = At(i, k), there = At(other, k);
      if (v == M::Empty) continue;
      if (there != M::Empty && there != v) return Contradiction(other, k);
      if (there == M::Empty) Copy(other, k, v);
    }
    return true;
  }

  // An undecided cell that is the last candidate of its column or its row within a group.
  void Single() {
    flag_ = flag_ == Flag::B ? Flag::Y : Flag::N;
    cause_ = kDeduced;
    for (int i = 1; i <= R; ++i) {
      const int g0 = First(i);
      for (int j = 1; j <= C; ++j) {
        if (At(i, j) != M::Empty) continue;
        const int c0 = First(j);
        bool column = true, row = true;
        for (int k = g0; k < g0 + P && column; ++k) column = k == i || At(k, j) == M::No;
        for (int k = c0; k < c0 + P && row; ++k) row = k == j || At(i, k) == M::No;
        if (column || row) {
          Set(i, j, M::Yes);
          flag_ = Flag::Y;
        }
      }
    }
  }

  // Every position column decided: the solution is complete, and right or wrong.
  void Completion() {
    bool incorrect = false;
    for (int r = 1; r <= R; ++r) {
      for (int c = 1; c <= P; ++c) {
        if (At(r, c) == M::Empty) {
          complete_ = false;
          return;
        }
      }
      const int e = ExpectedColumn(r, P);
      if (At(r, e) != M::Yes || (e < P && At(r, P) == M::Yes)) incorrect = true;
    }
    complete_ = true;
    incorrect_ = incorrect;
    flag_ = Flag::N;
  }

  // --- the position-clue pass ------------------------------------------------------------

  void Fill(int r, int c, M v) {
    if (At(r, c) != M::Empty) return;
    Set(r, c, v);
    flag_ = Flag::Y;
  }

  bool PositionPass() {
    for (std::size_t k = 0; k < table_.size(); ++k) {
      Snippet& s = table_[k];
      if (!s.active) continue;
      cause_ = static_cast<int>(k);
      bool ok = true;
      if (s.kind == Relation::Before) ok = s.distance == 0 ? Before(s) : BeforeBy(s);
      if (s.kind == Relation::NextTo) ok = NextTo(s);
      if (!ok) return false;
    }
    return true;
  }

  // A somewhere left of B.
  bool Before(Snippet& s) {
    const int A = s.a, Bp = s.b - P;
    int count = 0, last = 0;
    for (int q = 1; q <= P; ++q) {
      if (At(A, q) == M::Empty) {
        ++count;
        last = q;
      }
      if (At(A, q) != M::Yes && At(Bp, q) == M::Yes) {
        if (count == 1) {
          Fill(A, last, M::Yes);
          UseUp(s);
          return true;
        }
        if (count == 0) return Contradiction(Bp, q);
        continue;
      }
      if (At(A, q) == M::Yes) {
        int empties = 0, empty = 0;
        for (int k = q + 1; k <= P; ++k) {
          if (At(Bp, k) == M::Yes) {
            UseUp(s);
            return true;
          }
          if (At(Bp, k) == M::Empty) {
            ++empties;
            empty = k;
          }
        }
        if (empties == 0) return Contradiction(A, q);
        if (empties == 1) {
          Fill(Bp, empty, M::Yes);
          UseUp(s);
          return true;
        }
      }
    }
    return true;
  }

  // A exactly d positions left of B. A place past either end of the line is a contradiction
  // of the person already placed, whose cell is marked.
  bool BeforeBy(Snippet& s) {
    const int A = s.a, Bp = s.b - P, d = s.distance;
    for (int q = 1; q <= P; ++q) {
      if (At(A, q) == M::Yes) {
        if (q + d > P) return Contradiction(A, q);
        if (At(Bp, q + d) == M::No) return Contradiction(Bp, q + d);
        Fill(Bp, q + d, M::Yes);
        UseUp(s);
        return true;
      }
      if (At(Bp, q) == M::Yes) {
        if (q - d < 1) return Contradiction(Bp, q);
        if (At(A, q - d) == M::No) return Contradiction(A, q - d);
        Fill(A, q - d, M::Yes);
        UseUp(s);
        return true;
      }
    }
    return true;
  }

  bool NextTo(Snippet& s) {
    const int A = s.a, Bp = s.b - P;
    for (int q = 1; q <= P; ++q) {
      const bool aThere = At(A, q) == M::Yes, bThere = At(Bp, q) == M::Yes;
      if (!aThere && !bThere) continue;
      if (bThere && !aThere) return Neighbours(s, A, q, Bp, A);
      return Neighbours(s, Bp, q, A, A);
    }
    return true;
  }

  // Someone stands at q: row `row` (the other person) must, or must not, stand beside q.
  // A contradiction at either end of the line is marked in row `endRow`, in the middle in
  // row `midRow`.
  bool Neighbours(Snippet& s, int row, int q, int endRow, int midRow) {
    const M put = s.is ? M::Yes : M::No, against = s.is ? M::No : M::Yes;
    if (q == 1 || q == P) {
      const int beside = q == 1 ? 2 : P - 1;
      if (At(row, beside) == against) return Contradiction(endRow, q);
      Fill(row, beside, put);
      UseUp(s);
      return true;
    }
    const M left = At(row, q - 1), right = At(row, q + 1);
    if (!s.is) {
      if (left == M::Yes || right == M::Yes) return Contradiction(midRow, q);
      if (left == M::Empty || right == M::Empty) {
        Fill(row, q - 1, M::No);
        Fill(row, q + 1, M::No);
      }
      UseUp(s);
      return true;
    }
    if (left == M::No && right == M::No) return Contradiction(midRow, q);
    // Either side still open: nothing is known yet, and the snippet stays for later.
    if (left == M::Empty && right == M::Empty) return true;
    if (right != M::Yes && (left == M::Empty || left == M::Yes)) {
      Fill(row, q - 1, M::Yes);
    } else {
      Fill(row, q + 1, M::Yes);
    }
    UseUp(s);
    return true;
  }

  // --- the what-if phase -----------------------------------------------------------------

  void Restore(const std::vector<M>& saved, const std::vector<int>& causes) {
    for (std::size_t k = 0; k < saved.size(); ++k) {
      if (m_.cells[k] == saved[k]) continue;
      m_.cells[k] = saved[k];
      Emit(ValEvent::Kind::Set, static_cast<int>(k), saved[k], {}, causes[k]);
    }
    causeOf_ = causes;
    Emit(ValEvent::Kind::Recolour, 0);
  }

  Outcome WhatIf() {
    Emit(ValEvent::Kind::Notice, 0, M::Empty, ValNotice::WhatIf);
    std::vector<M> saved = m_.cells;
    std::vector<int> causes = causeOf_;
    whatIf_ = true;
    for (bool found = true; found;) {
      found = false;
      for (int i = 1; i <= R; ++i) {
        for (int j = 1; j <= P; ++j) {
          if (At(i, j) != M::Empty) continue;
          cause_ = kWhatIf;
          Set(i, j, M::Yes);
          Solve();
          Restore(saved, causes);
          complete_ = false;
          if (!logicErrorFound_) continue;
          // Row i's object cannot stand at j: that is a fact, and its consequences are too.
          cause_ = kWhatIf;
          Set(i, j, M::No);
          logicErrorFound_ = false;
          found = true;
          whatIf_ = false;
          if (!Solve()) return Finish(Outcome::LogicError);
          saved = m_.cells;
          causes = causeOf_;
          whatIf_ = true;
          if (complete_) return Finish(incorrect_ ? Outcome::Incorrect : Outcome::Correct);
        }
      }
    }
    return Finish(Outcome::NotUnique);
  }

  ValMatrix& m_;
  SnippetTable& table_;
  const Observer& observe_;
  const int P, R, C;
  Flag flag_ = Flag::Y;
  bool whatIf_ = false;
  bool logicErrorFound_ = false;
  bool complete_ = false;
  bool incorrect_ = false;
  std::vector<int> causeOf_;
  int cause_ = kDeduced;
};

}  // namespace

Outcome Validate(ValMatrix& matrix, SnippetTable& table, const Observer& observe) {
  if (matrix.R <= 0 || matrix.P <= 0) return Outcome::NotUnique;
  return Solver(matrix, table, observe).Run();
}

}  // namespace qm::validation
