/*
 * Turns a PuzzleCode into its typed form and back, and derives Today's Puzzle from a date.
 * FormatCode lays the level, version and seed out as values 0..31, adds the check from CheckValue
 * and writes them with kAlphabet. ReadCode splits typed text into groups, maps characters through
 * ValueOf, and accepts a code only when the check over all values comes to zero and the version
 * matches.
 */
#include "core/generator/puzzle_code.h"

#include <array>
#include <cctype>
#include <vector>

#include "core/game/code_texts.h"

namespace qm::generator {

namespace {

constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kSeedChars = 6;
constexpr int kSymbols = 1 + kSeedChars + 1;  // version, seed, check

int Times2(int t) {
  t <<= 1;
  // Doubling in the field of 32: a value reaching bit 5 is folded back, e.g. 16 doubles to 32, and
  // 32 XOR 37 gives 5.
  if (t & 32) t ^= 0x25;
  return t;
}

// The check character's value for these values.
int CheckValue(const std::array<int, kSymbols>& values) {
  int t = 0;
  // The level takes part in the check though it is written in digits, so a mistyped level fails
  // the check as well.
  for (int i = 0; i < kSymbols; ++i) t = Times2(t) ^ values[static_cast<std::size_t>(i)];
  return Times2(t);
}

// The value of a typed character, look-alikes read as what they look like; -1 for none.
int ValueOf(char typed) {
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  for (int v = 0; v < 32; ++v)
    if (kAlphabet[v] == c) return v;
  return -1;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

CodeReading Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::string FormatCode(const PuzzleCode& code) {
  std::array<int, kSymbols> values{};
  values[0] = code.level;
  values[1] = kCodeVersion;
  for (int i = 0; i < kSeedChars; ++i) {
    // Only the low 30 bits of the seed are written, five to a character, most significant first.
    values[static_cast<std::size_t>(2 + i)] =
        static_cast<int>((code.seed >> (5 * (kSeedChars - 1 - i))) & 31U);
  }
  const int check = CheckValue(values);
  std::string symbols;
  for (int i = 1; i < kSymbols; ++i) symbols += kAlphabet[values[static_cast<std::size_t>(i)]];
  symbols += kAlphabet[check];
  return std::to_string(code.level) + "-" + symbols.substr(0, 4) + "-" + symbols.substr(4);
}

CodeReading ReadCode(const std::string& typed) {
  // Blanks anywhere are ignored; dashes split the groups.
  std::vector<std::string> groups(1);
  std::string shown;
  for (char c : typed) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    shown += c;
    if (c == '-') {
      groups.emplace_back();
    } else {
      groups.back() += c;
    }
  }
  std::string level;
  std::string symbols;
  if (groups.size() == 3) {
    if (groups[1].size() != 4 || groups[2].size() != 4) return Refuse(text::CodeShape);
    level = groups[0];
    symbols = groups[1] + groups[2];
  } else if (groups.size() == 1) {
    const std::string& all = groups[0];
    // Without dashes, the last eight characters are the symbols and the one or two before them the
    // level.
    if (all.size() != kSymbols + 1 && all.size() != kSymbols + 2) return Refuse(text::CodeShape);
    level = all.substr(0, all.size() - kSymbols);
    symbols = all.substr(all.size() - kSymbols);
  } else {
    return Refuse(text::CodeShape);
  }
  // The length and digit tests come first, so stoi never sees empty, signed or overlong text.
  if (level.size() > 2 || !AllDigits(level) || std::stoi(level) < 1 || std::stoi(level) > 10) {
    return Refuse(text::CodeLevel);
  }
  std::array<int, kSymbols + 1> values{};
  values[0] = std::stoi(level);
  for (int i = 0; i < kSymbols; ++i) {
    const int v = ValueOf(symbols[static_cast<std::size_t>(i)]);
    if (v < 0) return Refuse(text::CodeCharacter(symbols[static_cast<std::size_t>(i)]));
    values[static_cast<std::size_t>(i + 1)] = v;
  }
  int t = 0;
  for (int v : values) t = Times2(t) ^ v;
  // With the check character included, a correct code runs the same step to exactly zero.
  if (t != 0) return Refuse(text::CodeCheck(shown));
  // The version is tested after the check, so a well-formed code of another version gets its own
  // refusal.
  if (values[1] != kCodeVersion) return Refuse(text::CodeVersion(shown));
  PuzzleCode code;
  code.level = values[0];
  for (int i = 0; i < kSeedChars; ++i) {
    code.seed = (code.seed << 5U) | static_cast<std::uint32_t>(values[static_cast<std::size_t>(2 + i)]);
  }
  return {code, {}};
}

int TodaysLevel(const CalendarDate& date) {
  const int d = Weekday(date);
  return 1 + d + d / 2;
}

PuzzleCode TodaysCode(const CalendarDate& date) {
  const auto number = static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day);
  // The yyyymmdd number is taken mod kSeedLimit to keep it within the 30 bits a code carries.
  return {TodaysLevel(date), number % kSeedLimit};
}

}  // namespace qm::generator
