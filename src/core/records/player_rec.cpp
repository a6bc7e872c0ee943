/*
 * Packs a player's record into its 165-byte layout and back: the 15-character name, six tables of
 * twelve 16-bit values, then the three preferences. The two Fresh functions give the starting
 * record of a guest and of a new player.
 */
#include "core/records/player_rec.h"

namespace qm::records {

namespace {
// Each table takes 24 bytes, so the six start 24 apart at 15, 39 and on to 135, and the
// preferences follow at 159.
void PutTable(Bytes& b, std::size_t off, const std::array<int, PlayerRec::kTables>& t) {
  for (int i = 0; i < PlayerRec::kTables; ++i) PutInt16(b, off + 2 * i, t[i]);
}
void GetTable(const Bytes& b, std::size_t off, std::array<int, PlayerRec::kTables>& t) {
  for (int i = 0; i < PlayerRec::kTables; ++i) t[i] = GetInt16(b, off + 2 * i);
}
}  // namespace

Bytes PlayerRec::Encode() const {
  Bytes b(kSize, 0);
  PutText(b, 0, 15, PlayerName);
  PutTable(b, 15, BestMinutes);
  PutTable(b, 39, BestSeconds);
  PutTable(b, 63, GamesPlayed);
  PutTable(b, 87, GamesWon);
  PutTable(b, 111, AvgMinutes);
  PutTable(b, 135, AvgSeconds);
  PutInt16(b, 159, GridPref);
  PutInt16(b, 161, DefaultLevel);
  PutInt16(b, 163, QuickStartPref);
  return b;
}

PlayerRec PlayerRec::Decode(const Bytes& in) {
  Bytes b = in;
  if (b.size() < kSize) b.resize(kSize, 0);
  PlayerRec r;
  r.PlayerName = GetText(b, 0, 15);
  GetTable(b, 15, r.BestMinutes);
  GetTable(b, 39, r.BestSeconds);
  GetTable(b, 63, r.GamesPlayed);
  GetTable(b, 87, r.GamesWon);
  GetTable(b, 111, r.AvgMinutes);
  GetTable(b, 135, r.AvgSeconds);
  r.GridPref = GetInt16(b, 159);
  r.DefaultLevel = GetInt16(b, 161);
  r.QuickStartPref = GetInt16(b, 163);
  return r;
}

PlayerRec FreshGuestRecord(const std::string& guestName) {
  PlayerRec r;
  // FitText cuts a longer name to 15 characters and blank-pads a shorter one, so the stored name
  // is always 15 characters.
  r.PlayerName = FitText(guestName, 15);
  r.DefaultLevel = 1;
  return r;
}

PlayerRec FreshPlayerRecord(const std::string& name) {
  PlayerRec r;
  r.PlayerName = FitText(name, 15);
  r.DefaultLevel = 1;
  // A new player starts like the guest except for QuickStartPref, which the guest keeps at 0.
  r.QuickStartPref = 1;
  return r;
}

}  // namespace qm::records
