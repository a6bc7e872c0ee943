#pragma once
// A random-access file of fixed-length record slots, numbered from 1.
// Opened for each operation and closed before it returns. A record past the end
// of the file, or cut short, reads as zeros (blank texts, zero numbers).
//
// Only a regular file is a data file: a link, a folder, a pipe or a device in its place is
// never opened for reading or writing, so it can neither hang the game nor redirect a write.
// A file larger than its kind can ever be is damaged and is not read.
// Writes never leave a torn file: the whole new file is written beside the old one under a
// fresh name of its own and renamed over it, keeping the old file's permissions; on failure
// the old file stays as it was.
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records/fields.h"

namespace qm::records {

struct FileStatus {
  bool ok = true;
  std::string error;     // what went wrong, for the player
  bool damaged = false;  // the file is larger than its kind can be
};

class RecordFile {
 public:
  // `maxRecords` is the most records a file of this kind can hold.
  RecordFile(std::filesystem::path path, std::size_t slot, int maxRecords);

  const std::filesystem::path& Path() const { return path_; }
  std::string Name() const { return path_.filename().string(); }
  std::size_t Slot() const { return slot_; }
  std::uintmax_t MaxBytes() const { return slot_ * static_cast<std::uintmax_t>(maxRecords_); }

  // Something, of whatever kind, is at the path.
  bool Exists() const;
  // Size in bytes (0 when missing); nullopt when the file cannot be examined or is not a
  // regular file.
  std::optional<std::uintmax_t> Size(FileStatus* status = nullptr) const;

  // Creates the file empty when it is missing (like opening it for random access).
  FileStatus Touch() const;

  // Reads record n (1-based) whole: `slot` bytes, zeros where the file ends.
  // `complete` tells whether the whole slot was in the file.
  FileStatus Read(int n, Bytes& out, bool* complete = nullptr) const;
  // Reads every record of the file in one go.
  FileStatus ReadAll(std::vector<Bytes>& out) const;

  // Writes record n; `record` may be shorter than the slot, the rest is zero-filled.
  FileStatus Write(int n, const Bytes& record) const;
  FileStatus WriteMany(const std::vector<std::pair<int, Bytes>>& records) const;
  // Writes the records over their slots in the file itself and flushes it to the disk. A
  // game stopped in the middle can leave a record half written: only for changes that a
  // journal can finish.
  FileStatus WriteInPlace(const std::vector<std::pair<int, Bytes>>& records) const;

  // Moves a damaged file aside (name + ".damaged", numbered when taken) so that nothing
  // readable is lost; returns the new name. A kept copy never takes the place of another
  // file: when every name is taken, the file stays where it is.
  std::optional<std::string> SetAside() const;

 private:
  FileStatus Load(std::string& content) const;
  std::filesystem::path path_;
  std::size_t slot_;
  int maxRecords_;
};

// Writes `content` as the whole file at `path`, through a fresh temporary file and a rename.
// An existing file keeps its permissions; a read-only one, or anything but a regular file,
// is not replaced.
FileStatus ReplaceFile(const std::filesystem::path& path, const std::string& content);

// ReplaceFile's temporary files, which a crash may leave behind, are named after their file:
// the file name before the temporary suffix, or empty when `tempName` is no such name.
std::string TemporaryBase(std::string_view tempName);

// The whole of a regular file of at most `maxBytes` (a missing file is empty).
FileStatus ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         std::string& content);

// Removes the file at `path` when it is a regular file, and syncs its folder.
bool RemoveRegularFile(const std::filesystem::path& path);

// Every call on a file passes here first, with the bytes it is to write: tests stop the game
// at any of them, and benchmarks count what a flow writes. No hook by default.
struct FileCall {
  std::string_view call;
  const std::filesystem::path& path;
  std::size_t bytes = 0;
};
using FileCallHook = std::function<void(const FileCall&)>;
void SetFileCallHook(FileCallHook hook);

// The system calls every file of the game goes through, the operating system's by default.
// Tests put a disk of their own in its place (one that runs full, turns read-only or loses
// what was not flushed when the power goes), overriding the calls they need.
class Disk {
 public:
  virtual ~Disk() = default;
  virtual int Lstat(const char* path, struct stat* st);
  virtual int Open(const char* path, int flags, mode_t mode = 0);
  virtual int Fstat(int fd, struct stat* st);
  virtual ssize_t Pread(int fd, void* buf, std::size_t n, off_t offset);
  virtual ssize_t Pwrite(int fd, const void* buf, std::size_t n, off_t offset);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Fchmod(int fd, mode_t mode);
  // Replaces `to`; with `noReplace`, fails with EEXIST when `to` exists (EINVAL where the file
  // system cannot tell).
  virtual int Rename(const char* from, const char* to, bool noReplace);
  virtual int Link(const char* from, const char* to);
  virtual int Unlink(const char* path);
};
// nullptr puts the operating system's calls back.
void SetDisk(Disk* disk);

}  // namespace qm::records
