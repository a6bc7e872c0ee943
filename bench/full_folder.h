#pragma once
// A data folder as full as the game is built for: 21 players, a hall of fame, a library of a
// hundred puzzles.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/records/fame_rec.h"
#include "core/records/library_recs.h"
#include "core/records/player_rec.h"
#include "core/records/record_file.h"

namespace qm::bench {

inline void FillFolder(const std::filesystem::path& dir) {
  std::vector<std::pair<int, qm::records::Bytes>> players, fame, sets;
  players.emplace_back(1, qm::records::FreshGuestRecord("guest").Encode());
  for (int n = 2; n <= 21; ++n) {
    players.emplace_back(n, qm::records::FreshPlayerRecord("Player" + std::to_string(n)).Encode());
  }
  for (int n = 1; n <= 16; ++n) {
    qm::records::FameRec r;
    r.RecIndex = n - 1;
    fame.emplace_back(n, r.Encode());
  }
  for (int n = 1; n <= 100; ++n) {
    qm::records::PuzzleSetRec r;
    r.PuzzleNo = n;
    r.PuzzleName = "Puzzle " + std::to_string(n);
    sets.emplace_back(n, r.Encode());
  }
  using qm::records::RecordFile;
  RecordFile(dir / "PLAYER.TXT", 200, qm::records::PlayerRec::kMaxRecords).WriteMany(players);
  RecordFile(dir / "HOF.TXT", 200, 16).WriteMany(fame);
  RecordFile(dir / "Puzzles.dat", 933, qm::records::kMaxPuzzles).WriteMany(sets);
}

}  // namespace qm::bench
