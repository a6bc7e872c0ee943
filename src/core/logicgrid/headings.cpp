/*
 * Fills the position headings and then, category by category, sorts the first NumPositions values
 * whatever their letter case. The sorted values go into the choices, row labels, entry fields and
 * column labels.
 */
#include "core/logicgrid/headings.h"

#include <algorithm>

#include "core/records/fields.h"

namespace qm::logicgrid {

namespace {

using records::Upper;

bool CaseBlindLess(const std::string& a, const std::string& b) {
  return Upper(a) < Upper(b);
}

}  // namespace

void FillChoicesAndHeadings(Game& g) {
  // Both counts are clamped so every index below stays inside its array, and at least one category
  // is always filled.
  const int p = std::clamp(g.NumPositions, 0, kMaxPositions);
  const int n = std::clamp(g.NumCategories, 1, kMaxCategories);
  for (int i = 0; i < p; ++i) {
    const std::string heading = g.SetOrdered ? std::to_string(i + 1) : records::Trim(g.KeyValues[i]);
    // Numbers stay as they are, and key values get capitals only in the grid's position texts.
    g.logic.positionTexts[i] = g.SetOrdered ? heading : Upper(heading);
    g.play.columnHeadings[i] = heading;
  }
  g.logic.positionsShown = g.SetOrdered;
  // Names first, then the categories of the block columns from the left.
  std::vector<int> order{kNames};
  for (int k = n - 1; k >= 1; --k) order.push_back(k);
  for (int k : order) {
    std::vector<std::string> values(g.entry.fields[k].begin(), g.entry.fields[k].begin() + p);
    // The sort is stable, so values that differ only in letter case keep their entry order.
    std::stable_sort(values.begin(), values.end(), CaseBlindLess);
    for (int i = 0; i < p; ++i) {
      g.play.choices[k][i] = values[i];
      g.logic.rowLabels[k][i] = values[i];
      g.entry.fields[k][i] = values[i];
      if (k == kNames) continue;
      g.logic.columnLabels[k][i] = values[i];
      g.logic.columnTexts[k][i] = Upper(values[i]);
    }
  }
}

}  // namespace qm::logicgrid
