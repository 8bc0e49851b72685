#pragma once

#include <deque>

#include "resources/bundles/AssetFetch.h"

namespace motte {

class UIAtlas;

/// One atlas's request for its material.
class UIAtlasLoadVO : public Object {
 public:
  /// A pooled record, or else a new one.
  static Ref<UIAtlasLoadVO> CreateVO(std::string pathS, AssetCallback call, Handle<UIAtlas> gObj, Value param);
  /// Empties the record, and pools it unless the pool is full.
  static void RecoverVO(const Ref<UIAtlasLoadVO>& vo);
  static void Clear() { _cache.clear(); }

  void init(std::string pathS, AssetCallback call, Handle<UIAtlas> gObj, Value parameter);
  void recover() { init({}, {}, {}, {}); }

  Handle<UIAtlas> targetObject;
  Value param;
  AssetCallback callBack;
  std::string path;

 private:
  static inline std::deque<Ref<UIAtlasLoadVO>> _cache;
};

}  // namespace motte
