/*
 * Registers the backdrop components and the image helpers for scripts, and states for each member
 * whether it is a field, a property or a method.
 */
#include "host/core/Describe.h"
#include "ui/backdrop/CameraSprite.h"
#include "ui/backdrop/RenderTexureUtils.h"
#include "ui/backdrop/ScreenshotsToRT.h"
#include "ui/backdrop/ShowScreenshotBG.h"

namespace motte {

void DescribeUiBackdrop(Types& types) {
  types.Class<ShowScreenshotBG, Component>("GameFrameWork.ShowScreenshotBG")
      .Method("SetTextureDepth", &ShowScreenshotBG::SetTextureDepth);

  // `ShowCount` is read-only for scripts because the component overwrites it with the size of its
  // stack whenever that may have changed.
  types.Class<ScreenshotsToRT, Component>("GameFrameWork.ScreenshotsToRT")
      .Unlisted()
      .Field("TextureWidth", &ScreenshotsToRT::TextureWidth, kScriptStored)
      .Field("TextureHeight", &ScreenshotsToRT::TextureHeight, kScriptStored)
      .Field("BlurMaterial", &ScreenshotsToRT::BlurMaterial, kScriptStored)
      .Field("BlurSize", &ScreenshotsToRT::BlurSize, kScriptStored)
      .Field("BlurCount", &ScreenshotsToRT::BlurCount, kScriptStored)
      .Field("OutputRT", &ScreenshotsToRT::OutputRT, kScriptStored)
      .Field("ShowCount", &ScreenshotsToRT::ShowCount, kScript | kReadOnly);

  // These entries are static, so all scripts share one set of blur settings. `material` is a
  // property: reading it can create the shader and the material, whereas reading `CurShader`
  // creates nothing and may give an empty value.
  types.Class<RenderTexureUtils>("GameFrameWork.RenderTexureUtils")
      .StaticField("CurShader", &RenderTexureUtils::CurShader)
      .StaticField("DownSampleNum", &RenderTexureUtils::DownSampleNum)
      .StaticField("BlurSpreadSize", &RenderTexureUtils::BlurSpreadSize)
      .StaticField("BlurIterations", &RenderTexureUtils::BlurIterations)
      .StaticProperty("material", &RenderTexureUtils::material)
      .StaticMethod("BlurRenderTexure", &RenderTexureUtils::BlurRenderTexure)
      .StaticMethod("DoColor", &RenderTexureUtils::DoColor);

  // `source` has no setter, and reading it on an enabled component first lets the drawing catch
  // up.
  types.Class<CameraSprite, Component>("GameFrameWork.CameraSprite")
      .Property("source", &CameraSprite::source)
      .Field("cameraName", &CameraSprite::cameraName, kScriptStored);
}

}  // namespace motte
