#include "host/files/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "host/files/Descriptor.h"
#include "host/files/Files.h"
#include "host/files/Path.h"

namespace motte::inline host {

FileWriter::FileWriter(std::string path, Mode mode) : _path(std::move(path)) {
  Files::MakeFolder(Path::Folder(_path));
  if (mode == Mode::Append) {
    _descriptor = descriptor::Open(_path, O_WRONLY | O_CREAT | O_APPEND, "write");
  } else {
    _temporaryPath = _path + std::string(kTemporarySuffix);
    _descriptor = descriptor::Open(_temporaryPath, O_WRONLY | O_CREAT | O_TRUNC, "write");
  }
}

FileWriter::~FileWriter() {
  if (_descriptor >= 0) close(_descriptor);
  if (!_temporaryPath.empty()) unlink(_temporaryPath.c_str());
}

void FileWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(count);
    } else if (errno != EINTR) {
      descriptor::Fail("write", _path);
    }
  }
}

void FileWriter::Commit(Flush flush) {
  if (flush == Flush::Now && fdatasync(_descriptor) != 0) descriptor::Fail("write", _path);
  Close();
  if (_temporaryPath.empty()) return;

  if (std::rename(_temporaryPath.c_str(), _path.c_str()) != 0) descriptor::Fail("replace", _path);
  _temporaryPath.clear();
  if (flush == Flush::Now) descriptor::Flush(Path::Folder(_path), fsync);
}

void FileWriter::Close() {
  if (close(std::exchange(_descriptor, -1)) != 0 && errno != EINTR) descriptor::Fail("write", _path);
}

}  // namespace motte::inline host
