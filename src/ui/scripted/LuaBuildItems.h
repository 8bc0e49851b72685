#pragma once

#include "lib/control/Hook.h"
#include "ui/scripted/LuaItems.h"

namespace motte {

/// A scripted object of the city. Templates bind its handlers to the object's pointer events, and each calls a function
/// of the table with the item: but not while the pointer is over the UI, or the player is moving the view.
class LuaBuildItems : public LuaItems {
 public:
  void OnPointerClick(const Value& /*btn*/) { ForwardPointer("OnMouseClick"); }
  void OnPointerDown(const Value& /*btn*/) { ForwardPointer("OnMouseDown"); }
  void OnPointerUp(const Value& /*btn*/) { ForwardPointer("OnMouseUp"); }
  void OnPointerExit(const Value& /*btn*/) { ForwardPointer("OnMouseOut"); }

  /// True while the player is moving the view with more than one finger. The city sets it at start-up; until then
  /// no view is moved.
  static inline Hook<bool()> isMovingWithFingers;

 private:
  void ForwardPointer(std::string_view function);
};

}  // namespace motte
