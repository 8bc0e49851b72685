#pragma once

#include <string>
#include <string_view>

#include "host/core/Ref.h"

namespace motte::inline host {
class Hashtable;
}  // namespace motte::inline host

namespace motte {

/// A file of texts by key in persistent storage, which a mode keeps its progress in. The file is one JSON object of
/// key and text, replaced as a whole on every save. A file that cannot be read so reads as having no keys, with one
/// error line each time it is read. Main thread only.
class SaveFile {
 public:
  /// `name` lies under the persistent root, as "sniper.es3".
  explicit SaveFile(std::string name);

  const std::string& name() const { return _name; }
  /// The path on the disk. Throws `Error` for a name that leaves persistent storage.
  std::string path() const;
  bool Exists() const;
  bool KeyExists(std::string_view key) const;

  /// The text under the key, or `fallback` when the file, or the key in it, is missing or the file is damaged.
  std::string Load(std::string_view key, std::string_view fallback = {}) const;
  /// Stores the text under the key beside the file's other keys. It is written under a temporary name and renamed,
  /// so the file is either the old one or the new one; a damaged file's other keys are lost. False, with an error
  /// line, when the file cannot be written.
  bool Save(std::string_view key, std::string_view value) const;
  /// Removes the key, and keeps the file. False when it had no such key.
  bool DeleteKey(std::string_view key) const;

 private:
  /// Empty for a file that is missing or damaged.
  Ref<Hashtable> Entries() const;
  bool Write(const Ref<Hashtable>& entries) const;

  std::string _name;
};

}  // namespace motte
