/*
 * Keeps each key's value in a file of its own, encoded by `Nrbf`, in a folder chosen at
 * construction. The store's operations run inside `Guarded`, which turns an `Error` into a log
 * line and a default result. The two text functions stand apart from the store and share `Mask`.
 */
#include "lib/storage/LocalFile.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "lib/logging/LogManager.h"
#include "lib/storage/Nrbf.h"
#include "lib/storage/PersistentRoot.h"

namespace motte {
namespace {

/// Gives what `work` gives, or after a failure, which it logs, the default value.
template <class F>
auto Guarded(std::string_view key, F work) -> decltype(work()) {
  try {
    return work();
  } catch (const Error& failure) {
    const std::string text =
        fmt::format("key={} 本地持久化数据写入异常：{}{}", key, failure.message(), failure.trace());
    // An error record would ask for another write to the full disk.
    if (LocalFile::CheckIsDiskFull(failure.message())) {
      Log::Info(text);
    } else {
      LogManager::instance().LogWarning(text);
    }
    // This is false for a bool, an empty optional or a none `Value`, and it also compiles when
    // `work` returns void.
    return decltype(work())();
  }
}

// XOR with the repeated key, so a second pass with the same key restores the text. With a key of 3
// units, unit 4 meets `key[4 % 3]`, which is `key[1]`.
void Mask(std::span<char16_t> units, std::string_view secretKey) {
  const std::u16string key = Text::ToUtf16(secretKey);
  // An empty key would make the remainder below a division by zero.
  if (key.empty()) throw Error("The secret key is empty");
  for (size_t i = 0; i < units.size(); ++i) units[i] ^= key[i % key.size()];
}

}  // namespace

LocalFile::LocalFile()
    : localBasePath(PersistentRoot::Of("/local")), secretKey(Settings::Text("secretKey", "barbican")) {}

std::string LocalFile::getPath(std::string_view path) const { return fmt::format("{}/{}.bin", localBasePath, path); }

// `getPath` checks nothing itself, so the operations on a key's file come through here.
std::string LocalFile::FileOf(std::string_view key) const {
  if (!Path::StaysInside(fmt::format("{}.bin", key))) throw Error("The key leaves the local store");
  return getPath(key);
}

bool LocalFile::ContainsKey(std::string_view key) const {
  return Guarded(key, [&] { return Files::IsFile(FileOf(key)); });
}

void LocalFile::RemoveKey(std::string_view key) const {
  Guarded(key, [&] { Files::Remove(FileOf(key)); });
}

void LocalFile::ClearAll() const {
  Guarded("", [&] { Files::RemoveFolder(localBasePath); });
}

void LocalFile::SetData(std::string_view key, const Value& value) const {
  Guarded(key, [&] {
    // Made on each write, since `ClearAll` removes the folder.
    Files::MakeFolder(localBasePath);
    // The value is encoded before `Files::Write` starts, so one that cannot be encoded leaves the
    // old file untouched.
    if (!key.empty() && !value.isNone()) Files::Write(FileOf(key), Nrbf::Write(value));
  });
}

Value LocalFile::GetData(std::string_view key) const {
  // Reading and decoding are guarded apart. A failed read returns on the next line and keeps the
  // file; only bytes that were read but gave no value lead to the removal. `SetData` never stores
  // none, so none cannot be a stored value.
  const std::optional<Bytes> bytes = Guarded(key, [&] { return Files::ReadIfPresent(FileOf(key)); });
  if (!bytes) return {};
  Value value = Guarded(key, [&] { return Nrbf::Read(*bytes); });
  if (value.isNone()) RemoveKey(key);
  return value;
}

bool LocalFile::CheckIsDiskFull(std::string_view message) { return Text::Contains(message, "Disk full"); }

std::u16string LocalFile::TextEncrypt(std::string_view content, std::string_view secretKey) {
  std::u16string units = Text::ToUtf16(content);
  Mask(units, secretKey);
  return units;
}

std::string LocalFile::TextDecrypt(std::span<char16_t> data, std::string_view secretKey) {
  Mask(data, secretKey);
  return Text::FromUtf16({data.data(), data.size()});
}

}  // namespace motte
