// Puzzle codes: the seeded generator, reading and writing codes, the deal a code brings back
// (a golden table at every level), Today's Puzzle, and codes kept by saved games.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/game/code_texts.h"
#include "core/game/data_files.h"
#include "core/game/saved_game_file.h"
#include "core/generator/data_entry.h"
#include "core/generator/generate.h"
#include "core/generator/pcg_random.h"
#include "core/generator/puzzle_code.h"
#include "core/records/fame_rec.h"
#include "core/records/player_rec.h"
#include "core/session/codes.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/play_events.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/startup.h"
#include "test_world.h"

namespace qm {
namespace {

using generator::FormatCode;
using generator::PuzzleCode;
using generator::ReadCode;

// Pins the date, so Today's Puzzle and its level do not depend on when the test runs.
class FixedCalendar : public Calendar {
 public:
  CalendarDate date{2026, 12, 14};
  CalendarDate Today() const override { return date; }
};

// A player chosen and the options window showing; the random numbers and the folder are
// the world's own, so two worlds share nothing but what a code or a date carries.
struct Options : test::World {
  // The calendar is attached before StartUp, so every later session call sees the fixed date;
  // messages from start-up and player entry are cleared, so each test counts only its own boxes.
  explicit Options(unsigned seed = 7) {
    random = test::SeededRandom(seed);
    game.calendar = &calendar;
    game.logicGridAvailable = true;
    session::StartUp(game);
    game.enterPlayer.box = "Rita";
    session::EnterPlayerOk(game);
    ui.messages.clear();
  }
  // Data choice 1 is the System data, which generates at once, with no data entry window in
  // between.
  void GenerateSystem(int level) {
    game.options.level = level;
    session::OptionsDataClick(game, 1);
    session::OptionsGenerate(game);
    ui.messages.clear();
  }
  void PlayCode(const std::string& code) { session::PlayPuzzleCode(game, code); }
  // Types the System data into the data entry window, the third name as `name`, and
  // generates.
  void GenerateTyped(int level, const std::string& name) {
    // Data choice 0 opens the data entry window, which the loop fills field by field before
    // Generate.
    game.options.level = level;
    session::OptionsDataClick(game, 0);
    session::OptionsGenerate(game);
    const Grid5& system = generator::SystemData();
    // c runs over categories and r over positions, as in Grid5.
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < 5; ++r) session::SetField(game, c, r, system[c][r]);
    // Overwrites the third name after the full copy, so one value can differ from the System data,
    // or none.
    session::SetField(game, kNames, 2, name);
    session::Generate(game);
    ui.messages.clear();
  }
  FixedCalendar calendar;
};

// What a deal puts in front of the player.
struct Dealt {
  // Dealt holds the level, the solution and the clue texts shown; the defaulted == compares all
  // three, so one differing clue fails the comparison.
  int level;
  Grid5 solution;
  std::vector<std::string> clues;
  bool operator==(const Dealt&) const = default;
};
Dealt DealtOf(const Game& g) {
  Dealt d{g.CurLevel, g.Solution, {}};
  // clueMax is inclusive, so this copies clueMax + 1 clues.
  for (int s = 0; s <= g.play.clueMax; ++s) d.clues.push_back(g.ClueText[s]);
  return d;
}

TEST(PcgRandom, IsThePublishedGeneratorAndDrawsBelowABound) {
  // The reference outputs of PCG32 seeded with 42 on stream 54.
  generator::PcgRandom r(42, 54);
  // The generator's first six words are compared exactly.
  for (std::uint32_t expected : {0xa15c02b7U, 0x7b47f409U, 0xba1d3330U, 0x83d2f293U, 0xbfa4784bU,
                                 0xcbed606eU}) {
    EXPECT_EQ(r.NextWord(), expected);
  }
  // Two generators built alike must draw alike, which the ASSERT_EQ below checks on every draw.
  generator::PcgRandom a(7);
  generator::PcgRandom b(7);
  std::array<int, 10> seen{};
  for (int i = 0; i < 10000; ++i) {
    const int x = a.Below(10);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 10);
    ++seen[static_cast<std::size_t>(x)];
    ASSERT_EQ(b.Below(10), x);  // the same seed, the same draws
  }
  // 10000 draws over ten values average 1000 each; more than 800 in every bin guards against a
  // skewed Below.
  for (int n : seen) EXPECT_GT(n, 800);
  // A bound of 1 leaves only 0.
  EXPECT_EQ(a.Below(1), 0);
}

TEST(PuzzleCodes, WrittenAndReadBackOverTheWholeRange) {
  // A level from 1 to 10, then two groups of four drawn from 32 characters: the digits and the
  // letters without I, L, O and U.
  const std::regex shape("(10|[1-9])-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}");
  generator::PcgRandom draws(1);
  for (int level = 1; level <= 10; ++level) {
    // Both ends of the seed range, the second smallest, and one random seed below 2^30.
    for (std::uint32_t seed : {0U, 1U, generator::kSeedLimit - 1,
                               static_cast<std::uint32_t>(draws.Below(1 << 30))}) {
      const PuzzleCode code{level, seed};
      const std::string text = FormatCode(code);
      EXPECT_TRUE(std::regex_match(text, shape)) << text;
      const auto back = ReadCode(text);
      // On failure the refusal text is printed, which says why the code was read as wrong.
      ASSERT_TRUE(back.code) << text << ": " << back.refusal;
      EXPECT_EQ(*back.code, code) << text;
    }
  }
}

