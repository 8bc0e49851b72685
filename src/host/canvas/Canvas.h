#pragma once

#include "host/scene/Component.h"

namespace motte::inline host {

class Graphic;
class RectTransform;

/// A surface of the engine's own UI, drawn over the screen after the cameras. A root canvas, one with no canvas above
/// it, covers the screen: its object's rectangle takes the screen's size in its units, which its `CanvasScaler` sets,
/// and its transform puts one unit on that many pixels. It draws the graphics below it, those of canvases nested in it
/// included. Root canvases are drawn in the order of `sortingOrder`, those with the same order in the order they were
/// enabled, and the pointer meets the last one drawn first. Main thread only.
class Canvas final : public Component {
 public:
  /// A graphic that a canvas draws, with the settings of the groups above it.
  struct Shown {
    Handle<Graphic> graphic;
    float alpha;
    /// Whether the pointer stops at it: it takes the pointer, and no group above it lets the pointer through.
    bool blocksRaycasts;
  };

  /// The enabled root canvases, in the order they are drawn.
  static std::vector<Handle<Canvas>> roots();

  /// Screen pixels a unit.
  float scaleFactor() const;
  bool isRootCanvas() const;
  /// Its object's, which it adds when there is none.
  RectTransform& rectTransform();
  /// Fits a root canvas to the screen as it is now; the others are laid out by their parents.
  void Place();
  /// What it draws, bottom first. The list lasts until the next call.
  const std::vector<Shown>& Gather();

  int sortingOrder = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Handle<RectTransform> _rect;
  std::vector<Shown> _shown;
};

}  // namespace motte::inline host
