/*
 * Holds the device's classes and the restart wish in one shared state, and passes messages from
 * the device's side to scene objects. Classes are found by name in the current list, which can be
 * replaced or reset as a whole. Messages do not run inside the call that sends them but are posted
 * to the main thread.
 */
#include "host/device/Device.h"

#include <algorithm>

#include "host/core/Thread.h"
#include "host/device/DesktopClasses.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

struct DeviceState {
  std::vector<Ref<DeviceObject>> classes = MakeDesktopClasses();
  bool isRestartRequested = false;
};

}  // namespace

Ref<DeviceObject> Device::FindClass(std::string_view name) {
  const auto& classes = Singleton<DeviceState>().classes;
  // If two classes share a name, the earlier one in the list wins.
  const auto found = std::ranges::find_if(classes, [&](const auto& each) { return each->name() == name; });
  return found == classes.end() ? nullptr : *found;
}

void Device::SetClasses(std::vector<Ref<DeviceObject>> classes) {
  Singleton<DeviceState>().classes = std::move(classes);
}

void Device::Reset() {
  DeviceState& state = Singleton<DeviceState>();
  state.classes = MakeDesktopClasses();
  state.isRestartRequested = false;
}

void Device::SendMessage(std::string_view sceneObject, std::string_view method, std::string text) {
  // The names are copied because the views may be gone when the message runs. The receiver is
  // looked up only then, so an object made in the meantime gets the message and one destroyed in
  // the meantime does not.
  MainThread::Post([name = std::string(sceneObject), method = std::string(method), text = std::move(text)] {
    if (const Handle<SceneObject> receiver = SceneObject::Find(name)) receiver->SendMessage(method, text);
  });
}

void Device::RequestRestart() {
  // Set before the loop is told to quit, so whoever runs the loop finds the wish once it has
  // ended.
  Singleton<DeviceState>().isRestartRequested = true;
  FrameLoop::Quit();
}

bool Device::isRestartRequested() { return Singleton<DeviceState>().isRestartRequested; }

}  // namespace motte::inline host
