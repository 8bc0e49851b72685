/*
 * Describes the sound and video classes to the type registry under the names that callers use.
 */
#include "host/core/Describe.h"
#include "host/scene/SceneObject.h"
#include "resources/media/CustomMediaPlayerCtrl.h"
#include "resources/media/SoundBankManager.h"

namespace motte {

void DescribeResourcesMedia(Types& types) {
  // The sound object is read as a property but set through a method. `LoadBankCallBack` is left
  // out, being needed only by `loadBankAsync`.
  types.Class<SoundBankManager>("SoundBankManager")
      .StaticProperty("instance", &SoundBankManager::instance)
      .Method("setSoundObject", &SoundBankManager::setSoundObject)
      .Property("soundObject", &SoundBankManager::soundObject)
      .Method("LoadBank", &SoundBankManager::LoadBank)
      .Method("loadBankAsync", &SoundBankManager::loadBankAsync)
      .Method("playVoice", &SoundBankManager::playVoice)
      .Method("stopVoice", &SoundBankManager::stopVoice)
      .Method("SetRTPCValue", &SoundBankManager::SetRTPCValue);

  // The null getter makes each callback write-only: it can be replaced but not read back.
  types.Class<CustomMediaPlayerCtrl, Component>("CustomMediaPlayerCtrl")
      .Property("OnResize", nullptr, &CustomMediaPlayerCtrl::SetOnResize)
      .Property("OnReady", nullptr, &CustomMediaPlayerCtrl::SetOnReady)
      .Property("OnEnd", nullptr, &CustomMediaPlayerCtrl::SetOnEnd)
      .Property("OnVideoError", nullptr, &CustomMediaPlayerCtrl::SetOnVideoError)
      .Property("OnVideoFirstFrameReady", nullptr, &CustomMediaPlayerCtrl::SetOnVideoFirstFrameReady);
}

}  // namespace motte
