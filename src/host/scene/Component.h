#pragma once

#include <array>

#include "host/core/Value.h"
#include "host/scene/Routine.h"

namespace motte::inline host {

class SceneObject;
class Transform;

/// Behaviour on a scene object. Make one with `SceneObject::AddComponent`, and hold it in a `Handle`. Its constructor
/// only sets defaults: the object and the stored members arrive later, before `OnCreate`.
///
/// The hooks, in the order of a life (FrameLoop.h has the order within a frame):
///
///     OnCreate       once, when its object is first active in a scene, even if the component is disabled
///     OnEnable       whenever it becomes enabled on an active object; the first time right after its own OnCreate
///     OnFirstFrame   once, before the next pass of frame hooks that finds it enabled
///     OnFixedStep, OnFrame, OnLateFrame      while it is enabled, in the order the components were enabled
///     OnDisable      whenever it stops being enabled on an active object, also before it is destroyed
///     OnDestroy      once, if it had OnCreate; handles to it and to its object still work
///
/// A failure in a hook is logged and ends that call only.
class Component : public Object {
 public:
  Component() : Object(SceneOwned{}) {}

  SceneObject& sceneObject() const;
  Transform& transform() const;
  std::string ToString() const override;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool isActiveAndEnabled() const { return _running; }

  /// Another component of the same object; empty when it has none. Defined in SceneObject.h.
  template <class T>
  Handle<T> GetComponent() const;

  /// Removes the component at the end of the frame.
  void Destroy();
  /// Removes it at once. Its memory lasts to the end of the frame, so the calls under way can finish.
  void DestroyNow();

  /// Runs the routine up to its first wait. It ends when the component is destroyed or its object deactivated, but
  /// not when the component is only disabled. On an inactive object nothing starts, and an error is logged.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  /// Calls a described method without arguments after `delay` scaled seconds, even if the object is inactive by then.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float interval);
  /// With the empty name, all of them.
  void CancelInvoke(std::string_view method = {});
  bool IsInvoking(std::string_view method = {}) const;

  /// Calls the described method of that name, with the argument if it takes one. False when there is no such method.
  /// A failure is logged.
  bool ReceiveMessage(std::string_view method, const Value& argument = {});

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The object, or one above it, got another parent. Only while the object is active.
  virtual void OnParentChanged() {}

  // The application's events. They reach every created component of an active object.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

  // A renderer of the object came into the view of a camera, or left the view of every camera, in the frame just
  // drawn; or it was disabled while in view. They reach every created component of the object, the renderer too.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 private:
  friend class FrameHooks;
  friend class FrameLoop;
  friend class Renderer;
  friend class Routines;
  friend class Scenes;
  friend class SceneObject;

  // Override these like the others. The defaults take the component out of their pass, so one without the hook costs
  // nothing; they are private so that an override cannot call them.
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();

  /// Runs the hooks that bring the component in line with its own switch and its object's activity.
  void Refresh();
  void RunDestroyHooks();

  static constexpr size_t kUnlisted = SIZE_MAX;

  Handle<SceneObject> _owner;
  /// Its place in each list of `FrameHooks`.
  std::array<size_t, 4> _places{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
  bool _enabled = true;
  bool _creating = false;
  bool _created = false;
  bool _running = false;
  bool _hadFirstFrame = false;
  bool _dying = false;
  bool _hasRoutines = false;
};

}  // namespace motte::inline host