// One code typed four ways — padded with spaces, in lower case, without dashes, and with a space
// before the second dash — must read back as the same code.
TEST(PuzzleCodes, ReadLeniently) {
  const std::string code = FormatCode({4, 123456789});
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string compact;
  for (char c : code)
    if (c != '-') compact += c;
  // A code that holds 0 and 1 typed with the letters they look like.
  const std::string plain = FormatCode({2, 0});
  std::string lookalikes = plain;
  // O in place of 0 and l in place of 1 are read as the digits they look like.
  for (char& c : lookalikes) c = c == '0' ? 'O' : c == '1' ? 'l' : c;
  for (const std::string& typed :
       {" " + code + "  ", lower, compact, code.substr(0, 6) + " " + code.substr(6)}) {
    const auto read = ReadCode(typed);
    ASSERT_TRUE(read.code) << typed << ": " << read.refusal;
    EXPECT_EQ(FormatCode(*read.code), code);
  }
  const auto read = ReadCode(lookalikes);
  ASSERT_TRUE(read.code) << lookalikes << ": " << read.refusal;
  EXPECT_EQ(FormatCode(*read.code), plain);
}

TEST(PuzzleCodes, RefusedWithTheReason) {
  // A one-digit level, so the fixed offsets below fall where the cases say: index 1 and 6 are the
  // dashes, and index 3 is inside the first group.
  const std::string code = FormatCode({4, 987654});  // 4-XXXX-XXXX
  const struct {
    std::string typed;
    std::string refusal;
  } cases[] = {
      {code.substr(0, code.size() - 1), text::CodeShape},      // a character missing
      {code + "A", text::CodeShape},                           // one too many
      {code.substr(0, 6) + code.substr(7), text::CodeShape},   // a dash lost
      {"4-" + code.substr(2, 4), text::CodeShape},             // one group
      {code + "-ABCD", text::CodeShape},                       // four groups
      {"0" + code.substr(1), text::CodeLevel},
      {"11" + code.substr(1), text::CodeLevel},
      {"X" + code.substr(1), text::CodeLevel},
      {code.substr(0, 3) + "U" + code.substr(4), text::CodeCharacter('U')},
      {code.substr(0, 3) + "*" + code.substr(4), text::CodeCharacter('*')},
  };
  for (const auto& c : cases) {
    const auto read = ReadCode(c.typed);
    EXPECT_FALSE(read.code) << c.typed;
    EXPECT_EQ(read.refusal, c.refusal) << c.typed;
  }
}

// The check: every single character typed wrong, and every two neighbours swapped, is caught.
TEST(PuzzleCodes, EveryMistypedOrSwappedCharacterIsCaught) {
  // The same 32 characters as the shape in WrittenAndReadBackOverTheWholeRange.
  const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  generator::PcgRandom draws(99);
  for (int round = 0; round < 200; ++round) {
    // Levels 1 to 10, and seeds below 2^30.
    const PuzzleCode code{1 + draws.Below(10), static_cast<std::uint32_t>(draws.Below(1 << 30))};
    const std::string text = FormatCode(code);
    std::vector<std::size_t> at;  // the places of the characters, dashes aside
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != '-') at.push_back(i);
    for (std::size_t i : at) {
      // Characters before the first dash are the level, and are replaced only with digits, so the
      // mistyped code keeps its shape.
      const bool digitOfLevel = i < text.find('-');
      for (char c : digitOfLevel ? std::string("0123456789") : alphabet) {
        if (c == text[i]) continue;
        std::string typo = text;
        typo[i] = c;
        EXPECT_FALSE(ReadCode(typo).code) << text << " as " << typo;
      }
    }
    // at skips the dashes, so neighbours on either side of a dash are swapped too; swaps of equal
    // characters change nothing and are skipped.
    for (std::size_t k = 0; k + 1 < at.size(); ++k) {
      std::string swapped = text;
      std::swap(swapped[at[k]], swapped[at[k + 1]]);
      if (swapped == text) continue;
      EXPECT_FALSE(ReadCode(swapped).code) << text << " as " << swapped;
    }
  }
}

// A code of another version, with its check right, is refused as such; with its check wrong,
// as a typo.
TEST(PuzzleCodes, AnUnknownVersionIsRefusedAsSuch) {
  const std::string code = FormatCode({6, 4242});
  // The version is the first character after the level's dash.
  const std::size_t version = code.find('-') + 1;
  int versionRefusals = 0;
  // Every possible last character is tried with version 2; exactly one should satisfy the check
  // and be refused for its version, and every other one for its check.
  for (char check : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
    std::string other = code;
    other[version] = '2';
    other.back() = check;
    const auto read = ReadCode(other);
    EXPECT_FALSE(read.code);
    if (read.refusal == text::CodeVersion(other)) {
      ++versionRefusals;
    } else {
      EXPECT_EQ(read.refusal, text::CodeCheck(other));
    }
  }
  EXPECT_EQ(versionRefusals, 1);
}

