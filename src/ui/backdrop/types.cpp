#include "host/core/Describe.h"
#include "ui/backdrop/CameraSprite.h"
#include "ui/backdrop/RenderTexureUtils.h"
#include "ui/backdrop/ScreenshotsToRT.h"
#include "ui/backdrop/ShowScreenshotBG.h"

namespace motte {

void DescribeUiBackdrop(Types& types) {
  types.Class<ShowScreenshotBG, Component>("GameFrameWork.ShowScreenshotBG")
      .Method("SetTextureDepth", &ShowScreenshotBG::SetTextureDepth);

  types.Class<ScreenshotsToRT, Component>("GameFrameWork.ScreenshotsToRT")
      .Unlisted()
      .Field("TextureWidth", &ScreenshotsToRT::TextureWidth, kScript | kStored)
      .Field("TextureHeight", &ScreenshotsToRT::TextureHeight, kScript | kStored)
      .Field("BlurMaterial", &ScreenshotsToRT::BlurMaterial, kScript | kStored)
      .Field("BlurSize", &ScreenshotsToRT::BlurSize, kScript | kStored)
      .Field("BlurCount", &ScreenshotsToRT::BlurCount, kScript | kStored)
      .Field("OutputRT", &ScreenshotsToRT::OutputRT, kScript | kStored)
      .Field("ShowCount", &ScreenshotsToRT::ShowCount, kScript | kReadOnly);

  types.Class<RenderTexureUtils>("GameFrameWork.RenderTexureUtils")
      .StaticField("CurShader", &RenderTexureUtils::CurShader)
      .StaticField("DownSampleNum", &RenderTexureUtils::DownSampleNum)
      .StaticField("BlurSpreadSize", &RenderTexureUtils::BlurSpreadSize)
      .StaticField("BlurIterations", &RenderTexureUtils::BlurIterations)
      .StaticProperty("material", &RenderTexureUtils::material)
      .StaticMethod("BlurRenderTexure", &RenderTexureUtils::BlurRenderTexure)
      .StaticMethod("DoColor", &RenderTexureUtils::DoColor);

  types.Class<CameraSprite, Component>("GameFrameWork.CameraSprite")
      .Property("source", &CameraSprite::source)
      .Field("cameraName", &CameraSprite::cameraName, kScript | kStored);
}

}  // namespace motte
