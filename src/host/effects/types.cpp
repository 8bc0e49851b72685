/*
 * Registers the image effects with `Types`: the models with their settings, the profile that holds
 * them, and the two components that draw. Each name is a string apart from its member, so renaming
 * a C++ field leaves the registered name as it was.
 */
#include "host/core/Describe.h"
#include "host/effects/LensFlare.h"
#include "host/effects/PostProcessProfile.h"
#include "host/effects/PostProcessing.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"

namespace motte::inline host {

void DescribeHostEffects(Types& types) {
  // The switch is described once, on the base that the three models name.
  types.Class<PostProcessingModel>("Host.PostProcessingModel")
      .Field("enabled", &PostProcessingModel::enabled, kScriptStored);
  using Bloom = BloomModel::Settings;
  // A new value starts with intensity 1, threshold 0.8 and a white tint, so assigning it to a
  // model resets its bloom.
  types.Class<Bloom>("Host.BloomModel.Settings")
      .Constructor<>()
      .Field("intensity", &Bloom::intensity, kScriptStored)
      .Field("threshold", &Bloom::threshold, kScriptStored)
      .Field("tint", &Bloom::tint, kScriptStored);
  types.Class<BloomModel, PostProcessingModel>("Host.BloomModel")
      .Field("settings", &BloomModel::settings, kScriptStored);
  using Grading = ColorGradingModel::Settings;
  // The defaults are neutral: enabling the grading changes nothing until a value is set.
  types.Class<Grading>("Host.ColorGradingModel.Settings")
      .Constructor<>()
      .Field("postExposure", &Grading::postExposure, kScriptStored)
      .Field("contrast", &Grading::contrast, kScriptStored)
      .Field("saturation", &Grading::saturation, kScriptStored)
      .Field("colorFilter", &Grading::colorFilter, kScriptStored);
  types.Class<ColorGradingModel, PostProcessingModel>("Host.ColorGradingModel")
      .Field("settings", &ColorGradingModel::settings, kScriptStored);
  using Vignette = VignetteModel::Settings;
  // Unlike the grading, the defaults already darken: intensity 0.45 towards black shows as soon as
  // the model is enabled.
  types.Class<Vignette>("Host.VignetteModel.Settings")
      .Constructor<>()
      .Field("intensity", &Vignette::intensity, kScriptStored)
      .Field("smoothness", &Vignette::smoothness, kScriptStored)
      .Field("center", &Vignette::center, kScriptStored)
      .Field("color", &Vignette::color, kScriptStored);
  types.Class<VignetteModel, PostProcessingModel>("Host.VignetteModel")
      .Field("settings", &VignetteModel::settings, kScriptStored);
  // The profile makes its three models itself and has no setters for them, so callers change a
  // model's switch and settings, not the model.
  types.Class<PostProcessProfile, Asset>("Host.PostProcessProfile")
      .Constructor<>()
      .Property("bloom", &PostProcessProfile::bloom, nullptr, kScriptStored)
      .Property("colorGrading", &PostProcessProfile::colorGrading, nullptr, kScriptStored)
      .Property("vignette", &PostProcessProfile::vignette, nullptr, kScriptStored);
  // `Component` is given as the base, although `ImageEffect` stands between the two in C++.
  types.Class<PostProcessing, Component>("Host.PostProcessing")
      .Field("profile", &PostProcessing::profile, kScriptStored)
      .Property("material", &PostProcessing::material);

  // A new element lies on the light, 0.2 of the image's height wide, white and without a texture.
  types.Class<LensFlare::Element>("Host.LensFlare.Element")
      .Constructor<>()
      .Field("position", &LensFlare::Element::position, kScriptStored)
      .Field("size", &LensFlare::Element::size, kScriptStored)
      .Field("color", &LensFlare::Element::color, kScriptStored)
      .Field("texture", &LensFlare::Element::texture, kScriptStored);
  // The camera is changed through `SetCamera` because the image hook has to move with it. The
  // plain fields need no such step: they are read again for each image.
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
