/*
 * Blends each camera image into an accumulation texture and shows the result. The material is made
 * on first use; the texture is replaced when the image size changes and released when the effect
 * is disabled.
 */
#include "sniper/effects/MotionBlur.h"

#include "host/render/Drawing.h"
#include "host/render/Material.h"
#include "host/render/RenderTexture.h"

namespace motte {

const Ref<Material>& MotionBlur::material() {
  if (!motionBlurMaterial) motionBlurMaterial = CheckShaderAndCreateMaterial(motionBlurShader);
  return motionBlurMaterial;
}

void MotionBlur::OnCreate() {
  if (!motionBlurShader) motionBlurShader = Shader::Find("Hidden/MotionBlur");
}

void MotionBlur::OnDisable() {
  SniperPostEffectBase::OnDisable();
  if (accumulationTexture) accumulationTexture->Release();
  accumulationTexture = nullptr;
}

void MotionBlur::RenderImage(RenderTexture& source, RenderTexture& destination) {
  static const ShaderProperty kBlurAmount("_BlurAmount");
  const Ref<host::Material>& blend = material();
  if (!blend) return Drawing::CopyImage(source, destination);
  if (!accumulationTexture || accumulationTexture->width() != source.width() ||
      accumulationTexture->height() != source.height()) {
    if (accumulationTexture) accumulationTexture->Release();
    accumulationTexture = New<RenderTexture>(source.width(), source.height());
    // Starting from the current image keeps undefined texture contents out of the first blend.
    Drawing::CopyImage(source, *accumulationTexture);
  }
  // The shader takes the new image's weight, not the trail's: a blurAmount of 0.8 gives 0.2.
  blend->SetFloat(kBlurAmount, 1 - blurAmount);
  Drawing::CopyImage(source, *accumulationTexture, blend.get());
  Drawing::CopyImage(*accumulationTexture, destination);
}

}  // namespace motte
