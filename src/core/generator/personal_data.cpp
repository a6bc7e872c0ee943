#include "core/generator/personal_data.h"

#include "core/game/data_files.h"
#include "core/game/file_names.h"
#include "core/records/record_file.h"
#include "core/records/saved_game_rec.h"

namespace qm::generator {

using records::SavedGameRec;

namespace {

void ApplyRecord(Game& g, int n, const SavedGameRec& rec, Events events, Notices& notices) {
  g.GivenUp = false;
  g.play.clueMax = rec.ClueMax;
  g.HintsTaken = rec.Hints;
  g.ClockMinutes = rec.Minutes;
  g.ClockSeconds = rec.Seconds;
  g.logic.clickNo = rec.MoveCount;
  if (n - 1 < kClueSlots) g.ClueText[n - 1] = records::Trim(rec.Clue);
  if (n > 5) return;
  const int row = n - 1;
  const std::array<std::pair<int, const std::string*>, 5> fields{{{kNames, &rec.DataName},
                                                                  {kAges, &rec.DataAge},
                                                                  {kHeights, &rec.DataHeight},
                                                                  {kWeights, &rec.DataWeight},
                                                                  {kClothes, &rec.DataClothes}}};
  for (const auto& [category, value] : fields) {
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
  const std::string stem = records::Trim((g.CurPlayer + "QS").substr(0, 8));
  if (!SafeFileName(stem)) return std::nullopt;
  return stem + ".sav";
}

PersonalResult LoadPersonalData(Game& g, Events events) {
  PersonalResult result;
  const auto name = PersonalFileName(g);
  if (!name) return result;
  const records::RecordFile file = SavedGameFile(g.folders.data, *name);
  if (!file.Exists()) return result;
  std::vector<records::Bytes> raw;
  const auto st = file.ReadAll(raw);
  if (!st.ok) {
    result.load = PersonalLoad::Unreadable;
    result.error = st.error;
    return result;
  }
  if (raw.size() < SavedGameRec::kRecords) return result;
  std::vector<SavedGameRec> recs;
  for (int n = 0; n < SavedGameRec::kRecords; ++n) {
    recs.push_back(SavedGameRec::Decode(raw[n]));
    if (recs.back().Version != SavedGameRec::kVersion) return result;
  }
  for (int n = 1; n <= SavedGameRec::kRecords; ++n) {
    ApplyRecord(g, n, recs[n - 1], events, result.notices);
  }
  result.load = g.ClueText[0].empty() ? PersonalLoad::Loaded : PersonalLoad::Resumed;
  return result;
}

std::vector<std::pair<int, records::Bytes>> PersonalRecords(const Game& g) {
  std::vector<std::pair<int, records::Bytes>> recs;
  for (int n = 1; n <= SavedGameRec::kRecords; ++n) {
    const int row = n <= 5 ? n - 1 : 4;
    SavedGameRec rec;
    rec.Version = SavedGameRec::kVersion;
    rec.Level = g.CurLevel;
    rec.ClueMax = g.play.clueMax;
    rec.Hints = g.HintsTaken;
    rec.MoveCount = 1;
    rec.DataName = g.entry.fields[kNames][row];
    rec.DataAge = g.entry.fields[kAges][row];
    rec.DataHeight = g.entry.fields[kHeights][row];
    rec.DataWeight = g.entry.fields[kWeights][row];
    rec.DataClothes = g.entry.fields[kClothes][row];
    recs.emplace_back(n, rec.Encode());
  }
  return recs;
}

}  // namespace qm::generator
