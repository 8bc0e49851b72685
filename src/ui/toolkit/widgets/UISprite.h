#pragma once

#include "ui/toolkit/widgets/UIAtlas.h"
#include "ui/toolkit/widgets/UIBasicSprite.h"

namespace motte {

/// Shows one picture of an atlas. Without an atlas or a name it draws nothing; a name that the atlas lacks is logged
/// once and drawn as a placeholder.
///
/// The opaque colours (level / 255, 0, 0), for the levels 0 to 3, draw it in greys that darken with the level.
class UISprite : public UIBasicSprite {
 public:
  Ref<UIAtlas> atlas() const { return _atlas; }
  void SetAtlas(Ref<UIAtlas> atlas) { Change(_atlas, std::move(atlas)); }
  const std::string& spriteName() const { return _spriteName; }
  void SetSpriteName(std::string name) { Change(_spriteName, std::move(name)); }
  /// Empty without an atlas, or when that has no sprite of the name.
  Ref<UISpriteData> GetSprite(std::string_view name) const { return _atlas ? _atlas->GetSprite(name) : nullptr; }

  void SetFillAmout(float amount) { SetFillAmount(amount); }
  /// A sliced sprite keeps its size.
  void MakePixelPerfect() override;
  /// While it waits for its atlas's material, has the loader look at it every 10 frames.
  void CheckWebUIHandler();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  UIPaint OnFill(UIGeometry& geometry) override;
  bool IsFillStale() const override { return _atlas && _atlas->version() != _atlasVersion; }

 private:
  Ref<UIAtlas> _atlas;
  std::string _spriteName;
  uint64_t _atlasVersion = 0;
  int64_t _lastFrame = 0;
  bool _checkUI = false;
};

}  // namespace motte
