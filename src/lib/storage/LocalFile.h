#pragma once

#include <span>

#include "host/core/Value.h"

namespace motte {

/// The files of the local store, one for each key. Failures are logged, and a key that would leave the store's folder
/// is one. Main thread only.
class LocalFile {
 public:
  LocalFile();

  std::string getPath(std::string_view path) const;
  bool ContainsKey(std::string_view key) const;
  void RemoveKey(std::string_view key) const;
  /// Removes the folder with every key's file. A failure is logged, under the empty key, and what is left stays.
  void ClearAll() const;

  /// Stores a bool, a number, a text, or a `Hashtable` or `ArrayList` of such values. With none, with the empty key
  /// and after a failure, the earlier value stays.
  void SetData(std::string_view key, const Value& value) const;
  /// None when there is no value. A malformed file is deleted.
  Value GetData(std::string_view key) const;

  static bool CheckIsDiskFull(std::string_view message);

  /// Masks each UTF-16 unit with one of the key. This hides text from a glance only, and the store does not use it.
  static std::u16string TextEncrypt(std::string_view content, std::string_view secretKey);
  /// Unmasks `data` in place.
  static std::string TextDecrypt(std::span<char16_t> data, std::string_view secretKey);

  std::string localBasePath;
  /// The setting "secretKey".
  std::string secretKey;

 private:
  /// Throws `Error` for a key that is refused.
  std::string FileOf(std::string_view key) const;
};

}  // namespace motte
