#pragma once
// A disk for the tests, in the place of the operating system's while it lives. Every call
// reaches the real files; on request the disk also
//  - runs full or has its folder turn read-only from a given call on, and
//  - follows one folder as a disk that loses power would: what each call left flushed for sure
//    (a file's writes by fsync of the file, a name made, renamed or removed by fsync of its
//    folder) and what was still in flight, so that a test can rebuild, for a power cut before
//    any call, every folder the disk might hold afterwards.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/records/record_file.h"
#include "test_world.h"

namespace qm::test {

// A write not yet flushed to the disk.
struct InFlight {
  off_t offset = 0;
  std::string bytes;
};

// One file as the disk holds it for sure, and its writes since the last flush.
struct SyncedFile {
  std::shared_ptr<const std::string> durable;
  std::vector<InFlight> writes;

  std::string Current() const;
};

// The followed folder at one moment: its files (by an id that follows a file through its
// renames), its names now and its names as last flushed.
struct FolderState {
  std::map<int, SyncedFile> files;
  std::map<std::string, int> names, durableNames;
};

// What a power cut leaves to chance: each write in flight is lost, torn at a sector boundary
// (the sectors before it kept) or kept whole; each name changed since the folder's last flush
// keeps its flushed meaning or takes its new one. Each is independent of the others.
class CutOutcomes {
 public:
  static constexpr std::size_t kSector = 512;
  explicit CutOutcomes(const FolderState& state);
  // Every combination when there are at most `allUpTo`, else `sampled` ones drawn at random.
  std::vector<std::map<std::string, std::string>> Folders(std::size_t allUpTo, std::size_t sampled,
                                                          std::uint32_t seed) const;

 private:
  struct Write {
    int file;
    std::size_t index;
    std::size_t torn;  // the bytes kept when it is torn; 0 when it cannot be
  };
  std::map<std::string, std::string> Folder(const std::vector<int>& choice) const;
  const FolderState& state_;
  std::vector<Write> writes_;
  std::vector<std::string> names_;
};

enum class Trouble { None, Full, ReadOnlyFolder };

class TestDisk : public records::Disk {
 public:
  TestDisk() { records::SetDisk(this); }
  ~TestDisk() override { records::SetDisk(nullptr); }
  TestDisk(const TestDisk&) = delete;
  TestDisk& operator=(const TestDisk&) = delete;

  // Follows `folder` from now on; what it holds now counts as flushed. Its state before each
  // call, and after the last, is kept in Cuts().
  void Follow(const std::filesystem::path& folder);
  // A folder's regular files with every write kept and every name as it is now.
  static std::map<std::string, std::string> Current(const FolderState& state);
  // From call `at` on (counted from 1 over every call), the disk has no room left for a file to
  // grow or a new one, or the folder refuses to make, rename and remove names.
  void Fail(Trouble trouble, int at) {
    trouble_ = trouble;
    failFrom_ = at;
  }
  int Calls() const { return calls_; }
  // The numbers of the calls that make, write, rename or remove a file.
  const std::vector<int>& Changing() const { return changing_; }
  // The folder before each call of the flow that changed something, and at its end.
  const std::vector<FolderState>& Cuts() {
    if (changed_) cuts_.push_back(state_), changed_ = false;
    return cuts_;
  }
  // How many calls of the flow a power cut could have stopped at.
  int CutPoints() const { return calls_ + 1; }

  int Lstat(const char* path, struct stat* st) override {
    Before();
    return Disk::Lstat(path, st);
  }
  int Open(const char* path, int flags, mode_t mode) override;
  int Fstat(int fd, struct stat* st) override {
    Before();
    return Disk::Fstat(fd, st);
  }
  ssize_t Pread(int fd, void* buf, std::size_t n, off_t offset) override {
    Before();
    return Disk::Pread(fd, buf, n, offset);
  }
  ssize_t Pwrite(int fd, const void* buf, std::size_t n, off_t offset) override;
  int Fsync(int fd) override;
  int Close(int fd) override {
    Before();
    files_.erase(fd);
    if (fd == folderFd_) folderFd_ = -1;
    return Disk::Close(fd);
  }
  int Fchmod(int fd, mode_t mode) override {
    Before();
    changing_.push_back(calls_);
    return Disk::Fchmod(fd, mode);
  }
  int Rename(const char* from, const char* to, bool noReplace) override;
  int Link(const char* from, const char* to) override;
  int Unlink(const char* path) override;

