#pragma once

#include "host/core/List.h"
#include "host/render/Texture.h"
#include "ui/extended/MovieClip.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte {

/// Shows a row of textures one after the other.
class ExtendTextureMovieClip : public MovieClip {
 public:
  /// The picture changes when that frame ends, so -1 leads to the first one. Nothing happens for an index that is
  /// otherwise outside the list.
  void GoToAndPlay(int index);

  Handle<UITexture> srcTexture;
  Ref<List<Ref<Texture>>> textureList = New<List<Ref<Texture>>>();

 private:
  void OnFixedStep() override;
  int frameCount() const { return textureList ? textureList->Count() : 0; }
};

}  // namespace motte
