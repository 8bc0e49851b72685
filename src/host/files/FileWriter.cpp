#include "host/files/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/files/Descriptor.h"
#include "host/files/Files.h"
#include "host/files/Path.h"

namespace motte::inline host {
namespace {

/// How many bytes at the start of `bytes` the other bytes, as many, begin with.
size_t SameBeginning(std::string_view bytes, const char* other) {
  // Whole blocks are compared at the library's speed first.
  constexpr size_t kBlock = 256;
  size_t same = 0;
  while (same + kBlock <= bytes.size() && std::memcmp(bytes.data() + same, other + same, kBlock) == 0) same += kBlock;
  while (same < bytes.size() && bytes[same] == other[same]) ++same;
  return same;
}

}  // namespace

FileWriter::FileWriter(std::string path, Mode mode) : _path(std::move(path)) {
  Files::MakeFolder(Path::Folder(_path));
  if (mode == Mode::Append) {
    _descriptor = descriptor::Open(_path, O_WRONLY | O_CREAT | O_APPEND, "write");
  } else {
    _temporaryPath = _path + std::string(kTemporarySuffix);
    _keepsSpare = mode == Mode::Rewrite;
    // The spare's blocks are written over rather than let go of and found again, and what it already holds is read.
    _descriptor =
        descriptor::Open(_temporaryPath, _keepsSpare ? O_RDWR | O_CREAT : O_WRONLY | O_CREAT | O_TRUNC, "write");
    struct stat status{};
    // A spare of unknown length is cut to size in any case.
    if (_keepsSpare) _spareSize = fstat(_descriptor, &status) == 0 ? status.st_size : INT64_MAX;
  }
}

FileWriter::~FileWriter() {
  if (_descriptor >= 0) close(_descriptor);
  if (!_temporaryPath.empty()) unlink(_temporaryPath.c_str());
}

void FileWriter::Write(std::string_view bytes) {
  if (_keepsSpare) bytes = WithoutWhatTheSpareHolds(bytes);
  while (!bytes.empty()) {
    const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(count);
      _written += count;
    } else if (errno != EINTR) {
      descriptor::Fail("write", _path);
    }
  }
}

std::string_view FileWriter::WithoutWhatTheSpareHolds(std::string_view bytes) {
  // A list written again mostly keeps its beginning. Bytes that the spare holds already are either on the disk or
  // among the pages that the flush writes out, so they need not be written again, nor flushed.
  if (!_spareMatches) return bytes;
  std::array<char, 16 * 1024> held{};
  while (!bytes.empty() && _written < _spareSize) {
    const ssize_t count = pread(_descriptor, held.data(), std::min(held.size(), bytes.size()), _written);
    if (count <= 0) break;
    const size_t same = SameBeginning(bytes.substr(0, static_cast<size_t>(count)), held.data());
    bytes.remove_prefix(same);
    _written += static_cast<int64_t>(same);
    if (same < static_cast<size_t>(count)) break;
  }
  if (!bytes.empty()) {
    // From the first difference on, the rest is written whole.
    _spareMatches = false;
    if (lseek(_descriptor, _written, SEEK_SET) < 0) descriptor::Fail("write", _path);
  }
  return bytes;
}

void FileWriter::Commit(Flush flush) {
  // What is left of the spare's last content goes. A file system walks the file's blocks for any truncation, even one
  // to the size that it has, so a content that covers the old one is left as it is.
  if (_keepsSpare && _spareSize > _written && ftruncate(_descriptor, _written) != 0) descriptor::Fail("write", _path);
  if (flush == Flush::Now && fdatasync(_descriptor) != 0) descriptor::Fail("write", _path);
  Close();
  if (_temporaryPath.empty()) return;

  PutInPlace();
  _temporaryPath.clear();
  if (flush == Flush::Now) descriptor::Flush(Path::Folder(_path), fsync);
}

void FileWriter::PutInPlace() {
  if (_keepsSpare) {
    if (renameat2(AT_FDCWD, _temporaryPath.c_str(), AT_FDCWD, _path.c_str(), RENAME_EXCHANGE) == 0) return;
    // The first write of the file, or a file system that cannot swap two names.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) descriptor::Fail("replace", _path);
  }
  if (std::rename(_temporaryPath.c_str(), _path.c_str()) != 0) descriptor::Fail("replace", _path);
}

void FileWriter::Close() {
  if (close(std::exchange(_descriptor, -1)) != 0 && errno != EINTR) descriptor::Fail("write", _path);
}

}  // namespace motte::inline host
