/*
 * Holds named sprites with the material and texture they are cut from, and loads that material by
 * path when it is asked for. An atlas may stand for another: sprites, texture and material are
 * then read and set at the end of the chain of replacements. A new material is not announced at
 * once; the atlases wait in a shared map until a redraw marks them as changed, which raises their
 * version.
 */
#include "ui/toolkit/widgets/UIAtlas.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/LogOnce.h"
#include "host/render/Material.h"
#include "host/scene/Clock.h"
#include "ui/atlases/WebUIAtlasManager.h"

namespace motte {
namespace {

using LoadedAtlases = OrderedMap<std::string, std::vector<Ref<UIAtlas>>>;

// A reference can outlast its asset, so a destroyed one counts as none.
template <class T>
Ref<T> IfLoaded(const Ref<T>& asset) {
  return asset && !asset->isDestroyed() ? asset : nullptr;
}

}  // namespace

LoadedAtlases& UIAtlas::atlasLoadCompleteMap() { return Singleton<LoadedAtlases>(); }

void UIAtlas::RedrawLoadedAtlases() {
  // The map is emptied before the loop, so an atlas queued meanwhile goes into the next round and
  // does not disturb this one.
  for (const auto& [path, atlases] : std::exchange(atlasLoadCompleteMap(), {})) {
    for (const Ref<UIAtlas>& atlas : atlases) atlas->MarkAsChangedByUI();
  }
}

void UIAtlas::SetSpriteList(std::vector<Ref<UISpriteData>> sprites) {
  if (_replacement) return source().SetSpriteList(std::move(sprites));
  _sprites = std::move(sprites);
  // Empty references go first, since the index below reads each sprite's name.
  std::erase(_sprites, Ref<UISpriteData>());
  _spritesByName.clear();
  for (const Ref<UISpriteData>& sprite : _sprites) _spritesByName.emplace(sprite->name, sprite);
  Touch();
}

Ref<UISpriteData> UIAtlas::GetSprite(std::string_view spriteName) const {
  const auto& sprites = source()._spritesByName;
  const auto found = sprites.find(spriteName);
  return found == sprites.end() ? nullptr : found->second;
}

void UIAtlas::ReportMissing(std::string_view spriteName) const {
  LogContentErrorOnce(fmt::format("The sprite \"{}\" is missing from the atlas \"{}\"", spriteName, name));
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
  std::vector<std::string> names;
  for (const Ref<UISpriteData>& sprite : spriteList()) names.push_back(sprite->name);
  return names;
}

Rect UIAtlas::UvOf(const UISpriteData& sprite) const {
  const Ref<Texture> shown = texture();
  if (!shown) return {0, 0, 1, 1};
  const UIAtlas& atlas = source();
  const auto width = static_cast<float>(atlas.materialTextureWidth > 0 ? atlas.materialTextureWidth : shown->width());
  const auto height =
      static_cast<float>(atlas.materialTextureHeight > 0 ? atlas.materialTextureHeight : shown->height());
  // Sprites count y from the top, the result from the bottom: y 64 and height 64 in 256 give 1 -
  // 128 / 256 = 0.5. A declared size goes before the texture's own, so a smaller texture yields
  // the same shares.
  const Vector2 size = sprite.size();
  return {static_cast<float>(sprite.x) / width, 1 - (static_cast<float>(sprite.y) + size.y) / height, size.x / width,
          size.y / height};
}

// The walk ends because `SetReplacement` refuses a chain that leads back to the atlas itself.
UIAtlas& UIAtlas::source() {
  UIAtlas* last = this;
  while (last->_replacement) last = last->_replacement.get();
  return *last;
}

void UIAtlas::SetReplacement(Ref<UIAtlas> replacement) {
  for (const UIAtlas* each = replacement.get(); each; each = each->_replacement.get()) {
    if (each == this) throw Error("The atlas " + name + " cannot stand for itself");
  }
  _replacement = std::move(replacement);
  Touch();
}

Ref<Material> UIAtlas::spriteMaterial() {
  for (Ref<UIAtlas> each = this; each; each = each->replacement()) each->LoadMaterial();
  return IfLoaded(source()._material);
}

void UIAtlas::SetSpriteMaterial(Ref<Material> material) {
  source()._material = std::move(material);
  // This only queues them; the version rises when `RedrawLoadedAtlases` runs.
  for (UIAtlas* each = this; each; each = each->_replacement.get()) each->RefreshMaterial();
}

Ref<Texture> UIAtlas::texture() const {
  const Ref<Material> material = IfLoaded(source()._material);
  const Ref<Texture> own = material ? material->mainTexture() : nullptr;
  return own ? own : source()._texture;
}

void UIAtlas::SetTexture(Ref<Texture> texture) {
  if (_replacement) return source().SetTexture(std::move(texture));
  _texture = std::move(texture);
  Touch();
}

UIPaint UIAtlas::paint() {
  Ref<Material> material = spriteMaterial();
  return {std::move(material), texture()};
}

bool UIAtlas::CheckMaterial() const { return IfLoaded(_material) || IfLoaded(source()._material) || source()._texture; }

void UIAtlas::SetMaterialPath(std::string path) {
  _materialPath = std::move(path);
  Touch();
}

void UIAtlas::LoadMaterial() {
  // A loaded material is enough unless it came from a path other than the one now wanted. While
  // `showMaterialPath` is empty, a material that was set directly is kept.
  const bool showsAnother = !showMaterialPath.empty() && showMaterialPath != _materialPath;
  if (_materialPath.empty() || (IfLoaded(source()._material) && !showsAnother)) return;
  // Every sprite of a window asks in the same frame.
  if (_useMaterialPath == _materialPath && _requestFrame == Clock::frameCount()) return;
  _useMaterialPath = _materialPath;
  RequestMaterial();
}

void UIAtlas::RequestMaterial() {
  _requestFrame = Clock::frameCount();
  WebUIAtlasManager::instance().GetRes(_materialPath, {this, &UIAtlas::LoadMaterialCallBack}, *this, _useMaterialPath);
}

void UIAtlas::LoadMaterialCallBack(const Value& resource, const Value& parameter) {
  // The path in use was sent along as the parameter. If it has changed since, this answer belongs
  // to an earlier choice and a new request is made.
  if (parameter != Value(_useMaterialPath)) return RequestMaterial();
  showMaterialPath = _useMaterialPath;
  SetSpriteMaterial(resource.As<Material>());
}

void UIAtlas::RefreshMaterial() {
  std::vector<Ref<UIAtlas>>& waiting = atlasLoadCompleteMap()[_materialPath];
  if (std::ranges::count(waiting, Ref<UIAtlas>(this)) == 0) waiting.emplace_back(this);
}

void UIAtlas::MarkAsChangedByUI() { source().Touch(); }

// Takes the highest of the chain, so a change at its end shows in each atlas that stands for it.
uint64_t UIAtlas::version() const {
  uint64_t latest = 0;
  for (const UIAtlas* each = this; each; each = each->_replacement.get()) latest = std::max(latest, each->_version);
  return latest;
}

bool UIAtlas::CheckIsLowScale() const {
  return CheckMaterial() && !showMaterialPath.empty() && showMaterialPath == lowMaterialPath;
}

// Gives -2 without a declared size, 0 when the texture falls short of it in width or height, and
// -1 when it does not or there is no texture.
int UIAtlas::CheckTextureLowScale(const Ref<Texture>& texture) const {
  if (materialTextureWidth == 0 || materialTextureHeight == 0) return -2;
  return texture && (texture->width() < materialTextureWidth || texture->height() < materialTextureHeight) ? 0 : -1;
}

// One counter serves all atlases, so the latest change has the highest number: an atlas that moves
// from a source at 9 to one at 4 becomes 10 itself and still reads as newer.
void UIAtlas::Touch() {
  static uint64_t latest = 0;
  _version = ++latest;
}

void UIAtlas::OnUnload() {
  // Cleared first, or `SetSpriteList` below would empty the sprites of the replacement.
  _replacement = nullptr;
  _material = nullptr;
  _texture = nullptr;
  _materialPath.clear();
  SetSpriteList({});
}

}  // namespace motte
