/*
 * Casts a ray through the screen's centre each frame and moves the object to where it meets the
 * box; on a miss, or without a camera or box, the object stays where it was.
 */
#include "worldmap/city/scenefx/AudioListenControler.h"

#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/scene/Transform.h"

namespace motte {

void AudioListenControler::OnCreate() {
  _screenCenter = {static_cast<float>(Screen::width() / 2), static_cast<float>(Screen::height() / 2), 0};
}

void AudioListenControler::OnFrame() {
  static constexpr float kReach = 10000;
  if (!myCamera || !bgBox) return;
  if (const auto hit = bgBox->Raycast(myCamera->ScreenPointToRay(_screenCenter), kReach)) {
    transform().SetPosition(hit->point);
  }
}

}  // namespace motte
