#include "core/game/journal.h"

#include <cstdint>
#include <map>

#include "core/game/data_files.h"

namespace qm {

namespace {

constexpr std::string_view kMagic = "QMJ1";
// A puzzle's record, its 16 clue pieces and its 12 logic records fit.
constexpr std::size_t kMaxEntries = 32;
constexpr std::size_t kMaxSlot = 4096;
constexpr std::uintmax_t kMaxJournalBytes =
    kMagic.size() + 2 + kMaxEntries * (1 + 255 + 2 + 2 + 2 * kMaxSlot) + 8;

// FNV-1a: a journal cut short or altered does not pass for a whole one.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void PutUnsigned(std::string& out, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Unsigned(int width, std::uint64_t& v) {
    if (bytes_.size() - pos_ < static_cast<std::size_t>(width)) return false;
    v = 0;
    for (int i = 0; i < width; ++i) {
      v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    }
    pos_ += width;
    return true;
  }
  bool Take(std::size_t n, std::string_view& out) {
    if (bytes_.size() - pos_ < n) return false;
    out = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  std::size_t Pos() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

records::Bytes ToBytes(std::string_view s) { return records::Bytes(s.begin(), s.end()); }

records::RecordFile JournalFile(const Game& g, const char* name) {
  return records::RecordFile(g.folders.data / name, 1, kMaxJournalBytes);
}

// The journal names the game's own files only, with their own slots and record numbers.
bool Fits(const Game& g, const JournalEntry& e) {
  const auto file = DataFileNamed(g, e.file);
  return file && e.before.size() == file->Slot() && e.recNo >= 1 &&
         static_cast<std::uintmax_t>(e.recNo) * file->Slot() <= file->MaxBytes();
}

bool InLibrary(const std::string& file) {
  return file == kPuzzlesFile || file == kCluesFile || file == kLogicFile;
}

constexpr const char* kLibraryUnchanged = "The puzzle library was left as it was";

// The journal whole on the disk, under its name, before any file it names is touched.
bool WriteJournal(Game& g, const records::RecordFile& journal,
                  const std::vector<JournalEntry>& entries, const std::string& outcome) {
  const auto st = records::ReplaceFile(journal.Path(), EncodeJournal(entries));
  if (!st.ok) ReportFileError(g, journal.Name(), "write", st.error + ". " + outcome);
  return st.ok;
}

// Each change with what its record holds now; false when a record cannot be read.
bool Entries(Game& g, const std::vector<RecordChange>& changes, std::vector<JournalEntry>& out) {
  for (const RecordChange& c : changes) {
    const auto file = DataFileNamed(g, c.file);
    if (!file) return false;
    JournalEntry e{c.file, c.recNo, {}, c.record};
    e.after.resize(file->Slot(), 0);
    if (!ReadRecord(g, *file, c.recNo, e.before)) return false;
    out.push_back(std::move(e));
  }
  return true;
}

// The entries of a journal a stopped game left behind, when they are whole and name only files
// that `allowed` accepts. A journal that is not one is moved aside, telling the player `lost`.
std::optional<std::vector<JournalEntry>> LeftBehind(Game& g, const records::RecordFile& journal,
                                                    const std::string& what, const std::string& lost,
                                                    bool (*allowed)(const std::string&)) {
  if (!journal.Exists()) return std::nullopt;
  std::string bytes;
  const auto st = records::ReadWholeFile(journal.Path(), journal.MaxBytes(), bytes);
  if (!st.ok && !st.damaged) {
    ReportFileError(g, journal.Name(), "use", st.error + "; it was left as it is");
    return std::nullopt;
  }
  auto entries = st.ok ? DecodeJournal(bytes) : std::nullopt;
  bool fits = entries.has_value();
  for (const JournalEntry& e : entries.value_or(std::vector<JournalEntry>{})) {
    fits = fits && Fits(g, e) && (!allowed || allowed(e.file));
  }
  if (!fits) {
    KeepAside(g, journal, what, "", lost);
    return std::nullopt;
  }
  return entries;
}

// Writes the `image` of every entry over its record in place, file by file (with `whatLacks`,
// only where the record does not hold it yet); the name of the first file that fails, with what
// went wrong.
std::optional<std::pair<std::string, std::string>> WriteInPlace(
    Game& g, const std::vector<JournalEntry>& entries, records::Bytes JournalEntry::*image,
    bool whatLacks = true) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::pair<int, records::Bytes>>> writes;
  for (const JournalEntry& e : entries) {
    records::Bytes now;
    if (whatLacks && DataFileNamed(g, e.file)->Read(e.recNo, now).ok && now == e.*image) continue;
    if (!writes.contains(e.file)) order.push_back(e.file);
    writes[e.file].emplace_back(e.recNo, e.*image);
  }
  for (const std::string& name : order) {
    const auto st = DataFileNamed(g, name)->WriteInPlace(writes[name]);
    if (!st.ok) return std::make_pair(name, st.error);
  }
  return std::nullopt;
}

// Writes each entry whose record still holds what it held before, one replacement per file.
// Stops at the first file that cannot be read or written.
bool Apply(Game& g, const std::vector<JournalEntry>& entries) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::pair<int, records::Bytes>>> writes;
  for (const JournalEntry& e : entries) {
    const auto file = DataFileNamed(g, e.file);
    records::Bytes now;
    if (!ReadRecord(g, *file, e.recNo, now)) return false;
    if (now != e.before) continue;
    if (!writes.contains(e.file)) order.push_back(e.file);
    writes[e.file].emplace_back(e.recNo, e.after);
  }
  for (const std::string& name : order) {
    if (!WriteRecords(g, *DataFileNamed(g, name), writes[name])) return false;
  }
  return true;
}

