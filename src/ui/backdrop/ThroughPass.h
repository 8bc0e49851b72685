#pragma once

#include "host/render/Drawing.h"

namespace motte {

/// A temporary texture with the image of `temporary` after one pass of the material. `temporary` is given back.
inline Ref<RenderTexture> ThroughPass(const Ref<RenderTexture>& temporary, const Material& material, int pass) {
  Ref<RenderTexture> result = RenderTexture::GetTemporary(temporary->width(), temporary->height());
  Drawing::CopyImage(*temporary, *result, &material, pass);
  RenderTexture::ReleaseTemporary(temporary);
  return result;
}

}  // namespace motte
