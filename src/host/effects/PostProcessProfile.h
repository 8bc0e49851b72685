#pragma once

#include "host/core/Asset.h"
#include "host/effects/BloomModel.h"
#include "host/effects/ColorGradingModel.h"
#include "host/effects/VignetteModel.h"

namespace motte::inline host {

/// The effects of a camera's `PostProcessing`: bloom, colour grading and a vignette, each with its own switch. A
/// profile may be shared by several cameras, and changes show in their next images.
class PostProcessProfile final : public Asset {
 public:
  const Ref<BloomModel>& bloom() const { return _bloom; }
  const Ref<ColorGradingModel>& colorGrading() const { return _colorGrading; }
  const Ref<VignetteModel>& vignette() const { return _vignette; }

 private:
  Ref<BloomModel> _bloom = New<BloomModel>();
  Ref<ColorGradingModel> _colorGrading = New<ColorGradingModel>();
  Ref<VignetteModel> _vignette = New<VignetteModel>();
};

}  // namespace motte::inline host
