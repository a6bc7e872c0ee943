/*
 * Converts a SavedGameRec to its fixed byte layout and back. Encode fills a zeroed kSize buffer
 * field by field at fixed offsets, and Decode reads the same offsets, so any change to one must be
 * made to the other.
 */
#include "core/records/saved_game_rec.h"

namespace qm::records {

namespace {
// The twenty 15-character texts from offset 317 on, in file order.
template <typename Rec>
auto Texts(Rec& r) {
  // One list serves both Encode and Decode, so the twenty texts keep the same order in each. The
  // last text starts at 317 + 15 * 19 = 602 and ends at 617, where GridMode begins.
  return std::array{&r.DataName,     &r.DataAge,      &r.DataHeight,     &r.DataWeight,     &r.DataClothes,
          &r.ChoiceName,   &r.ChoiceAge,    &r.ChoiceHeight,   &r.ChoiceWeight,   &r.ChoiceClothes,
          &r.AnsName,      &r.AnsAge,       &r.AnsHeight,      &r.AnsWeight,      &r.AnsClothes,
          &r.SolutionName, &r.SolutionAge,  &r.SolutionHeight, &r.SolutionWeight, &r.SolutionClothes};
}
}  // namespace

Bytes SavedGameRec::Encode() const {
  // Bytes that no field covers stay zero.
  Bytes b(kSize, 0);
  PutText(b, 0, 5, Version);
  PutInt16(b, 5, Level);
  PutInt16(b, 7, ClueMax);
  PutInt16(b, 9, Hints);
  PutInt16(b, 11, Minutes);
  PutInt16(b, 13, Seconds);
  PutInt16(b, 15, MoveCount);
  PutText(b, 17, 300, Clue);
  const auto texts = Texts(*this);
  for (std::size_t i = 0; i < texts.size(); ++i) PutText(b, 317 + 15 * i, 15, *texts[i]);
  PutInt16(b, 617, GridMode);
  PutText(b, 619, kCells, CellCaptions);
  PutText(b, 994, kCells, CellStates);
  PutText(b, 1369, kCells, CellTags);
  // 501 two-byte moves from 1744 end at 1744 + 1002 = 2746, which is exactly kSize.
  for (int i = 0; i < kMoves; ++i) PutInt16(b, 1744 + 2 * i, Moves[i]);
  return b;
}

SavedGameRec SavedGameRec::Decode(const Bytes& in) {
  // A short record is padded with zeros, so missing fields read as blank or 0. Bytes past kSize
  // are ignored.
  Bytes b = in;
  if (b.size() < kSize) b.resize(kSize, 0);
  SavedGameRec r;
  r.Version = GetText(b, 0, 5);
  r.Level = GetInt16(b, 5);
  r.ClueMax = GetInt16(b, 7);
  r.Hints = GetInt16(b, 9);
  r.Minutes = GetInt16(b, 11);
  r.Seconds = GetInt16(b, 13);
  r.MoveCount = GetInt16(b, 15);
  r.Clue = GetText(b, 17, 300);
  auto texts = Texts(r);
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = GetText(b, 317 + 15 * i, 15);
  r.GridMode = GetInt16(b, 617);
  r.CellCaptions = GetText(b, 619, kCells);
  r.CellStates = GetText(b, 994, kCells);
  r.CellTags = GetText(b, 1369, kCells);
  for (int i = 0; i < kMoves; ++i) r.Moves[i] = GetInt16(b, 1744 + 2 * i);
  return r;
}

}  // namespace qm::records
