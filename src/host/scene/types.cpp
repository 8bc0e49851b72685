/*
 * Publishes the scene classes to scripts by registering, for each one, the names and C++ members
 * that a script may use. `DescribeHostScene` is the way in: it has `DescribeObjects` enter scene
 * objects, components, waits and transforms, then adds the classes that have static members only.
 * A `Defaults` call belongs to the method or constructor just before it in the chain, so the two
 * must stay together. Component searches go through `Search`, whichever class the script started
 * from.
 */
#include "host/core/Describe.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/LayerMask.h"
#include "host/scene/Resuming.h"
#include "host/scene/Scenes.h"

namespace motte::inline host {
namespace {

using Reach = SceneObject::Reach;

// This pair of overloads lets one search lambda serve both classes. A search on a component starts
// from the object that holds it, so it can find that component itself and its neighbours.
const SceneObject& ObjectOf(const SceneObject& object) { return object; }
const SceneObject& ObjectOf(const Component& component) { return component.sceneObject(); }

// Collects matches in the order in which the object visits its components. `most` must be at least
// 1, and the default is a count that is never reached, so the whole reach is walked.
std::vector<Handle<Component>> Search(const SceneObject& object, const Type& type, Reach reach, bool withInactive,
                                      size_t most = SIZE_MAX) {
  std::vector<Handle<Component>> matches;
  object.VisitComponents(reach, withInactive ? Inactive::Include : Inactive::Skip, [&](Component& each) {
    // A derived type matches too: a search for `Host.Component` also finds the transform, whose
    // class names `Component` as its base.
    if (each.type().IsA(type)) matches.emplace_back(each);
    // True ends the walk. With `most` at 1, the first match makes the size 1 and nothing further
    // is visited.
    return matches.size() == most;
  });
  return matches;
}

// Gives an empty handle when nothing matches, so callers need no separate check for an empty list.
Handle<Component> SearchOne(const SceneObject& object, const Type& type, Reach reach, bool withInactive) {
  const auto matches = Search(object, type, reach, withInactive, 1);
  return matches.empty() ? nullptr : matches.front();
}

/// Scene objects and components offer the same searches.
template <class T>
ClassBuilder<T> WithSearches(ClassBuilder<T> builder) {
  // Searches on the object itself and its parents pass true and so include inactive ones; only the
  // searches among children leave that choice to the script. The builder is returned so that the
  // caller can go on adding members to the same class.
  return builder
      .Method("GetComponent",
              [](T& self, const Type& type) { return SearchOne(ObjectOf(self), type, Reach::Self, true); })
      .Method("GetComponents",
              [](T& self, const Type& type) { return Search(ObjectOf(self), type, Reach::Self, true); })
      .Method("GetComponentInParent",
              [](T& self, const Type& type) { return SearchOne(ObjectOf(self), type, Reach::Parents, true); })
      .Method("GetComponentInChildren",
              [](T& self, const Type& type, bool withInactive) {
                // With only a type given, the bridge has 1 argument for 2 parameters and fills
                // place 1 from `defaults[1 - 1]`, which is false: inactive ones are skipped.
                return SearchOne(ObjectOf(self), type, Reach::Children, withInactive);
              })
      .Defaults(false)
      .Method("GetComponentsInChildren",
              [](T& self, const Type& type, bool withInactive) {
                return Search(ObjectOf(self), type, Reach::Children, withInactive);
              })
      .Defaults(false);
}

void DescribeObjects(Types& types) {
  // A property without a setter, such as `activeSelf`, raises an error when a script assigns it;
  // `SetActive` is offered as a method instead.
  WithSearches(types.Class<SceneObject>("Host.SceneObject"))
      .Constructor(&SceneObject::Create)
      .Defaults("New Object", nullptr)
      .StaticMethod("Instantiate", &SceneObject::Instantiate)
      .Defaults(nullptr)
      .StaticMethod("Find", &SceneObject::Find)
      .StaticMethod("FindWithTag", &SceneObject::FindWithTag)
      .StaticMethod("FindAllWithTag", &SceneObject::FindAllWithTag)
      .Field("name", &SceneObject::name)
      .Field("tag", &SceneObject::tag)
      .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
      .Property("transform", &SceneObject::transform)
      .Property("activeSelf", &SceneObject::activeSelf)
      .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
      .Property("sceneName", &SceneObject::sceneName)
      .Method("SetActive", &SceneObject::SetActive)
      .Method("KeepAcrossLoads", &SceneObject::KeepAcrossLoads)
      .Method("Destroy", &SceneObject::Destroy)
      .Defaults(0)
      .Method("DestroyNow", &SceneObject::DestroyNow)
      .Method("AddComponent", [](SceneObject& self, const Type& type) { return self.AddComponent(type); })
      .Method("SendMessage", &SceneObject::SendMessage)
      .Defaults(nullptr)
      .Method("BroadcastMessage", &SceneObject::BroadcastMessage)
      .Defaults(nullptr);

  // `name` is read from the scene object at each access and has no setter here, so a script
  // renames through `sceneObject`.
  WithSearches(types.Class<Component>("Host.Component"))
      .Property("sceneObject", &Component::sceneObject)
      .Property("transform", &Component::transform)
      .Property("name", [](const Component& self) { return self.sceneObject().name; })
      .Property("enabled", &Component::enabled, &Component::SetEnabled, kScriptStored)
      .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
      .Method("Destroy", &Component::Destroy)
      .Method("Invoke", &Component::Invoke)
      .Method("InvokeRepeating", &Component::InvokeRepeating)
      .Method("CancelInvoke", &Component::CancelInvoke)
      .Defaults("")
      .Method("IsInvoking", &Component::IsInvoking)
      .Defaults("")
      .Method(
          "StartCoroutine",
          [](Component& self, Ref<Callable> coroutine) { return self.StartRoutine(Resuming(std::move(coroutine))); })
      .Method("StopCoroutine", &Component::StopRoutine)
      .Method("StopAllCoroutines", &Component::StopAllRoutines);

  // No constructor is registered, so scripts get a wait from these static methods.
  types.Class<Wait>("Host.Wait")
      .StaticMethod("NextFrame", &Wait::NextFrame)
      .StaticMethod("Seconds", &Wait::Seconds)
      .StaticMethod("RealSeconds", &Wait::RealSeconds)
      .StaticMethod("Until", [](Callback<bool()> condition) { return Wait::Until(std::move(condition)); })
      .StaticMethod("FixedStep", &Wait::FixedStep)
      .StaticMethod("EndOfFrame", &Wait::EndOfFrame);

  // The searches are not repeated, because members of the base `Component` serve transforms as
  // well. An assignment supplies one value, so `parent` needs a lambda that leaves the second
  // argument of `SetParent` to C++. A member pointer carries no default arguments, which is why
  // the method states its own.
  types.Class<Transform, Component>("Host.Transform")
      .Property("parent", &Transform::parent, [](Transform& self, Handle<Transform> parent) { self.SetParent(parent); })
      .Property("root", &Transform::root)
      .Method("SetParent", &Transform::SetParent)
      .Defaults(true)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Property("childCount", &Transform::childCount)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Property("siblingIndex", &Transform::siblingIndex, &Transform::SetSiblingIndex)
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("rotation", &Transform::rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
      .Property("worldScale", &Transform::worldScale)
      .Property("right", &Transform::right)
      .Property("up", &Transform::up)
      .Property("forward", &Transform::forward)
      .Method("LookAt", &Transform::LookAt)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

}  // namespace

void DescribeHostScene(Types& types) {
  DescribeObjects(types);

  types.Class<Scenes>("Host.Scenes")
      .StaticProperty("activeName", &Scenes::activeName)
      .StaticMethod("IsLoaded", &Scenes::IsLoaded);

  // Only `timeScale` and `fixedDeltaTime` can be assigned. `Now` and `UtcNow` are methods, so a
  // script calls them with parentheses, unlike the properties.
  types.Class<Clock>("Host.Clock")
      .StaticProperty("time", &Clock::time)
      .StaticProperty("deltaTime", &Clock::deltaTime)
      .StaticProperty("unscaledTime", &Clock::unscaledTime)
      .StaticProperty("unscaledDeltaTime", &Clock::unscaledDeltaTime)
      .StaticProperty("frameCount", &Clock::frameCount)
      .StaticProperty("realTime", &Clock::realTime)
      .StaticProperty("timeScale", &Clock::timeScale, &Clock::SetTimeScale)
      .StaticProperty("fixedDeltaTime", &Clock::fixedDeltaTime, &Clock::SetFixedDeltaTime)
      .StaticMethod("Now", &Clock::Now)
      .StaticMethod("UtcNow", &Clock::UtcNow);

  using Names = std::vector<std::string>;
  using Name = const std::string&;
  // Each signature has a fixed range of argument counts, hence one overload for each count from 1
  // to 4. Two names fit only the second overload; five must come as one list, or the bridge
  // reports that no overload takes them. A single argument suits two overloads by count, and its
  // type decides between text and list.
  types.Class<LayerMask>("Host.LayerMask")
      .StaticMethod("NameToLayer", &LayerMask::NameToLayer)
      .StaticMethod("LayerToName", &LayerMask::LayerToName)
      .StaticMethod("GetMask", [](Name a) { return LayerMask::GetMask({a}); })
      .StaticMethod("GetMask", [](Name a, Name b) { return LayerMask::GetMask({a, b}); })
      .StaticMethod("GetMask", [](Name a, Name b, Name c) { return LayerMask::GetMask({a, b, c}); })
      .StaticMethod("GetMask", [](Name a, Name b, Name c, Name d) { return LayerMask::GetMask({a, b, c, d}); })
      .StaticMethod("GetMask", [](const Names& names) { return LayerMask::GetMask(names); });

  // `Quit()` reaches C++ as `Quit(0)`.
  types.Class<FrameLoop>("Host.FrameLoop")
      .StaticProperty("targetFrameRate", &FrameLoop::targetFrameRate, &FrameLoop::SetTargetFrameRate)
      .StaticMethod("Quit", &FrameLoop::Quit)
      .Defaults(0);
}

}  // namespace motte::inline host
