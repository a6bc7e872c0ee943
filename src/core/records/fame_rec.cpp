/*
 * Packs a hall of fame record into its 143-byte layout and back: five 16-bit counters at 0..9,
 * seven 15-character names at 10..114, seven minutes at 115..128 and seven seconds at 129..142.
 */
#include "core/records/fame_rec.h"

namespace qm::records {

Bytes FameRec::Encode() const {
  Bytes b(kSize, 0);
  PutInt16(b, 0, RecIndex);
  PutInt16(b, 2, GamesPlayed);
  PutInt16(b, 4, GamesWon);
  PutInt16(b, 6, AvgMinutes);
  PutInt16(b, 8, AvgSeconds);
  for (int i = 0; i < 7; ++i) {
    PutText(b, 10 + 15 * i, 15, FameNames[i]);
    PutInt16(b, 115 + 2 * i, FameMinutes[i]);
    PutInt16(b, 129 + 2 * i, FameSeconds[i]);
  }
  return b;
}

FameRec FameRec::Decode(const Bytes& in) {
  Bytes b = in;
  // A short input is zero-padded first, so absent fields read as 0 and names as zero bytes.
  if (b.size() < kSize) b.resize(kSize, 0);
  FameRec r;
  r.RecIndex = GetInt16(b, 0);
  r.GamesPlayed = GetInt16(b, 2);
  r.GamesWon = GetInt16(b, 4);
  r.AvgMinutes = GetInt16(b, 6);
  r.AvgSeconds = GetInt16(b, 8);
  for (int i = 0; i < 7; ++i) {
    r.FameNames[i] = GetText(b, 10 + 15 * i, 15);
    r.FameMinutes[i] = GetInt16(b, 115 + 2 * i);
    r.FameSeconds[i] = GetInt16(b, 129 + 2 * i);
  }
  return r;
}

}  // namespace qm::records