// Fixed codes deal exactly these puzzles, on every machine: the clues in the order shown and
// the Solution [category][position].
struct Golden {
  const char* code;
  Grid5 solution;
  std::vector<std::string> clues;
};

// Each entry's clue texts keep the templates' own spacing and spelling, and are matched exactly,
// in the order shown.
const Golden kGolden[] = {
    {"1-1RPX-Q380",
     {Row5{"OSCAR", "HUGO", "KESSIA", "NORMA", "ORLINE"},
      Row5{"A JACKET", "NO SHOES", "GLOVES", "A BELT", "A HAT"},
      Row5{"30", "9", "60", "5", "46"},
      Row5{"40", "65", "48", "74", "60"},
      Row5{"40", "125", "96", "165", "75"}},
     {
         " 1. OSCAR , who is 30 years old, is standing  before HUGO.",
         " 2. KESSIA is wearing GLOVES and  weighs  48 pounds more than  his/her  height.",
         " 3. The person who weighs the least, is standing first, is  30 years old and  is  40 inches tall.",
         " 4. The person who is 46 years old and  is wearing A HAT, is standing last.",
         " 5. HUGO is standing  next to both OSCAR and KESSIA.",
         " 6. The person who weighs the most is standing fourth, is wearing A BELT and  is  74 inches tall.",
         " 7. NORMA is  5 years old, while HUGO is NOT 60 years old.",
         " 8. The person standing second, is wearing NO SHOES, weighs 125 pounds, and  is  65 inches tall.",
     }},
    {"2-1HDV-E5ZN",
     {Row5{"KESSIA", "HUGO", "ORLINE", "NORMA", "OSCAR"},
      Row5{"GLOVES", "A BELT", "A JACKET", "A HAT", "NO SHOES"},
      Row5{"46", "30", "5", "9", "60"},
      Row5{"65", "74", "48", "40", "60"},
      Row5{"165", "40", "75", "125", "96"}},
     {
         " 1. HUGO is   next to the person wearing GLOVES and  is  30 years old.",
         " 2. The person who is 60 inches tall and  is  96 pounds, is   30 years older than HUGO.",
         " 3. ORLINE is  5 years old, but  is NOT wearing A HAT.",
         " 4. OSCAR is wearing NO SHOES and  is   in the last postion.",
         " 5. ORLINE is  in the middle and  weighs 75 pounds and  is  48 inches tall.",
         " 6. NORMA is   next to the person wearing NO SHOES and  weighs 125 pounds and  is  40 inches tall.",
         " 7. The person who  is wearing A BELT weighs 40 pounds and  is  74 inches tall.",
         " 8. The person who is 46 years old and  is wearing GLOVES is  first.",
     }},
    {"3-1A4S-58PH",
     {Row5{"OSCAR", "HUGO", "KESSIA", "ORLINE", "NORMA"},
      Row5{"A BELT", "NO SHOES", "A HAT", "A JACKET", "GLOVES"},
      Row5{"60", "9", "30", "5", "46"},
      Row5{"74", "65", "48", "60", "40"},
      Row5{"40", "96", "75", "125", "165"}},
     {
         " 1. In  8 years NORMA will be  54 years old and HUGO will be  17 years old.",
         " 2. The 60 year old  weighs 40 pounds, and  is standing first.",
         " 3. The person who  is wearing NO SHOES is  65 inches tall and  is  96 pounds, is standing  next to OSCAR.",
         " 4. OSCAR is wearing A BELT, and  is  74 inches tall.",
         " 5. HUGO is   next to the person wearing A BELT.",
         " 6. ORLINE is  60 inches tall, and  weighs 125 pounds, and  is NOT wearing A HAT.",
         " 7. The person who is 46 years old and  is wearing GLOVES, is  last.",
         " 8. The person in the center is 30 years old, and  weighs  27 pounds more than  his/her  height.",
     }},
    {"4-12VP-WBD3",
     {Row5{"NORMA", "OSCAR", "HUGO", "KESSIA", "ORLINE"},
      Row5{"GLOVES", "NO SHOES", "A BELT", "A HAT", "A JACKET"},
      Row5{"30", "5", "46", "60", "9"},
      Row5{"48", "60", "74", "40", "65"},
      Row5{"75", "96", "165", "40", "125"}},
     {
         " 1. The person who  is wearing GLOVES is   next to the person wearing NO SHOES, but  is NOT  next to  his/her friend, the 46 year old .",
         " 2. Neither the 30 year old  nor the 9 year old  is standing  next to the person wearing A BELT.",
         " 3. HUGO is wearing A BELT, is  74 inches tall and  is standing in the middle.",
         " 4. The ages of ORLINE and KESSIA add up to  69 years old. ORLINE, who  is wearing A JACKET is   younger.",
         " 5. The person who  is wearing A HAT is  40 inches tall, and  weighs 40 pounds.",
         " 6. The second person OSCAR, is wearing NO SHOES and  is  5 years old.",
         " 7. The person who weighs 75 pounds, is  48 inches tall, and  weighs  21 pounds less than OSCAR.",
         " 8. NORMA is NOT 60 inches tall or 40 inches tall and  weighs  90 pounds less than HUGO weighs .",
         " 9. The person who weighs 125 pounds and  is  65 inches tall, is  last.",
     }},
    {"5-1VJM-KE4K",
     {Row5{"ORLINE", "NORMA", "OSCAR", "KESSIA", "HUGO"},
      Row5{"A JACKET", "NO SHOES", "A BELT", "GLOVES", "A HAT"},
      Row5{"60", "30", "9", "46", "5"},
      Row5{"60", "48", "65", "74", "40"},
      Row5{"75", "125", "165", "96", "40"}},
     {
         " 1. ORLINE is next to the person wearing NO SHOES.",
         " 2. The person wearing A JACKET is first and weighs  15 pounds  more than his/her height.",
         " 3. The person wearing NO SHOES weighs 125 pounds and is 48 inches tall.",
         " 4. The person wearing A HAT is NOT next to the person who is 30 years old.",
         " 5. The person who is 9 years old is in the middle, and is next to the person who is 74 inches tall and weighs 96 pounds.",
         " 6. The first and last positions are occupied by HUGO and ORLINE, but NOT necessarily in that order. One of them is 40 inches tall and weighs 40 pounds.",
         " 7. NORMA is  21 years older than OSCAR.",
         " 8. The person who is 5 years old, is  40 inches tall, and is wearing A HAT.",
         " 9. The person wearing GLOVES is 46 years old and is 74 inches tall.",
     }},
    {"6-1M9J-AGV0",
     {Row5{"HUGO", "NORMA", "ORLINE", "KESSIA", "OSCAR"},
      Row5{"NO SHOES", "A JACKET", "A HAT", "A BELT", "GLOVES"},
      Row5{"30", "60", "46", "9", "5"},
      Row5{"60", "40", "74", "65", "48"},
      Row5{"165", "40", "96", "125", "75"}},
     {
         " 1. ORLINE weighs  22 pounds more than  his/her  height.",
         " 2. The person who  is wearing NO SHOES, is   21 years older than KESSIA and  is NOT  next to the person wearing A HAT.",
         " 3. The person who  is wearing A JACKET, is   30 years older than the person to his/her left .",
         " 4. KESSIA is  9 years old.",
         " 5. The person in the center is 46 years old, is wearing A HAT and  weighs 96 pounds.",
         " 6. OSCAR is wearing GLOVES and  weighs  21 pounds less than ORLINE.",
         " 7. NORMA weighs 40 pounds and  is  40 inches tall.",
         " 8. The person who is  next to the 46 year old  but  NOT next to the  person  who is 60 inches tall, is wearing A BELT, and  weighs 125 pounds.",
         " 9. The person on the far right is  41 years younger than ORLINE, and  is  48 inches tall.",
         " 10. HUGO,  who is the first, is  60 inches tall, and  weighs  105 pounds more than  his/her  height.",
     }},
    {"7-1D0G-1KJD",
     {Row5{"NORMA", "ORLINE", "OSCAR", "HUGO", "KESSIA"},
      Row5{"GLOVES", "A BELT", "A HAT", "NO SHOES", "A JACKET"},
      Row5{"60", "5", "30", "9", "46"},
      Row5{"48", "65", "74", "60", "40"},
      Row5{"40", "125", "96", "75", "165"}},
     {
         " 1.  NORMA weighs  85 pounds  less than ORLINE who is 5 years old.",
         " 2.  The person who is 9 years old, is  21 years younger than  one neighbor, and  37 years younger than  his/her other.",
         " 3.  The person wearing GLOVES is 60 years old, and is next to the person wearing A BELT.",
         " 4. The person who is second weighs 125 pounds and is 65 inches tall.",
         " 5. NORMA is  8 inches  taller than  the fifth person who is 40 inches tall.",
         " 6.  KESSIA is last and is 46 years old.",
         " 7.  The person wearing A HAT is 30 years old and weighs  22 pounds  more than his/her height.",
         " 8. HUGO weighs 75 pounds.",
         " 9.  The person who is 60 inches tall and is wearing NO SHOES is NOT 30 years old.",
     }},
    {"8-15QD-RP95",
     {Row5{"NORMA", "ORLINE", "OSCAR", "KESSIA", "HUGO"},
      Row5{"NO SHOES", "GLOVES", "A BELT", "A JACKET", "A HAT"},
      Row5{"30", "60", "46", "5", "9"},
      Row5{"48", "40", "65", "60", "74"},
      Row5{"75", "125", "96", "40", "165"}},
     {
         " 1. The ages of ORLINE and the person wearing A BELT add up to  106 years old. They are standing in descending order.",
         " 2. The person in the middle weighs  31 pounds  more than his/her height.",
         " 3. KESSIA is wearing A JACKET and is NOT next to ORLINE but is next to the person who weighs 165 pounds.",
         " 4. The person who is 5 years old, is next to the person who is 74 inches tall.",
         " 5. The person wearing GLOVES weighs 125 pounds and is NOT next to the person wearing A HAT.",
         " 6. NORMA is NOT next to the person wearing A HAT and is NOT wearing A BELT.",
         " 7. The person who is 5 years old, weighs  20 pounds  less than his/her height and  56 pounds  less than an immediate neighbor.",
         " 8.  The 30 year old, who weighs 75 pounds, weighs  90 pounds  less than HUGO.",
         " 9. The first person is  21 years older than the last person.",
         " 10. ORLINE weighs 125 pounds and is 40 inches tall.",
     }},
    {"9-1YEB-FS02",
     {Row5{"ORLINE", "HUGO", "KESSIA", "NORMA", "OSCAR"},
      Row5{"A HAT", "NO SHOES", "A BELT", "GLOVES", "A JACKET"},
      Row5{"46", "9", "5", "30", "60"},
      Row5{"60", "74", "48", "40", "65"},
      Row5{"40", "165", "125", "96", "75"}},
     {
         " 1. The first person is 35 pounds lighter than  and  is   5 inches shorter than OSCAR.",
         " 2. NORMA is next to OSCAR, who is wearing A JACKET.",
         " 3. The total weight of HUGO and KESSIA is  290 pounds, HUGO weighs more.",
         " 4. The person wearing NO SHOES is NOT next to the person who weighs 96 pounds  and is 40 inches tall, but is between the two people who are 41 years apart in age.",
         " 5.  NORMA is standing between one person who is  25 years younger and another who is  30 years  older.",
         " 6.  The person wearing GLOVES is  16 years younger than ORLINE.",
         " 7. The person wearing A BELT is  4 years younger than the person who is 74 inches tall.",
         " 8.  HUGO is wearing NO SHOES.",
     }},  // no deal of this level has a single answer
    {"10-1Q59-6VQ3",
     {Row5{"HUGO", "NORMA", "KESSIA", "ORLINE", "OSCAR"},
      Row5{"A JACKET", "GLOVES", "A HAT", "NO SHOES", "A BELT"},
      Row5{"30", "60", "9", "46", "5"},
      Row5{"60", "65", "74", "40", "48"},
      Row5{"40", "125", "75", "96", "165"}},
     {
         " 1.  12 years ago, HUGO was double the current age of KESSIA.",
         " 2. Neither the 5 year old, who is wearing A BELT, nor the 9 year old, nor the 30 year old, is standing next to each other.",
         " 3. The person who is 74 inches tall, and weighs  75 pounds, is standing right before the person who weighs 96 pounds.",
         " 4. HUGO is  12 inches  taller than OSCAR, who is standing somewhere to the right of HUGO.",
         " 5. HUGO is NOT next to ORLINE who is wearing NO SHOES.",
         " 6. The person wearing A HAT weighs  50 pounds  less than the person who is 60 years old, and  21 pounds  less than the person who is 40 inches tall.",
         " 7. NORMA is 60 years old.",
         " 8.  The person wearing A JACKET weighs  20 pounds  less than his/her height.",
     }},
};

