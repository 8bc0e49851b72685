/*
 * Keeps window stills in a vector whose end is the top, and releases the textures of records it
 * discards; PopTop alone leaves that to its caller.
 */
#include "ui/backdrop/ScreenshotsStack.h"

#include <algorithm>

namespace motte {
namespace {

// The predicate only views the name, which must outlive it. Empty records match nothing.
auto IsNamed(std::string_view name) {
  return [name](const Ref<TextureInfoData>& info) { return info && info->textureName == name; };
}

void ReleaseStill(const Ref<TextureInfoData>& info) {
  if (info && info->texture) info->texture->Release();
}

}  // namespace

Ref<TextureInfoData> ScreenshotsStack::PopTop() {
  Ref<TextureInfoData> top = GetTop();
  if (!_list.empty()) _list.pop_back();
  return top;
}

bool ScreenshotsStack::CheckHasTexture(std::string_view name) const {
  return std::ranges::any_of(_list, IsNamed(name));
}

void ScreenshotsStack::RemoveWithKey(std::string_view name) {
  const auto found = std::ranges::find_if(_list, IsNamed(name));
  if (found == _list.end()) return;
  ReleaseStill(*found);
  _list.erase(found);
}

Ref<TextureInfoData> ScreenshotsStack::PopToKey(std::string_view name) {
  // Tested first, because without a match the loop below would empty the stack and then never end.
  if (!CheckHasTexture(name)) return nullptr;
  while (!IsNamed(name)(GetTop())) ReleaseStill(PopTop());
  return GetTop();
}

void ScreenshotsStack::Clear() {
  while (!_list.empty()) ReleaseStill(PopTop());
}

}  // namespace motte
