#pragma once

#include <functional>

#include "host/scene/Transform.h"

namespace motte::inline host {

class MemberCopier;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// A named node of the scene that carries components. The scene owns it: hold it in a `Handle`.
///
/// A tree may also be dormant: in no scene, never active, never found, and with no hook run. Loaded templates are
/// dormant, and `Instantiate` makes live copies of them.
class SceneObject final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  /// Under `parent` and at its origin; without one, a root of the active scene.
  static Handle<SceneObject> Create(std::string name = "New Object", Handle<Transform> parent = {});
  /// The root of a dormant tree. Whoever makes it destroys it, or hands it to `Scenes::Enter`.
  static Handle<SceneObject> CreateDormant(std::string name);
  /// Copies the object with all below it: every stored member, with references into the subtree led to their copies.
  /// The copy keeps the local pose, is named with "(Clone)" behind, and gets its hooks once it is whole.
  /// Components of a class without a description are left out.
  static Handle<SceneObject> Instantiate(const SceneObject& original, Handle<Transform> parent = {});

  /// An active object by its name, or by a path of names that ends in it. A leading "/" starts at a root.
  static Handle<SceneObject> Find(std::string_view path);
  static Handle<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);
  /// The components of that class on all active objects, in tree order.
  template <class T>
  static std::vector<Handle<T>> FindComponents();

  std::string name;
  std::string tag = "Untagged";
  int layer() const { return _layer; }
  /// From 0 to 31.
  void SetLayer(int layer);
  /// Moves on whenever any object's layer changes, so that what has read the layers of many objects knows when to
  /// read them again.
  static uint64_t layersVersion() { return _layersVersion; }
  Transform& transform() const { return *_transform; }
  std::string ToString() const override { return name; }

  bool activeSelf() const { return _activeSelf; }
  /// Whether it and all above it are switched on, in a scene.
  bool activeInHierarchy() const { return _activeInHierarchy; }
  /// The hooks run before this returns: a parent's before its children's, an object's in the order of its components.
  void SetActive(bool active);

  bool isDormant() const;
  /// The scene that its root belongs to; empty when it is kept across loads, or dormant.
  const std::string& sceneName() const;
  /// Takes its root out of its scene, so that no scene change destroys it.
  void KeepAcrossLoads();

  /// Destroys it, with all below it, at the end of the frame, or of the frame in which `delay` scaled seconds are over.
  void Destroy(float delay = 0);
  /// Destroys it at once. Its memory lasts to the end of the frame, so the calls under way can finish.
  void DestroyNow();

  /// On an active object, `OnCreate` and `OnEnable` run before this returns.
  template <class T>
  Handle<T> AddComponent() {
    const Ref<T> component = New<T>();
    Attach(component);
    return component;
  }
  Handle<Component> AddComponent(const Type& type);
  template <class T>
  Handle<T> GetOrAddComponent() {
    const Handle<T> present = GetComponent<T>();
    return present ? present : AddComponent<T>();
  }

  /// The transform first, then the others in the order they were added.
  std::vector<Handle<Component>> components() const { return {_components.begin(), _components.end()}; }

  /// Where a search for components looks. It always looks at the object itself first, active or not.
  enum class Reach { Self, Children, Parents };

  // These give the first match, or an empty handle; the plural ones give all matches in tree order.
  template <class T>
  Handle<T> GetComponent() const {
    for (const Ref<Component>& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return First<T>(Reach::Children, inactive);
  }
  template <class T>
  Handle<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
    return First<T>(Reach::Parents, inactive);
  }
  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return All<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Children, inactive);
  }
  /// Calls `visit` until it answers true, and tells whether it did. `visit` must not change the tree.
  bool VisitComponents(Reach reach, Inactive inactive, const std::function<bool(Component&)>& visit) const;

  /// Calls the described method of that name on each component that has one, if the object is active. Failures are
  /// logged. False when nobody received it.
  bool SendMessage(std::string_view method, const Value& argument = {});
  /// The same for this object and all active ones below it.
  bool BroadcastMessage(std::string_view method, const Value& argument = {});

 private:
  friend class Component;
  friend class Scenes;
  friend class Transform;

  explicit SceneObject(std::string name);

  static std::vector<Handle<SceneObject>> ActiveRoots();
  template <class T>
  Handle<T> First(Reach reach, Inactive inactive) const {
    T* match = nullptr;
    VisitComponents(reach, inactive, [&](Component& each) { return (match = dynamic_cast<T*>(&each)) != nullptr; });
    return match;
  }
  template <class T>
  std::vector<Handle<T>> All(Reach reach, Inactive inactive) const {
    std::vector<Handle<T>> matches;
    VisitComponents(reach, inactive, [&](Component& each) {
      if (auto* match = dynamic_cast<T*>(&each)) matches.emplace_back(match);
      return false;
    });
    return matches;
  }

  /// Wakes a dormant root, under the parent or in the active scene.
  void Place(Handle<Transform> parent);
  void Attach(const Ref<Component>& component);
  void Detach(Component& component);
  /// Brings `activeInHierarchy` up to date below this object, then runs the hooks that follow from it.
  void RefreshActivity();
  void SpreadActivity(bool parentIsActive, std::vector<Ref<Component>>& affected);
  void OnMoved();
  void MarkDying(std::vector<Ref<Component>>& affected);
  /// A dormant copy of the subtree, without the components' members.
  SceneObject& CopyTree(MemberCopier& copier) const;
  void Bury();

  std::vector<Ref<Component>> _components;
  Ref<Transform> _transform;
  // These two count on a root only.
  std::string _sceneName;
  bool _dormant = false;
  int _layer = 0;
  static inline uint64_t _layersVersion = 1;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _dying = false;
};

template <class T>
std::vector<Handle<T>> SceneObject::FindComponents() {
  std::vector<Handle<T>> matches;
  for (const Handle<SceneObject>& root : ActiveRoots()) {
    for (const Handle<T>& match : root->GetComponentsInChildren<T>()) matches.push_back(match);
  }
  return matches;
}

template <class T>
Handle<T> Component::GetComponent() const {
  return sceneObject().GetComponent<T>();
}

}  // namespace motte::inline host