 private:
  // Counts the call, keeping the folder as it stands before it when it changed since.
  void Before() {
    ++calls_;
    if (following_ && changed_) cuts_.push_back(state_), changed_ = false;
  }
  bool Failing(Trouble trouble) const { return trouble_ == trouble && calls_ >= failFrom_; }
  // The name within the followed folder, or "" for any other path.
  std::string NameIn(const char* path) const {
    const std::filesystem::path p(path);
    return following_ && p.parent_path() == folder_ ? p.filename().string() : std::string();
  }
  int Refuse(int error) {
    errno = error;
    return -1;
  }

  std::filesystem::path folder_;
  bool following_ = false;
  FolderState state_;
  bool changed_ = false;
  std::vector<FolderState> cuts_;
  std::map<int, int> files_;  // open descriptor -> file id
  int folderFd_ = -1;
  int nextId_ = 1;
  int calls_ = 0;
  std::vector<int> changing_;
  Trouble trouble_ = Trouble::None;
  int failFrom_ = 0;
};

// ---------------------------------------------------------------------------------------------

inline void Apply(std::string& content, const InFlight& w, std::size_t keep) {
  const std::size_t at = static_cast<std::size_t>(w.offset);
  if (content.size() < at + keep) content.resize(at + keep, '\0');
  std::copy_n(w.bytes.begin(), keep, content.begin() + static_cast<std::ptrdiff_t>(at));
}

inline std::string SyncedFile::Current() const {
  std::string out = *durable;
  for (const InFlight& w : writes) Apply(out, w, w.bytes.size());
  return out;
}

inline void TestDisk::Follow(const std::filesystem::path& folder) {
  folder_ = folder;
  following_ = true;
  state_ = {};
  cuts_.clear();
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const int id = nextId_++;
    state_.files[id].durable = std::make_shared<const std::string>(ReadBytes(e.path()));
    state_.names[e.path().filename().string()] = id;
  }
  state_.durableNames = state_.names;
  changed_ = true;
}

inline std::map<std::string, std::string> TestDisk::Current(const FolderState& state) {
  std::map<std::string, std::string> out;
  for (const auto& [name, id] : state.names) out[name] = state.files.at(id).Current();
  return out;
}

inline int TestDisk::Open(const char* path, int flags, mode_t mode) {
  Before();
  if (flags & (O_WRONLY | O_RDWR | O_CREAT)) changing_.push_back(calls_);
  const std::string name = NameIn(path);
  const bool creates = (flags & O_CREAT) && !std::filesystem::exists(path);
  if (creates && Failing(Trouble::Full)) return Refuse(ENOSPC);
  if (creates && !name.empty() && Failing(Trouble::ReadOnlyFolder)) return Refuse(EACCES);
  const int fd = Disk::Open(path, flags, mode);
  if (fd < 0 || !following_) return fd;
  if (std::filesystem::path(path) == folder_) {
    folderFd_ = fd;
  } else if (!name.empty()) {
    auto it = state_.names.find(name);
    if (it == state_.names.end()) {
      // Made now, or by someone else since the folder was first read (then as flushed).
      const int id = nextId_++;
      state_.files[id].durable =
          std::make_shared<const std::string>(creates ? "" : ReadBytes(path));
      state_.names[name] = id;
      if (!creates) state_.durableNames[name] = id;
      changed_ = true;
      it = state_.names.find(name);
    }
    files_[fd] = it->second;
  }
  return fd;
}

inline ssize_t TestDisk::Pwrite(int fd, const void* buf, std::size_t n, off_t offset) {
  Before();
  changing_.push_back(calls_);
  if (Failing(Trouble::Full)) {
    struct stat st{};
    if (::fstat(fd, &st) == 0 && offset + static_cast<off_t>(n) > st.st_size) return Refuse(ENOSPC);
  }
  const ssize_t w = Disk::Pwrite(fd, buf, n, offset);
  const auto it = files_.find(fd);
  if (w > 0 && it != files_.end()) {
    state_.files[it->second].writes.push_back(
        {offset, std::string(static_cast<const char*>(buf), static_cast<std::size_t>(w))});
    changed_ = true;
  }
  return w;
}

inline int TestDisk::Fsync(int fd) {
  Before();
  const int r = Disk::Fsync(fd);
  if (r != 0 || !following_) return r;
  if (fd == folderFd_) {
    state_.durableNames = state_.names;
    changed_ = true;
  } else if (const auto it = files_.find(fd); it != files_.end()) {
    SyncedFile& f = state_.files[it->second];
    f.durable = std::make_shared<const std::string>(f.Current());
    f.writes.clear();
    changed_ = true;
  }
  return r;
}

