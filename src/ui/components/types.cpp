#include "host/core/Describe.h"
#include "ui/components/AnimationEventDispath.h"
#include "ui/components/Delay.h"
#include "ui/components/DestroyGO.h"
#include "ui/components/FpsView.h"
#include "ui/components/GuideMask.h"
#include "ui/components/HUDTalk.h"
#include "ui/components/HUDTriger.h"
#include "ui/richtext/RichLabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {

void DescribeUiComponents(Types& types) {
  constexpr unsigned kBoth = kScript | kStored;

  types.Class<GuideMask, Component>("GameFrameWork.GuideMask")
      .Unlisted()
      .Field("width", &GuideMask::width, kBoth | kReadOnly)
      .Field("height", &GuideMask::height, kBoth | kReadOnly)
      .Method("SetPosAndSize", &GuideMask::SetPosAndSize);

  types.Class<HUDTalk, Component>("GameFrameWork.HUDTalk")
      .Unlisted()
      .Field("uiBg", &HUDTalk::uiBg, kBoth)
      .Field("richLabel", &HUDTalk::richLabel, kBoth)
      .Method("ShowTalk", &HUDTalk::ShowTalk);

  types.Class<HUDTriger, Component>("GameFrameWork.HUDTriger")
      .Unlisted()
      .Field("HUD_TOP", &HUDTriger::HUD_TOP, kBoth)
      .Field("HUD_BOTTOM", &HUDTriger::HUD_BOTTOM, kBoth)
      .Method("PosTop", &HUDTriger::PosTop)
      .Method("PosBottom", &HUDTriger::PosBottom);

  types.Class<AnimationEventDispath, Component>("GameFrameWork.AnimationEventDispath")
      .Unlisted()
      .Method("AnimatorEvent", &AnimationEventDispath::AnimatorEvent)
      .Method("AnimatorEventGlobal", &AnimationEventDispath::AnimatorEventGlobal);

  types.Class<FpsView, Component>("GameFrameWork.FpsView")
      .Unlisted()
      .Field("UpdateInterval", &FpsView::UpdateInterval, kBoth);

  types.Class<Delay, Component>("GameFrameWork.Delay")
      .Unlisted()
      .Field("delayTime", &Delay::delayTime, kBoth)
      .Method("DelayFunc", &Delay::DelayFunc, kNative);

  types.Class<DestroyGO, Component>("GameFrameWork.DestroyGO")
      .Unlisted()
      .Field("enTime", &DestroyGO::enTime, kBoth)
      .Method("EnableTime", &DestroyGO::EnableTime, kNative);
}

}  // namespace motte
