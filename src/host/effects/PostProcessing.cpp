/*
 * Runs a camera's image through bloom, colour grading and a vignette with one material.
 * `RenderImage` first has `Bloom` make a blurred, half-size glow when bloom is on, then sets the
 * uniforms of all three effects and draws them in a single composite pass. The profile is read
 * anew for each image, and the temporary textures are given back before the image is done.
 */
#include "host/effects/PostProcessing.h"

#include <cmath>

#include "host/effects/PostProcessProfile.h"
#include "host/render/Drawing.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"

namespace motte::inline host {
namespace {

// Handed to `CopyImage` as the pass to draw with, so the numbers have to agree with the order of
// the shader's passes.
enum Pass { kBrightParts = 0, kBlurAcross = 1, kBlurUp = 2, kComposite = 3 };

/// The uniforms of the effects' shader.
struct Uniforms {
  ShaderProperty threshold{"_Threshold"}, bloomTex{"_BloomTex"}, bloomIntensity{"_BloomIntensity"},
      bloomTint{"_BloomTint"}, colorParams{"_ColorParams"}, colorFilter{"_ColorFilter"},
      vignetteParams{"_VignetteParams"}, vignetteColor{"_VignetteColor"};
};
const Uniforms& Names() {
  static const Uniforms names;
  return names;
}

// An intensity of 0 counts as off, which spares the three glow passes.
bool Blooms(const PostProcessProfile& profile) {
  return profile.bloom()->enabled && profile.bloom()->settings.intensity > 0;
}
bool Vignettes(const PostProcessProfile& profile) {
  return profile.vignette()->enabled && profile.vignette()->settings.intensity > 0;
}
bool AnyEffect(const PostProcessProfile& profile) {
  return Blooms(profile) || profile.colorGrading()->enabled || Vignettes(profile);
}

}  // namespace

void PostProcessing::OnCreate() { _material = MaterialFor(Shader::Find("Hidden/PostProcessing")); }

Ref<RenderTexture> PostProcessing::Bloom(RenderTexture& source) const {
  // The glow is blurred at half the size: wider for the same reads, and cheaper.
  const int width = std::max(source.width() / 2, 1), height = std::max(source.height() / 2, 1);
  const Ref<RenderTexture> glow = RenderTexture::GetTemporary(width, height);
  const Ref<RenderTexture> across = RenderTexture::GetTemporary(width, height);
  _material->SetFloat(Names().threshold, profile->bloom()->settings.threshold);
  Drawing::CopyImage(source, *glow, _material.get(), kBrightParts);
  // The blur goes one direction at a time, and `across` holds the half-done result because a pass
  // cannot read the texture it draws to.
  Drawing::CopyImage(*glow, *across, _material.get(), kBlurAcross);
  Drawing::CopyImage(*across, *glow, _material.get(), kBlurUp);
  RenderTexture::ReleaseTemporary(across);
  _material->SetTexture(Names().bloomTex, glow);
  return glow;
}

void PostProcessing::RenderImage(RenderTexture& source, RenderTexture& destination) {
  if (!_material || !profile || !AnyEffect(*profile)) return Drawing::CopyImage(source, destination);
  const bool blooms = Blooms(*profile);
  const BloomModel::Settings& bloom = profile->bloom()->settings;
  const ColorGradingModel::Settings& grading = profile->colorGrading()->settings;
  const VignetteModel::Settings& vignette = profile->vignette()->settings;
  const Ref<RenderTexture> glow = blooms ? Bloom(source) : nullptr;
  // Replaces the glow of an earlier image, which has been released; the intensity of 0 set next
  // keeps the white from showing.
  if (!blooms) _material->SetTexture(Names().bloomTex, Texture::White());
  _material->SetFloat(Names().bloomIntensity, blooms ? bloom.intensity : 0);
  _material->SetColor(Names().bloomTint, bloom.tint);
  // Exposure turns from stops into a factor: 1 gives 2, 0 gives 1 and -1 gives 0.5. The last
  // component is the grading's switch, as the pass also runs for bloom or vignette alone.
  _material->SetVector(Names().colorParams, {std::exp2(grading.postExposure), grading.contrast, grading.saturation,
                                             profile->colorGrading()->enabled ? 1.0F : 0.0F});
  _material->SetColor(Names().colorFilter, grading.colorFilter);
  _material->SetVector(Names().vignetteParams, {Vignettes(*profile) ? vignette.intensity : 0, vignette.smoothness,
                                                vignette.center.x, vignette.center.y});
  _material->SetColor(Names().vignetteColor, vignette.color);
  Drawing::CopyImage(source, destination, _material.get(), kComposite);
  // Only now, because the composite pass reads the glow through `_BloomTex`.
  if (glow) RenderTexture::ReleaseTemporary(glow);
}

}  // namespace motte::inline host
