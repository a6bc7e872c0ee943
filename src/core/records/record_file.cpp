/*
 * Reads and writes files of fixed-size numbered records through a replaceable Disk, announcing
 * each system call to an optional hook first. Paths are examined with lstat and opened without
 * following links; anything not a regular file, or larger than MaxBytes(), is refused. Whole-file
 * writes go through ReplaceFile: a new temporary name, the old mode, write, fsync, close, rename
 * over the path, then fsync of the folder. WriteInPlace instead writes runs of consecutive records
 * into the existing file, and SetAside renames a file to a free ".damaged" name.
 */
#include "core/records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>

namespace qm::records {

namespace fs = std::filesystem;

namespace {

// Function-local statics are built on first use, so the hook and the system disk exist before any
// call needs them.
FileCallHook& Hook() {
  static FileCallHook hook;
  return hook;
}

Disk& SystemDisk() {
  static Disk disk;
  return disk;
}

Disk*& CurrentDisk() {
  static Disk* disk = &SystemDisk();
  return disk;
}

// Every file operation here goes through whichever Disk is current, the system one unless SetDisk
// installed another.
Disk& D() { return *CurrentDisk(); }

// Every system call on a file or its folder is announced here first.
void Call(std::string_view call, const fs::path& path, std::size_t bytes = 0) {
  if (Hook()) Hook()(FileCall{call, path, bytes});
}

FileStatus Failure(const std::string& what) { return FileStatus{false, what}; }
// Must run right after the failing call, before anything else can change errno.
std::string LastError() { return std::strerror(errno); }

constexpr std::string_view kTempMark = ".new";
constexpr std::size_t kTempRandom = 6;

// Closes its descriptor on every way out.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) D().Close(fd_);
  }
  void Reset(int fd) {
    // The old descriptor is closed first, so reopening in a loop leaks nothing.
    if (fd_ >= 0) D().Close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, for the error a close can report.
  int Close() {
    const int r = D().Close(fd_);
    // Setting -1 keeps the destructor from closing the descriptor a second time.
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a file";
}

FileStatus NotRegular(mode_t mode) {
  return Failure("it is not a regular file (it is " + KindOf(mode) + ")");
}

// What lies at the path, without following a link: nullopt with `missing` set when nothing.
std::optional<struct stat> Examine(const fs::path& path, bool& missing, FileStatus& status) {
  struct stat st{};
  missing = false;
  Call("lstat", path);
  if (D().Lstat(path.c_str(), &st) != 0) {
    // Only ENOENT means nothing is there; any other lstat error becomes a failure carrying its
    // message.
    if (errno == ENOENT) {
      missing = true;
    } else {
      status = Failure(LastError());
    }
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    status = NotRegular(st.st_mode);
    return std::nullopt;
  }
  return st;
}

// Opens an existing regular file for reading. The open neither follows a link nor waits for a
// pipe's writer, and what it opened is checked again, in case the entry changed meanwhile.
FileStatus OpenForReading(const fs::path& path, Fd& fd, struct stat& st) {
  Call("open", path);
  fd.Reset(D().Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) {
    // ELOOP comes from O_NOFOLLOW: the last part of the path is a symbolic link.
    if (errno == ELOOP) return NotRegular(S_IFLNK);
    return Failure(LastError());
  }
  // fstat checks what the descriptor actually opened, not what the name pointed to at lstat time.
  if (D().Fstat(fd.get(), &st) != 0) return Failure(LastError());
  if (!S_ISREG(st.st_mode)) return NotRegular(st.st_mode);
  return {};
}

FileStatus TooLarge(std::uintmax_t size) {
  FileStatus st = Failure("it is larger than a file of its kind can be (" + std::to_string(size) +
                          " bytes)");
  // Marked damaged, unlike other failures, so an oversized file can be told apart from one that
  // could not be opened.
  st.damaged = true;
  return st;
}

// Opens a regular file of at most `maxBytes` for reading; `missing` tells that there is none.
FileStatus OpenData(const fs::path& path, std::uintmax_t maxBytes, Fd& fd, std::size_t& size,
                    bool& missing) {
  FileStatus st;
  // A missing file returns here with the status untouched and `missing` set.
  if (!Examine(path, missing, st)) return st;
  struct stat info{};
  st = OpenForReading(path, fd, info);
  if (!st.ok) return st;
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooLarge(info.st_size);
  size = static_cast<std::size_t>(info.st_size);
  return {};
}

// Reads up to `size` bytes from the start of the file.
FileStatus ReadFully(const fs::path& path, int fd, std::string& content, std::size_t size) {
  // The size comes from fstat beforehand; a file that grew meanwhile is read only up to that size.
  content.assign(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    Call("pread", path);
    const ssize_t r = D().Pread(fd, content.data() + done, size - done, static_cast<off_t>(done));
    if (r < 0) {
      if (errno == EINTR) continue;
      return Failure(LastError());
    }
    if (r == 0) break;  // the file shrank meanwhile
    done += static_cast<std::size_t>(r);
  }
  content.resize(done);
  return {};
}

std::string RandomSuffix() {
  static std::mt19937 engine{std::random_device{}()};
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // The last index is sizeof - 2 because the array ends in a terminating zero, so picks range over
  // the 36 letters and digits.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
  std::string s;
  for (std::size_t i = 0; i < kTempRandom; ++i) s += kChars[pick(engine)];
  return s;
}

// Writes all of `bytes` at `start`; false with errno set when a write fails.
bool WriteAt(const fs::path& path, const Fd& fd, std::string_view bytes, off_t start) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    Call("pwrite", path, bytes.size() - done);
    const ssize_t w = D().Pwrite(fd.get(), bytes.data() + done, bytes.size() - done,
                               start + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A short write is resumed at the next offset rather than treated as an error.
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// The file's content on the disk, then the file closed; false with errno set when either fails.
bool FlushAndClose(const fs::path& path, Fd& fd) {
  Call("fsync", path);
  // On a failed fsync the descriptor stays open and the Fd destructor closes it.
  if (D().Fsync(fd.get()) != 0) return false;
  Call("close", path);
  return fd.Close() == 0;
}

// A renamed or removed entry is on the disk only once its folder is.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent, which means the current folder.
  const fs::path dirPath = folder.empty() ? fs::path(".") : folder;
  Call("open", dirPath);
  Fd dir(D().Open(dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Syncing the folder is best effort: a failed open or fsync is not reported.
  if (!dir.ok()) return;
  Call("fsync", dirPath);
  D().Fsync(dir.get());
}

// Renames `from` to `to` only when nothing is called `to`.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  Call("rename", from);
  if (D().Rename(from.c_str(), to.c_str(), true) == 0) return true;
  // EINVAL or ENOSYS mean the flag is not supported; any other error, EEXIST included, goes back
  // to the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link is refused as well when the name is taken.
  Call("link", from);
  if (D().Link(from.c_str(), to.c_str()) != 0) return false;
  Call("unlink", from);
  // The new name already holds the content, so a failed unlink still counts as renamed, leaving
  // both names.
  D().Unlink(from.c_str());
  return true;
}

}  // namespace

RecordFile::RecordFile(fs::path path, std::size_t slot, int maxRecords)
    : path_(std::move(path)), slot_(slot), maxRecords_(maxRecords) {}

bool RecordFile::Exists() const {
  struct stat st{};
  Call("lstat", path_);
  // True for anything at the path, a link or folder included, unlike Size and Load, which refuse
  // what is not a regular file.
  return D().Lstat(path_.c_str(), &st) == 0;
}

std::optional<std::uintmax_t> RecordFile::Size(FileStatus* status) const {
  bool missing = false;
  FileStatus st;
  const auto info = Examine(path_, missing, st);
  // A missing file counts as empty; something unreadable or not regular gives nullopt, with the
  // reason in `status` when one is passed.
  if (missing) return 0;
  if (!info) {
    if (status) *status = st;
    return std::nullopt;
  }
  return static_cast<std::uintmax_t>(info->st_size);
}

FileStatus RecordFile::Touch() const {
  bool missing = false;
  FileStatus st;
  // Only a missing file is created, empty; an existing regular file is left as it is, and anything
  // else returns Examine's failure.
  if (Examine(path_, missing, st) || !missing) return st;
  return ReplaceFile(path_, std::string());
}

FileStatus RecordFile::Load(std::string& content) const {
  return ReadWholeFile(path_, MaxBytes(), content);
}

FileStatus RecordFile::Read(int n, Bytes& out, bool* complete) const {
  // Zeroed first, so every early return, whether a number below 1, a missing file or a number past
  // maxRecords, leaves an all-zero slot.
  out.assign(slot_, 0);
  if (complete) *complete = false;
  if (n < 1) return {};
  Fd fd;
  std::size_t size = 0;
  bool missing = false;
  const FileStatus st = OpenData(path_, MaxBytes(), fd, size, missing);
  if (!st.ok || missing || n > maxRecords_) return st;
  // Record n starts at (n - 1) * slot: with 200-byte slots, record 3 starts at byte 400.
  const std::size_t start = static_cast<std::size_t>(n - 1) * slot_;
  std::size_t got = 0;
  while (got < slot_) {
    Call("pread", path_);
    const ssize_t r = D().Pread(fd.get(), out.data() + got, slot_ - got,
                              static_cast<off_t>(start + got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return Failure(LastError());
    }
    // End of file: a record past the end or cut short keeps zeros in the rest, and `complete`
    // stays false.
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  if (complete) *complete = got == slot_;
  return {};
}

FileStatus RecordFile::ReadAll(std::vector<Bytes>& out) const {
  out.clear();
  std::string content;
  FileStatus st = Load(content);
  if (!st.ok) return st;
  // Each slot becomes one record, and a trailing partial slot is zero-padded: 450 bytes in
  // 200-byte slots give three records, the last with 50 bytes read.
  for (std::size_t off = 0; off < content.size(); off += slot_) {
    Bytes rec(slot_, 0);
    const std::size_t len = std::min(slot_, content.size() - off);
    std::memcpy(rec.data(), content.data() + off, len);
    out.push_back(std::move(rec));
  }
  return {};
}

FileStatus RecordFile::Write(int n, const Bytes& record) const { return WriteMany({{n, record}}); }

FileStatus RecordFile::WriteMany(const std::vector<std::pair<int, Bytes>>& records) const {
  std::string content;
  FileStatus st = Load(content);
  if (!st.ok) return st;
  for (const auto& [n, record] : records) {
    if (n < 1) continue;
    // Numbers below 1 are skipped; one beyond maxRecords stops everything before the file is
    // touched.
    if (n > maxRecords_) {
      return Failure("record " + std::to_string(n) + " lies beyond the largest file of its kind");
    }
    const std::size_t start = static_cast<std::size_t>(n - 1) * slot_;
    // Writing past the end grows the content with zero bytes, so skipped records read as zeros.
    if (content.size() < start + slot_) content.resize(start + slot_, '\0');
    // A longer record is cut to the slot, a shorter one followed by zeros.
    const std::size_t len = std::min(slot_, record.size());
    std::memcpy(content.data() + start, record.data(), len);
    std::memset(content.data() + start + len, 0, slot_ - len);
  }
  return ReplaceFile(path_, content);
}

FileStatus RecordFile::WriteInPlace(const std::vector<std::pair<int, Bytes>>& records) const {
  bool missing = false;
  FileStatus st;
  const auto old = Examine(path_, missing, st);
  if (!old && !missing) return st;
  // A mode with no write bit for anyone counts as read-only; this is checked from the mode rather
  // than by trying a write.
  if (old && (old->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Failure("it is read-only");
  if (old && static_cast<std::uintmax_t>(old->st_size) > MaxBytes()) return TooLarge(old->st_size);
  for (const auto& [n, record] : records) {
    // Every number is checked before the file is opened, so one bad number writes nothing.
    if (n < 1 || n > maxRecords_) {
      return Failure("record " + std::to_string(n) + " lies outside a file of its kind");
    }
  }
  Call("open", path_);
  // A missing file is created with O_EXCL, so one that appears meanwhile makes the open fail
  // instead of being written into.
  const int create = missing ? O_CREAT | O_EXCL : 0;
  Fd fd(D().Open(path_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create,
               0666));
  if (!fd.ok()) return errno == ELOOP ? NotRegular(S_IFLNK) : Failure(LastError());
  struct stat info{};
  if (D().Fstat(fd.get(), &info) != 0) return Failure(LastError());
  if (!S_ISREG(info.st_mode)) return NotRegular(info.st_mode);
  // Records with consecutive numbers (a puzzle's clue pieces, its logic records) go in one write.
  std::map<int, const Bytes*> byNumber;
  // The map sorts the records by number; with a duplicate number the later record wins.
  for (const auto& [n, record] : records) byNumber[n] = &record;
  for (auto it = byNumber.begin(); it != byNumber.end();) {
    const int first = it->first;
    std::string run;
    // The run grows while numbers follow one another, each record cut or zero-padded to a slot:
    // records 5, 6, 7 and 9 give a three-slot write at record 5 and a one-slot write at 9.
    for (int n = first; it != byNumber.end() && it->first == n; ++it, ++n) {
      const Bytes& record = *it->second;
      run.append(reinterpret_cast<const char*>(record.data()), std::min(slot_, record.size()));
      run.resize(static_cast<std::size_t>(n - first + 1) * slot_, '\0');
    }
    const off_t start = static_cast<off_t>(first - 1) * static_cast<off_t>(slot_);
    if (!WriteAt(path_, fd, run, start)) return Failure(LastError());
  }
  if (!FlushAndClose(path_, fd)) return Failure(LastError());
  // A new file is on the disk only once its folder is.
  if (missing) SyncFolder(path_.parent_path());
  return {};
}

std::optional<std::string> RecordFile::SetAside() const {
  bool missing = false;
  FileStatus st;
  if (!Examine(path_, missing, st)) return std::nullopt;
  // Tries ".damaged", then ".damaged2" up to ".damaged999", and takes the first free name.
  for (int i = 1; i < 1000; ++i) {
    fs::path target = path_;
    target += ".damaged" + (i == 1 ? std::string() : std::to_string(i));
    if (RenameNoReplace(path_, target)) {
      SyncFolder(path_.parent_path());
      return target.filename().string();
    }
    // Only a taken name moves on to the next; any other failure gives up.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

FileStatus ReplaceFile(const fs::path& path, const std::string& content) {
  bool missing = false;
  FileStatus st;
  const auto old = Examine(path, missing, st);
  // Anything at the path that cannot be examined or is not a regular file stops the write; a
  // missing file is simply created.
  if (!old && !missing) return st;
  if (old && (old->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return Failure("it is read-only");
  }

  // A name of its own, created here and now: whatever else lies in the folder (a link, a
  // folder, an earlier copy) is neither followed nor in the way.
  fs::path tmp;
  Fd fd;
  // Up to 100 names are tried, and only EEXIST, a name already taken, moves on to another.
  for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
    tmp = path;
    tmp += std::string(kTempMark) + "-" + RandomSuffix();
    Call("open", tmp);
    fd.Reset(D().Open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.ok() && errno != EEXIST) {
      return Failure("its new copy cannot be made in its folder (" + LastError() + ")");
    }
  }
  if (!fd.ok()) return Failure("its new copy cannot be made in its folder");
  // From here on every failure removes the temporary file, so no half-written copy is left behind.
  auto fail = [&tmp](const std::string& err) {
    Call("unlink", tmp);
    D().Unlink(tmp.c_str());
    return Failure(err);
  };
  if (old) {
    Call("fchmod", tmp);
    // The copy takes the old file's permission bits, set-id and sticky bits included, before any
    // content is written.
    if (D().Fchmod(fd.get(), old->st_mode & 07777) != 0) return fail(LastError());
    struct stat mine{};
    if (D().Fstat(fd.get(), &mine) == 0 &&
        (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid)) {
      // Only possible for a privileged game; an unprivileged one keeps its own.
      [[maybe_unused]] const int r = ::fchown(fd.get(), old->st_uid, old->st_gid);
    }
  }
  // The content is on disk before the rename, so the path never names a partly written file.
  if (!WriteAt(tmp, fd, content, 0) || !FlushAndClose(tmp, fd)) return fail(LastError());
  Call("rename", tmp);
  // rename replaces the old file in one step, so readers see either the old content or the new.
  if (D().Rename(tmp.c_str(), path.c_str(), false) != 0) return fail(LastError());
  SyncFolder(path.parent_path());
  return {};
}

std::string TemporaryBase(std::string_view tempName) {
  // An earlier version of the game used the mark alone.
  if (tempName.size() > kTempMark.size() && tempName.ends_with(kTempMark)) {
    // A name ending in the mark alone, "a.txt.new", gives "a.txt"; the mark by itself gives "".
    return std::string(tempName.substr(0, tempName.size() - kTempMark.size()));
  }
  // Otherwise the name must end in the mark, "-" and exactly six lowercase letters or digits with
  // something before them: "a.txt.new-k3x9q2" gives "a.txt"; any other name gives "".
  const std::size_t tail = kTempMark.size() + 1 + kTempRandom;
  if (tempName.size() <= tail) return {};
  const std::string_view suffix = tempName.substr(tempName.size() - tail);
  if (!suffix.starts_with(kTempMark) || suffix[kTempMark.size()] != '-') return {};
  for (char c : suffix.substr(kTempMark.size() + 1)) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
  }
  return std::string(tempName.substr(0, tempName.size() - tail));
}

FileStatus ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes, std::string& content) {
  content.clear();
  Fd fd;
  std::size_t size = 0;
  bool missing = false;
  const FileStatus st = OpenData(path, maxBytes, fd, size, missing);
  // A missing file gives empty content with an ok status.
  if (!st.ok || missing) return st;
  return ReadFully(path, fd.get(), content, size);
}

bool RemoveRegularFile(const fs::path& path) {
  bool missing = false;
  FileStatus st;
  // Only a regular file is removed; a missing path, a link or anything else gives false and is
  // left untouched.
  if (!Examine(path, missing, st)) return false;
  Call("unlink", path);
  if (D().Unlink(path.c_str()) != 0) return false;
  SyncFolder(path.parent_path());
  return true;
}

void SetFileCallHook(FileCallHook hook) { Hook() = std::move(hook); }

int Disk::Lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
int Disk::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int Disk::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
ssize_t Disk::Pread(int fd, void* buf, std::size_t n, off_t offset) {
  return ::pread(fd, buf, n, offset);
}
ssize_t Disk::Pwrite(int fd, const void* buf, std::size_t n, off_t offset) {
  return ::pwrite(fd, buf, n, offset);
}
int Disk::Fsync(int fd) { return ::fsync(fd); }
int Disk::Close(int fd) { return ::close(fd); }
int Disk::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int Disk::Rename(const char* from, const char* to, bool noReplace) {
  if (!noReplace) return ::rename(from, to);
  // With RENAME_NOREPLACE, renameat2 fails with EEXIST when `to` is taken, and with EINVAL or
  // ENOSYS where the flag is unsupported.
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int Disk::Link(const char* from, const char* to) { return ::link(from, to); }
int Disk::Unlink(const char* path) { return ::unlink(path); }

// A null disk restores the system one, so D() always has a disk to use.
void SetDisk(Disk* disk) { CurrentDisk() = disk ? disk : &SystemDisk(); }

}  // namespace qm::records
