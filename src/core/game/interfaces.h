#pragma once
// The outside world as the game sees it: message boxes and windows, the time of day,
// random numbers and the folders holding the data files.
#include <filesystem>
#include <optional>
#include <string>

namespace qm {

enum class Icon { None, Information, Exclamation, Question, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

enum class WindowId {
  NewPuzzle,
  EnterPlayer,
  PlayerOptions,
  GenerateForm,
  Puzzle,
  LogicGrid,
  CluesWin,
  HallofFame,
  Statistics,
  CreatePuzzle,
  EnterClues,
  EnterIntro,
  EnterLogic,
  ExportPuzzle,
  ImportPuzzle,
  RenamePuzzle,
  ClueForm,
  Choices,
  Worksheet,
  Help,
  About,
  ValArray,
  SaveGame,
  RestoreGame,
  kCount
};

class Ui {
 public:
  virtual ~Ui() = default;
  // A modal message box; returns the button pressed.
  virtual Answer Message(const std::string& text, const std::string& title, Icon icon,
                         Buttons buttons) = 0;
  // A modal input box opening with `text` in it, selected; returns the text typed, or "" when
  // it was cancelled.
  virtual std::string Input(const std::string& prompt, const std::string& title,
                            const std::string& text) = 0;
  virtual void Beep() = 0;
  virtual void ShowWindow(WindowId window, bool visible) = 0;
  virtual void EnableWindow(WindowId window, bool enabled) = 0;
  // Prints the window's contents as they stand now, on one page at the window's own size.
  // The printing itself, with any dialog it needs, may wait until the current operation has
  // returned.
  virtual void PrintWindow(WindowId window) = 0;
  // The game state changed outside a window event (for example a clock tick).
  virtual void StateChanged() = 0;
  // The screen's width in twips (1/1440 of its logical inch).
  virtual int ScreenWidthTwips() const = 0;
  // The game is over: every window closes and the program ends.
  virtual void Quit() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight.
  virtual double Now() const = 0;
  // Seconds from some fixed moment, never going back and never jumping with the time of day:
  // what the game's time is measured on.
  virtual double Monotonic() const = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // Uniform in [0, 1).
  virtual double Next() = 0;
  // Uniform among 0..n-1: the whole part of n times a draw. The deal draws through this
  // alone, so a generator that answers it in whole numbers deals the same puzzle on every
  // machine.
  virtual int Below(int n) { return static_cast<int>(n * Next()); }
  // Seeds the generator anew from the clock.
  virtual void Reseed() = 0;
};

struct Folders {
  std::filesystem::path data;    // the working folder with the game's files
  std::filesystem::path driveA;  // the folder that stands for the diskette drive
  std::filesystem::path installed = {};  // the game's own files as installed (the help)
};

}  // namespace qm
