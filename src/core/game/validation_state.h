#pragma once
// The validation matrix as a plain value, the steps of a validation as the window replays
// them, and what the "Validation Array" window shows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// A matrix cell: undecided, not applicable (same group), same person, different persons.
enum class ValMark : std::uint8_t { Empty, X, Yes, No };

// R rows by C columns; row r stands for object P + r, column c for object c (both from 1).
struct ValMatrix {
  int P = 0;
  int R = 0;
  int C = 0;
  std::vector<ValMark> cells;  // cell (r, c) at index (r - 1) * C + c - 1

  int Index(int r, int c) const { return (r - 1) * C + c - 1; }
  ValMark& At(int r, int c) { return cells[static_cast<std::size_t>(Index(r, c))]; }
  ValMark At(int r, int c) const { return cells[static_cast<std::size_t>(Index(r, c))]; }
};

// What the validation tells the author as it goes.
enum class ValNotice : std::uint8_t { WhatIf, Correct, Incorrect, LogicError, NotUnique };

// What a step came from: a snippet (its place in the snippet table, from 0), or one of these.
constexpr int kDeduced = -1;   // the deductions that follow from cells already known
constexpr int kWhatIf = -2;    // a hypothesis that failed, and what follows from its opposite
constexpr int kNoCause = -3;   // a notice, a cell put back, the grey blocks

// One step of a validation: a cell takes a value, a cell turns yellow (a contradiction), every
// cell loses its yellow (the matrix put back after a hypothesis), or a notice for the author.
struct ValEvent {
  enum class Kind : std::uint8_t { Set, Contradiction, Recolour, Notice };
  Kind kind = Kind::Set;
  ValMark mark = ValMark::Empty;
  ValNotice notice = ValNotice::WhatIf;
  int cell = 0;  // index into the cells
  int cause = kNoCause;
  bool operator==(const ValEvent&) const = default;
};

// The "Validation Array" window: the labels, the cells as they stand, and the validation's
// steps still to be shown.
struct ValArrayState {
  int serial = 0;  // a new validation: the window starts afresh
  int rows = 0;
  int columns = 0;
  std::vector<std::string> rowLabels;     // the full texts of the row objects
  std::vector<std::string> columnLabels;  // a position's digit, or three characters
  std::vector<std::string> columnTexts;   // the full texts of the column objects
  std::vector<ValMark> cells;
  std::vector<bool> yellow;
  std::vector<int> causes;             // per cell, what gave it its value (or its yellow)
  std::vector<std::string> snippets;   // each snippet of the table as the author wrote it
  std::vector<std::string> remarks;    // why the verdict is what it is, under the matrix
  std::vector<ValEvent> course;  // the whole validation, step by step
  std::size_t shown = 0;         // steps of the course shown so far
  int stepsPerTick = 1;
  bool playing = false;  // steps are still to be shown; the cells take no typing meanwhile
};

}  // namespace qm
