#include "worldmap/city/light/LightColorController.h"

#include <algorithm>

#include "host/scene/Clock.h"
#include "worldmap/city/light/ColorSetterInterface.h"

namespace motte {

void LightColorController::RegisterSetter(Handle<ColorSetterInterface> setter) {
  if (!setter) return;
  if (std::ranges::find(setters, setter) == setters.end()) setters.push_back(setter);
  setter->SetColor(time, downValue * rate);
}

void LightColorController::ClearRegister(const Handle<ColorSetterInterface>& setter) { std::erase(setters, setter); }

void LightColorController::Push() {
  currentTime = time;
  currentRate = rate;
  std::erase_if(setters, [](const Handle<ColorSetterInterface>& each) { return !each; });
  // A copy, since a setter may leave the list while it is coloured.
  for (const Handle<ColorSetterInterface>& each : std::vector(setters)) {
    if (each) each->SetColor(time, downValue * rate);
  }
}

void LightColorController::Advance(float seconds) {
  if (playFade) {
    // A fade of no length is over at once, rather than dividing by zero.
    rate = fadeTime > 0 ? std::clamp(1 - currentFade / fadeTime, 0.0F, 1.0F) : 0.0F;
    currentFade += seconds;
    if (rate <= 0) {
      currentFade = 0;
      playFade = false;
    }
  }
  if (time != currentTime || rate != currentRate) Push();
}

void LightColorController::OnLateFrame() { Advance(Clock::unscaledDeltaTime()); }

}  // namespace motte
