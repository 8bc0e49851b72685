/*
 * Decodes the generated figure in memory and keeps the three things a skinning player is set up
 * from: the bake with its mesh, the animation and the raw texture data.
 */
#pragma once

#include "Figure.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/AssetKind.h"
#include "host/assets/TextAsset.h"
#include "siege/skinning/GPUSkinningAnimation.h"

namespace motte::test {

/// The generated figure's bake, as its model file holds it, decoded in this process.
struct BakedFigure {
  BakedFigure() {
    const AssetFile file{.name = "Figure",
                         .path = "Models/Figure.gltf",
                         .bytes = figure::WriteFigure(),
                         .settings = figure::WriteFigureSettings()};
    // Answers each lookup with nothing, so the figure must decode without other assets.
    const AssetResolver resolver = [](const AssetFile&, std::string_view) { return Values(); };
    const Values objects = AssetKind::Decode(Decoding{.file = file, .resolver = resolver});
    bake = SkinningBake::Among(objects);
    for (const Value& each : objects) {
      // Value hands out const pointers while Ref holds a mutable one, hence the cast. If no object
      // has the type, the member stays null.
      if (auto* found = const_cast<GPUSkinningAnimation*>(each.As<GPUSkinningAnimation>())) anim = found;
      if (auto* found = const_cast<TextAsset*>(each.As<TextAsset>())) textureRawData = found;
    }
  }

  Ref<SkinningBake> bake;
  Ref<GPUSkinningAnimation> anim;
  Ref<TextAsset> textureRawData;
};

}  // namespace motte::test
