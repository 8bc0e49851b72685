#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace motte::inline host {

/// An open file to read from. Failures throw `Error`. `ReadAt` may be called from several threads at once.
class FileReader {
 public:
  explicit FileReader(std::string path);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  const std::string& path() const { return _path; }
  /// In bytes, when the file was opened.
  int64_t size() const { return _size; }

  /// Reads on from the last `Read`, and gives the count: less than the buffer holds only at the end of the file.
  size_t Read(std::span<char> buffer);
  void Seek(int64_t offset) { _position = offset; }
  /// Exactly that range. One that leaves the file throws before anything is allocated.
  std::string ReadAt(int64_t offset, int64_t length) const;

 private:
  size_t Fill(int64_t offset, std::span<char> buffer) const;

  std::string _path;
  int _descriptor = -1;
  int64_t _size = 0;
  int64_t _position = 0;
};

}  // namespace motte::inline host
