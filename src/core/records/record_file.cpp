#include "core/records/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qm::records {

namespace fs = std::filesystem;

namespace {
FileStatus Failure(const std::string& what) { return FileStatus{false, what}; }
std::string LastError() { return std::strerror(errno); }
}  // namespace

RecordFile::RecordFile(fs::path path, std::size_t slot) : path_(std::move(path)), slot_(slot) {}

bool RecordFile::Exists() const {
  std::error_code ec;
  return fs::exists(path_, ec);
}

std::optional<std::uintmax_t> RecordFile::Size(FileStatus* status) const {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return 0;
  const auto size = fs::file_size(path_, ec);
  if (ec) {
    if (status) *status = Failure(ec.message());
    return std::nullopt;
  }
  return size;
}

FileStatus RecordFile::Touch() const {
  if (Exists()) {
    std::error_code ec;
    if (fs::is_directory(path_, ec)) return Failure("it is a folder, not a file");
    return {};
  }
  return ReplaceFile(path_, std::string());
}

FileStatus RecordFile::LoadWhole(std::string& content) const {
  content.clear();
  std::error_code ec;
  if (!fs::exists(path_, ec)) return {};
  if (fs::is_directory(path_, ec)) return Failure("it is a folder, not a file");
  std::ifstream in(path_, std::ios::binary);
  if (!in) return Failure(LastError());
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return Failure(LastError());
  content = ss.str();
  return {};
}

FileStatus RecordFile::Read(int n, Bytes& out, bool* complete) const {
  out.assign(slot_, 0);
  if (complete) *complete = false;
  if (n < 1) return {};
  std::error_code ec;
  if (!fs::exists(path_, ec)) return {};
  if (fs::is_directory(path_, ec)) return Failure("it is a folder, not a file");
  std::ifstream in(path_, std::ios::binary);
  if (!in) return Failure(LastError());
  in.seekg(static_cast<std::streamoff>((n - 1) * slot_));
  if (!in) return {};
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(slot_));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (complete) *complete = got == slot_;
  return {};
}

FileStatus RecordFile::ReadAll(std::vector<Bytes>& out) const {
  out.clear();
  std::string content;
  FileStatus st = LoadWhole(content);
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
  FileStatus st = LoadWhole(content);
  if (!st.ok) return st;
  for (const auto& [n, record] : records) {
    if (n < 1) continue;
    const std::size_t start = static_cast<std::size_t>(n - 1) * slot_;
    if (content.size() < start + slot_) content.resize(start + slot_, '\0');
    const std::size_t len = std::min(slot_, record.size());
    std::memcpy(content.data() + start, record.data(), len);
    std::memset(content.data() + start + len, 0, slot_ - len);
  }
  return ReplaceFile(path_, content);
}

std::optional<std::string> RecordFile::SetAside() const {
  std::error_code ec;
  fs::path target = path_;
  target += ".damaged";
  for (int i = 2; fs::exists(target, ec) && i < 1000; ++i) {
    target = path_;
    target += ".damaged" + std::to_string(i);
  }
  fs::rename(path_, target, ec);
  if (ec) return std::nullopt;
  return target.filename().string();
}

FileStatus ReplaceFile(const fs::path& path, const std::string& content) {
  fs::path tmp = path;
  tmp += ".new";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failure(LastError());
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t w = ::write(fd, content.data() + done, content.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      const std::string err = LastError();
      ::close(fd);
      ::unlink(tmp.c_str());
      return Failure(err);
    }
    done += static_cast<std::size_t>(w);
  }
  const bool synced = ::fsync(fd) == 0;
  const std::string syncErr = synced ? std::string() : LastError();
  if (::close(fd) != 0 || !synced) {
    const std::string err = synced ? LastError() : syncErr;
    ::unlink(tmp.c_str());
    return Failure(err);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string err = LastError();
    ::unlink(tmp.c_str());
    return Failure(err);
  }
  return {};
}

}  // namespace qm::records
