#pragma once

#include <optional>

#include "lib/storage/LocalFile.h"

namespace motte {

/// Keeps small values across runs; `LocalFile` has the rules. Before `InitData` it stores nothing and finds nothing.
class LocalData : public Object {
 public:
  static LocalData& instance() { return Singleton<LocalData>(); }

  /// Call it once the storage roots are set. Later calls do nothing.
  void InitData();
  bool isInitialised() const { return _localFile.has_value(); }

  void SetData(std::string_view key, const Value& value);
  Value GetData(std::string_view key) const;
  /// Whether the key has a value.
  bool Judge(std::string_view key) const;
  void RemoveKey(std::string_view key);
  void ClearAll();

  /// A script table with the content of `value`, which is a value from `GetData`, not a key.
  Value GetDataLua(const Value& value) const;

 private:
  std::optional<LocalFile> _localFile;
};

}  // namespace motte
