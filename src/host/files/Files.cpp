/*
 * Answers questions about paths, and reads, writes, moves, lists and removes what lies there, with
 * POSIX calls and `std::filesystem`. A failure arrives as `errno` or an error code and leaves
 * through `Fail`, while outcomes that mean "not there" come back as plain values where the return
 * type has room for them. Nothing is kept between calls. Whole files are written through
 * `FileWriter`, under a temporary name first, so a reader finds either the old content or the new.
 */
#include "host/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>

#include "host/files/Descriptor.h"
#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "host/files/Path.h"

namespace motte::inline host::Files {
namespace {

namespace fs = std::filesystem;
using descriptor::Checked;
using descriptor::Fail;

// A NUL is turned away first, as `c_str` would end there and `stat` would answer for a shorter
// path. `stat` follows links, so a link to a file counts as a file.
std::optional<struct stat> StatusOf(const std::string& path) {
  struct stat status{};
  if (path.find('\0') != std::string::npos || stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

// `ENOTDIR` comes up when a piece before the last is a file, as in "a.txt/b".
bool MeansAbsent(int code) { return code == ENOENT || code == ENOTDIR; }

template <class Iterator>
std::vector<std::string> ListEntries(const std::string& folder, fs::file_type wanted) {
  std::vector<std::string> paths;
  if (!IsFolder(folder)) return paths;

  std::error_code failure;
  // A failing step also moves the iterator to the end, so the code has to be looked at again after
  // the loop to tell a failure from a finished list.
  for (Iterator entry(folder, failure); !failure && entry != Iterator(); entry.increment(failure)) {
    std::error_code gone;
    // An entry that has just vanished, or a link that leads nowhere, has another type and is left
    // out. Its error goes to `gone`, since in `failure` it would end the whole list.
    if (entry->status(gone).type() == wanted) paths.push_back(entry->path().lexically_relative(folder));
  }
  if (failure) Fail("list", folder, failure.value());
  // Directories are read in no particular order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

// An empty file counts too, as a size of 0 is still a value.
bool IsFile(const std::string& path) { return Size(path).has_value(); }

bool IsFolder(const std::string& path) {
  const auto status = StatusOf(path);
  return status && S_ISDIR(status->st_mode);
}

std::optional<int64_t> Size(const std::string& path) {
  const auto status = StatusOf(path);
  return status && S_ISREG(status->st_mode) ? std::optional<int64_t>(status->st_size) : std::nullopt;
}

int64_t FreeSpace(const std::string& path) {
  std::error_code failure;
  const fs::space_info space = fs::space(Checked(path), failure);
  if (failure) Fail("measure the free space at", path, failure.value());
  return static_cast<int64_t>(space.available);
}

// Unlike `RealPath`, this needs nothing to exist at the path and leaves links and ".." as they
// are.
std::string FullPath(const std::string& path) {
  std::error_code failure;
  const fs::path full = fs::absolute(path, failure);
  if (failure) Fail("resolve", path, failure.value());
  return full;
}

std::string RealPath(const std::string& path) {
  std::error_code failure;
  const fs::path real = fs::canonical(Checked(path), failure);
  if (failure) Fail("resolve", path, failure.value());
  return real;
}

std::string Read(const std::string& path) {
  FileReader file(path);
  std::string bytes(file.size(), '\0');
  // Cuts off the zeros that were not overwritten when less arrives than the stated size.
  bytes.resize(file.Read(bytes));
  // The kernel's own files state no size.
  char more[4096];
  while (const size_t count = file.Read(more)) bytes.append(more, count);
  return bytes;
}

std::optional<std::string> ReadIfPresent(const std::string& path) {
  // Only absence gives nothing. Other failures, such as a folder that may not be searched, are
  // left for `Read` to report.
  if (access(Checked(path), F_OK) != 0 && MeansAbsent(errno)) return std::nullopt;
  return Read(path);
}

void Write(const std::string& path, std::string_view bytes) {
  // If anything throws before the file is put in place, the writer's destructor deletes the
  // temporary file and the old one stays.
  FileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

void Copy(const std::string& from, const std::string& to) {
  FileReader source(from);
  FileWriter target(to);
  // One piece is held at a time, so the memory needed does not grow with the file.
  std::string buffer(256 * 1024, '\0');
  while (const size_t count = source.Read(buffer)) target.Write({buffer.data(), count});
  target.Commit();
}

void Move(const std::string& from, const std::string& to) {
  MakeFolder(Path::Folder(to));
  // A rename cannot cross from one file system to another, so such a move fails here.
  if (std::rename(Checked(from), Checked(to)) != 0) Fail("move " + from + " to", to);
}

void FlushDisk(const std::string& path) { descriptor::Flush(path, syncfs); }

void FlushFiles(const std::vector<std::string>& paths) {
  // Few enough to stay open at once.
  constexpr size_t kBatch = 128;
  // Closes the batch's descriptors at the end of each round, and also when opening or flushing
  // throws midway.
  struct Opened {
    ~Opened() {
      for (const int each : descriptors) close(each);
    }
    std::vector<int> descriptors;
  };
  for (size_t first = 0; first < paths.size(); first += kBatch) {
    // 300 paths make batches of 128, 128 and 44.
    const std::span batch = std::span(paths).subspan(first, std::min(kBatch, paths.size() - first));
    Opened opened;
    for (const std::string& path : batch) {
      opened.descriptors.push_back(descriptor::Open(path, O_RDONLY, "flush"));
      // Only starts the writing, so that the disk gets the whole batch at once.
      sync_file_range(opened.descriptors.back(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    // A loop of its own, as waiting inside the first one would write the files out one by one.
    for (size_t i = 0; i < batch.size(); ++i) {
      if (fdatasync(opened.descriptors[i]) != 0) descriptor::Fail("flush", batch[i]);
    }
  }
  // A new name is part of its folder's data, so the folders are flushed as well. The set makes
  // that once per folder, however many of the files lie in it.
  std::set<std::string> folders;
  for (const std::string& path : paths) folders.insert(Path::Folder(path));
  for (const std::string& folder : folders) descriptor::Flush(folder, fsync);
}

void MakeFolder(const std::string& path) {
  // `Path::Folder` gives an empty text for a bare file name, and then there is nothing to make.
  if (path.empty() || IsFolder(path)) return;
  std::error_code failure;
  fs::create_directories(Checked(path), failure);
  if (failure) Fail("make the folder", path, failure.value());
}

bool Remove(const std::string& path) {
  if (unlink(Checked(path)) == 0) return true;
  // `EISDIR` is how Linux refuses to unlink a folder; that counts as "no file here".
  if (!MeansAbsent(errno) && errno != EISDIR) Fail("remove", path);
  return false;
}

bool RemoveFolder(const std::string& path) {
  if (!IsFolder(path)) return false;
  std::error_code failure;
  // Closing slashes go, "a/b//" becoming "a/b", because "link/" would mean the folder behind a
  // link and not the link itself.
  fs::remove_all(path.substr(0, path.find_last_not_of('/') + 1), failure);
  if (failure) Fail("remove", path, failure.value());
  return true;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  return ListEntries<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return ListEntries<fs::directory_iterator>(folder, fs::file_type::directory);
}

// Goes down into real folders only: by default the iterator does not follow links to folders.
std::vector<std::string> ListFilesRecursively(const std::string& folder) {
  return ListEntries<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

}  // namespace motte::inline host::Files
