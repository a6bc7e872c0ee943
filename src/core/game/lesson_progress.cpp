/*
 * Keeps each player's lesson progress in one text file, one tab-separated line per player. Reading
 * decodes the whole file and picks the current player's line. Writing reads every line, replaces
 * or appends the player's own, and replaces the file with the full list. Both paths pass names
 * through PlayerName15, so they compare the same form.
 */
#include "core/game/lesson_progress.h"

#include <algorithm>
#include <sstream>

#include "core/game/data_files.h"
#include "core/records/record_file.h"

namespace qm {

namespace {

// Far more than the players the game keeps, so a stray big file is not read whole.
constexpr std::uintmax_t kMostBytes = 64 * 1024;

// These letters are the ones DecodeLessonFile reads back. Never, and any value outside the enum,
// falls out of the switch to '-'.
char OfferCode(LessonOffer o) {
  switch (o) {
    case LessonOffer::Pending: return 'P';
    case LessonOffer::Declined: return 'D';
    case LessonOffer::Never: break;
  }
  return '-';
}

std::filesystem::path LessonPath(const Game& g) { return g.folders.data / kLessonFile; }

}  // namespace

std::string EncodeLessonFile(const std::vector<LessonProgress>& all) {
  std::string out;
  for (const LessonProgress& p : all) {
    out += PlayerName15(p.player) + '\t' + OfferCode(p.offer) + '\t' + std::to_string(p.finished) +
           '\t' + (p.panel ? 'Y' : 'N') + '\n';
  }
  return out;
}

std::vector<LessonProgress> DecodeLessonFile(const std::string& bytes) {
  std::vector<LessonProgress> all;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> parts;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, '\t');) parts.push_back(f);
    // A line is kept only with four fields: a 15-character name, a one-character offer and panel,
    // and one or two digits for the finished count. So the stoi below always gets 0..99.
    if (parts.size() != 4 || parts[0].size() != 15 || parts[1].size() != 1 ||
        parts[3].size() != 1 || parts[2].empty() || parts[2].size() > 2 ||
        !std::all_of(parts[2].begin(), parts[2].end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    LessonProgress p;
    p.player = parts[0];
    // Any offer letter but P or D reads as Never, for example "-" or "X".
    p.offer = parts[1] == "P" ? LessonOffer::Pending
              : parts[1] == "D" ? LessonOffer::Declined
                                : LessonOffer::Never;
    p.finished = std::stoi(parts[2]);
    p.panel = parts[3] == "Y";
    // A player named twice keeps the later line, which moves to the end of the list.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const LessonProgress& q) { return q.player == p.player; }),
              all.end());
    all.push_back(p);
  }
  return all;
}

namespace {

std::vector<LessonProgress> ReadAll(const Game& g) {
  std::string bytes;
  // A file that cannot be read counts as holding no players.
  if (!records::ReadWholeFile(LessonPath(g), kMostBytes, bytes).ok) return {};
  return DecodeLessonFile(bytes);
}

}  // namespace

LessonProgress ReadLessonProgress(Game& g) {
  const std::string me = PlayerName15(g.CurPlayer);
  for (const LessonProgress& p : ReadAll(g))
    if (p.player == me) return p;
  // Only the name is set; the offer is Never, no lessons are finished and the panel is off.
  return {me};
}

bool WriteLessonProgress(Game& g, const LessonProgress& progress) {
  std::vector<LessonProgress> all = ReadAll(g);
  LessonProgress mine = progress;
  mine.player = PlayerName15(progress.player);
  bool found = false;
  // Every line with the same name is replaced, so duplicates all take the new progress.
  for (LessonProgress& p : all) {
    if (p.player != mine.player) continue;
    p = mine;
    found = true;
  }
  if (!found) all.push_back(mine);
  const auto st = records::ReplaceFile(LessonPath(g), EncodeLessonFile(all));
  if (!st.ok) ReportFileError(g, kLessonFile, "write", st.error);
  return st.ok;
}

}  // namespace qm
