/*
 * Keeps a list of components for each pass, in the order they joined, while each component
 * remembers its places in them. Leaving only empties the place, so a list can change while it is
 * being run; `Run` closes the gaps before it starts on a pass.
 */
#include "host/scene/FrameHooks.h"

#include "host/core/Log.h"

namespace motte::inline host {

void FrameHooks::Join(Component& component) {
  // Relies on `kFirstFrame` coming before the other passes. The component must not be listed
  // already, or its old entry could no longer be found.
  for (int pass = component._hadFirstFrame ? kFixedStep : kFirstFrame; pass < kPassCount; ++pass) {
    component._places[pass] = _passes[pass].components.size();
    _passes[pass].components.push_back(&component);
  }
}

void FrameHooks::Leave(Component& component, Pass pass) {
  const size_t place = std::exchange(component._places[pass], Component::kUnlisted);
  if (place == Component::kUnlisted) return;
  // Erasing here would shift the places of later components and make a running loop skip one.
  _passes[pass].components[place] = nullptr;
  _passes[pass].hasGaps = true;
}

void FrameHooks::LeaveAll(Component& component) {
  for (const Pass pass : {kFirstFrame, kFixedStep, kFrame, kLateFrame}) Leave(component, pass);
}

void FrameHooks::Run(Pass pass) {
  RunFirstFrames();
  // All passes are tidied, since the fixed one does not run while time stands still.
  for (const Pass each : {kFixedStep, kFrame, kLateFrame}) CloseGaps(each);

  constexpr void (Component::* kHooks[])() = {nullptr, &Component::OnFixedStep, &Component::OnFrame,
                                              &Component::OnLateFrame};
  const auto hook = kHooks[pass];
  const std::vector<Component*>& components = _passes[pass].components;
  // The count is fixed beforehand, so components that join meanwhile wait for the next run. An
  // index stays good when the vector grows.
  for (size_t place = 0, count = components.size(); place < count; ++place) {
    if (Component* component = components[place]) LogFailureOf([&] { (component->*hook)(); });
  }
}

void FrameHooks::RunFirstFrames() {
  std::vector<Component*>& components = _passes[kFirstFrame].components;
  // The size is read anew, so components enabled by these hooks still get theirs in this round.
  for (size_t place = 0; place < components.size(); ++place) {
    Component* component = components[place];
    if (!component) continue;
    // Done before the hook, so that being disabled and enabled in there does not list it for a
    // second first frame.
    Leave(*component, kFirstFrame);
    component->_hadFirstFrame = true;
    LogFailureOf([&] { component->OnFirstFrame(); });
  }
  components.clear();
}

void FrameHooks::CloseGaps(Pass pass) {
  auto& [components, hasGaps] = _passes[pass];
  if (!std::exchange(hasGaps, false)) return;
  std::erase(components, nullptr);
  // From A, gap, C, the place of C goes from 2 to 1.
  for (size_t place = 0; place < components.size(); ++place) components[place]->_places[pass] = place;
}

}  // namespace motte::inline host
