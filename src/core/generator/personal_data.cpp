/*
 * Moves the player's quick-start data between a saved-game file and the game. LoadPersonalData
 * finds the file through PersonalFileName, reads its records and hands each to ApplyRecord, which
 * sets the play counters and the clue text and, for records 1 to 5, one row of entry fields,
 * choices, answers and Solution. PersonalRecords goes the other way, building records from the
 * entry fields for EncodeSavedGame.
 */
#include "core/generator/personal_data.h"

#include "core/game/data_files.h"
#include "core/game/file_names.h"
#include "core/game/saved_game_file.h"

namespace qm::generator {

using records::SavedGameRec;

namespace {

void ApplyRecord(Game& g, int n, const SavedGameRec& rec, Events events, Notices& notices) {
  // Every record sets these counters, so the values of the last record read are the ones kept.
  g.GivenUp = false;
  g.play.clueMax = rec.ClueMax;
  g.HintsTaken = rec.Hints;
  g.ClockMinutes = rec.Minutes;
  g.ClockSeconds = rec.Seconds;
  g.logic.clickNo = rec.MoveCount;
  if (n - 1 < kClueSlots) g.ClueText[n - 1] = records::Trim(rec.Clue);
  // Records after the fifth carry only a clue; rows exist for the five people alone.
  if (n > 5) return;
  const int row = n - 1;
  const std::array<std::pair<int, const std::string*>, 5> fields{{{kNames, &rec.DataName},
                                                                  {kAges, &rec.DataAge},
                                                                  {kHeights, &rec.DataHeight},
                                                                  {kWeights, &rec.DataWeight},
                                                                  {kClothes, &rec.DataClothes}}};
  for (const auto& [category, value] : fields) {
    // SetField checks each value's range; its notices are gathered for the caller.
    for (auto& n : SetField(g, category, row, records::Trim(*value), events)) {
      notices.push_back(std::move(n));
    }
  }
  const std::array<const std::string*, 5> choices{&rec.ChoiceName, &rec.ChoiceClothes,
                                                  &rec.ChoiceAge, &rec.ChoiceHeight,
                                                  &rec.ChoiceWeight};
  const std::array<const std::string*, 5> answers{&rec.AnsName, &rec.AnsClothes, &rec.AnsAge,
                                                  &rec.AnsHeight, &rec.AnsWeight};
  const std::array<const std::string*, 5> solution{&rec.SolutionName, &rec.SolutionClothes,
                                                   &rec.SolutionAge, &rec.SolutionHeight,
                                                   &rec.SolutionWeight};
  // The answers are loaded as a whole; the game is checked once it is resumed.
  for (int c = 0; c < 5; ++c) {
    g.play.choices[c][row] = records::Trim(*choices[c]);
    g.play.answers[c][row] = records::Trim(*answers[c]);
    g.Solution[c][row] = records::Trim(*solution[c]);
  }
  SyncScrollBars(g, row);
}

}  // namespace

std::optional<std::string> PersonalFileName(const Game& g) {
  if (records::Trim(g.CurPlayer.substr(0, 8)).empty()) return std::nullopt;
  return SavedGameFileName(g.CurPlayer + "QS");
}

PersonalResult LoadPersonalData(Game& g, Events events) {
  PersonalResult result;
  const auto name = PersonalFileName(g);
  if (!name) return result;
  const SavedGameRead read = ReadSavedGame(SavedGameFile(g.folders.data, *name));
  switch (read.result) {
    case SavedGameRead::Result::Missing:
    // A missing file and a file that is not a saved game both report Missing, with no error text.
    case SavedGameRead::Result::NotASavedGame: return result;
    case SavedGameRead::Result::Unreadable:
      result.load = PersonalLoad::Unreadable;
      result.error = read.error;
      return result;
    case SavedGameRead::Result::Read: break;
  }
  for (int n = 1; n <= SavedGameRec::kRecords; ++n) {
    ApplyRecord(g, n, read.recs[n - 1], events, result.notices);
  }
  // A first clue in the file marks a game in progress; with none, only the entry fields count as
  // loaded.
  result.load = g.ClueText[0].empty() ? PersonalLoad::Loaded : PersonalLoad::Resumed;
  return result;
}

std::vector<std::pair<int, records::Bytes>> PersonalRecords(const Game& g) {
  SavedGame recs;
  for (int n = 1; n <= SavedGameRec::kRecords; ++n) {
    // Records 1 to 5 take rows 0 to 4; every later record repeats the fifth person's row.
    const int row = n <= 5 ? n - 1 : 4;
    SavedGameRec& rec = recs[n - 1];
    rec.Version = SavedGameRec::kVersion;
    rec.Level = g.CurLevel;
    rec.ClueMax = g.play.clueMax;
    rec.Hints = g.HintsTaken;
    // Only these fields are filled, the move count set to 1; the rest keep the values SavedGame's
    // records start with.
    rec.MoveCount = 1;
    rec.DataName = g.entry.fields[kNames][row];
    rec.DataAge = g.entry.fields[kAges][row];
    rec.DataHeight = g.entry.fields[kHeights][row];
    rec.DataWeight = g.entry.fields[kWeights][row];
    rec.DataClothes = g.entry.fields[kClothes][row];
  }
  return EncodeSavedGame(recs);
}

}  // namespace qm::generator
