// Writes the seed corpora of the fuzz targets into the folder given: files the game itself
// makes while it is played (a fresh start, players added, games counted and won, options and
// personal data saved), one folder per target.
#include <filesystem>
#include <iostream>

#include "core/game/data_files.h"
#include "core/game/journal.h"
#include "core/records/library_recs.h"
#include "core/session/end_of_game.h"
#include "core/session/logic_events.h"
#include "core/session/new_game.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "core/session/startup.h"
#include "core/generator/puzzle_code.h"
#include "file_flows.h"
#include "test_world.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

void Put(const fs::path& out, const std::string& target, const std::string& name,
         const std::string& bytes) {
  fs::create_directories(out / target);
  test::WriteBytes(out / target / name, bytes);
}

void Choose(test::World& w, const std::string& name) {
  w.game.enterPlayer.box = name;
  session::EnterPlayerOk(w.game);
}

void Win(test::World& w, int level, int minutes, int seconds) {
  w.game.CurLevel = level;
  session::CountGamePlayed(w.game);
  w.game.ClockMinutes = minutes;
  w.game.ClockSeconds = seconds;
  session::RecordSolvedGame(w.game);
}

// A game played on the logic grid for a few moves, saved in progress under the player's name.
std::string SavedLogicGridGame() {
  test::World w;
  w.game.logicGridAvailable = true;
  session::StartUp(w.game);
  Choose(w, "Fuzz");
  session::OptionsDataClick(w.game, 1);
  session::OptionsGridClick(w.game, 1);
  session::OptionsGenerate(w.game);
  for (int cell : {6, 32, 58}) session::LogicClick(w.game, cell, true);
  session::LogicClick(w.game, 84, false);
  session::ShowSaveGame(w.game);
  session::SaveGame(w.game);
  return test::ReadBytes(w.folder.path() / "Fuzz.sav");
}

std::string Slot(const std::string& file, std::size_t slot, int n) {
  return file.substr(slot * (n - 1), slot);
}

// A library as the game's own encoder writes it: two puzzles with a free slot between.
std::string Library() {
  std::string lib;
  for (const char* name : {"Garden Party", "", "Three Pets"}) {
    records::PuzzleSetRec r;
    r.PuzzleNo = static_cast<int>(lib.size() / records::PuzzleSetRec::kSlot) + 1;
    r.PuzzleName = name;
    r.NumPos = 4;
    r.NumCatg = 3;
    r.Level = 3;
    r.OrderFlag = "Y";
    r.RandomFlag = "N";
    const auto bytes = r.Encode();
    lib.append(bytes.begin(), bytes.end());
  }
  return lib;
}

// The library journal a save of a new puzzle leaves when the game stops before its first write
// to the library's files.
std::string LibraryJournal() {
  test::World w;
  for (const char* f : {kPuzzlesFile, kCluesFile, kLogicFile}) test::CopyFixture(f, w.folder.path());
  session::StartUp(w.game);
  struct Stop {};
  const fs::path journal = w.folder.path() / kLibraryJournalFile;
  std::string bytes;
  records::SetFileCallHook([&](const records::FileCall& c) {
    if (c.call == "open" && fs::exists(journal) && c.path.filename() != kLibraryJournalFile) {
      bytes = test::ReadBytes(journal);
      throw Stop{};
    }
  });
  try {
    test::SaveNew(w.game, w.ui);
  } catch (const Stop&) {
  }
  records::SetFileCallHook(nullptr);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds FOLDER\n";
    return 2;
  }
  const fs::path out = argv[1];
  const std::string library = Library();

  test::World fresh;
  session::StartUp(fresh.game);
  const fs::path& f = fresh.folder.path();

  test::World played;
  const fs::path& p = played.folder.path();
  test::WriteBytes(p / kPuzzlesFile, library);
  session::StartUp(played.game);
  const std::string hofBefore = test::ReadBytes(p / kFameFile);
  const std::string playersBefore = test::ReadBytes(p / kPlayerFile);
  for (const char* name : {"Ann", "Zo\xEB", "Bo"}) Choose(played, name);
  Choose(played, "Ann");
  Win(played, 2, 3, 7);
  Win(played, 10, 12, 45);
  session::ActivatePlayerOptions(played.game);
  played.game.playerOptions.level = 5;
  session::PlayerOptionsOk(played.game);
  played.game.enterPlayer.box = "Bo";
  played.ui.answers.push_back(Answer::Yes);
  session::EnterPlayerDelete(played.game);
  Choose(played, "Fuzz");
  session::LoadSystemData(played.game);
  session::SavePersonalData(played.game);
  Win(played, 2, 2, 0);

  const std::string players[] = {test::ReadBytes(f / kPlayerFile), test::ReadBytes(p / kPlayerFile)};
  const std::string fame[] = {test::ReadBytes(f / kFameFile), test::ReadBytes(p / kFameFile)};
  const std::string saved = test::ReadBytes(p / "Fuzz.sav");
  // A journal as the game writes it before a result's records: the hall of fame's records and
  // Ann's, before and after the games above.
  const std::string hofAfter = fame[1], playersAfter = players[1];
  auto bytesOf = [](const std::string& s) { return records::Bytes(s.begin(), s.end()); };
  const std::string journal = EncodeJournal({
      {kFameFile, 1, bytesOf(Slot(hofBefore, 200, 1)), bytesOf(Slot(hofAfter, 200, 1))},
      {kFameFile, 3, bytesOf(Slot(hofBefore, 200, 3)), bytesOf(Slot(hofAfter, 200, 3))},
      {kPlayerFile, 2, bytesOf(Slot(playersBefore, 200, 2)), bytesOf(Slot(playersAfter, 200, 2))},
  });

  for (int i = 0; i < 2; ++i) {
    Put(out, "player", "played" + std::to_string(i), players[i]);
    Put(out, "fame", "played" + std::to_string(i), fame[i]);
  }
  Put(out, "library", "two-puzzles", library);
  Put(out, "saved_game", "personal", saved);
  Put(out, "saved_game", "logic-grid", SavedLogicGridGame());
  Put(out, "startup", "fresh", players[0] + "|||" + fame[0]);
  Put(out, "startup", "played",
      players[1] + "|||" + fame[1] + "|||" + library + "|||" + saved + "|||" + journal);
  Put(out, "records", "player", Slot(players[1], 200, 2));
  Put(out, "records", "fame", Slot(fame[1], 200, 3));
  Put(out, "records", "puzzle", Slot(library, records::PuzzleSetRec::kSlot, 1));
  Put(out, "records", "saved", Slot(saved, 3000, 1));
  Put(out, "records", "journal", journal);

  for (const auto& [name, typed] : {std::pair{"level4", "4-1QF2-K9MM"}, {"typed", " 10 1qf2 k9mm "},
                                    {"today", ""}}) {
    Put(out, "code", name,
        *typed ? typed : generator::FormatCode(generator::TodaysCode(CalendarDate{2026, 12, 14})));
  }
  // A library journal as a save of a new puzzle writes it, without its checksum.
  const std::string libraryJournal = LibraryJournal();
  Put(out, "library_journal", "save-new", libraryJournal.substr(0, libraryJournal.size() - 8));
  Put(out, "install", "garden-party", test::ReadBytes(test::Fixture("Garden Party.puz")));
  return 0;
}
