#pragma once

#include "host/scene/SceneObject.h"

namespace motte {

class UIController;
struct UIControllerPiece;

/// Base of the components that put their object into one state for each page of a controller. This class does nothing;
/// the `UIControllerItem_` classes do.
class UIControllerItem : public Component {
 public:
  /// For authoring: goes through the pages, and keeps the state that each chosen one gives.
  virtual void OnControllerChanged(const UIControllerPiece& /*piece*/) {}
  virtual void OnSelectedChanged(int /*last*/, int /*value*/) {}
  virtual bool IsIndexInChosenList(int index) const;
  /// For authoring: the item is being edited.
  virtual void OnInspectorGUI() { SaveChange(); }
  /// For authoring: whether the object's state differs from that kept for a chosen page.
  virtual bool IsChanged() { return false; }
  /// For authoring: keeps the object's state for every chosen page.
  virtual void SaveChange() {}

  Handle<UIController> controller;
  std::string controllerName;
  std::vector<int> chosenIndexs;

 protected:
  /// Applies the pages from 1 to the last and then page 0, and calls `onChosen` after each chosen one.
  void WalkPages(const UIControllerPiece& piece, const std::function<void(int page)>& onChosen = {});
};

}  // namespace motte
