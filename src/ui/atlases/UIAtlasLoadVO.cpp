/*
 * Keeps used request records in a first-in, first-out pool, so that `CreateVO` can refill an old
 * one.
 */
#include "ui/atlases/UIAtlasLoadVO.h"

namespace motte {

Ref<UIAtlasLoadVO> UIAtlasLoadVO::CreateVO(std::string pathS, AssetCallback call, Handle<UIAtlas> gObj, Value param) {
  Ref<UIAtlasLoadVO> vo = _cache.empty() ? New<UIAtlasLoadVO>() : _cache.front();
  if (!_cache.empty()) _cache.pop_front();
  vo->init(std::move(pathS), std::move(call), gObj, std::move(param));
  return vo;
}

void UIAtlasLoadVO::RecoverVO(const Ref<UIAtlasLoadVO>& vo) {
  constexpr size_t kPoolSize = 51;
  // Emptied even when the pool is full, which releases the callback and parameter at once; the
  // caller must not use the record afterwards.
  vo->recover();
  if (_cache.size() < kPoolSize) _cache.push_back(vo);
}

void UIAtlasLoadVO::init(std::string pathS, AssetCallback call, Handle<UIAtlas> gObj, Value parameter) {
  path = std::move(pathS);
  callBack = std::move(call);
  targetObject = gObj;
  param = std::move(parameter);
}

}  // namespace motte
