/*
 * Blurs a texture on the GPU through one shared material, and blends colour arrays on the CPU.
 */
#include "ui/backdrop/RenderTexureUtils.h"

#include "host/core/Error.h"
#include "ui/backdrop/ThroughPass.h"

namespace motte {

Ref<Material> RenderTexureUtils::material() {
  // Both are made again once destroyed. A shader set while the material lives is not used until
  // the material is remade.
  if (!CurShader || CurShader->isDestroyed()) CurShader = Shader::Get(ShaderName);
  if (!_curMaterial || _curMaterial->isDestroyed()) _curMaterial = New<Material>(CurShader);
  return _curMaterial;
}

Ref<RenderTexture> RenderTexureUtils::BlurRenderTexure(RenderTexture& sourceTexture) {
  static const ShaderProperty kStride("_DownSampleValue");
  // The bounds keep the shifts below defined. With 2 halvings, a spread of 4 becomes 4 / 4 = 1,
  // and a width of 1024 becomes 256.
  const int halvings = std::clamp(DownSampleNum, 0, 30);
  const float spread = std::ldexp(BlurSpreadSize, -halvings);
  const Ref<Material> blur = material();

  blur->SetFloat(kStride, spread);
  sourceTexture.filter = TextureFilter::Bilinear;
  Ref<RenderTexture> image = RenderTexture::GetTemporary(std::max(1, sourceTexture.width() >> halvings),
                                                         std::max(1, sourceTexture.height() >> halvings));
  Drawing::CopyImage(sourceTexture, *image, blur.get(), 0);
  for (int i = 0; i < BlurIterations; ++i) {
    blur->SetFloat(kStride, static_cast<float>(i) + spread);
    // ThroughPass gives its input back, so only the last image is left for the caller to release.
    image = ThroughPass(ThroughPass(image, *blur, 1), *blur, 2);
  }
  return image;
}

std::vector<Color> RenderTexureUtils::DoColor(std::vector<Color> source, const std::vector<Color>& target) {
  if (target.size() < source.size()) throw Error("The target has fewer colours than the source");
  for (size_t i = 0; i < source.size(); ++i) {
    const Color over = target[i];
    if (over.a == 1) {
      source[i] = over;
    } else if (over.a > 0 && over.a < 1) {
      // An alpha of 0.25 takes a red of 0.8 over 0.4 to 0.7.
      const Color mixed = Lerp(source[i], over, over.a);
      source[i] = {mixed.r, mixed.g, mixed.b, source[i].a};
    }
  }
  return source;
}

}  // namespace motte
