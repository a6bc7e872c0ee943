#pragma once
// A random-access file of fixed-length record slots, numbered from 1.
// Opened for each operation and closed before it returns. A record past the end
// of the file, or cut short, reads as zeros (blank texts, zero numbers).
// Writes never leave a torn file: the whole new file is written beside the old
// one and renamed over it; on failure the old file stays as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/fields.h"

namespace qm::records {

struct FileStatus {
  bool ok = true;
  std::string error;  // what went wrong, for the player
};

class RecordFile {
 public:
  RecordFile(std::filesystem::path path, std::size_t slot);

  const std::filesystem::path& Path() const { return path_; }
  std::string Name() const { return path_.filename().string(); }
  std::size_t Slot() const { return slot_; }

  bool Exists() const;
  // Size in bytes; nullopt when the file cannot be examined.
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

  // Moves a damaged file aside (name + ".damaged", numbered when taken) so that nothing
  // readable is lost; returns the new name.
  std::optional<std::string> SetAside() const;

 private:
  FileStatus LoadWhole(std::string& content) const;
  std::filesystem::path path_;
  std::size_t slot_;
};

// Writes `content` as the whole file at `path`, through a temporary file and a rename.
FileStatus ReplaceFile(const std::filesystem::path& path, const std::string& content);

}  // namespace qm::records
