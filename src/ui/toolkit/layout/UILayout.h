#pragma once

#include "host/core/Callback.h"
#include "host/scene/SceneObject.h"

namespace motte {

/// Base of the components that place their object's children: once on the first frame, and then on request. It is
/// enabled only while a layout is due.
class UILayout : public Component {
 public:
  enum class Sorting {
    None,
    Alphabetic,
    Horizontal,  ///< Left to right.
    Vertical,    ///< Top to bottom.
    Custom,      ///< By `onCustomSort`, or else by `Sort`.
  };
  using Children = std::vector<Handle<Transform>>;

  /// In layout order.
  Children GetChildList();
  /// Places the children, tells the scroll view around them, and calls `onReposition`.
  virtual void Reposition();
  /// True asks for a layout in the next late frame step; false does nothing.
  void SetRepositionNow(bool now);

  Sorting sorting = Sorting::None;
  bool hideInactive = true;
  /// After a layout the object is moved into its panel's clip region.
  bool keepWithinPanel = false;
  Action onReposition;
  /// Negative when the first child comes before the second.
  Callback<int(Handle<Transform>, Handle<Transform>)> onCustomSort;

 protected:
  virtual void Arrange(const Children& children) = 0;
  /// By name.
  virtual void Sort(Children& children);
  void OnFirstFrame() override;

 private:
  void OnLateFrame() override;

  bool _isDue = false;
};

}  // namespace motte
