#include "host/core/Describe.h"
#include "host/effects/LensFlare.h"
#include "host/effects/PostProcessProfile.h"
#include "host/effects/PostProcessing.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"

namespace motte::inline host {

void DescribeHostEffects(Types& types) {
  using P = PostProcessProfile;
  types.Class<PostProcessProfile, Asset>("Host.PostProcessProfile")
      .Constructor<>()
      .Field("bloomEnabled", &P::bloomEnabled, kScriptStored)
      .Field("bloomIntensity", &P::bloomIntensity, kScriptStored)
      .Field("bloomThreshold", &P::bloomThreshold, kScriptStored)
      .Field("bloomTint", &P::bloomTint, kScriptStored)
      .Field("colorGradingEnabled", &P::colorGradingEnabled, kScriptStored)
      .Field("postExposure", &P::postExposure, kScriptStored)
      .Field("contrast", &P::contrast, kScriptStored)
      .Field("saturation", &P::saturation, kScriptStored)
      .Field("colorFilter", &P::colorFilter, kScriptStored)
      .Field("vignetteEnabled", &P::vignetteEnabled, kScriptStored)
      .Field("vignetteIntensity", &P::vignetteIntensity, kScriptStored)
      .Field("vignetteSmoothness", &P::vignetteSmoothness, kScriptStored)
      .Field("vignetteCenter", &P::vignetteCenter, kScriptStored)
      .Field("vignetteColor", &P::vignetteColor, kScriptStored);
  types.Class<PostProcessing, Component>("Host.PostProcessing")
      .Field("profile", &PostProcessing::profile, kScriptStored)
      .Property("material", &PostProcessing::material);

  types.Class<LensFlare::Element>("Host.LensFlare.Element")
      .Constructor<>()
      .Field("position", &LensFlare::Element::position, kScriptStored)
      .Field("size", &LensFlare::Element::size, kScriptStored)
      .Field("color", &LensFlare::Element::color, kScriptStored)
      .Field("texture", &LensFlare::Element::texture, kScriptStored);
  types.Class<LensFlare, Component>("Host.LensFlare")
      .Method("SetCamera", &LensFlare::SetCamera)
      .Property("camera", &LensFlare::camera)
      .Property("isVisible", &LensFlare::isVisible)
      .Field("brightness", &LensFlare::brightness, kScriptStored)
      .Field("color", &LensFlare::color, kScriptStored)
      .Field("occlusionMask", &LensFlare::occlusionMask, kScriptStored)
      .Field("elements", &LensFlare::elements, kScriptStored);
}

}  // namespace motte::inline host