inline int TestDisk::Rename(const char* from, const char* to, bool noReplace) {
  Before();
  changing_.push_back(calls_);
  const std::string a = NameIn(from), b = NameIn(to);
  if (Failing(Trouble::ReadOnlyFolder) && (!a.empty() || !b.empty())) return Refuse(EACCES);
  const int r = Disk::Rename(from, to, noReplace);
  if (r == 0 && !a.empty() && !b.empty() && state_.names.contains(a)) {
    state_.names[b] = state_.names[a];
    state_.names.erase(a);
    changed_ = true;
  }
  return r;
}

inline int TestDisk::Link(const char* from, const char* to) {
  Before();
  changing_.push_back(calls_);
  const std::string a = NameIn(from), b = NameIn(to);
  if (Failing(Trouble::ReadOnlyFolder) && (!a.empty() || !b.empty())) return Refuse(EACCES);
  const int r = Disk::Link(from, to);
  if (r == 0 && !a.empty() && !b.empty() && state_.names.contains(a)) {
    state_.names[b] = state_.names[a];
    changed_ = true;
  }
  return r;
}

inline int TestDisk::Unlink(const char* path) {
  Before();
  changing_.push_back(calls_);
  const std::string name = NameIn(path);
  if (Failing(Trouble::ReadOnlyFolder) && !name.empty()) return Refuse(EACCES);
  const int r = Disk::Unlink(path);
  if (r == 0 && !name.empty() && state_.names.erase(name)) changed_ = true;
  return r;
}

inline CutOutcomes::CutOutcomes(const FolderState& state) : state_(state) {
  for (const auto& [id, f] : state.files) {
    for (std::size_t i = 0; i < f.writes.size(); ++i) {
      const InFlight& w = f.writes[i];
      // The last sector boundary inside the write, when there is one.
      const std::size_t at = static_cast<std::size_t>(w.offset), end = at + w.bytes.size();
      const std::size_t boundary = (end - 1) / kSector * kSector;
      writes_.push_back({id, i, boundary > at ? boundary - at : 0});
    }
  }
  for (const auto& [name, id] : state.names) {
    const auto d = state.durableNames.find(name);
    if (d == state.durableNames.end() || d->second != id) names_.push_back(name);
  }
  for (const auto& [name, id] : state.durableNames) {
    if (!state.names.contains(name)) names_.push_back(name);
  }
}

// choice: for each write 0 lost, 1 kept, 2 torn; then for each name 0 flushed, 1 new.
inline std::map<std::string, std::string> CutOutcomes::Folder(
    const std::vector<int>& choice) const {
  std::map<int, std::vector<std::pair<std::size_t, std::size_t>>> kept;  // file -> (write, bytes)
  for (std::size_t k = 0; k < writes_.size(); ++k) {
    const Write& w = writes_[k];
    const std::size_t whole = state_.files.at(w.file).writes[w.index].bytes.size();
    if (choice[k] == 1) kept[w.file].emplace_back(w.index, whole);
    if (choice[k] == 2) kept[w.file].emplace_back(w.index, w.torn);
  }
  std::map<std::string, int> names = state_.durableNames;
  for (std::size_t k = 0; k < names_.size(); ++k) {
    if (choice[writes_.size() + k] == 0) continue;
    const auto now = state_.names.find(names_[k]);
    if (now == state_.names.end()) {
      names.erase(names_[k]);
    } else {
      names[names_[k]] = now->second;
    }
  }
  std::map<std::string, std::string> out;
  for (const auto& [name, id] : names) {
    const SyncedFile& f = state_.files.at(id);
    std::string content = *f.durable;
    for (const auto& [index, bytes] : kept[id]) Apply(content, f.writes[index], bytes);
    out[name] = std::move(content);
  }
  return out;
}

inline std::vector<std::map<std::string, std::string>> CutOutcomes::Folders(
    std::size_t allUpTo, std::size_t sampled, std::uint32_t seed) const {
  std::vector<int> options;
  for (const Write& w : writes_) options.push_back(w.torn ? 3 : 2);
  options.insert(options.end(), names_.size(), 2);
  double total = 1;
  for (int o : options) total *= o;
  std::vector<std::map<std::string, std::string>> out;
  std::vector<int> choice(options.size(), 0);
  if (total <= static_cast<double>(allUpTo)) {
    for (;;) {
      out.push_back(Folder(choice));
      std::size_t k = 0;
      while (k < choice.size() && ++choice[k] == options[k]) choice[k++] = 0;
      if (k == choice.size()) break;
    }
    return out;
  }
  std::mt19937 engine(seed);
  for (std::size_t n = 0; n < sampled; ++n) {
    for (std::size_t k = 0; k < choice.size(); ++k) {
      choice[k] = std::uniform_int_distribution<int>(0, options[k] - 1)(engine);
    }
    out.push_back(Folder(choice));
  }
  return out;
}

}  // namespace qm::test
