/*
 * Finds scenes by name, in open bundles before built-in resources, and enters them either at once
 * or from a queue at the start of a later frame. `Prepare` looks the file up at the time of the
 * call, so an unknown name throws to the caller even when the scene is only queued.
 */
#include "host/assets/SceneLoader.h"

#include <fmt/format.h>

#include "host/assets/AssetKind.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/Bundle.h"
#include "host/assets/SceneSettings.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/render/SceneLightmaps.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {

/// It has its own copy of the file, whose bundle may close before the next frame.
struct SceneLoader::Request {
  void Enter() const {
    std::vector<Handle<SceneObject>> roots;
    std::vector<Ref<Texture>> lightmaps;
    for (const Value& each : AssetKind::Decode({file, resolver})) {
      if (auto* settings = each.As<SceneSettings>()) {
        lightmaps = settings->lightmaps;
      } else {
        roots.emplace_back(each.As<SceneObject>());
      }
    }
    // A single scene replaces the lightmaps even with an empty list, while a scene in another mode
    // that brings none leaves the current ones in place.
    if (mode == SceneMode::Single || !lightmaps.empty()) SceneLightmaps::SetLightmaps(lightmaps);
    Scenes::Enter(name, mode, roots);
  }

  std::string name;
  SceneMode mode;
  AssetFile file;
  AssetResolver resolver;
  int64_t frame = Clock::frameCount();
};

SceneLoader::Request SceneLoader::Prepare(std::string_view name, SceneMode mode) {
  if (const AssetFile* bundled = Bundle::FindScene(name)) return {std::string(name), mode, *bundled, &Bundle::Resolve};
  if (std::optional<AssetFile> builtin = BuiltinResources::FindScene(name)) {
    return {std::string(name), mode, std::move(*builtin), &BuiltinResources::Resolve};
  }
  throw Error(fmt::format("The scene \"{}\" is neither in an open bundle nor built in", name));
}

std::deque<SceneLoader::Request>& SceneLoader::pending() {
  // The first use of the queue also registers `EnterPending` with the frame loop, exactly once.
  // The deque is never deleted, so it outlives static destruction.
  static auto* const requests = [] {
    FrameLoop::Add(FrameLoop::Stage::Begin, &EnterPending);
    return new std::deque<Request>;
  }();
  return *requests;
}

void SceneLoader::Load(std::string_view name, SceneMode mode) { pending().push_back(Prepare(name, mode)); }

void SceneLoader::LoadNow(std::string_view name, SceneMode mode) { Prepare(name, mode).Enter(); }

void SceneLoader::Unload(std::string_view name) {
  // Queued loads go first, so a load of the same name requested during `Scenes::Unload` stays in
  // the queue.
  std::erase_if(pending(), [&](const Request& request) { return request.name == name; });
  Scenes::Unload(name);
}

void SceneLoader::CancelPending() { pending().clear(); }

void SceneLoader::EnterPending() {
  // The hooks of one scene may ask for more, or cancel the rest.
  while (!pending().empty() && pending().front().frame < Clock::frameCount()) {
    // The request leaves the queue before it is entered, since `Enter` may change the queue. One
    // added meanwhile in frame 11 carries 11, fails the `<` test and waits for frame 12, which
    // also lets the loop end.
    const Request request = std::move(pending().front());
    pending().pop_front();
    LogFailureOf([&] { request.Enter(); });
  }
}

}  // namespace motte::inline host
