/*
 * Builds the empty validation matrix, with one row per non-position object and one column per
 * object, and the labels for its rows and columns.
 */
#include "core/validation/matrix.h"

#include <algorithm>

namespace qm::validation {

ValMatrix BuildMatrix(int positions, int objectCount) {
  ValMatrix m;
  m.P = positions;
  m.C = objectCount;
  m.R = std::max(0, objectCount - positions);
  m.cells.assign(static_cast<std::size_t>(m.R) * static_cast<std::size_t>(m.C), ValMark::Empty);
  for (int r = 1; r <= m.R; ++r) {
    // rowGroup is the group of row r's object, which is object number positions + r. With 5
    // positions, row 3 is object 8 in group 1, so columns 6 to 10 get X.
    const int rowGroup = (positions + r - 1) / positions;
    for (int c = 1; c <= m.C; ++c) {
      if ((c - 1) / positions == rowGroup) m.At(r, c) = ValMark::X;
    }
  }
  return m;
}

std::vector<std::string> RowLabels(const std::vector<std::string>& objects, int positions) {
  if (static_cast<int>(objects.size()) <= positions) return {};
  return {objects.begin() + positions, objects.end()};
}

std::vector<std::string> ColumnLabels(const std::vector<std::string>& objects, int positions,
                                      bool ordered) {
  std::vector<std::string> labels;
  for (int c = 0; c < static_cast<int>(objects.size()); ++c) {
    // Texts shorter than three characters are kept whole.
    labels.push_back(ordered && c < positions ? std::to_string(c + 1) : objects[c].substr(0, 3));
  }
  return labels;
}

}  // namespace qm::validation
