/*
 * Builds, copies, searches and destroys trees of scene objects. An object starts as a dormant
 * root, and `Place` wakes it in the active scene or hangs it under a parent. Changes of activity
 * and destruction go in two steps: the tree is marked and the affected components gathered, and
 * only then are components called, since their hooks may alter the tree. Buried objects go to the
 * `Graveyard`, which holds their memory until it sweeps.
 */
#include "host/scene/SceneObject.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Type.h"
#include "host/scene/Clock.h"
#include "host/scene/Graveyard.h"
#include "host/scene/MemberCopier.h"
#include "host/scene/Scenes.h"
#include "host/scene/TreeDepth.h"

namespace motte::inline host {
namespace {

/// Whether the names of the object and those above it end in the path.
bool IsAt(const SceneObject& object, std::string_view path) {
  // For "Door/Knob" the object must be named "Knob" and its parent "Door", at whatever depth. A
  // leading slash ties the path to the top: "/Door" matches only an object without a parent.
  const size_t slash = path.rfind('/');
  if (object.name != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  const Handle<Transform> parent = object.transform().parent();
  return slash == 0 ? !parent : parent && IsAt(parent->sceneObject(), path.substr(0, slash));
}

template <class Test>
std::vector<Handle<SceneObject>> ActiveObjectsWhere(Test test, size_t most) {
  std::vector<Handle<SceneObject>> matches;
  for (const Handle<SceneObject>& root : Scenes::roots()) {
    if (!root->activeInHierarchy()) continue;
    const bool isFull = root->VisitComponents(SceneObject::Reach::Children, Inactive::Skip, [&](Component& each) {
      // The visit goes by component, so acting on the transform alone tests an object once.
      // Returning true ends the search as soon as `most` matches are found.
      if (&each == &each.transform() && test(each.sceneObject())) matches.emplace_back(each.sceneObject());
      return matches.size() == most;
    });
    if (isFull) break;
  }
  return matches;
}

Handle<SceneObject> FirstOf(const std::vector<Handle<SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

bool Deliver(const std::vector<Handle<Component>>& receivers, std::string_view method, const Value& argument) {
  bool received = false;
  // A receiver may destroy later ones, whose handles then test false. All that remain get the
  // message, even after one has accepted it.
  for (const Handle<Component>& receiver : receivers) {
    if (receiver && receiver->ReceiveMessage(method, argument)) received = true;
  }
  return received;
}

}  // namespace

SceneObject::SceneObject(std::string name) : Object(SceneOwned{}), name(std::move(name)), _transform(New<Transform>()) {
  _transform->_owner = this;
  // The transform stays at index 0; `CopyTree` and `SpreadActivity` skip it by position.
  _components.emplace_back(_transform);
}

Handle<SceneObject> SceneObject::CreateDormant(std::string name) {
  // The tree holds the first ownership, until Bury hands it to the graveyard.
  auto* object = new SceneObject(std::move(name));
  object->_dormant = true;
  object->_transform->Link(nullptr);
  return object;
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent) {
  const Handle<SceneObject> object = CreateDormant(std::move(name));
  object->Place(parent);
  return object;
}

// The copy stays dormant until its members are filled, so nothing in it becomes active with
// half-copied state. If the filling fails, the partial tree is destroyed and the exception passed
// on.
Handle<SceneObject> SceneObject::Instantiate(const SceneObject& original, Handle<Transform> parent) {
  MemberCopier copier;
  const Handle<SceneObject> copy = original.CopyTree(copier);
  copy->name += "(Clone)";
  try {
    copier.CopyAll();
  } catch (const std::exception&) {
    copy->DestroyNow();
    throw;
  }
  copy->Place(parent);
  return copy;
}

void SceneObject::Place(Handle<Transform> parent) {
  // A handle that was never set asks for a root. One that is set but no longer leads to an object
  // is an error, or the object would silently land at the top of the scene.
  if (!parent.isSet()) {
    // Must be cleared before `RefreshActivity`, which takes a dormant root as inactive.
    _dormant = false;
    _sceneName = Scenes::activeName();
    return RefreshActivity();
  }
  try {
    if (!parent || parent->sceneObject()._dying) throw Error(fmt::format("The parent of {} is destroyed", name));
    RequireRoomUnder(*parent, *_transform);
  } catch (const Error&) {
    DestroyNow();
    throw;
  }
  _transform->Unlink();
  _transform->Link(parent.get());
  RefreshActivity();
}

SceneObject& SceneObject::CopyTree(MemberCopier& copier) const {
  SceneObject& copy = *CreateDormant(name);
  copy.tag = tag;
  copy._layer = _layer;
  copy._activeSelf = _activeSelf;
  copy._transform->SetLocalPosition(_transform->localPosition());
  copy._transform->SetLocalRotation(_transform->localRotation());
  copy._transform->SetLocalScale(_transform->localScale());
  // The original is reached through its transform because this method is const, while `Pair` takes
  // a mutable reference.
  copier.Pair(_transform->sceneObject(), copy);
  copier.Pair(*_transform, *copy._transform);

  for (const Ref<Component>& component : std::span(_components).subspan(1)) {
    const Component& original = *component;
    // Looks up the dynamic type. Components whose type is not registered or cannot be created are
    // left out of the copy.
    const Type* type = Types::instance().Find(typeid(original));
    if (type && type->canCreate()) copier.Pair(*component, *copy.AddComponent(*type));
  }
  for (const Transform* child : _transform->_children) {
    Transform& childCopy = child->sceneObject().CopyTree(copier).transform();
    // The child was created as a root of its own, so it must leave that place before it joins the
    // copied parent.
    childCopy.Unlink();
    childCopy.Link(copy._transform.get());
  }
  return copy;
}

std::vector<Handle<SceneObject>> SceneObject::ActiveRoots() {
  std::vector<Handle<SceneObject>> roots = Scenes::roots();
  std::erase_if(roots, [](const Handle<SceneObject>& root) { return !root->activeInHierarchy(); });
  return roots;
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
  return FirstOf(ActiveObjectsWhere([&](const SceneObject& each) { return IsAt(each, path); }, 1));
}

Handle<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  return FirstOf(ActiveObjectsWhere([&](const SceneObject& each) { return each.tag == tag; }, 1));
}

std::vector<Handle<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
  return ActiveObjectsWhere([&](const SceneObject& each) { return each.tag == tag; }, SIZE_MAX);
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Error(fmt::format("There is no layer {}", layer));
  if (std::exchange(_layer, layer) != layer) ++_layersVersion;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  if (isDestroyed()) return;
  const Transform* parent = _transform->_parent;
  // Holding references keeps the components alive while `Refresh` is called on them, even if one
  // call leads to the removal of another.
  std::vector<Ref<Component>> affected;
  SpreadActivity(parent ? parent->sceneObject()._activeInHierarchy : !_dormant, affected);
  for (const Ref<Component>& component : affected) component->Refresh();
}

void SceneObject::SpreadActivity(bool parentIsActive, std::vector<Ref<Component>>& affected) {
  const bool active = parentIsActive && _activeSelf;
  // What lies below depends on this result alone, so an unchanged one ends the descent.
  // Deactivating a parent does not touch the subtree of a child that was inactive by itself.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  // The transform has no hooks, but it may run routines.
  affected.insert(affected.end(), _components.begin() + (_transform->_hasRoutines ? 0 : 1), _components.end());
  for (const Transform* child : _transform->_children) child->sceneObject().SpreadActivity(active, affected);
}

void SceneObject::OnMoved() {
  const bool wasActive = _activeInHierarchy;
  RefreshActivity();
  // `OnParentChanged` is for objects active both before and after the move; others have at most
  // their activity refreshed.
  if (!wasActive || !_activeInHierarchy) return;
  for (const Handle<Component>& component : GetComponentsInChildren<Component>()) {
    if (component && component->_created) LogFailureOf([&] { component->OnParentChanged(); });
  }
}

// The root's flag decides: `Place` clears an object's own flag only when it gets no parent.
bool SceneObject::isDormant() const { return _transform->root().sceneObject()._dormant; }

// The name kept by the root counts for its whole tree, so an object moved under another root
// belongs to that root's scene.
const std::string& SceneObject::sceneName() const { return _transform->root().sceneObject()._sceneName; }

void SceneObject::KeepAcrossLoads() { _transform->root().sceneObject()._sceneName.clear(); }

void SceneObject::Destroy(float delay) {
  // At time 12 a delay of 3 gives 15. Without a delay the time is 0, which the next sweep finds
  // due.
  Graveyard::instance().DestroyAt(*this, delay > 0 ? Clock::time() + delay : 0);
}

void SceneObject::DestroyNow() {
  // Ends repeated calls, including one made by a destroy hook of this same tree.
  if (_dying) return;
  std::vector<Ref<Component>> affected;
  MarkDying(affected);
  // All components are refreshed before the first destroy hook runs, so no hook of that kind meets
  // a component of this tree still waiting for its refresh.
  for (const Ref<Component>& component : affected) component->Refresh();
  for (const Ref<Component>& component : affected) component->RunDestroyHooks();
  // A hook may have destroyed an object above, and this one with it.
  if (isDestroyed()) return;
  _transform->Unlink();
  Bury();
}

void SceneObject::MarkDying(std::vector<Ref<Component>>& affected) {
  // Set on the whole subtree before hooks run; from then on `Attach` refuses new components.
  _dying = true;
  for (const Ref<Component>& component : _components) component->_dying = true;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const Transform* child : _transform->_children) child->sceneObject().MarkDying(affected);
}

