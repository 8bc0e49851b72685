/*
 * Keeps texts by key in one JSON file and holds no copy in memory. Each lookup parses the file
 * again, and each change reads all entries, alters that table and writes it back whole. `Entries`
 * and `Write` catch the errors and turn them into an empty table or false.
 */
#include "lib/storage/SaveFile.h"

#include <fmt/format.h>

#include "host/assets/Document.h"
#include "host/core/Log.h"
#include "host/files/Files.h"
#include "lib/storage/PersistentRoot.h"

namespace motte {

SaveFile::SaveFile(std::string name) : _name(std::move(name)) {}

std::string SaveFile::path() const { return PersistentRoot::Of(_name); }

bool SaveFile::Exists() const { return Files::IsFile(path()); }

bool SaveFile::KeyExists(std::string_view key) const { return Entries()->ContainsKey(key); }

std::string SaveFile::Load(std::string_view key, std::string_view fallback) const {
  const Value value = Entries()->Get(key);
  return value.isNone() ? std::string(fallback) : value.AsText();
}

bool SaveFile::Save(std::string_view key, std::string_view value) const {
  const Ref<Hashtable> entries = Entries();
  entries->Set(key, std::string(value));
  return Write(entries);
}

bool SaveFile::DeleteKey(std::string_view key) const {
  const Ref<Hashtable> entries = Entries();
  if (!entries->ContainsKey(key)) return false;
  entries->Remove(key);
  // False can also mean that the write failed, so it does not prove that the key was absent.
  return Write(entries);
}

Ref<Hashtable> SaveFile::Entries() const {
  auto entries = New<Hashtable>();
  try {
    // `path()` is called inside the `try`, so a name that leaves storage is logged and reads as
    // empty too.
    const std::optional<std::string> text = Files::ReadIfPresent(path());
    if (!text) return entries;
    const Ref<Hashtable> read = Document::Parse(*text);
    for (const auto& [key, value] : *read) {
      // One value of another kind makes the whole file count as damaged, which lets `Load` use
      // `AsText` without a check.
      if (!value.isText()) throw Error(fmt::format("the value of \"{}\" is not a text", key.ToString()));
    }
    return read;
  } catch (const Error& failure) {
    Log::Error(fmt::format("The save file {} cannot be read, and reads as empty: {}", _name, failure.message()));
    return entries;
  }
}

bool SaveFile::Write(const Ref<Hashtable>& entries) const {
  try {
    Files::Write(path(), Document::Write(entries) + '\n');
    return true;
  } catch (const Error& failure) {
    Log::Error(fmt::format("The save file {} cannot be written: {}", _name, failure.message()));
    return false;
  }
}

}  // namespace motte
