/*
 * Reads, writes, deletes and hashes files below one persistent root. The file operations resolve a
 * relative path through `GetPersistentFilePath`, which throws `Error` for a refused one, while
 * `GetFileMD5` opens its path as given. What becomes of an `Error` depends on the operation: the
 * writers run inside `Attempt`, which turns it into a warning and false, `DeleteFile` logs it, and
 * the readers let it through. The root and the bundle folders are shared state, so they have to be
 * right before the first file is touched.
 */
#include "resources/paths/PersistentFileUtil.h"

#include <fmt/format.h>

#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/Text.h"
#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "lib/storage/PersistentRoot.h"
#include "lib/util/PredefineUtil.h"
#include "resources/paths/PathData.h"

namespace motte {
namespace {

/// Under the device's persistent folder, wherever the root has moved since.
struct Folders {
  std::string compressed = fmt::format("{}/{}", Roots::persistent, PathData::URL_COMPRESS_ASSET);
  std::string uncompressed = fmt::format("{}/{}", Roots::persistent, PathData::URL_UNCOMPRESS_ASSET);
  std::string dynamicDownloads = fmt::format("{}/{}", Roots::persistent, PathData::URL_DYNAMIC_DOWN_ASSET);
};

/// False, with a warning that starts with `label`, when `write` fails.
template <class F>
bool Attempt(std::string_view label, F write) {
  // Catches `Error` alone. Another exception type passes through to the caller, so `write` has to
  // report its failures as `Error`.
  try {
    write();
    return true;
  } catch (const Error& failure) {
    Log::Warning(fmt::format("{} error: {}", label, failure.message()));
    return false;
  }
}

bool WriteText(std::string_view path, std::string_view text, FileWriter::Mode mode) {
  return Attempt("writeFile", [&] {
    // Resolved inside the callback, so that a refused path also ends as a warning and false.
    const std::string file = PersistentFileUtil::GetPersistentFilePath(path);
    if (!Files::IsFolder(Path::Folder(file))) throw Error(fmt::format("The folder of {} does not exist", file));
    FileWriter writer(file, mode);
    writer.Write(Text::WithByteOrderMark(text));
    writer.Commit();
  });
}

}  // namespace

std::string& PersistentFileUtil::PERSISTENT_ASSETS_PATH() { return PersistentRoot::path(); }
// The folder texts are built together on first use, so `Roots::persistent` must be set before
// that.
const std::string& PersistentFileUtil::COMPRESS_PATH() { return Singleton<Folders>().compressed; }
const std::string& PersistentFileUtil::UN_COMPRESS_PATH() { return Singleton<Folders>().uncompressed; }
std::string& PersistentFileUtil::DYNAMIC_DOWN_PATH() { return Singleton<Folders>().dynamicDownloads; }

void PersistentFileUtil::InitDirectory() {
  Files::MakeFolder(GetPersistentFilePath(PathData::URL_COMPRESS_ASSET));
  Files::MakeFolder(GetPersistentFilePath(PathData::URL_UNCOMPRESS_ASSET));
  Files::MakeFolder(GetPersistentFilePath(PathData::URL_CSDLL_ASSET));
}

std::string PersistentFileUtil::GetPersistentFilePath(std::string_view filePath) {
  return PersistentRoot::Of(filePath);
}

std::string PersistentFileUtil::GetPersistentWWWFilePath(std::string_view filePath) {
  const bool isDesktop = PredefineUtil::RELEASE_TYPE() == ReleaseType::WIN;
  std::string address = (isDesktop ? "file:///" : "file://") + GetPersistentFilePath(filePath);
  Log::Info("持久化路径：" + address);
  return address;
}

bool PersistentFileUtil::IsExistFile(std::string_view filePath) {
  try {
    return Files::IsFile(GetPersistentFilePath(filePath));
  } catch (const Error&) {
    return false;
  }
}

void PersistentFileUtil::DeleteFile(std::string_view filePath) {
  try {
    const std::string path = GetPersistentFilePath(filePath);
    // One step up from the target must still lie inside the root. "a/b" passes, as "a/b/.." is
    // "a"; "a/.." is the root itself, and "a/../.." climbs out of it.
    const bool isRoot = !Path::StaysInside(fmt::format("{}/..", filePath));
    if (isRoot) throw Error("The root of persistent storage cannot be deleted");
    if (Files::IsFolder(path)) {
      Files::RemoveFolder(path);
    } else {
      Files::Remove(path);
    }
  } catch (const Error& failure) {
    Log::Info("可读写目录删除文件异常：" + failure.message());
    Log::Info(failure.trace());
  }
}

std::string PersistentFileUtil::ReadFile(std::string_view filePath) {
  // The mark has to go while the content is still bytes, before it is turned into text.
  return Text::FromBytes(CleanUTF8Bom(ReadFileByte(filePath)));
}

std::string PersistentFileUtil::ReadFileByte(std::string_view filePath) {
  return Files::Read(GetPersistentFilePath(filePath));
}

bool PersistentFileUtil::WriteFile(std::string_view filePath, std::string_view fileData) {
  return Attempt("writeFile", [&] { Files::Write(GetPersistentFilePath(filePath), fileData); });
}

bool PersistentFileUtil::WriteFileStream(std::string_view filePath, std::string_view bytes, int startIndex, int len) {
  return Attempt("WriteFileStream", [&] {
    // The sum is taken in 64 bits, since two large `int` values could overflow. For 10 bytes,
    // start 4 with length 6 passes and length 7 fails; start 10 with length 0 passes and writes no
    // bytes. The check must precede `substr`, whose `std::out_of_range` is not what `Attempt`
    // catches.
    if (startIndex < 0 || len < 0 || int64_t{startIndex} + len > std::ssize(bytes)) {
      throw Error("The range leaves the bytes");
    }
    Files::Write(GetPersistentFilePath(filePath), bytes.substr(startIndex, len));
  });
}

bool PersistentFileUtil::WriteTextFile(std::string_view path, std::string_view fileData) {
  return WriteText(path, fileData, FileWriter::Mode::Replace);
}

bool PersistentFileUtil::RewriteTextFile(std::string_view path, std::string_view fileData) {
  return WriteText(path, fileData, FileWriter::Mode::Rewrite);
}

std::string PersistentFileUtil::CleanUTF8Bom(std::string_view bytes) {
  // A text of nothing but the mark comes back unchanged; the mark followed by "ab" comes back as
  // "ab".
  return std::string(bytes == Text::kByteOrderMark ? bytes : Text::WithoutByteOrderMark(bytes));
}

std::string PersistentFileUtil::GetFileMD5(const std::string& path) {
  try {
    FileReader file(path);
    Md5 digest;
    // Hashing piece by piece keeps memory use at 64 KiB however large the file is. `count` limits
    // what is added, because the last piece may be shorter than the buffer, whose tail still holds
    // older bytes.
    std::string buffer(size_t{64} * 1024, '\0');
    while (const size_t count = file.Read(buffer)) digest.Add({buffer.data(), count});
    return digest.Finish();
  } catch (const Error&) {
    // `HasMD5` relies on this empty result, which equals no recorded digest that it accepts.
    return {};
  }
}

}  // namespace motte
