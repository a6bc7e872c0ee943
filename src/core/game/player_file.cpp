/*
 * Reads and writes player records and builds the game's player list at start-up. ListPlayers
 * clears the list, sets the file aside if it is damaged, and reads it whole. Record 1 is made to
 * hold the guest, and every record with a non-blank name joins PlayerNames, with its record number
 * kept in PlayerRecNos. When the file cannot be used, the guest alone is listed as record 1 and
 * the file is left untouched.
 */
#include "core/game/player_file.h"

#include "core/game/data_files.h"
#include "core/game/text_tables.h"
#include "core/records/fields.h"

namespace qm {

using records::PlayerRec;

bool ReadPlayer(Game& g, int recNo, PlayerRec& out) {
  records::Bytes bytes;
  if (!ReadRecord(g, PlayerFile(g), recNo, bytes)) return false;
  out = PlayerRec::Decode(bytes);
  return true;
}

bool WritePlayer(Game& g, int recNo, const PlayerRec& rec) {
  // Record numbers below 1 are refused before the file is touched; ReadPlayer has no such check of
  // its own.
  if (recNo < 1) return false;
  return WriteRecord(g, PlayerFile(g), recNo, rec.Encode());
}

RecordChange PlayerChange(int recNo, const PlayerRec& rec) {
  return {kPlayerFile, recNo, rec.Encode()};
}

void ListPlayers(Game& g) {
  const auto file = PlayerFile(g);
  g.PlayerNames.clear();
  g.PlayerRecNos.clear();
  g.NextPlayerRec = 1;
  g.CurPlayerRec = 0;
  const std::string guest15 = PlayerName15(text::GuestName);

  std::vector<records::Bytes> recs;
  bool usable = SetAsideIfDamaged(g, file, "a player file", true);
  if (usable) {
    const auto st = file.ReadAll(recs);
    if (!st.ok) {
      ReportFileError(g, file.Name(), "read", st.error);
      usable = false;
    }
  }
  if (!usable) {
    // Play on with the guest alone; the file is not touched.
    g.PlayerNames.push_back(guest15);
    g.PlayerRecNos.push_back(1);
    g.NextPlayerRec = 2;
  } else {
    // An empty file gets a fresh guest written as record 1. The same bytes are also added to recs,
    // so the loop below lists the guest without reading the file again.
    if (recs.empty()) {
      const PlayerRec guest = records::FreshGuestRecord(text::GuestName);
      WriteRecord(g, file, 1, guest.Encode());
      recs.push_back(guest.Encode());
    }
    for (int r = 1; r <= static_cast<int>(recs.size()); ++r) {
      PlayerRec rec = PlayerRec::Decode(recs[r - 1]);
      // Record 1 must hold the guest: any other name there, compared without its trailing blanks,
      // is overwritten with a fresh guest record.
      if (r == 1 && records::TrimRight(rec.PlayerName) != text::GuestName) {
        rec = records::FreshGuestRecord(text::GuestName);
        WriteRecord(g, file, 1, rec.Encode());
      }
      if (!records::Trim(rec.PlayerName).empty()) {
        g.PlayerNames.push_back(PlayerName15(rec.PlayerName));
        g.PlayerRecNos.push_back(r);
        // NextPlayerRec moves on only while filled records run unbroken from 1. With names in
        // records 1, 2 and 4 it stops at 3, the first gap.
        if (r == g.NextPlayerRec) ++g.NextPlayerRec;
      }
    }
  }
  // CurPlayer is compared with the names exactly as they are held. If no name matches,
  // CurPlayerRec stays 0.
  for (std::size_t i = 0; i < g.PlayerNames.size(); ++i) {
    if (g.PlayerNames[i] == g.CurPlayer) {
      g.CurPlayerRec = g.PlayerRecNos[i];
      break;
    }
  }
}

}  // namespace qm
