#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

/// Put on a scene object, it places the sounds that play on that object in the world, where the object is. Such a sound
/// fades with its distance from the `SoundListener`, from its full volume at the event's `minDistance` to silence at
/// its `maxDistance`, and leans to the speaker on the listener's side that it is on. While the emitter is disabled its
/// sounds stay where it last was; when it is destroyed they end.
class SoundEmitter final : public Component {};

}  // namespace motte::inline host
