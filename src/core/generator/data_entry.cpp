/*
 * Keeps the 5 by 5 grid of entry fields and checks what is typed into it. SetField is the one
 * write path: it stores the text, range-checks the age, height and weight boxes and syncs their
 * scroll bars, and on Live events moves the focus and recomputes completeness. The duplicate check
 * reads EditedColumn and EditedRow, which focus changes, scroll moves and SetField keep up to
 * date, and reports through DataErrors and a list of notices. CheckData runs the ambiguity check
 * only once the duplicate check passes.
 */
#include "core/generator/data_entry.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/game/text_tables.h"

namespace qm::generator {

namespace {

// Per number column: the largest value accepted, the MsgText entry warned with when a value is out
// of range, and a column letter.
struct NumberLimits {
  int high;
  int message;  // entry of MsgText
  const char* column;
};

bool IsNumberCategory(int category) {
  return category == kAges || category == kHeights || category == kWeights;
}

// Any category other than ages and heights gets the weights' limits.
NumberLimits LimitsOf(int category) {
  switch (category) {
    case kAges: return {150, 7, "A"};
    case kHeights: return {250, 5, "H"};
    default: return {999, 6, "W"};
  }
}

// Truncates toward zero and gives 0 outside (0, high+1). With high 150, "150.9" gives 150, "151"
// gives 0 and "0.5" gives 0.
int ScrollValueOf(const std::string& text, int high) {
  const double v = NumValue(text);
  return v > 0 && v < high + 1 ? static_cast<int>(v) : 0;
}

// Bumping the serial makes each request a new one, even when the category and row repeat an
// earlier request.
void RequestFocus(Game& g, int category, int row) {
  g.entry.focusCategory = category;
  g.entry.focusRow = row;
  ++g.entry.focusSerial;
}

// The Generate and save-personal buttons are always enabled or disabled together.
void SetGenerateEntries(Game& g, bool on) {
  g.entry.generateEnabled = on;
  g.entry.savePersonalEnabled = on;
}

// The range step of an age, height or weight box.
Notices RangeStep(Game& g, int category, int row, Events events) {
  // Out-of-range text is cleared in place rather than through SetField, so the change handler does
  // not run again. Non-numeric text reads as 0 and is cleared with a warning; "12abc" reads as 12
  // and is kept as typed.
  Notices notices;
  const NumberLimits lim = LimitsOf(category);
  std::string& box = g.entry.fields[category][row];
  if (!box.empty()) {
    const double v = NumValue(box);
    if (v < 1 || v > lim.high) {
      notices.push_back({text::MsgText[lim.message], Icon::Exclamation, text::WarningTitle});
      box.clear();
    }
  }
  // A box that was just cleared gives a scroll value of 0.
  g.entry.scroll[category][row] = ScrollValueOf(box, lim.high);
  if (events == Events::Live) {
    RequestFocus(g, category, row);
    CheckComplete(g);
  }
  return notices;
}

void Append(Notices& to, Notices more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Names, clothes and any other category are always in play; ages need more than 2 categories,
// heights more than 3, and weights all 5.
bool ColumnInPlay(const Game& g, int category) {
  switch (category) {
    case kAges: return g.NumCategories > 2;
    case kHeights: return g.NumCategories > 3;
    case kWeights: return g.NumCategories == 5;
    default: return true;
  }
}

std::string DuplicateMessage(int category, const std::string& value) {
  const std::string tail = " that you just entered. Duplicate values may lead to confusing clues";
  if (category == kNames) return "Please change the name of " + value + tail;
  if (category == kClothes) return "Please change " + value + tail;
  return "Please change the value of " + value + tail;
}

struct Pair {
  double difference;
  double sum;
};

// Pairs of rows (0,1), (0,2) ... (3,4) whose two values are both non-zero.
std::vector<Pair> PairsOf(const Game& g, int category) {
  std::vector<Pair> pairs;
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 5; ++b) {
      const double va = NumValue(g.entry.fields[category][a]);
      const double vb = NumValue(g.entry.fields[category][b]);
      if (va != 0 && vb != 0) pairs.push_back({std::fabs(va - vb), va + vb});
    }
  }
  return pairs;
}

// Sets DataErrors to 1 and returns a single untitled warning.
Notices Refuse(Game& g, const std::string& message) {
  g.DataErrors = 1;
  return {{message, Icon::Exclamation, ""}};
}

// The refusal of the first pair of pairs with equal differences (or sums), if any.
std::optional<std::string> AmbiguousDifferences(const Game& g, int category, bool withSums,
                                                const std::string& diffMessage,
                                                const std::string& diffTail) {
  // Compares each pair with every earlier one, differences before sums, and stops at the first
  // match. A zero difference (two equal values) is skipped here and left to the duplicate check.
  // With ages 5, 9 and 13, pairs (0,1) and (1,2) both differ by 4, so the first message reports 4
  // years.
  const auto pairs = PairsOf(g, category);
  for (std::size_t k = 1; k < pairs.size(); ++k) {
    for (std::size_t m = 0; m < k; ++m) {
      if (pairs[k].difference != 0 && pairs[m].difference == pairs[k].difference) {
        return diffMessage + Num(pairs[k].difference) + diffTail;
      }
      if (withSums && pairs[k].sum != 0 && pairs[m].sum == pairs[k].sum) {
        return "Please change one of the ages. It may lead to confusing clues(Two sets of ages "
               "each add up to " +
               Num(pairs[k].sum) + " years)";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Skips leading blanks, takes an optional sign, then digits with at most one point, and stops at
// the first other character. from_chars rejects a leading '+', so it is stepped over. Text with no
// digits leaves value at 0. For example, " 12.5kg" gives 12.5 and "1.2.3" gives 1.2.
double NumValue(const std::string& text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  std::string digits;
  if (text[i] == '+' || text[i] == '-') digits += text[i++];
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      break;
    }
  }
  double value = 0;
  const char* first = digits.data();
  if (!digits.empty() && digits[0] == '+') ++first;
  std::from_chars(first, digits.data() + digits.size(), value);
  return value;
}

// Whole numbers below 1e15 in size print with no point (4.0 gives "4"); any other value uses the
// shortest form to_chars gives (2.5 gives "2.5").
std::string Bare(double x) {
  if (std::floor(x) == x && std::fabs(x) < 1e15) {
    return std::to_string(static_cast<long long>(x));
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

std::string Num(double x) { return " " + Bare(x); }

// EditedColumn -1 means there is no column to check, and EditedRow 9 is the value CheckDuplicates
// reads as rows 1 to 4.
void SetDataEntryDefaults(Game& g) {
  g.DataErrors = 0;
  g.EditedColumn = -1;
  g.CorrectCount = 0;
  g.CurLevel = 1;
  g.UseLogicGrid = 0;
  g.GameStartTime = 0;
  g.EditedRow = 9;
}

int FilledFieldCount(const Game& g) {
  int filled = 0;
  for (const auto& column : g.entry.fields)
    for (const auto& field : column) filled += field.empty() ? 0 : 1;
  return filled;
}

Notices SetField(Game& g, int category, int row, const std::string& text, Events events) {
  // Like a text box, a field reports a change only when its text really changes.
  if (g.entry.fields[category][row] == text) return {};
  g.entry.fields[category][row] = text;
  Notices notices;
  if (IsNumberCategory(category)) {
    // While a set is playing, number boxes skip the range step, the scroll sync and the live
    // reactions.
    if (!g.PlayingSet) notices = RangeStep(g, category, row, events);
  } else if (events == Events::Live) {
    CheckComplete(g);
  }
  // Recorded even when the change is a clearing, so the next focus loss checks this column for
  // duplicates. An unchanged text returned early and leaves EditedColumn as it was.
  g.EditedColumn = category;
  return notices;
}

// Only the row is recorded; the column comes from the next SetField.
void FieldFocus(Game& g, int row) { g.EditedRow = row; }

Notices FieldLostFocus(Game& g, int row) {
  g.EditedRow = row;
  return CheckDuplicates(g);
}

bool IsNumberKey(char key) { return key >= '0' && key <= '9'; }

// If a different box was being edited, that box is checked first, and a duplicate there cancels
// the scroll move. A value of 0 empties the box.
Notices ScrollMoved(Game& g, int category, int row, int value) {
  const bool ownEdit = g.EditedColumn == category && g.EditedRow == row;
  if (g.EditedRow != 9 && g.EditedColumn >= 0 && !ownEdit) {
    Notices notices = CheckDuplicates(g);
    if (g.DataErrors > 0) return notices;
  }
  g.EditedColumn = -1;
  g.EditedRow = row;
  // Only heights ask for the focus here; the other number boxes get it from the range step on a
  // live change.
  if (category == kHeights) RequestFocus(g, category, row);
  return SetField(g, category, row, value == 0 ? std::string() : std::to_string(value));
}

void CheckComplete(Game& g) {
  const int filled = FilledFieldCount(g);
  // Counts all 25 fields, including columns and rows that the puzzle's size leaves out.
  const bool all = filled == 25;
  SetGenerateEntries(g, all);
  g.entry.instruct = all ? text::GenReadyText : text::InstructText;
  g.entry.saveEnabled = filled > 0;
}

// With EditedRow 9, rows 1 to 4 are each compared with the first NumPositions rows; otherwise only
// the edited row is. Each match warns and empties the edited box. Once emptied, column[i] is
// empty, so the later j are skipped and a row warns at most once.
Notices CheckDuplicates(Game& g) {
  g.DataErrors = 0;
  Notices notices;
  const int category = g.EditedColumn;
  // An unset, out-of-range or hidden column is not checked, so DataErrors stays 0.
  if (category < 0 || category >= kMaxCategories || !ColumnInPlay(g, category)) return notices;
  std::vector<int> rows;
  if (g.EditedRow == 9) {
    rows = {1, 2, 3, 4};
  } else if (g.EditedRow >= 0 && g.EditedRow < 5) {
    rows = {g.EditedRow};
  }
  auto& column = g.entry.fields[category];
  for (int i : rows) {
    for (int j = 0; j < g.NumPositions; ++j) {
      if (j == i || column[i].empty() || column[i] != column[j]) continue;
      ++g.DataErrors;
      notices.push_back({DuplicateMessage(category, column[i]), Icon::Exclamation, ""});
      const int edited = g.EditedRow == 9 ? i : g.EditedRow;
      // This is a Live write: it reruns the completeness check and sets EditedColumn back to this
      // category. Emptying a box never triggers a range warning.
      Append(notices, SetField(g, category, edited, std::string()));
      RequestFocus(g, category, edited);
    }
  }
  if (g.DataErrors > 0) {
    SetGenerateEntries(g, false);
    g.entry.instruct = text::InstructText;
    // Cleared so that the next focus loss does not check the column again.
    g.EditedColumn = -1;
  }
  return notices;
}

// Checks ages (differences and sums), then weights, then heights, then the per-row gap between
// height and weight; the first ambiguity found is the only one reported.
Notices CheckAmbiguity(Game& g) {
  struct Check {
    bool inPlay;
    int category;
    bool withSums;
    const char* message;
    const char* tail;
  };
  const Check checks[] = {
      {g.NumCategories > 2, kAges, true,
       "Please change one of the ages. It may lead to confusing clues. (Two sets of ages are each ",
       " years apart)"},
      {g.NumCategories == 5, kWeights, false,
       "Please change one of the weights. It may lead to confusing clues. (Two sets of weights are "
       "each ",
       " pounds apart)"},
      {g.NumCategories > 3, kHeights, false,
       "Please change one of the heights. It may lead to confusing clues. (Two sets of heights are "
       "each ",
       " inches apart)"},
  };
  for (const Check& c : checks) {
    if (!c.inPlay) continue;
    if (auto refusal = AmbiguousDifferences(g, c.category, c.withSums, c.message, c.tail)) {
      return Refuse(g, *refusal);
    }
  }
  // Gaps of rows that have both a height and a weight. A zero gap counts here, unlike above. For
  // example, heights 60 and 65 with weights 100 and 105 both give a gap of 40, and the data is
  // refused.
  std::vector<double> seen;
  for (int row = 0; row < 5; ++row) {
    const double h = NumValue(g.entry.fields[kHeights][row]);
    const double w = NumValue(g.entry.fields[kWeights][row]);
    if (h == 0 || w == 0) continue;
    const double d = std::fabs(h - w);
    for (double earlier : seen) {
      if (earlier == d) {
        return Refuse(g,
                      "Please change one of the heights or weights. It may lead to confusing "
                      "clues. (Two sets of heights and weights are each " +
                          Num(d) + " apart)");
      }
    }
    seen.push_back(d);
  }
  return {};
}

Notices CheckData(Game& g) {
  Notices notices = CheckDuplicates(g);
  // CheckAmbiguity never resets DataErrors itself; it relies on CheckDuplicates having set it to
  // 0.
  if (g.DataErrors > 0) return notices;
  return CheckAmbiguity(g);
}

void ClearData(Game& g) {
  // Emptying a field never warns.
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) SetField(g, c, r, std::string());
  // Needed when every field was already empty, because then no SetField reached its handler.
  CheckComplete(g);
  // Each number box emptied took the focus in turn; the player starts again at the top.
  RequestFocus(g, kNames, 0);
}

void SyncScrollBars(Game& g, int row) {
  for (int c : {kAges, kHeights, kWeights}) {
    g.entry.scroll[c][row] = ScrollValueOf(g.entry.fields[c][row], LimitsOf(c).high);
  }
}

// Built once, on first use.
const Grid5& SystemData() {
  static const Grid5 data{text::SystemQSNames, text::SystemQSClothes,
                          Row5{"5", "9", "30", "46", "60"}, Row5{"40", "48", "60", "65", "74"},
                          Row5{"40", "75", "96", "125", "165"}};
  return data;
}

void LoadSystemData(Game& g) {
  const Grid5& data = SystemData();
  // Each Quiet write below sets EditedColumn again; it is reset after the loop.
  g.EditedColumn = -1;
  // The built-in values are all in range: filling them warns of nothing.
  for (int r = 1; r < 5; ++r) SetField(g, kNames, r, data[kNames][r], Events::Quiet);
  for (int r = 0; r < 5; ++r) SetField(g, kClothes, r, data[kClothes][r], Events::Quiet);
  for (int r = 0; r < 5; ++r) SetField(g, kAges, r, data[kAges][r], Events::Quiet);
  for (int r = 0; r < 5; ++r) SetField(g, kWeights, r, data[kWeights][r], Events::Quiet);
  for (int r = 0; r < 5; ++r) SetField(g, kHeights, r, data[kHeights][r], Events::Quiet);
  SetField(g, kNames, 0, data[kNames][0]);
  // The first name may not have changed: the grid is judged complete all the same.
  CheckComplete(g);
  g.EditedColumn = -1;
  g.EditedRow = 9;
  // Covers number boxes whose text already matched, since SetField returned before syncing them,
  // and boxes written while a set is playing.
  for (int r = 0; r < 5; ++r) SyncScrollBars(g, r);
  // Enabled whatever CheckComplete decided.
  SetGenerateEntries(g, true);
}

}  // namespace qm::generator
