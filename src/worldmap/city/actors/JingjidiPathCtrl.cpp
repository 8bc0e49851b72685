/*
 * Gathers the numbered dots on creation, then starts one shrink after another and ticks the
 * started ones each frame.
 */
#include "worldmap/city/actors/JingjidiPathCtrl.h"

#include <string>

#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void JingjidiPathCtrl::OnCreate() {
  // The numbering must have no gap: with "dian1", "dian2" and "dian4" the search ends at 3, and
  // "dian4" is not collected.
  for (int number = 1;; ++number) {
    const Handle<Transform> dot = transform().Find("dian" + std::to_string(number));
    if (!dot) break;
    _childList.push_back(dot);
  }
}

void JingjidiPathCtrl::Hide() const { sceneObject().Destroy(); }

void JingjidiPathCtrl::OnFrame() {
  if (!_playing) return;
  if (static_cast<size_t>(_toggleIndex) < _childList.size()) {
    _waitInterval += Clock::deltaTime();
    // The first dot waits too: at an interval of 0.5 the third starts after about 1.5 s. At most
    // one dot starts in a frame.
    if (_waitInterval >= interval) {
      const Handle<Transform>& dot = _childList[static_cast<size_t>(_toggleIndex++)];
      _playingInfoList.push_back(New<ToggleData>(dot, duration, fromScale, toScale));
      _waitInterval = 0;
    }
  }
  for (const Ref<ToggleData>& dot : _playingInfoList) dot->Tick();
  if (transform().childCount() == 0) sceneObject().Destroy();
}

}  // namespace motte
