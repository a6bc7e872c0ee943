#pragma once
// The flows of the game that change its files, each as a player goes through it. The library
// flows expect the reference library; the others Alice chosen, with `Prepare` run first.
#include <filesystem>
#include <functional>
#include <string>

#include "core/session/editor.h"
#include "core/session/end_of_game.h"
#include "core/session/library_ops.h"
#include "core/session/logic_events.h"
#include "core/session/options.h"
#include "core/session/players.h"
#include "core/session/saved_games.h"
#include "test_world.h"

namespace qm::test {

using Flow = std::function<void(Game&, ScriptedUi&)>;

// A new puzzle with an introduction and a clue: it takes the free number 2.
inline void SaveNew(Game& g, ScriptedUi&) {
  session::OpenEditor(g);
  session::EditorNameTyped(g, "Kite Flying");
  session::EditorNameLeft(g);
  session::EditorChoosePositions(g, 3);
  session::EditorChooseCategories(g, 1);
  session::EditorSetCategory(g, 0, "Name");
  for (int p = 0; p < 3; ++p) session::EditorSetAnswer(g, 0, p, std::string(1, 'A' + p));
  session::EditorEnterClues(g);
  session::CluesSetText(g, "Ann is not first.");
  session::EditorEnterIntro(g);
  session::IntroSetText(g, "Three friends fly kites on the hill.");
  session::EditorSave(g);
}

// Garden Party with another author and another first clue.
inline void SaveExisting(Game& g, ScriptedUi&) {
  session::ChoosePuzzleSet(g, 1);
  session::OpenEditor(g);
  session::EditorSetText(g, session::EditorText::Author, "Somebody Else");
  session::EditorEnterClues(g);
  session::CluesSetText(g, "A new first clue.");
  session::EditorSave(g);
}

// Garden Party, whose snippets fill four logic records.
inline void Delete(Game& g, ScriptedUi& ui) {
  ui.answers = {Answer::Yes};
  session::DeleteLibraryPuzzle(g, "Garden Party");
}

// The reference .puz under another name, from a folder of its own.
inline void Install(Game& g, ScriptedUi&) {
  const std::filesystem::path from = g.folders.data / "A";
  std::filesystem::create_directories(from);
  std::string bytes = ReadBytes(Fixture("Garden Party.puz"));
  bytes.replace(4, 25, "Garden Party Two         ");
  WriteBytes(from / "Two.puz", bytes);
  session::ImportFolder(g, from.string());
  session::ImportSelect(g, 0);
  session::ImportPuzzle(g);
}

inline void Rename(Game& g, ScriptedUi&) { session::RenameLibraryPuzzle(g, 0, "Garden Fete"); }

// The logic window's Save: a snippet row added to Garden Party's first clue.
inline void SaveSnippets(Game& g, ScriptedUi&) {
  session::ChoosePuzzleSet(g, 1);
  session::OpenEditor(g);
  session::EditorEnterClues(g);
  session::CluesEnterLogic(g);
  const int row = kSnippetRows - 1;
  session::LogicSetField(g, row, session::SnippetField::ObjectA, "Ann");
  session::LogicSetField(g, row, session::SnippetField::Isnot, "is");
  session::LogicSetField(g, row, session::SnippetField::Logic, "next to");
  session::LogicSetField(g, row, session::SnippetField::ObjectB, "Bob");
  session::LogicSave(g);
}

// A game of Garden Party on the logic grid, with the system data.
inline void PlayGardenParty(Game& g, ScriptedUi&) {
  session::ChoosePuzzleSet(g, 1);
  session::OptionsDataClick(g, 1);
  session::OptionsGridClick(g, 1);
  session::OptionsGenerate(g);
}

inline void SaveAs(Game& g, const std::string& name) {
  session::ShowSaveGame(g);
  session::SaveGameName(g, name);
  session::SaveGame(g);
}

// A game in play, saved once under Alice's name.
inline void PlayAndSave(Game& g, ScriptedUi& ui) {
  PlayGardenParty(g, ui);
  SaveAs(g, "Alice");
}

// A few moves later, saved again over the old file.
inline void SaveOverOld(Game& g, ScriptedUi& ui) {
  for (int cell : {6, 32, 58}) session::LogicClick(g, cell, true);
  ui.answers = {Answer::Yes};
  SaveAs(g, "Alice");
}

// The game in play won in three minutes and seven seconds.
inline void RecordWin(Game& g, ScriptedUi&) {
  g.ClockMinutes = 3;
  g.ClockSeconds = 7;
  session::RecordSolvedGame(g);
}

inline void ChangeOptions(Game& g, ScriptedUi&) {
  session::EnterPlayerSelectOptions(g);
  g.playerOptions.level = 7;
  session::PlayerOptionsGridClick(g, 1);
  session::PlayerOptionsOk(g);
}

}  // namespace qm::test
