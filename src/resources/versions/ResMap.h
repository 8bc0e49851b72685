#pragma once

#include "host/core/OrderedMap.h"
#include "resources/versions/ResVO.h"

namespace motte {

inline namespace host {
class ListBase;
}

/// Records by their resource path, in the order in which the paths were first added. One thread at a time may use it.
class ResMap : public Object {
 public:
  /// Takes the place of a record with the same path.
  void Put(Ref<ResVO> record);

  int Count() const { return static_cast<int>(_records.size()); }
  bool ContainsKey(std::string_view path) const { return _byPath.contains(path); }
  const std::vector<Ref<ResVO>>& records() const { return _records; }
  /// A read-only list of the paths, which follows later changes.
  Ref<ListBase> Keys();
  /// Of all the records, in bytes.
  int64_t totalSize() const;

  // These give the first match, or nothing, in constant time.
  Ref<ResVO> Find(std::string_view path) const { return At(_byPath, path); }
  Ref<ResVO> FindByGuid(std::string_view guidName) const;
  Ref<ResVO> FindByServerName(std::string_view wwwPath) const;

 private:
  using Index = TextMap<size_t>;

  Ref<ResVO> At(const Index& index, std::string_view key) const;

  std::vector<Ref<ResVO>> _records;
  Index _byPath;
  // Built when first needed, and emptied by every change.
  mutable Index _byGuid, _byServerName;
};

}  // namespace motte
