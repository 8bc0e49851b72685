#pragma once

#include "host/input/Input.h"
#include "host/physics/BoxCollider.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {

/// A `UIScene` of 400 x 400 that takes input, and a mouse to play it with. Positions are UI units from the middle, and
/// each action runs the frames that it takes.
struct InteractiveUI : UIScene {
  static constexpr int kSide = 400;

  InteractiveUI() : UIScene(kSide, kSide) { camera->sceneObject().AddComponent<UICamera>(); }

  /// A box with a collider; `area` has its centre for x and y.
  SceneObject& AddTarget(Rect area, int depth = 0, Handle<Component> parent = {}) const {
    SceneObject& object = AddBox(kWhite, area, depth, parent)->sceneObject();
    object.AddComponent<BoxCollider>()->SetSize({area.width, area.height, 0});
    return object;
  }

  static Vector2 OnScreen(Vector2 position) { return position + Vector2{kSide, kSide} / 2; }
  static void Send(InputEvent::Kind kind, Vector2 position, int index = 0) {
    Input::Deliver({.kind = kind, .position = OnScreen(position), .index = index});
    RunFrames();
  }
  static void MoveTo(Vector2 position) { Send(InputEvent::Kind::PointerMove, position); }
  static void Press(Vector2 position) { Send(InputEvent::Kind::PointerDown, position); }
  static void Release(Vector2 position) { Send(InputEvent::Kind::PointerUp, position); }
  static void Click(Vector2 position) {
    Press(position);
    Release(position);
  }
  /// Presses and moves in four steps; the button stays down.
  static void Pull(Vector2 from, Vector2 to) {
    Press(from);
    for (const float share : {0.25F, 0.5F, 0.75F, 1.0F}) MoveTo(Lerp(from, to, share));
  }
  /// Lets go while moving.
  static void Fling(Vector2 from, Vector2 to) {
    Pull(from, to);
    Release(to);
  }
  /// Comes to rest before it lets go.
  static void Drag(Vector2 from, Vector2 to) {
    Pull(from, to);
    RunSeconds(0.5);
    Release(to);
  }
};

}  // namespace motte::test
