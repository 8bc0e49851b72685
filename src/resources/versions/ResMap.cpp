/*
 * Keeps records in a vector, with indexes that map a path, a guid or a server name to a position
 * in it. `Put` maintains the path index itself and drops the other two, because a replaced record
 * may bring a new guid. The const lookups by guid and server name may fill an index, so even two
 * readers must not run at once.
 */
#include "resources/versions/ResMap.h"

#include "host/core/Error.h"
#include "host/core/List.h"
#include "resources/paths/PathData.h"

namespace motte {
namespace {

// Holds a reference to the map, so the keys stay usable after the caller lets go of it.
class KeyView final : public ListBase {
 public:
  explicit KeyView(Ref<ResMap> map) : _map(std::move(map)) {}

  const Shape& elementShape() const override { return *kShapeOf<std::string>; }
  Ref<ListBase> NewLike() const override { return New<List<std::string>>(); }
  int Count() const override { return _map->Count(); }
  Value Get(int index) const override { return _map->records()[Checked(index, Count())]->name; }
  void Set(int, const Value&) override { Refuse(); }
  void Insert(int, const Value&) override { Refuse(); }
  void RemoveAt(int) override { Refuse(); }
  void Clear() override { Refuse(); }

 private:
  static void Refuse() { throw Error("The keys of a version list cannot be changed"); }

  Ref<ResMap> _map;
};

}  // namespace

void ResMap::Put(Ref<ResVO> record) {
  // Putting A, B and then A again keeps A at position 0 and the count at 2.
  const auto [entry, isNew] = _byPath.try_emplace(record->name, _records.size());
  if (isNew) _records.emplace_back();
  _records[entry->second] = std::move(record);
  _byGuid.clear();
  _byServerName.clear();
}

Ref<ListBase> ResMap::Keys() { return New<KeyView>(this); }

int64_t ResMap::totalSize() const {
  // Summed in 64 bits, since three files of 1000000000 bytes already pass the 32-bit limit.
  int64_t total = 0;
  for (const Ref<ResVO>& record : _records) total += record->size;
  return total;
}

Ref<ResVO> ResMap::FindByGuid(std::string_view guidName) const {
  if (_byGuid.empty()) {
    // `try_emplace` keeps the first record when several share a guid.
    for (size_t i = 0; i < _records.size(); ++i) _byGuid.try_emplace(_records[i]->guidName, i);
  }
  return At(_byGuid, guidName);
}

Ref<ResVO> ResMap::FindByServerName(std::string_view wwwPath) const {
  // The manifest's server name follows the version time, so no index can hold it.
  if (!wwwPath.ends_with(PathData::kBundleExtension)) {
    const Ref<ResVO> manifest = FindByGuid(PathData::MAIN_FEAST_NAME);
    return manifest && manifest->wwwPath() == wwwPath ? manifest : nullptr;
  }
  if (_byServerName.empty()) {
    for (size_t i = 0; i < _records.size(); ++i) _byServerName.try_emplace(_records[i]->wwwPath(), i);
  }
  return At(_byServerName, wwwPath);
}

Ref<ResVO> ResMap::At(const Index& index, std::string_view key) const {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : _records[found->second];
}

}  // namespace motte