// Every code is played in a fresh world, so no entry depends on the random numbers of another.
TEST(PuzzleCodes, GoldenDealsAtEveryLevel) {
  std::set<int> levels;
  for (const Golden& golden : kGolden) {
    SCOPED_TRACE(golden.code);
    Options w;
    w.PlayCode(golden.code);
    const Game& g = w.game;
    // Stops at once if the code was refused, since the comparisons below would then mean nothing.
    ASSERT_EQ(g.PuzzleCodeText, golden.code);
    levels.insert(g.CurLevel);
    EXPECT_EQ(g.Solution, golden.solution);
    const Dealt d = DealtOf(g);
    EXPECT_EQ(d.clues, golden.clues);
  }
  // Ten distinct levels: the table covers each level once.
  EXPECT_EQ(levels.size(), 10u);
}

// The code shown with a System data puzzle deals that puzzle again on another machine: a
// fresh folder, other random numbers, the logic grid this time.
TEST(PuzzleCodes, ACodeReadFromOneGameDealsTheSameGameElsewhere) {
  for (int level : {1, 3, 7, 10}) {
    SCOPED_TRACE(level);
    // The two worlds get different seeds, so only the code can make their deals agree.
    Options first(11);
    first.GenerateSystem(level);
    const std::string code = first.game.PuzzleCodeText;
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(ReadCode(code).code);

    Options second(12345);
    // Choosing another level first makes sure the code's own level wins over the option.
    session::OptionsLevelChoice(second.game, level == 10 ? 1 : 10);
    // Grid choice 1 turns on the logic grid, which the code's deal must keep.
    session::OptionsGridClick(second.game, 1);
    second.PlayCode(code);
    const Game& g = second.game;
    EXPECT_EQ(DealtOf(g), DealtOf(first.game));
    EXPECT_EQ(g.PuzzleCodeText, code);
    EXPECT_EQ(g.options.level, level);
    EXPECT_EQ(g.UseLogicGrid, 1);  // on the grid the player chose
    EXPECT_TRUE(IsVisible(g, WindowId::LogicGrid));
    EXPECT_FALSE(IsVisible(g, WindowId::NewPuzzle));
    EXPECT_EQ(g.CluesWinText.empty(), false);
    // The constraints must be rebuilt for the new solution.
    EXPECT_EQ(g.constraints.madeFor, g.Solution);
  }
}

