#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace motte::inline host {

/// An open file to write to; the missing folders are made. Failures throw `Error`. Writes are not buffered.
/// A path has one writer at a time.
class FileWriter {
 public:
  enum class Mode {
    /// Writes under a temporary name. `Commit` puts the file in place; without it nothing changes.
    Replace,
    /// Adds to the end of the file itself, for logs and downloads that resume.
    Append,
    /// Like `Replace`, for a small file that is written again and again, such as a list of what is installed. The
    /// file that it replaces stays under the temporary name, and the next write writes over it, so that the file
    /// system neither makes nor deletes a file, nor lets go of its blocks, each time. Where the new content begins as
    /// the spare's did, that beginning is left as it is.
    Rewrite,
  };
  enum class Flush {
    Now,
    /// Leaves it to the system, or to `Files::FlushDisk`.
    Later,
  };

  /// What a temporary name adds to the file's own. A run that is killed may leave one; the next write reuses it.
  static constexpr std::string_view kTemporarySuffix = ".writing";

  explicit FileWriter(std::string path, Mode mode = Mode::Replace);
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  void Write(std::string_view bytes);
  /// Ends the writing.
  void Commit(Flush flush = Flush::Now);

 private:
  void Close();
  /// Puts the temporary file in the place of the file itself.
  void PutInPlace();
  /// Skips the beginning of the bytes that the spare holds already at their place.
  std::string_view WithoutWhatTheSpareHolds(std::string_view bytes);

  std::string _path;
  /// Empty when appending, and after the commit.
  std::string _temporaryPath;
  bool _keepsSpare = false;
  /// What the spare held when it was opened, and what has been written since.
  int64_t _spareSize = 0, _written = 0;
  /// Whether what has been written so far is what the spare held.
  bool _spareMatches = true;
  int _descriptor = -1;
};

}  // namespace motte::inline host
