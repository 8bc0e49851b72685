#include "host/effects/PostProcessing.h"

#include <cmath>

#include "host/effects/PostProcessProfile.h"
#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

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

bool AnyEffect(const PostProcessProfile& profile) {
  return (profile.bloomEnabled && profile.bloomIntensity > 0) || profile.colorGradingEnabled ||
         (profile.vignetteEnabled && profile.vignetteIntensity > 0);
}

}  // namespace

void PostProcessing::OnCreate() {
  const Ref<Shader> shader = Shader::Find("Hidden/PostProcessing");
  if (shader && shader->isSupported()) _material = New<Material>(shader);
}

void PostProcessing::OnEnable() {
  _hooked = GetComponent<Camera>();
  if (_hooked) _hooked->AddImageHook({this, &PostProcessing::RenderImage});
}

void PostProcessing::OnDisable() {
  if (_hooked) _hooked->RemoveImageHook({this, &PostProcessing::RenderImage});
  _hooked = {};
}

Ref<RenderTexture> PostProcessing::Bloom(RenderTexture& source) const {
  // The glow is blurred at half the size: wider for the same reads, and cheaper.
  const int width = std::max(source.width() / 2, 1), height = std::max(source.height() / 2, 1);
  const Ref<RenderTexture> glow = RenderTexture::GetTemporary(width, height);
  const Ref<RenderTexture> across = RenderTexture::GetTemporary(width, height);
  _material->SetFloat(Names().threshold, profile->bloomThreshold);
  Drawing::CopyImage(source, *glow, _material.get(), kBrightParts);
  Drawing::CopyImage(*glow, *across, _material.get(), kBlurAcross);
  Drawing::CopyImage(*across, *glow, _material.get(), kBlurUp);
  RenderTexture::ReleaseTemporary(across);
  _material->SetTexture(Names().bloomTex, glow);
  return glow;
}

void PostProcessing::RenderImage(RenderTexture& source, RenderTexture& destination) {
  if (!_material || !profile || !AnyEffect(*profile)) return Drawing::CopyImage(source, destination);
  const PostProcessProfile& settings = *profile;
  const bool blooms = settings.bloomEnabled && settings.bloomIntensity > 0;
  const Ref<RenderTexture> glow = blooms ? Bloom(source) : nullptr;
  if (!blooms) _material->SetTexture(Names().bloomTex, Texture::White());
  _material->SetFloat(Names().bloomIntensity, blooms ? settings.bloomIntensity : 0);
  _material->SetColor(Names().bloomTint, settings.bloomTint);
  _material->SetVector(Names().colorParams, {std::exp2(settings.postExposure), settings.contrast, settings.saturation,
                                             settings.colorGradingEnabled ? 1.0F : 0.0F});
  _material->SetColor(Names().colorFilter, settings.colorFilter);
  _material->SetVector(Names().vignetteParams,
                       {settings.vignetteEnabled ? settings.vignetteIntensity : 0, settings.vignetteSmoothness,
                        settings.vignetteCenter.x, settings.vignetteCenter.y});
  _material->SetColor(Names().vignetteColor, settings.vignetteColor);
  Drawing::CopyImage(source, destination, _material.get(), kComposite);
  if (glow) RenderTexture::ReleaseTemporary(glow);
}

}  // namespace motte::inline host