// What the player is told when a change fails: undone, or left for the next start to finish.
struct Outcomes {
  const char* undone;
  const char* pending;
};

// The changed records written in place under a journal flushed first; a change that fails in
// the middle is undone at once (writing a record back over itself needs no room on a full
// disk), so that the next start does not finish a change the player was told had failed.
bool ChangeUnderJournal(Game& g, const std::vector<RecordChange>& changes, const char* journalName,
                        const Outcomes& outcomes) {
  std::vector<JournalEntry> entries;
  if (!Entries(g, changes, entries)) return false;
  // Records that already hold their new content need no write: a file none of whose records
  // change is not touched.
  std::erase_if(entries, [](const JournalEntry& e) { return e.before == e.after; });
  if (entries.empty()) return true;
  const auto journal = JournalFile(g, journalName);
  if (!WriteJournal(g, journal, entries, outcomes.undone)) return false;
  // Every record was just read and differs from its new content.
  if (const auto failed = WriteInPlace(g, entries, &JournalEntry::after, false)) {
    const bool undone = !WriteInPlace(g, entries, &JournalEntry::before);
    if (undone) records::RemoveRegularFile(journal.Path());
    ReportFileError(g, failed->first, "write",
                    failed->second + ". " + (undone ? outcomes.undone : outcomes.pending));
    return false;
  }
  records::RemoveRegularFile(journal.Path());
  return true;
}

}  // namespace

std::string EncodeJournal(const std::vector<JournalEntry>& entries) {
  std::string out(kMagic);
  PutUnsigned(out, entries.size(), 2);
  for (const JournalEntry& e : entries) {
    PutUnsigned(out, e.file.size(), 1);
    out += e.file;
    PutUnsigned(out, static_cast<std::uint64_t>(e.recNo), 2);
    PutUnsigned(out, e.before.size(), 2);
    out.append(e.before.begin(), e.before.end());
    out.append(e.after.begin(), e.after.end());
  }
  PutUnsigned(out, Checksum(out), 8);
  return out;
}

std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view bytes) {
  Reader in(bytes);
  std::string_view magic;
  std::uint64_t count = 0;
  if (!in.Take(kMagic.size(), magic) || magic != kMagic || !in.Unsigned(2, count) ||
      count == 0 || count > kMaxEntries) {
    return std::nullopt;
  }
  std::vector<JournalEntry> entries;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t nameLen = 0, recNo = 0, slot = 0;
    std::string_view name, before, after;
    if (!in.Unsigned(1, nameLen) || !in.Take(nameLen, name) || !in.Unsigned(2, recNo) ||
        !in.Unsigned(2, slot) || slot > kMaxSlot || !in.Take(slot, before) ||
        !in.Take(slot, after)) {
      return std::nullopt;
    }
    entries.push_back({std::string(name), static_cast<int>(recNo), ToBytes(before), ToBytes(after)});
  }
  const std::size_t body = in.Pos();
  std::uint64_t sum = 0;
  if (!in.Unsigned(8, sum) || in.Pos() != bytes.size() || sum != Checksum(bytes.substr(0, body))) {
    return std::nullopt;
  }
  return entries;
}

bool WriteAllOrNone(Game& g, const std::vector<RecordChange>& changes) {
  return ChangeUnderJournal(g, changes, kJournalFile,
                            {"The result was not recorded",
                             "The result will be recorded at the next start"});
}

void FinishInterruptedChanges(Game& g) {
  const auto journal = JournalFile(g, kJournalFile);
  const auto entries = LeftBehind(g, journal, "a journal of this game's results",
                                  "The result it may hold was not recorded.", nullptr);
  if (entries && Apply(g, *entries)) records::RemoveRegularFile(journal.Path());
}

bool ChangeLibrary(Game& g, const std::vector<RecordChange>& changes) {
  return ChangeUnderJournal(g, changes, kLibraryJournalFile,
                            {kLibraryUnchanged, "The change will be finished at the next start"});
}

void FinishLibraryChange(Game& g) {
  const auto journal = JournalFile(g, kLibraryJournalFile);
  const auto entries = LeftBehind(g, journal, "a journal of this game's puzzle library",
                                  "The change it may hold was not made.", InLibrary);
  if (!entries) return;
  if (const auto failed = WriteInPlace(g, *entries, &JournalEntry::after)) {
    ReportFileError(g, failed->first, "write",
                    failed->second + ". A change of the puzzle library stays unfinished");
    return;
  }
  records::RemoveRegularFile(journal.Path());
}

}  // namespace qm
