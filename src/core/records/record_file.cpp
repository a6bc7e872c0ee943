#include "core/records/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace qm::records {

namespace fs = std::filesystem;

namespace {

FileStatus Failure(const std::string& what) { return FileStatus{false, what}; }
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
    if (fd_ >= 0) ::close(fd_);
  }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, for the error a close can report.
  int Close() {
    const int r = ::close(fd_);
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
  if (::lstat(path.c_str(), &st) != 0) {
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
  fd.Reset(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.ok()) {
    if (errno == ELOOP) return NotRegular(S_IFLNK);
    return Failure(LastError());
  }
  if (::fstat(fd.get(), &st) != 0) return Failure(LastError());
  if (!S_ISREG(st.st_mode)) return NotRegular(st.st_mode);
  return {};
}

FileStatus TooLarge(std::uintmax_t size) {
  FileStatus st = Failure("it is larger than a file of its kind can be (" + std::to_string(size) +
                          " bytes)");
  st.damaged = true;
  return st;
}

// Opens a regular file of at most `maxBytes` for reading; `missing` tells that there is none.
FileStatus OpenData(const fs::path& path, std::uintmax_t maxBytes, Fd& fd, std::size_t& size,
                    bool& missing) {
  FileStatus st;
  if (!Examine(path, missing, st)) return st;
  struct stat info{};
  st = OpenForReading(path, fd, info);
  if (!st.ok) return st;
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooLarge(info.st_size);
  size = static_cast<std::size_t>(info.st_size);
  return {};
}

// Reads up to `size` bytes from the start of the file.
FileStatus ReadFully(int fd, std::string& content, std::size_t size) {
  content.assign(size, '\0');
  std::size_t done = 0;
  while (done < size) {
    const ssize_t r = ::pread(fd, content.data() + done, size - done, static_cast<off_t>(done));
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
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
  std::string s;
  for (std::size_t i = 0; i < kTempRandom; ++i) s += kChars[pick(engine)];
  return s;
}

// A renamed or removed entry is on the disk only once its folder is.
void SyncFolder(const fs::path& folder) {
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) ::fsync(dir.get());
}

// Renames `from` to `to` only when nothing is called `to`.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: a hard link is refused as well when the name is taken.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

RecordFile::RecordFile(fs::path path, std::size_t slot, int maxRecords)
    : path_(std::move(path)), slot_(slot), maxRecords_(maxRecords) {}

bool RecordFile::Exists() const {
  struct stat st{};
  return ::lstat(path_.c_str(), &st) == 0;
}

std::optional<std::uintmax_t> RecordFile::Size(FileStatus* status) const {
  bool missing = false;
  FileStatus st;
  const auto info = Examine(path_, missing, st);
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
  if (Examine(path_, missing, st) || !missing) return st;
  return ReplaceFile(path_, std::string());
}

FileStatus RecordFile::Load(std::string& content) const {
  return ReadWholeFile(path_, MaxBytes(), content);
}

FileStatus RecordFile::Read(int n, Bytes& out, bool* complete) const {
  out.assign(slot_, 0);
  if (complete) *complete = false;
  if (n < 1) return {};
  Fd fd;
  std::size_t size = 0;
  bool missing = false;
  const FileStatus st = OpenData(path_, MaxBytes(), fd, size, missing);
  if (!st.ok || missing || n > maxRecords_) return st;
  const std::size_t start = static_cast<std::size_t>(n - 1) * slot_;
  std::size_t got = 0;
  while (got < slot_) {
    const ssize_t r = ::pread(fd.get(), out.data() + got, slot_ - got,
                              static_cast<off_t>(start + got));
    if (r < 0) {
      if (errno == EINTR) continue;
      return Failure(LastError());
    }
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
    if (n > maxRecords_) {
      return Failure("record " + std::to_string(n) + " lies beyond the largest file of its kind");
    }
    const std::size_t start = static_cast<std::size_t>(n - 1) * slot_;
    if (content.size() < start + slot_) content.resize(start + slot_, '\0');
    const std::size_t len = std::min(slot_, record.size());
    std::memcpy(content.data() + start, record.data(), len);
    std::memset(content.data() + start + len, 0, slot_ - len);
  }
  return ReplaceFile(path_, content);
}

std::optional<std::string> RecordFile::SetAside() const {
  bool missing = false;
  FileStatus st;
  if (!Examine(path_, missing, st)) return std::nullopt;
  for (int i = 1; i < 1000; ++i) {
    fs::path target = path_;
    target += ".damaged" + (i == 1 ? std::string() : std::to_string(i));
    if (RenameNoReplace(path_, target)) {
      SyncFolder(path_.parent_path());
      return target.filename().string();
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

FileStatus ReplaceFile(const fs::path& path, const std::string& content) {
  bool missing = false;
  FileStatus st;
  const auto old = Examine(path, missing, st);
  if (!old && !missing) return st;
  if (old && (old->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    return Failure("it is read-only");
  }

  // A name of its own, created here and now: whatever else lies in the folder (a link, a
  // folder, an earlier copy) is neither followed nor in the way.
  fs::path tmp;
  Fd fd;
  for (int attempt = 0; attempt < 100 && !fd.ok(); ++attempt) {
    tmp = path;
    tmp += std::string(kTempMark) + "-" + RandomSuffix();
    fd.Reset(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.ok() && errno != EEXIST) {
      return Failure("its new copy cannot be made in its folder (" + LastError() + ")");
    }
  }
  if (!fd.ok()) return Failure("its new copy cannot be made in its folder");
  auto fail = [&tmp](const std::string& err) {
    ::unlink(tmp.c_str());
    return Failure(err);
  };
  if (old) {
    if (::fchmod(fd.get(), old->st_mode & 07777) != 0) return fail(LastError());
    struct stat mine{};
    if (::fstat(fd.get(), &mine) == 0 && (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid)) {
      // Only possible for a privileged game; an unprivileged one keeps its own.
      [[maybe_unused]] const int r = ::fchown(fd.get(), old->st_uid, old->st_gid);
    }
  }
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t w = ::write(fd.get(), content.data() + done, content.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return fail(LastError());
    }
    done += static_cast<std::size_t>(w);
  }
  if (::fsync(fd.get()) != 0) return fail(LastError());
  if (fd.Close() != 0) return fail(LastError());
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(LastError());
  SyncFolder(path.parent_path());
  return {};
}

std::string TemporaryBase(std::string_view tempName) {
  // An earlier version of the game used the mark alone.
  if (tempName.size() > kTempMark.size() && tempName.ends_with(kTempMark)) {
    return std::string(tempName.substr(0, tempName.size() - kTempMark.size()));
  }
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
  if (!st.ok || missing) return st;
  return ReadFully(fd.get(), content, size);
}

bool RemoveRegularFile(const fs::path& path) {
  bool missing = false;
  FileStatus st;
  if (!Examine(path, missing, st)) return false;
  if (::unlink(path.c_str()) != 0) return false;
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace qm::records
