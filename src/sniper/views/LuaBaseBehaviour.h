#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {
class LuaFunction;
class LuaTable;
}  // namespace motte::inline host

namespace motte {

/// Binds an opened view to its script module, which the main table's "SniperUiBase" requires by the view's name
/// without ".prefab", and gives the module the view's frames and its end. The binding is made when the component is
/// created; a module that breaks its rules leaves the view unbound, with an error line.
class LuaBaseBehaviour : public Component {
 public:
  /// Hands "SniperUiBase".initPanel a sequence of the view's object and the values of `pams`. Throws `Error` when the
  /// view is unbound or "initPanel" is no function.
  void Init(const Ref<LuaTable>& pams);
  /// Destroys the view's object.
  void Close();
  bool isBound() const { return static_cast<bool>(self); }

  /// The view's module.
  Ref<LuaTable> self;
  /// Each called with the module.
  Ref<LuaFunction> update, destroy;
  /// Set when the application quits, so that the module's "destroy" is not called then.
  bool isQuit = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override { isQuit = true; }

 private:
  void OnFrame() override;
  void Bind();
};

}  // namespace motte
