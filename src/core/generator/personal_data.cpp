#include "core/generator/personal_data.h"

#include "core/game/data_files.h"
#include "core/game/file_names.h"
#include "core/game/text_tables.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/play/clock.h"
#include "core/records/fields.h"
#include "core/records/record_file.h"
#include "core/records/saved_game_rec.h"

namespace qm::generator {

using records::SavedGameRec;

namespace {

PersonalLoad Missing(Game& g) {
  g.PersonalDataMissing = "Y";
  Say(g, text::MsgText[28], Icon::Stop);
  return PersonalLoad::Missing;
}

void ApplyRecord(Game& g, int n, const SavedGameRec& rec) {
  g.GivenUp = "N";
  g.play.clueMax = rec.ClueMax;
  g.HintsTaken = rec.Hints;
  g.ClockMinutes = rec.Minutes;
  g.ClockSeconds = rec.Seconds;
  g.logic.clickNo = rec.MoveCount;
  if (n - 1 < kClueSlots) g.ClueText[n - 1] = records::Trim(rec.Clue);
  if (n > 5) return;
  const int row = n - 1;
  SetField(g, kNames, row, records::Trim(rec.DataName));
  SetField(g, kAges, row, records::Trim(rec.DataAge));
  SetField(g, kHeights, row, records::Trim(rec.DataHeight));
  SetField(g, kWeights, row, records::Trim(rec.DataWeight));
  SetField(g, kClothes, row, records::Trim(rec.DataClothes));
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

void ResumeSavedGame(Game& g) {
  g.play.clueLabel = g.ClueText[0];
  g.play.clueValue = 0;
  ShowWindow(g, WindowId::GenerateForm, false);
  play::StartClock(g);
  g.play.elapsed = play::ClockText(g);
  g.play.elapsedVisible = true;
  ShowWindow(g, WindowId::Puzzle, true);
  g.GameStartTime = g.clock.Now();
  g.HintsTaken = 0;
  g.GivenUp = "N";
  g.CorrectCount = 0;
  CountGamePlayed(g);
}

}  // namespace

std::optional<std::string> PersonalFileName(const Game& g) {
  const std::string stem = records::Trim((g.CurPlayer + "QS").substr(0, 8));
  if (!SafeFileName(stem)) return std::nullopt;
  return stem + ".sav";
}

PersonalLoad LoadPersonalData(Game& g) {
  const auto name = PersonalFileName(g);
  if (!name) return Missing(g);
  const records::RecordFile file(g.folders.data / *name, SavedGameRec::kSlot);
  if (!file.Exists()) return Missing(g);
  std::vector<records::Bytes> raw;
  const auto st = file.ReadAll(raw);
  if (!st.ok) {
    ReportFileError(g, *name, "read", st.error);
    g.PersonalDataMissing = "Y";
    return PersonalLoad::Missing;
  }
  if (raw.size() < SavedGameRec::kRecords) return Missing(g);
  std::vector<SavedGameRec> recs;
  for (int n = 0; n < SavedGameRec::kRecords; ++n) {
    recs.push_back(SavedGameRec::Decode(raw[n]));
    if (recs.back().Version != SavedGameRec::kVersion) return Missing(g);
  }
  for (int n = 1; n <= SavedGameRec::kRecords; ++n) ApplyRecord(g, n, recs[n - 1]);
  if (g.ClueText[0].empty()) return PersonalLoad::Loaded;
  ResumeSavedGame(g);
  return PersonalLoad::Resumed;
}

void SavePersonalData(Game& g) {
  CheckDuplicates(g);
  if (g.DataErrors > 0) return;
  CheckAmbiguity(g);
  if (g.DataErrors > 0) return;
  const auto name = PersonalFileName(g);
  if (!name) {
    Say(g, "Your player name cannot be used as a file name, so personal data cannot be saved.",
        Icon::Stop);
    return;
  }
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
  const records::RecordFile file(g.folders.data / *name, SavedGameRec::kSlot);
  for (;;) {
    const auto st = file.WriteMany(recs);
    if (st.ok) return;
    const Answer retry =
        Say(g, "Could not write the file " + *name + ": " + st.error + ". OK tries again.",
            Icon::Stop, Buttons::OkCancel);
    if (retry != Answer::Ok) return;
  }
}

}  // namespace qm::generator
