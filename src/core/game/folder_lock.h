#pragma once
// One game at a time in a data folder. Two games writing the same files would each overwrite
// what the other wrote from a stale copy, so the second one does not start. The lock is the
// kernel's, held on an open lock file: it goes when the game that held it ends, however it
// ends, so a crashed game never leaves the folder shut.
#include <filesystem>
#include <optional>

namespace qm {

class FolderLock {
 public:
  // Takes the folder for this game; nullopt when another game holds it. A folder where no
  // lock file can be made or locked (a read-only one) is taken without a lock: no game can
  // write there anyway.
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return fd_ >= 0; }

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace qm