TEST(PuzzleCodes, TwoDealsOfTheSystemDataGetTwoCodes) {
  Options w;
  w.GenerateSystem(5);
  const std::string one = w.game.PuzzleCodeText;
  // Starting a new game from the puzzle and generating again draws a fresh seed, so the code must
  // change.
  session::NewGameFromPuzzle(w.game);
  w.GenerateSystem(5);
  EXPECT_NE(w.game.PuzzleCodeText, one);
  EXPECT_FALSE(w.game.PuzzleCodeText.empty());
}

// Typed data, personal data and library puzzles have no code; System data typed by hand is
// the System data.
TEST(PuzzleCodes, OnlyTheSystemDataHasACode) {
  Options w;
  w.GenerateSystem(2);
  ASSERT_FALSE(w.game.PuzzleCodeText.empty());
  session::NewGameFromPuzzle(w.game);
  // KESIA differs from the System data by one letter: typed data, so no code.
  w.GenerateTyped(2, "KESIA");  // one value changed
  ASSERT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_EQ(w.game.PuzzleCodeText, "");
  session::NewGameFromPuzzle(w.game);
  // Typing exactly the System data gets a code, just like choosing it.
  w.GenerateTyped(2, generator::SystemData()[kNames][2]);  // exactly the System data
  ASSERT_TRUE(IsVisible(w.game, WindowId::Puzzle));
  EXPECT_FALSE(w.game.PuzzleCodeText.empty());
  // A library puzzle.
  for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Rita";
  session::EnterPlayerOk(w.game);
  session::ChoosePuzzleSet(w.game, 1);
  session::OptionsGenerate(w.game);
  ASSERT_TRUE(w.game.PlayingSet);
  EXPECT_EQ(w.game.PuzzleCodeText, "");
}

