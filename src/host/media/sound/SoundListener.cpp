#include "host/media/sound/SoundListener.h"

#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

/// In the order they were enabled.
std::vector<Handle<SoundListener>>& Enabled() {
  static std::vector<Handle<SoundListener>> listeners;
  return listeners;
}

}  // namespace

Handle<SoundListener> SoundListener::current() {
  // However a listener went, its handle is dead.
  std::vector<Handle<SoundListener>>& enabled = Enabled();
  std::erase_if(enabled, [](const Handle<SoundListener>& listener) { return !listener; });
  return enabled.empty() ? nullptr : enabled.back();
}

std::vector<Handle<SoundListener>> SoundListener::all() { return SceneObject::FindComponents<SoundListener>(); }

void SoundListener::OnEnable() { Enabled().emplace_back(this); }

void SoundListener::OnDisable() { std::erase(Enabled(), Handle<SoundListener>(this)); }

}  // namespace motte::inline host
