/*
 * Encodes and decodes the puzzle library's three fixed-size records with the field helpers. Each
 * Encode starts from a zero-filled buffer of the record's size and writes every field at its
 * offset; each Decode zero-pads a short input through Sized and reads the same offsets back. Text
 * fields keep their padding as read, so a record decoded and encoded again gives the same bytes in
 * every field.
 */
#include "core/records/library_recs.h"

#include <algorithm>

namespace qm::records {

namespace {
// A longer input keeps its extra bytes, which the decoders never read.
Bytes Sized(const Bytes& in, std::size_t size) {
  Bytes b = in;
  if (b.size() < size) b.resize(size, 0);
  return b;
}
// Answers go category by category with room for six positions each: position 2 of category 1 lies
// at 293 + 15 * (2 + 6) = 413, and the last field ends at 818 + 15 = 833, where the order flag
// starts.
std::size_t AnswerOffset(int p, int c) { return 293 + 15 * (p + 6 * c); }
}  // namespace

Bytes PuzzleSetRec::Encode() const {
  Bytes b(kSize, 0);
  PutInt16(b, 0, Reserved1);
  PutInt16(b, 2, PuzzleNo);
  PutText(b, 4, 25, PuzzleName);
  PutText(b, 29, 1, RandomFlag);
  PutText(b, 30, 1, Reserved2);
  PutText(b, 31, 25, Author);
  PutText(b, 56, 50, Email);
  PutText(b, 106, 75, Website);
  PutInt16(b, 181, Level);
  // Written as its raw 8-byte bit pattern, so the value comes back bit for bit.
  PutDouble(b, 183, Reserved3);
  PutInt16(b, 191, NumCatg);
  PutInt16(b, 193, NumPos);
  PutText(b, 195, 2, Reserved4);
  for (int c = 0; c < 6; ++c) {
    PutText(b, 197 + 15 * c, 15, Categories[c]);
    // The six one-byte type letters follow the six 90 bytes of category names, at 287..292.
    PutText(b, 287 + c, 1, Types[c]);
  }
  for (int p = 0; p < 6; ++p)
    for (int c = 0; c < 6; ++c) PutText(b, AnswerOffset(p, c), 15, Answers[p][c]);
  PutText(b, 833, 1, OrderFlag);
  PutText(b, 834, 99, Filler);
  return b;
}

PuzzleSetRec PuzzleSetRec::Decode(const Bytes& in) {
  const Bytes b = Sized(in, kSize);
  PuzzleSetRec r;
  r.Reserved1 = GetInt16(b, 0);
  r.PuzzleNo = GetInt16(b, 2);
  r.PuzzleName = GetText(b, 4, 25);
  r.RandomFlag = GetText(b, 29, 1);
  r.Reserved2 = GetText(b, 30, 1);
  r.Author = GetText(b, 31, 25);
  r.Email = GetText(b, 56, 50);
  r.Website = GetText(b, 106, 75);
  r.Level = GetInt16(b, 181);
  r.Reserved3 = GetDouble(b, 183);
  r.NumCatg = GetInt16(b, 191);
  r.NumPos = GetInt16(b, 193);
  r.Reserved4 = GetText(b, 195, 2);
  for (int c = 0; c < 6; ++c) {
    r.Categories[c] = GetText(b, 197 + 15 * c, 15);
    r.Types[c] = GetText(b, 287 + c, 1);
  }
  for (int p = 0; p < 6; ++p)
    for (int c = 0; c < 6; ++c) r.Answers[p][c] = GetText(b, AnswerOffset(p, c), 15);
  r.OrderFlag = GetText(b, 833, 1);
  r.Filler = GetText(b, 834, 99);
  return r;
}

Bytes ClueRec::Encode() const {
  Bytes b(kSize, 0);
  PutInt16(b, 0, PuzzleNo);
  PutInt16(b, 2, ClueNo);
  PutText(b, 4, 300, Text);
  return b;
}

ClueRec ClueRec::Decode(const Bytes& in) {
  const Bytes b = Sized(in, kSize);
  ClueRec r;
  r.PuzzleNo = GetInt16(b, 0);
  r.ClueNo = GetInt16(b, 2);
  r.Text = GetText(b, 4, 300);
  return r;
}

Bytes LogicRec::Encode() const {
  Bytes b(kSize, 0);
  PutInt16(b, 0, PuzzleNo);
  PutInt16(b, 2, ClueNo);
  // Each column is an array over the nine rows: ObjectA at 4..183, Isnot at 184..237, Apart at
  // 238..246, Logic at 247..471 and ObjectB at 472..651.
  for (int i = 0; i < kRows; ++i) {
    PutText(b, 4 + 20 * i, 20, ObjectA[i]);
    PutText(b, 184 + 6 * i, 6, Isnot[i]);
    PutText(b, 238 + i, 1, Apart[i]);
    PutText(b, 247 + 25 * i, 25, Logic[i]);
    PutText(b, 472 + 20 * i, 20, ObjectB[i]);
  }
  // Reserved is copied byte for byte, zero bytes included, and cut at 180; a shorter one leaves
  // the rest of the slot zero.
  std::copy_n(Reserved.begin(), std::min<std::size_t>(Reserved.size(), 180), b.begin() + 652);
  return b;
}

LogicRec LogicRec::Decode(const Bytes& in) {
  const Bytes b = Sized(in, kSize);
  LogicRec r;
  r.PuzzleNo = GetInt16(b, 0);
  r.ClueNo = GetInt16(b, 2);
  for (int i = 0; i < kRows; ++i) {
    r.ObjectA[i] = GetText(b, 4 + 20 * i, 20);
    r.Isnot[i] = GetText(b, 184 + 6 * i, 6);
    r.Apart[i] = GetText(b, 238 + i, 1);
    r.Logic[i] = GetText(b, 247 + 25 * i, 25);
    r.ObjectB[i] = GetText(b, 472 + 20 * i, 20);
  }
  r.Reserved = GetText(b, 652, 180);
  return r;
}

}  // namespace qm::records