void SceneObject::Bury() {
  // The list is emptied by the exchange and the loop walks the old contents, so burying children
  // does not disturb it.
  for (const Transform* child : std::exchange(_transform->_children, {})) child->sceneObject().Bury();
  _transform->ChildrenChanged();
  _transform->_parent = nullptr;
  _activeInHierarchy = false;
  for (const Ref<Component>& component : _components) component->MarkDestroyed();
  MarkDestroyed();
  // Adopts the ownership that came with `new` in `CreateDormant` without adding a count, so that
  // the sweep can give it up.
  Graveyard::instance().Keep(Ref<Object>::Adopt(this));
}

Handle<Component> SceneObject::AddComponent(const Type& type) {
  if (!type.IsA(*kShapeOf<Component>->type())) throw Error(type.name() + " is no component");
  const Ref<Component> component = type.CreateObject().As<Component>();
  Attach(component);
  return component;
}

void SceneObject::Attach(const Ref<Component>& component) {
  if (_dying) throw Error(name + " is being destroyed");
  if (component.As<Transform>()) throw Error(name + " already has its transform");
  component->_owner = this;
  _components.push_back(component);
  // Comes last, because by now the component has its owner and is in the list.
  component->Refresh();
}

void SceneObject::Detach(Component& component) {
  // Kept first: the erase may drop the last other reference, and the component is still used
  // afterwards.
  Graveyard::instance().Keep(&component);
  std::erase(_components, Ref(&component));
  component.MarkDestroyed();
}

