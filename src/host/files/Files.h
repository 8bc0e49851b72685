#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The one way to the disk. Any thread may call it. Whatever fails throws `Error` with the path and the reason; the
/// text for a full disk holds "Disk full". `FileReader` and `FileWriter` serve large files.
namespace motte::inline host::Files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// In bytes. Nothing when the path is no file.
std::optional<int64_t> Size(const std::string& path);
/// The bytes free for this user on the disk that holds the path.
int64_t FreeSpace(const std::string& path);
/// A relative path is put behind the working directory.
std::string FullPath(const std::string& path);
/// The full path of something that exists, with every link, "." and ".." resolved.
std::string RealPath(const std::string& path);

std::string Read(const std::string& path);
/// Nothing when the file does not exist; any other failure throws.
std::optional<std::string> ReadIfPresent(const std::string& path);
/// Makes the missing folders, and replaces the file in one step once the bytes are on the disk.
void Write(const std::string& path, std::string_view bytes);
/// Like `Write`.
void Copy(const std::string& from, const std::string& to);
/// Renames a file or a folder, making the missing folders of `to`. A file replaces the one that is there.
void Move(const std::string& from, const std::string& to);
/// Waits until everything written to the disk that holds the path is safely there. Call it between writing many files
/// with `FileWriter::Flush::Later` and writing the record that vouches for them.
void FlushDisk(const std::string& path);
/// Waits until these files, and their names in their folders, are safely on the disk. Unlike `FlushDisk` it leaves
/// alone what others have written, and the files are written out together rather than one after the other.
void FlushFiles(const std::vector<std::string>& paths);

/// With its missing parents.
void MakeFolder(const std::string& path);
/// Removes one file, never a folder. False when there was none.
bool Remove(const std::string& path);
/// Removes a folder with all that it holds. Links are removed, not followed. False when there was none.
bool RemoveFolder(const std::string& path);

// These give sorted paths relative to `folder`, and none for a folder that does not exist.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);
std::vector<std::string> ListFilesRecursively(const std::string& folder);

}  // namespace motte::inline host::Files
