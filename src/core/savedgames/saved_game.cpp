#include "core/savedgames/saved_game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game/text_tables.h"
#include "core/records/fields.h"

namespace qm::savedgames {

using records::SavedGameRec;
using records::Trim;

namespace {

// The five texts of one kind in a record, in the order of the game's categories.
template <typename Rec>
std::array<decltype(&std::declval<Rec&>().DataName), 5> DataOf(Rec& r) {
  return {&r.DataName, &r.DataClothes, &r.DataAge, &r.DataHeight, &r.DataWeight};
}
template <typename Rec>
std::array<decltype(&std::declval<Rec&>().DataName), 5> ChoicesOf(Rec& r) {
  return {&r.ChoiceName, &r.ChoiceClothes, &r.ChoiceAge, &r.ChoiceHeight, &r.ChoiceWeight};
}
template <typename Rec>
std::array<decltype(&std::declval<Rec&>().DataName), 5> AnswersOf(Rec& r) {
  return {&r.AnsName, &r.AnsClothes, &r.AnsAge, &r.AnsHeight, &r.AnsWeight};
}
template <typename Rec>
std::array<decltype(&std::declval<Rec&>().DataName), 5> SolutionOf(Rec& r) {
  return {&r.SolutionName, &r.SolutionClothes, &r.SolutionAge, &r.SolutionHeight,
          &r.SolutionWeight};
}

constexpr char kCaptions[] = {' ', 'Y', 'N'};           // by CellMark
constexpr char kTags[] = {' ', 'M', 'C'};               // by CellTag
constexpr const char* kStates = "01234";                 // by CellState

template <typename E, std::size_t N>
std::optional<E> Decoded(const char (&codes)[N], char c) {
  for (std::size_t i = 0; i < N; ++i)
    if (codes[i] == c) return static_cast<E>(i);
  return std::nullopt;
}

std::optional<CellState> StateOf(char c) {
  if (c < '0' || c > '4') return std::nullopt;
  return static_cast<CellState>(c - '0');
}

int Encoded(const LogicMove& m) { return m.yes ? m.cell : -m.cell; }

// Record 6: the category names in the data fields, the set order in the last choice field.
void PutCategories(SavedGameRec& rec, const Game& g, int listIndex) {
  const bool unordered = listIndex > 0 && !g.SetOrdered;
  rec.Level = listIndex;
  rec.DataName = g.CategoryNames[0];
  rec.DataAge = g.CategoryNames[1];
  rec.DataHeight = g.CategoryNames[2];
  rec.DataWeight = g.CategoryNames[3];
  rec.DataClothes = unordered ? "" : g.CategoryNames[4];
  // The standard puzzle has no set of its own, so no order of one either.
  rec.ChoiceClothes = listIndex == 0 ? "" : (g.SetOrdered ? "Y" : "N");
}

// Records 7 to 20 repeat the texts of record 6, as the one record buffer did.
void RepeatTexts(SavedGame& recs) {
  for (int k = 6; k < SavedGameRec::kRecords; ++k) {
    SavedGameRec& r = recs[k];
    const SavedGameRec& six = recs[5];
    for (auto [to, from] : {std::pair{DataOf(r), DataOf(six)}, std::pair{ChoicesOf(r), ChoicesOf(six)},
                            std::pair{AnswersOf(r), AnswersOf(six)},
                            std::pair{SolutionOf(r), SolutionOf(six)}}) {
      for (int c = 0; c < 5; ++c) *to[c] = *from[c];
    }
  }
}

bool InRangeOf(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

SavedGame FullSave(const Game& g, int listIndex) {
  std::string captions(kLogicCells, ' '), states(kLogicCells, '0'), tags(kLogicCells, ' ');
  for (int c = 0; c < kLogicCells; ++c) {
    const LogicCell& cell = g.logic.grid.cells[c];
    captions[c] = kCaptions[static_cast<int>(cell.caption)];
    states[c] = kStates[static_cast<int>(cell.state)];
    tags[c] = kTags[static_cast<int>(cell.tag)];
  }
  std::array<int, SavedGameRec::kMoves> moves{};
  const int count = std::min<int>(kKeptMoves, static_cast<int>(g.logic.moves.size()));
  for (int k = 1; k <= count; ++k) moves[k] = Encoded(g.logic.moves[k - 1]);

  SavedGame recs;
  for (int k = 0; k < SavedGameRec::kRecords; ++k) {
    SavedGameRec& r = recs[k];
    r.Version = SavedGameRec::kVersion;
    r.Clue = k < kClueSlots ? g.ClueText[k] : "";
    r.Hints = g.HintsTaken;
    r.ClueMax = g.play.clueMax;
    r.Level = g.CurLevel;
    r.Minutes = g.ClockMinutes;
    r.Seconds = g.ClockSeconds;
    r.MoveCount = g.logic.clickNo;
    r.GridMode = g.UseLogicGrid;
    r.CellCaptions = captions;
    r.CellStates = states;
    r.CellTags = tags;
    r.Moves = moves;
    if (k < 5) {
      const auto data = DataOf(r), choices = ChoicesOf(r), answers = AnswersOf(r),
                 solution = SolutionOf(r);
      for (int c = 0; c < 5; ++c) {
        *data[c] = g.entry.fields[c][k];
        *choices[c] = g.play.choices[c][k];
        // A game given up shows its solution as the answers, on the logic grid's answer
        // boxes too; so written, the file restores as the finished game it is.
        *answers[c] = g.GivenUp ? g.Solution[c][k] : g.play.answers[c][k];
        *solution[c] = g.Solution[c][k];
      }
    } else if (k == 5) {
      // The texts not named here stay those of row 4.
      r = recs[4];
      r.Clue = g.ClueText[5];
      PutCategories(r, g, listIndex);
    }
  }
  RepeatTexts(recs);
  return recs;
}

SavedGame DataOnlySave(const Game& g, int listIndex) {
  SavedGameRec header;
  header.Version = SavedGameRec::kVersion;
  header.Level = g.CurLevel;
  header.Hints = g.HintsTaken;
  header.ClueMax = g.play.clueMax;
  header.GridMode = g.UseLogicGrid;
  header.MoveCount = g.logic.clickNo;
  // The fields a game would fill are left blank: no game is started from this file.
  header.CellCaptions = std::string(kLogicCells, ' ');
  header.CellStates = std::string(kLogicCells, '0');
  header.CellTags = std::string(kLogicCells, ' ');
  SavedGame recs;
  for (int k = 0; k < SavedGameRec::kRecords; ++k) {
    SavedGameRec& r = recs[k];
    r = k <= 5 ? header : recs[5];
    if (k < 5) {
      const auto data = DataOf(r);
      for (int c = 0; c < 5; ++c) *data[c] = g.entry.fields[c][k];
    } else if (k == 5) {
      PutCategories(r, g, listIndex);
    }
  }
  return recs;
}

bool HoldsGame(const SavedGame& recs) { return !Trim(recs[0].Clue).empty(); }

std::optional<std::string> Damage(const SavedGame& recs, RestoreMode mode) {
  if (!HoldsGame(recs)) return std::nullopt;
  const SavedGameRec& last = recs[SavedGameRec::kRecords - 1];
  if (!InRangeOf(last.Level, 1, 10)) return "its level is " + std::to_string(last.Level);
  for (const SavedGameRec& r : recs) {
    if (!InRangeOf(r.ClueMax, 0, kClueSlots - 1)) {
      return "its last clue is numbered " + std::to_string(r.ClueMax + 1);
    }
  }
  if (mode == RestoreMode::Replay) return std::nullopt;
  // The header fields read from each record must hold a clock the game can run on.
  for (const SavedGameRec& r : recs) {
    if (r.Minutes < 0 || !InRangeOf(r.Seconds, 0, 59)) {
      return "its clock reads " + std::to_string(r.Minutes) + " minutes and " +
             std::to_string(r.Seconds) + " seconds";
    }
  }
  const SavedGameRec& first = recs[0];
  if (first.GridMode != 1) return std::nullopt;
  if (first.MoveCount < 1) return "its move counter is " + std::to_string(first.MoveCount);
  for (int c = 0; c < kLogicCells; ++c) {
    const std::string where = " at cell " + std::to_string(c);
    const auto quoted = [](char ch) { return "\"" + std::string(1, ch) + "\""; };
    if (!Decoded<CellMark>(kCaptions, first.CellCaptions[c])) {
      return "the logic grid holds the mark " + quoted(first.CellCaptions[c]) + where;
    }
    if (!StateOf(first.CellStates[c])) {
      return "the logic grid holds the shade " + quoted(first.CellStates[c]) + where;
    }
    if (!Decoded<CellTag>(kTags, first.CellTags[c])) {
      return "the logic grid holds the tag " + quoted(first.CellTags[c]) + where;
    }
  }
  const int made = std::min(first.MoveCount - 1, kKeptMoves);
  for (int k = 1; k <= made; ++k) {
    if (!InRangeOf(first.Moves[k], -(kLogicCells - 1), kLogicCells - 1)) {
      return "move " + std::to_string(k) + " names no cell of the logic grid (" +
             std::to_string(first.Moves[k]) + ")";
    }
  }
  return std::nullopt;
}

void ApplyCategories(Game& g, const SavedGame& recs) {
  const SavedGameRec& six = recs[5];
  g.SetOrdered = six.ChoiceClothes.empty() || six.ChoiceClothes[0] != 'N';
  g.CategoryNames = {six.DataName, six.DataAge, six.DataHeight, six.DataWeight,
                     g.SetOrdered ? six.DataClothes : std::string()};
  g.NumCategories = 5;
  for (int c = 1; c < 5; ++c) {
    if (Trim(g.CategoryNames[c]).empty()) {
      g.NumCategories = c;
      break;
    }
  }
}

void ApplyData(Game& g, const SavedGame& recs) {
  for (int k = 0; k < 5; ++k) {
    const auto data = DataOf(recs[k]);
    for (int c = 0; c < 5; ++c) {
      const std::string value = Trim(*data[c]);
      g.entry.fields[c][k] = value;
      g.logic.rowLabels[c][k] = value;
      g.logic.columnLabels[c][k] = value;
      // A library puzzle's game writes its column texts in capitals, and its hints say them so.
      g.logic.columnTexts[c][k] = g.PlayingSet ? records::Upper(value) : value;
    }
  }
}

void ApplyGame(Game& g, const SavedGame& recs, RestoreMode mode) {
  const bool inProgress = mode == RestoreMode::InProgress;
  const SavedGameRec& first = recs[0];
  g.ClueText.fill("");
  g.ClueTextEnglish.fill("");
  for (int k = 0; k < SavedGameRec::kRecords && k < kClueSlots; ++k) {
    // Only the padding goes: a clue's number is written with a blank before it, as dealt.
    g.ClueText[k] = records::TrimRight(recs[k].Clue);
    g.ClueTextEnglish[k] = g.ClueText[k];
  }
  g.play.clueMax = first.ClueMax;
  g.play.clueValue = 0;
  g.play.clueLabel = g.ClueText[0];
  g.play.englishClue = g.ClueTextEnglish[0];
  g.CurLevel = recs[SavedGameRec::kRecords - 1].Level;
  g.UseLogicGrid = first.GridMode == 1 ? 1 : 0;
  g.ClockMinutes = inProgress ? first.Minutes : 0;
  g.ClockSeconds = inProgress ? first.Seconds : 0;
  // The counter of a game saved without the logic grid is not checked; it starts at 1 at least.
  g.logic.clickNo = inProgress ? std::max(1, first.MoveCount) : 1;
  for (int k = 0; k < 5; ++k) {
    const auto data = DataOf(recs[k]), choices = ChoicesOf(recs[k]), answers = AnswersOf(recs[k]),
               solution = SolutionOf(recs[k]);
    for (int c = 0; c < 5; ++c) {
      g.Solution[c][k] = Trim(*solution[c]);
      g.play.choices[c][k] = Trim(inProgress ? *choices[c] : *data[c]);
      g.play.answers[c][k] = inProgress ? Trim(*answers[c]) : std::string();
      // Marks belong to the game they were made in, which the file does not keep.
      g.play.markers[c][k] = false;
    }
  }
  g.play.hintVisible = false;
  // Crossed-out clues and a value held by the keyboard belonged to the game in memory.
  ForgetPlayMarks(g);
  g.logic.eraserVisible = false;
  g.logic.eraserHelpVisible = false;
  g.constraints = {g.Solution, solver::Constraints{}};
  if (!inProgress) {
    ClearCellGrid(g.logic.grid);
    g.logic.moves.clear();
    g.logic.keptMoves = -1;
    return;
  }
  if (g.UseLogicGrid != 1) return;
  for (int c = 0; c < kLogicCells; ++c) {
    LogicCell& cell = g.logic.grid.cells[c];
    cell.caption = *Decoded<CellMark>(kCaptions, first.CellCaptions[c]);
    cell.state = *StateOf(first.CellStates[c]);
    cell.tag = *Decoded<CellTag>(kTags, first.CellTags[c]);
  }
  g.logic.grid.answers = g.play.answers;
  const int made = g.logic.clickNo - 1;
  const int kept = std::min(made, kKeptMoves);
  // Moves undone before the save follow the ones made, kept for redo. The file does not say
  // how many there were: entries never written read as 0, so the list ends at its last
  // other entry.
  int last = kept;
  if (made < kKeptMoves) {
    for (int k = kKeptMoves; k > made; --k) {
      if (first.Moves[k] != 0) {
        last = k;
        break;
      }
    }
  }
  g.logic.moves.clear();
  for (int k = 1; k <= last; ++k) {
    const int m = first.Moves[k];
    g.logic.moves.push_back({m < 0 ? -m : m, m >= 0});
  }
  g.logic.keptMoves = made > kept ? kept : -1;
}

bool SamePuzzle(const SavedGame& recs, const records::PuzzleSetRec& set) {
  const bool positions = records::HasPositions(set);
  const SavedGameRec& six = recs[5];
  const bool savedPositions = six.ChoiceClothes.empty() || six.ChoiceClothes[0] != 'N';
  if (positions != savedPositions) return false;
  const int shift = positions ? 0 : 1;
  const std::array<std::string, 5> savedNames = {six.DataName, six.DataAge, six.DataHeight,
                                                 six.DataWeight, six.DataClothes};
  for (int c = 0; c < 5; ++c) {
    const std::string name = c + shift < 5 ? Trim(set.Categories[c + shift]) : std::string();
    if (Trim(savedNames[c]) != name) return false;
  }
  // The people: as many, with the same values in each category (the data rows are sorted for
  // play, so their order says nothing).
  int people = 0;
  while (people < 5 && !Trim(recs[people].SolutionName).empty()) ++people;
  if (people != set.NumPos) return false;
  const int categories = std::clamp(positions ? set.NumCatg : set.NumCatg - 1, 0, 5);
  for (int c = 0; c < categories; ++c) {
    std::vector<std::string> saved, now;
    for (int p = 0; p < people; ++p) {
      saved.push_back(Trim(*DataOf(recs[p])[c]));
      now.push_back(Trim(set.Answers[p][c + shift]));
    }
    std::sort(saved.begin(), saved.end());
    std::sort(now.begin(), now.end());
    if (saved != now) return false;
  }
  return true;
}

namespace {
const std::string kCodeNote = "PUZZLE CODE ";
const std::string kGivenUpNote = "GIVEN UP";

std::vector<std::string> NoteLines(const std::string& note) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = note.find('\n', from)) != std::string::npos; from = end + 1) {
    lines.push_back(note.substr(from, end - from));
  }
  lines.push_back(note.substr(from));
  return lines;
}
}  // namespace

std::string SaveNote(const Game& g) {
  std::string note = g.PuzzleCodeText.empty() ? std::string() : kCodeNote + g.PuzzleCodeText;
  // Without it a game given up would come back as one solved, its score still to be checked.
  if (g.GivenUp) note += (note.empty() ? "" : "\n") + kGivenUpNote;
  return note;
}

std::string NotedCode(const std::string& note) {
  for (const std::string& line : NoteLines(note)) {
    if (line.rfind(kCodeNote, 0) == 0) return line.substr(kCodeNote.size());
  }
  return {};
}

bool NotedGivenUp(const std::string& note) {
  const auto lines = NoteLines(note);
  return std::find(lines.begin(), lines.end(), kGivenUpNote) != lines.end();
}

}  // namespace qm::savedgames