// A code refused, or the question cancelled, changes nothing: not the game in play, not the
// options, not the windows.
TEST(PuzzleCodes, ARefusedCodeChangesNothing) {
  Options w;
  w.GenerateSystem(3);
  session::NewGameFromPuzzle(w.game);
  session::OptionsLevelChoice(w.game, 6);
  const Dealt before = DealtOf(w.game);
  const std::string codeBefore = w.game.PuzzleCodeText;
  const auto visible = w.game.visible;
  const NewPuzzleState options = w.game.options;
  const Grid5 fields = w.game.entry.fields;
  std::string good = FormatCode({8, 5150});
  std::string typo = good;
  // Index 3 is inside the first group; switching between A and B always changes that character.
  typo[3] = typo[3] == 'A' ? 'B' : 'A';
  // A character mistyped, the first character dropped, and a word with no code's shape.
  for (const std::string& typed : {typo, good.substr(1), std::string("hello")}) {
    w.ui.messages.clear();
    w.PlayCode(typed);
    // Exactly one exclamation box, titled as a code box, for each refusal.
    ASSERT_EQ(w.ui.messages.size(), 1u) << typed;
    EXPECT_EQ(w.ui.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(w.ui.messages[0].title, text::CodeTitle);
    EXPECT_EQ(DealtOf(w.game), before);
    EXPECT_EQ(w.game.PuzzleCodeText, codeBefore);
    EXPECT_EQ(w.game.visible, visible);
    EXPECT_EQ(w.game.options.level, options.level);
    EXPECT_EQ(w.game.entry.fields, fields);
  }
  // The question cancelled.
  w.ui.messages.clear();
  // The input box answers with an empty string, which the session takes as a cancel: no message
  // follows.
  w.ui.inputs = {""};
  session::AskPuzzleCode(w.game);
  EXPECT_TRUE(w.ui.messages.empty());
  EXPECT_EQ(w.game.visible, visible);
  // Answered: the code's puzzle.
  w.ui.inputs = {good};
  session::AskPuzzleCode(w.game);
  EXPECT_EQ(w.game.PuzzleCodeText, good);
  EXPECT_EQ(w.game.CurLevel, 8);
}

// A refused code is not lost: the box comes back holding it, to be mended or cancelled.
TEST(PuzzleCodes, ARefusedCodeComesBackToTheBoxAsTyped) {
  const std::string good = FormatCode({5, 777});
  std::string swapped = good;
  // Starts at the first group's first character and moves on until two neighbours differ within a
  // group, so the swap does change the code.
  std::size_t at = 2;  // two neighbours of a group that differ
  while (good[at] == good[at + 1] || good[at + 1] == '-') ++at;
  std::swap(swapped[at], swapped[at + 1]);
  // A character short, one too many, two neighbours swapped, and level 11.
  for (const std::string& typed : {good.substr(0, good.size() - 1), good + "Q", swapped,
                                   std::string("11-") + good.substr(2)}) {
    SCOPED_TRACE(typed);
    Options w;
    // The first box gets the refused code, the second is cancelled.
    w.ui.inputs = {typed, ""};
    session::AskPuzzleCode(w.game);
    EXPECT_EQ(w.ui.messages.size(), 1u);
    // The first box opens empty, the second opens holding what was typed.
    EXPECT_EQ(w.ui.shownTexts, (std::vector<std::string>{"", typed}));
    EXPECT_TRUE(IsVisible(w.game, WindowId::NewPuzzle));
    // Mended the second time: that code's puzzle, and no third box.
    w.ui.inputs = {typed, good};
    session::AskPuzzleCode(w.game);
    // Four prompts in all, two from each call; the mended code opens no third box.
    EXPECT_EQ(w.ui.prompts.size(), 4u);
    EXPECT_EQ(w.game.PuzzleCodeText, good);
    EXPECT_EQ(w.game.CurLevel, 5);
  }
}

// With a library puzzle chosen, a code still deals the standard puzzle of its code, and
// counts as a game of its level.
TEST(PuzzleCodes, ALibraryPuzzleChosenGivesWayToTheCode) {
  Options w;
  for (const char* f : {"Puzzles.dat", "Clues.dat", "Logic.dat"}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  w.game.enterPlayer.box = "Rita";
  session::EnterPlayerOk(w.game);
  session::ChoosePuzzleSet(w.game, 1);
  ASSERT_TRUE(w.game.PlayingSet);
  const std::string code = FormatCode({9, 77});
  w.PlayCode(code);
  EXPECT_FALSE(w.game.PlayingSet);
  EXPECT_EQ(w.game.options.puzzleSet, 0);
  EXPECT_EQ(w.game.PuzzleCodeText, code);
  records::Bytes b;
  // The record index here is the level plus one: level 9 is record 10, and level 5 is record 6
  // further down.
  FameFile(w.game).Read(10, b);  // level 9
  EXPECT_EQ(records::FameRec::Decode(b).GamesPlayed, 1);
  FameFile(w.game).Read(12, b);  // "Other"
  // Nothing counts under "Other", although a library set was chosen before the code.
  EXPECT_EQ(records::FameRec::Decode(b).GamesPlayed, 0);
}

TEST(TodaysPuzzle, LevelFollowsTheDayOfTheWeek) {
  const struct {
    CalendarDate date;
    int weekday;
    int level;
  } days[] = {
      {{2026, 12, 14}, 0, 1},  {{2026, 12, 15}, 1, 2}, {{2026, 12, 16}, 2, 4},
      {{2026, 12, 17}, 3, 5},  {{2026, 12, 18}, 4, 7}, {{2026, 12, 19}, 5, 8},
      {{2026, 12, 20}, 6, 10}, {{1970, 1, 1}, 3, 5},   {{2000, 2, 29}, 1, 2},
      {{2024, 3, 1}, 4, 7},    {{1900, 3, 1}, 3, 5},
  };
  for (const auto& d : days) {
    SCOPED_TRACE(std::to_string(d.date.year) + "-" + std::to_string(d.date.month) + "-" +
                 std::to_string(d.date.day));
    EXPECT_EQ(Weekday(d.date), d.weekday);
    EXPECT_EQ(generator::TodaysLevel(d.date), d.level);
  }
  // The seed is the date's digits, year, month and day, read as one number; the level comes from
  // the weekday.
  EXPECT_EQ(generator::TodaysCode({2026, 12, 14}), (PuzzleCode{1, 20261214}));
  // Consecutive days, and the same day of other years, are other puzzles.
  EXPECT_NE(generator::TodaysCode({2026, 12, 21}).seed, generator::TodaysCode({2026, 12, 14}).seed);
  EXPECT_NE(generator::TodaysCode({2027, 12, 14}).seed, generator::TodaysCode({2026, 12, 14}).seed);
}

// The same puzzle in two data folders with nothing else in common; it counts in the hall of
// fame as a game of its level, and a win there too.
TEST(TodaysPuzzle, TheSameForEveryoneAndCountedLikeAnyGame) {
  // Two worlds with different seeds and separate folders share only the date.
  Options one(1);
  Options two(2);
  one.calendar.date = two.calendar.date = {2026, 12, 17};  // a Thursday: level 5
  session::PlayTodaysPuzzle(one.game);
  session::PlayTodaysPuzzle(two.game);
  EXPECT_EQ(DealtOf(one.game), DealtOf(two.game));
  EXPECT_EQ(one.game.CurLevel, 5);
  EXPECT_EQ(one.game.PuzzleCodeText, FormatCode({5, 20261217}));
  EXPECT_EQ(one.game.PuzzleCodeText, two.game.PuzzleCodeText);
  // Another day, another puzzle.
  Options three(1);
  three.calendar.date = {2026, 12, 24};
  session::PlayTodaysPuzzle(three.game);
  EXPECT_NE(DealtOf(three.game).clues, DealtOf(one.game).clues);

  Game& g = one.game;
  // The clock is set before the last drop, so the win records 2:30.
  g.ClockMinutes = 2;
  g.ClockSeconds = 30;
  for (int c = 0; c < 5; ++c) {
    for (int i = 0; i < 5; ++i) {
      // Looked up afresh before every drop, so the index is always read from the row as it stands.
      const auto& row = g.play.choices[c];
      const int from = static_cast<int>(std::find(row.begin(), row.end(), g.Solution[c][i]) - row.begin());
      // Drags each solution value from its choice box to its answer cell, which completes the
      // puzzle.
      session::Drop(g, {play::Spot::ChoiceBox, c, from}, {play::Spot::AnswerCell, c, i});
    }
  }
  ASSERT_TRUE(IsComplete(g));
  records::Bytes b;
  FameFile(g).Read(6, b);  // level 5
  const auto fame = records::FameRec::Decode(b);
  EXPECT_EQ(fame.GamesPlayed, 1);
  EXPECT_EQ(fame.GamesWon, 1);
  // The win's time is recorded in entry 1 of the fame record.
  EXPECT_EQ(fame.FameMinutes[1], 2);
  EXPECT_EQ(fame.FameSeconds[1], 30);
}

// The help states the rule the game follows.
TEST(TodaysPuzzle, TheHelpStatesTheRule) {
  // The help file is found relative to the fixtures folder.
  const std::string html =
      test::ReadBytes(std::filesystem::path(QM_FIXTURES) / ".." / ".." / "help" / "quillmere.hlp");
  const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (int d = 0; d < 7; ++d) {
    const CalendarDate date{2026, 12, 14 + d};
    // One table row per weekday, built as the help must write it, Monday first.
    const std::string row = std::string("<tr><td>") + names[d] + "</td><td>" +
                            std::to_string(generator::TodaysLevel(date)) + "</td></tr>";
    EXPECT_NE(html.find(row), std::string::npos) << row;
  }
  // Its example code is a code.
  std::smatch m;
  // The first bold code in the help must read as a valid code.
  ASSERT_TRUE(std::regex_search(html, m, std::regex("<b>([0-9]+-[0-9A-Z]{4}-[0-9A-Z]{4})</b>")));
  EXPECT_TRUE(ReadCode(m[1]).code) << m[1];
  EXPECT_TRUE(ReadCode("4-1QF2-K9MM").code);  // the example the messages give
}

// Saved games keep the code where the layout leaves room, after the first record: the
// records are byte for byte those of a game without one. Restored (in progress or to
// replay) the game shows its code again, and only when the code deals that very game.
TEST(PuzzleCodes, ASavedGameShowsItsCodeAgain) {
  Options w;
  w.GenerateSystem(6);
  const std::string code = w.game.PuzzleCodeText;
  ASSERT_FALSE(code.empty());
  session::ShowSaveGame(w.game);
  session::SaveGameName(w.game, "coded");
  session::SaveGame(w.game);
  const std::string bytes = test::ReadBytes(w.folder.path() / "coded.sav");
  const SavedGameRead read = ReadSavedGame(SavedGameFile(w.folder.path(), "coded.sav"));
  ASSERT_EQ(read.result, SavedGameRead::Result::Read);
  EXPECT_EQ(read.note, "PUZZLE CODE " + code);
  std::string withoutNote = bytes;
  // Zeroing the bytes between the first record's end and the slot where the note lies should leave
  // exactly the bytes of the same records saved without a note.
  std::fill(withoutNote.begin() + records::SavedGameRec::kSize,
            withoutNote.begin() + records::SavedGameRec::kSlot, '\0');
  EXPECT_EQ(withoutNote, SavedGameBytes(read.recs));
  // The note takes no extra room: the file is no longer than one without it.
  EXPECT_EQ(bytes.size(), withoutNote.size());

  // The code shows again whether the game is restored in progress or to replay.
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay);
    Options fresh(99);
    test::WriteBytes(fresh.folder.path() / "coded.sav", bytes);
    session::ShowRestoreGame(fresh.game);
    session::RestoreGameName(fresh.game, "coded");
    replay ? session::RestoreToReplay(fresh.game) : session::RestoreInProgress(fresh.game);
    ASSERT_TRUE(IsVisible(fresh.game, WindowId::Puzzle));
    EXPECT_EQ(fresh.game.PuzzleCodeText, code);
  }

  // A file without the note, or whose note names a code of another puzzle, shows none.
  const std::string other = FormatCode({6, ReadCode(code).code->seed ^ 1U});
  for (const std::string& note : {std::string(), "PUZZLE CODE " + other, std::string("PUZZLE CODE nonsense")}) {
    SCOPED_TRACE(note);
    Options fresh(5);
    // The world first deals a coded game, so an empty code after the restore shows that the
    // restore cleared it.
    fresh.GenerateSystem(1);
    ASSERT_FALSE(fresh.game.PuzzleCodeText.empty());
    test::WriteBytes(fresh.folder.path() / "coded.sav", SavedGameBytes(read.recs, note));
    session::ShowRestoreGame(fresh.game);
    session::RestoreGameName(fresh.game, "coded");
    session::RestoreInProgress(fresh.game);
    ASSERT_TRUE(IsVisible(fresh.game, WindowId::Puzzle));
    EXPECT_EQ(fresh.game.PuzzleCodeText, "");
  }

  // A game without a code saves no note.
  Options typed;
  // A typed game with one name changed has no code, so there is nothing to note.
  typed.GenerateTyped(1, "KESIA");
  ASSERT_EQ(typed.game.PuzzleCodeText, "");
  session::ShowSaveGame(typed.game);
  session::SaveGameName(typed.game, "plain");
  session::SaveGame(typed.game);
  EXPECT_EQ(ReadSavedGame(SavedGameFile(typed.folder.path(), "plain.sav")).note, "");
}

}  // namespace
}  // namespace qm
