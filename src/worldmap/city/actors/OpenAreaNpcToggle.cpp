/*
 * Listens on the event bus from its first frame until it is destroyed. The registration is kept
 * because both removing and clearing the handler need it; an object destroyed before its first
 * frame has none.
 */
#include "worldmap/city/actors/OpenAreaNpcToggle.h"

#include "host/anim/Animator.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"

namespace motte {

void OpenAreaNpcToggle::OnFirstFrame() {
  animator = sceneObject().GetComponentInChildren<Animator>();
  // Stays a default value when the object has fewer than two ancestors.
  Value grandparent;
  if (const Handle<Transform> parent = transform().parent()) {
    if (const Handle<Transform> above = parent->parent()) grandparent = Value(&above->sceneObject());
  }
  _registration = EventManager::instance().AddHandler(kEvent, {this, &OpenAreaNpcToggle::OnToggle}, grandparent);
}

void OpenAreaNpcToggle::OnDestroy() {
  if (!_registration) return;
  EventManager::instance().DelHandler(kEvent, _registration);
  // A dispatch under way must not reach it either.
  _registration->Clear();
  _registration = nullptr;
}

void OpenAreaNpcToggle::OnToggle(const Value& /*pSelf*/, std::string_view /*eventType*/, const Values& args) {
  // The emptiness test must come first, as `front()` on an empty list is undefined.
  if (!args.empty() && args.front() == Value("Walk") && animator) animator->SetTrigger("playWalk");
}

}  // namespace motte
