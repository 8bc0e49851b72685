/*
 * Reads a file through one descriptor, held from constructor to destructor. `Read` and `ReadAt`
 * share `Fill`, which passes its own offset to `pread`, so `ReadAt` leaves the position of `Read`
 * alone.
 */
#include "host/files/FileReader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/Error.h"
#include "host/files/Descriptor.h"

namespace motte::inline host {

FileReader::FileReader(std::string path)
    : _path(std::move(path)), _descriptor(descriptor::Open(_path, O_RDONLY, "read")) {
  struct stat status{};
  // Opening a folder for reading succeeds, so it is refused here.
  const int code = fstat(_descriptor, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
  if (code != 0) {
    // The destructor does not run when the constructor throws.
    close(_descriptor);
    descriptor::Fail("read", _path, code);
  }
  _size = status.st_size;
}

FileReader::~FileReader() { close(_descriptor); }

size_t FileReader::Read(std::span<char> buffer) {
  const size_t count = Fill(_position, buffer);
  _position += static_cast<int64_t>(count);
  return count;
}

std::string FileReader::ReadAt(int64_t offset, int64_t length) const {
  const auto tooShort = [&] { return Error(fmt::format("{} has no {} bytes at {}", _path, length, offset)); };
  // Subtracting avoids an overflow of `offset + length`: with size 10 and offset 8, length 3
  // exceeds 2 and throws.
  if (offset < 0 || length < 0 || length > _size - offset) throw tooShort();
  std::string bytes(length, '\0');
  // The file may have shrunk since it was opened.
  if (Fill(offset, bytes) != bytes.size()) throw tooShort();
  return bytes;
}

size_t FileReader::Fill(int64_t offset, std::span<char> buffer) const {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count =
        pread(_descriptor, &buffer[filled], buffer.size() - filled, offset + static_cast<int64_t>(filled));
    if (count == 0) break;
    if (count > 0) {
      filled += count;
    } else if (errno != EINTR) {
      descriptor::Fail("read", _path);
    }
  }
  return filled;
}

}  // namespace motte::inline host
