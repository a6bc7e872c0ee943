#pragma once
// The game's data files in the working folder, and how their failures reach the player.
#include <string>

#include "core/game/game_state.h"
#include "core/records/record_file.h"

namespace qm {

inline constexpr const char* kPlayerFile = "PLAYER.TXT";
inline constexpr const char* kFameFile = "HOF.TXT";
inline constexpr const char* kPuzzlesFile = "Puzzles.dat";
inline constexpr const char* kCluesFile = "Clues.dat";
inline constexpr const char* kLogicFile = "Logic.dat";

records::RecordFile DataFile(const Game& g, const std::string& name, std::size_t slot);

// A stop box naming the file and what went wrong; the game goes on.
void ReportFileError(Game& g, const std::string& fileName, const std::string& action,
                     const std::string& error);

// Reads / writes one record, reporting a failure; returns whether it worked.
bool ReadRecord(Game& g, const records::RecordFile& file, int n, records::Bytes& out);
bool WriteRecord(Game& g, const records::RecordFile& file, int n, const records::Bytes& record);

// A file whose size is not a whole number of records is not one of ours (or was cut short):
// it is moved aside, the player is told, and the game starts a fresh one.
// Returns false when the file cannot even be examined (the caller then leaves it alone).
bool SetAsideIfDamaged(Game& g, const records::RecordFile& file, const std::string& what);

}  // namespace qm
