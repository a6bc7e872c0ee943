/*
 * Checks, reads and writes the rows of the clue-logic window held in a logic record. RowsOf shows
 * the stored fields, with all-blank fields shown empty. CheckSnippets reports the first row that
 * cannot be stored. WithRows copies the rows into a copy of the record, leaving its other contents
 * as they were.
 */
#include "core/library/snippets.h"

#include "core/records/fields.h"

namespace qm::library {

using records::Trim;

SnippetCheck CheckSnippets(const SnippetRows& rows) {
  for (int r = 0; r < kSnippetRows; ++r) {
    const SnippetRow& s = rows[r];
    const std::string verb = Trim(s.isnot), relation = Trim(s.logic);
    // Fields are compared trimmed, so blanks count as empty. A row with no first object passes
    // this check whatever else it holds.
    if (!Trim(s.objectA).empty() &&
        (Trim(s.objectB).empty() || verb.empty() || relation.empty())) {
      return {SnippetFault::Incomplete, r};
    }
    // The texts must match exactly, letter case included, for the distance to be refused.
    if (!Trim(s.apart).empty() &&
        (relation == "same as" || relation == "next to" || verb == "is not")) {
      return {SnippetFault::Invalid, r};
    }
  }
  return {};
}

namespace {
// A field holding only the blanks of its width is an empty box, ready to be typed into.
std::string Shown(const std::string& field) { return Trim(field).empty() ? "" : field; }
}  // namespace

SnippetRows RowsOf(const records::LogicRec& rec) {
  SnippetRows rows;
  for (int r = 0; r < kSnippetRows; ++r) {
    rows[r] = {Shown(rec.ObjectA[r]), Shown(rec.Isnot[r]), Shown(rec.Apart[r]),
               Shown(rec.Logic[r]), Shown(rec.ObjectB[r])};
  }
  return rows;
}

records::LogicRec WithRows(records::LogicRec rec, const SnippetRows& rows) {
  for (int r = 0; r < kSnippetRows; ++r) {
    // Rows are written as typed, untrimmed.
    rec.ObjectA[r] = rows[r].objectA;
    rec.Isnot[r] = rows[r].isnot;
    rec.Apart[r] = rows[r].apart;
    rec.Logic[r] = rows[r].logic;
    rec.ObjectB[r] = rows[r].objectB;
  }
  return rec;
}

}  // namespace qm::library