bool SceneObject::VisitComponents(Reach reach, Inactive inactive, const std::function<bool(Component&)>& visit) const {
  const auto visitOwn = [&](const SceneObject& object) {
    return std::ranges::any_of(object._components, [&](const Ref<Component>& each) { return visit(*each); });
  };
  if (visitOwn(*this)) return true;

  if (reach == Reach::Parents) {
    for (const Transform* above = _transform->_parent; above; above = above->_parent) {
      const SceneObject& object = above->sceneObject();
      // Climbing goes on past an inactive parent, since one further up may be active, so the
      // effective state is tested.
      if ((inactive == Inactive::Include || object._activeInHierarchy) && visitOwn(object)) return true;
    }
  }
  return reach == Reach::Children && std::ranges::any_of(_transform->_children, [&](const Transform* child) {
           const SceneObject& object = child->sceneObject();
           // Going down, the object's own flag is enough, because a skipped child takes its
           // subtree with it. The starting object is visited even if it is inactive.
           return (inactive == Inactive::Include || object._activeSelf) &&
                  object.VisitComponents(reach, inactive, visit);
         });
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
  return _activeInHierarchy && Deliver(components(), method, argument);
}

bool SceneObject::BroadcastMessage(std::string_view method, const Value& argument) {
  return _activeInHierarchy && Deliver(GetComponentsInChildren<Component>(), method, argument);
}

}  // namespace motte::inline host
