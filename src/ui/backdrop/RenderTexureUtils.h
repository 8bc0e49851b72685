#pragma once

#include "host/render/Material.h"
#include "host/render/RenderTexture.h"

namespace motte {

/// Image helpers for the scripts. Main thread only.
class RenderTexureUtils {
 public:
  static constexpr std::string_view ShaderName = "Custom/RapidBlurEffect";

  /// Made from `CurShader` on first use.
  static Ref<Material> material();
  /// A temporary texture with the shrunk and blurred image; the caller releases it.
  static Ref<RenderTexture> BlurRenderTexure(RenderTexture& sourceTexture);
  /// Lays `target` over `source` by its alpha; only an opaque colour changes the alpha of `source`, and an alpha above
  /// 1 changes nothing. Throws `Error` when `target` is the shorter.
  static std::vector<Color> DoColor(std::vector<Color> source, const std::vector<Color>& target);

  /// Found by `ShaderName` on first use, unless one has been set.
  static inline Ref<Shader> CurShader;
  /// How often the image's sides are halved, from 0 to 30.
  static inline int DownSampleNum = 0;
  /// In pixels of the source.
  static inline float BlurSpreadSize = 0;
  static inline int BlurIterations = 6;

 private:
  static inline Ref<Material> _curMaterial;
};

}  // namespace motte
