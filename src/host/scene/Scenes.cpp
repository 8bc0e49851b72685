/*
 * Keeps one shared record of loaded scene names and root transforms. A scene has no object of its
 * own: a root belongs to one by the name it carries. `Enter` wakes dormant trees under a name,
 * while `Unload` and `DestroyAll` pick roots to destroy. They walk the copy that `roots` makes,
 * because hooks may change the shared list meanwhile.
 */
#include "host/scene/Scenes.h"

#include "host/core/Log.h"
#include "host/scene/Graveyard.h"

namespace motte::inline host {
namespace {

struct LoadedScenes {
  std::string active = "Untitled";
  // Needs `active` declared above it, since members are initialized in that order.
  std::vector<std::string> names{active};
  std::vector<Transform*> roots;
  Signal<const std::string&, SceneMode> entered;
};

LoadedScenes& loaded() { return Singleton<LoadedScenes>(); }

}  // namespace

const std::string& Scenes::activeName() { return loaded().active; }

bool Scenes::IsLoaded(std::string_view name) { return std::ranges::count(loaded().names, name) > 0; }

std::vector<Transform*>& Scenes::rootTransforms() { return loaded().roots; }

Signal<const std::string&, SceneMode>& Scenes::entered() { return loaded().entered; }

std::vector<Handle<SceneObject>> Scenes::roots() {
  std::vector<Handle<SceneObject>> objects;
  for (const Transform* root : rootTransforms()) {
    if (!root->sceneObject()._dormant) objects.emplace_back(root->sceneObject());
  }
  return objects;
}

void Scenes::Enter(std::string name, SceneMode mode, std::span<const Handle<SceneObject>> dormantRoots) {
  if (mode == SceneMode::Single) {
    // What the hooks of the old objects create joins the new scene.
    loaded().active = name;
    loaded().names.clear();
    for (const Handle<SceneObject>& root : roots()) {
      // Hooks of an earlier root may have destroyed this one since the list was copied.
      if (root && !root->sceneName().empty()) root->DestroyNow();
    }
  }
  loaded().names.push_back(name);

  // Collected over all roots before any `Refresh`, and held by `Ref` so that a hook cannot free a
  // component still waiting its turn.
  std::vector<Ref<Component>> affected;
  for (const Handle<SceneObject>& root : dormantRoots) {
    root->_dormant = false;
    root->_sceneName = name;
    root->SpreadActivity(true, affected);
  }
  for (const Ref<Component>& component : affected) component->Refresh();
  LogFailureOf([&] { entered()(name, mode); });
}

void Scenes::Unload(std::string_view name) {
  if (!IsLoaded(name)) return;
  for (const Handle<SceneObject>& root : roots()) {
    if (root->sceneName() == name) root->Destroy();
  }
  // The name goes at once, though the objects last until the end of the frame.
  std::erase(loaded().names, std::string(name));
}

void Scenes::DestroyAll() {
  // The live objects go first: their hooks may still use templates.
  for (const Handle<SceneObject>& root : roots()) {
    if (root) root->DestroyNow();
  }
  while (!rootTransforms().empty()) rootTransforms().back()->sceneObject().DestroyNow();
  Graveyard::instance().Sweep();
}

}  // namespace motte::inline host
