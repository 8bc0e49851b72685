/*
 * Describes the small UI components to the type registry, each under a name that starts with
 * "GameFrameWork." and each marked unlisted. The entries decide which members scripts and stored
 * data can reach; counters and flags such as `_cTime` or `_isShowing` have none.
 */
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
  // The size is read-only here because a bare write would leave the mesh with the old hole;
  // `SetPosAndSize` stores the size and rebuilds.
  types.Class<GuideMask, Component>("GameFrameWork.GuideMask")
      .Unlisted()
      .Field("width", &GuideMask::width, kScriptStored | kReadOnly)
      .Field("height", &GuideMask::height, kScriptStored | kReadOnly)
      .Method("SetPosAndSize", &GuideMask::SetPosAndSize);

  types.Class<HUDTalk, Component>("GameFrameWork.HUDTalk")
      .Unlisted()
      .Field("uiBg", &HUDTalk::uiBg, kScriptStored)
      .Field("richLabel", &HUDTalk::richLabel, kScriptStored)
      .Method("ShowTalk", &HUDTalk::ShowTalk);

  types.Class<HUDTriger, Component>("GameFrameWork.HUDTriger")
      .Unlisted()
      .Field("HUD_TOP", &HUDTriger::HUD_TOP, kScriptStored)
      .Field("HUD_BOTTOM", &HUDTriger::HUD_BOTTOM, kScriptStored)
      .Method("PosTop", &HUDTriger::PosTop)
      .Method("PosBottom", &HUDTriger::PosBottom);

  types.Class<AnimationEventDispath, Component>("GameFrameWork.AnimationEventDispath")
      .Unlisted()
      .Method("AnimatorEvent", &AnimationEventDispath::AnimatorEvent)
      .Method("AnimatorEventGlobal", &AnimationEventDispath::AnimatorEventGlobal);

  // The interval is also the divisor of the frame rate, so it has to stay above 0.
  types.Class<FpsView, Component>("GameFrameWork.FpsView")
      .Unlisted()
      .Field("UpdateInterval", &FpsView::UpdateInterval, kScriptStored);

  // "DelayFunc" is also the text that `OnEnable` passes to `Invoke`; keep the two the same when
  // renaming.
  types.Class<Delay, Component>("GameFrameWork.Delay")
      .Unlisted()
      .Field("delayTime", &Delay::delayTime, kScriptStored)
      .Method("DelayFunc", &Delay::DelayFunc, kNative);

  // The same holds for "EnableTime", which `DestroyGO` uses both to start and to cancel its timed
  // call.
  types.Class<DestroyGO, Component>("GameFrameWork.DestroyGO")
      .Unlisted()
      .Field("enTime", &DestroyGO::enTime, kScriptStored)
      .Method("EnableTime", &DestroyGO::EnableTime, kNative);
}

}  // namespace motte
