#pragma once

#include <vector>

#include "host/core/Asset.h"
#include "host/core/Callback.h"
#include "host/core/Type.h"
#include "ui/toolkit/widgets/UIGeometry.h"
#include "ui/toolkit/widgets/UISpriteData.h"

namespace motte {

/// Named pictures on one texture. The texture is given directly, by a material, or by a material that is loaded on
/// demand from `materialPath`. An atlas with a replacement stands for that one.
class UIAtlas : public Asset {
 public:
  /// The atlases whose material has arrived and whose sprites are yet to be redrawn, by material path.
  static OrderedMap<std::string, std::vector<Ref<UIAtlas>>>& atlasLoadCompleteMap();
  /// Runs `MarkAsChangedByUI` on all of them and empties the map.
  static void RedrawLoadedAtlases();

  const std::vector<Ref<UISpriteData>>& spriteList() const { return source()._sprites; }
  void SetSpriteList(std::vector<Ref<UISpriteData>> sprites);
  /// Empty when there is none of that name.
  Ref<UISpriteData> GetSprite(std::string_view spriteName) const;
  /// Logs once that something was to be drawn with a sprite that it lacks.
  void ReportMissing(std::string_view spriteName) const;
  /// The names, in the atlas's order.
  std::vector<std::string> GetListOfSprites() const;
  /// Where the sprite lies on the texture.
  Rect UvOf(const UISpriteData& sprite) const;

  Ref<UIAtlas> replacement() const { return _replacement; }
  /// Throws `Error` for one that leads back to this atlas.
  void SetReplacement(Ref<UIAtlas> replacement);

  /// Empty while it is loading. Reading it starts the load when one is due.
  Ref<Material> spriteMaterial();
  void SetSpriteMaterial(Ref<Material> material);
  /// Its own material, without loading.
  Ref<Material> GetMaterialByEditor() const { return _material; }
  /// The material's texture, or else the one that was set.
  Ref<Texture> texture() const;
  void SetTexture(Ref<Texture> texture);
  /// What its sprites are drawn with. Starts the load when one is due.
  UIPaint paint();

  /// Whether it, or its replacement, has something to draw with.
  bool CheckMaterial() const;
  /// Whether its sprites have to wait for a material that is loaded on demand.
  bool isWaiting() const { return !CheckMaterial() && !(_materialPath.empty() && source()._materialPath.empty()); }
  /// Asks for the material at `materialPath`, unless that is the one shown.
  void LoadMaterial();
  void LoadMaterialCallBack(const Value& resource, const Value& parameter);
  /// Enters it in `atlasLoadCompleteMap`.
  void RefreshMaterial();
  /// Has the sprites and labels that draw from it, or from a related atlas, redrawn.
  void MarkAsChangedByUI();
  /// Differs from its last reading when what it shows may have changed.
  uint64_t version() const;

  /// Whether the material shown is the low-resolution one.
  bool CheckIsLowScale() const;
  /// 0 for a texture smaller than the full resolution, -1 for any other or none, -2 when that size is not set.
  int CheckTextureLowScale(const Ref<Texture>& texture) const;

  const std::string& materialPath() const { return _materialPath; }
  void SetMaterialPath(std::string path);

  /// The resource path of the bundle that owns the atlas.
  std::string assetsPath;
  std::string lowMaterialPath;
  /// The path of the material that is shown.
  std::string showMaterialPath;
  /// The size of the full-resolution texture; 0 means that of the texture in use.
  int materialTextureWidth = 0;
  int materialTextureHeight = 0;
  float lowScale = 1;

 protected:
  void OnUnload() override;

 private:
  friend void DescribeUiToolkitWidgets(Types&);

  /// The last of its chain of replacements.
  UIAtlas& source();
  const UIAtlas& source() const { return const_cast<UIAtlas*>(this)->source(); }
  void RequestMaterial();
  void Touch();

  std::vector<Ref<UISpriteData>> _sprites;
  TextMap<Ref<UISpriteData>> _spritesByName;
  Ref<UIAtlas> _replacement;
  Ref<Material> _material;
  Ref<Texture> _texture;
  std::string _materialPath;
  /// The path of the load in progress.
  std::string _useMaterialPath;
  int64_t _requestFrame = -1;
  uint64_t _version = 0;
};

}  // namespace motte
