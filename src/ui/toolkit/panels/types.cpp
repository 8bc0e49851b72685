/*
 * Describes the rects, panels, roots and screen anchors to the type registry, each class under a
 * text name with its enums first. `DescribeUiToolkitPanels` is the way in and calls one function
 * for each group. Plain data is described as fields, while values that are computed or need a
 * setter to run are properties. `kScriptStored` stands on the fields and on the properties with a
 * setter; read-only ones go without it. The names are separate strings, so renaming a C++ member
 * does not rename what is described.
 */
#include "host/core/Describe.h"
#include "ui/renderorder/RenderQueueManage.h"
#include "ui/toolkit/panels/UIAnchor.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

// The side is a template argument, so both lambdas can use it without capturing anything. Writing
// goes through `SetAnchorPoint`, so that the rect learns of a new point.
template <UIRect::Side kSide>
void DescribeAnchor(ClassBuilder<UIRect>& rects, std::string_view name) {
  rects.Property(
      name, [](UIRect& rect) { return rect.anchor(kSide); },
      [](UIRect& rect, Ref<AnchorPoint> point) { rect.SetAnchorPoint(kSide, std::move(point)); }, kScriptStored);
}

// Gives the corners as a list of four, in the order that `Corners` documents. It is a copy, so
// changing it does not move the rect.
std::vector<Vector3> AsArray(const Corners& corners) { return {corners.begin(), corners.end()}; }

void DescribeRect(Types& types) {
  using enum UIRect::AnchorUpdate;
  // Names are paired with enumerators, not with numbers, so reordering the C++ enum is harmless
  // here, but a new enumerator has to be added by hand.
  types.Enum<UIRect::AnchorUpdate>("UIRect.AnchorUpdate",
                                   {{"OnEnable", OnEnable}, {"OnUpdate", OnUpdate}, {"OnStart", OnStart}});
  // The only type here that is described with a constructor. Its members are plain fields: writing
  // `target` on a point that a rect already holds runs none of the rect's code, and `ResetAnchors`
  // is what makes the rect look for its targets again.
  types.Class<AnchorPoint>("UIRect.AnchorPoint")
      .Constructor<>()
      .Field("target", &AnchorPoint::target, kScriptStored)
      .Field("relative", &AnchorPoint::relative, kScriptStored)
      .Field("absolute", &AnchorPoint::absolute, kScriptStored);

  // Kept in a variable because the four anchors are added after the chain, by a function that
  // takes the builder.
  auto rects = types.Class<UIRect, Component>("UIRect");
  // `Defaults` belongs to the method described just before it, so it must stay directly after
  // `SetAnchor`. Its four zeros repeat the offsets' defaults from the header, since a pointer to a
  // member function carries no default arguments; the target has to be given.
  rects.StaticMethod("StaticUpdate", &UIRect::StaticUpdate)
      .Method("CustomUpdate", &UIRect::CustomUpdate)
      .Property("localRect", &UIRect::localRect)
      .Property("localCorners", [](UIRect& rect) { return AsArray(rect.localCorners()); })
      .Property("worldCorners", [](UIRect& rect) { return AsArray(rect.worldCorners()); })
      .Property("finalAlpha", &UIRect::finalAlpha)
      .Property("parent", &UIRect::parent)
      .Property("root", &UIRect::root)
      .Property("anchorCamera", &UIRect::anchorCamera)
      .Property("isAnchored", &UIRect::isAnchored)
      .Method("SetAnchor", &UIRect::SetAnchor)
      .Defaults(0, 0, 0, 0)
      .Method("ResetAnchors", &UIRect::ResetAnchors)
      .Method("UpdateAnchors", &UIRect::UpdateAnchors)
      .Field("updateAnchors", &UIRect::updateAnchors, kScriptStored);
  // The side and the name are matched only by hand: nothing would notice `kLeft` under
  // "rightAnchor".
  DescribeAnchor<UIRect::kLeft>(rects, "leftAnchor");
  DescribeAnchor<UIRect::kBottom>(rects, "bottomAnchor");
  DescribeAnchor<UIRect::kRight>(rects, "rightAnchor");
  DescribeAnchor<UIRect::kTop>(rects, "topAnchor");
}

// Both enums are opened in the same scope, so they must not share an enumerator's name; adding a
// `None` to `RenderQueue` would stop this from compiling.
void DescribePanel(Types& types) {
  using enum UIPanel::Clipping;
  using enum UIPanel::RenderQueue;
  types.Enum<UIPanel::Clipping>(
      "UIPanel.Clipping", {{"None", None}, {"SoftClip", SoftClip}, {"ConstrainButDontClip", ConstrainButDontClip}});
  types.Enum<UIPanel::RenderQueue>("UIPanel.RenderQueue",
                                   {{"Automatic", Automatic}, {"StartAt", StartAt}, {"Explicit", Explicit}});
  // `depth`, `alpha` and `clipOffset` go through their setters, while members such as `clipping`
  // are written directly. `width` and `height` each call `GetViewSize` anew, so a reader that
  // wants both gets them with one call by using that method.
  types.Class<UIPanel, UIRect>("UIPanel")
      .StaticMethod("Find", &UIPanel::Find)
      .StaticProperty("list", &UIPanel::list)
      .StaticMethod("StaticLateUpdate", &UIPanel::StaticLateUpdate)
      .Method("Custom_LateUpdate", &UIPanel::Custom_LateUpdate)
      .Method("SimpleRefresh", &UIPanel::SimpleRefresh)
      .Method("Refresh", &UIPanel::Refresh)
      .Method("RebuildAllDrawCalls", &UIPanel::RebuildAllDrawCalls)
      .Property("depth", &UIPanel::depth, &UIPanel::SetDepth, kScriptStored)
      .Property("alpha", &UIPanel::alpha, &UIPanel::SetAlpha, kScriptStored)
      .Property("parentPanel", &UIPanel::parentPanel)
      .Property("widgets", &UIPanel::widgets)
      .Property("drawCallCount", &UIPanel::drawCallCount)
      .Field("clipping", &UIPanel::clipping, kScriptStored)
      .Field("baseClipRegion", &UIPanel::baseClipRegion, kScriptStored)
      .Field("clipSoftness", &UIPanel::clipSoftness, kScriptStored)
      .Property("clipOffset", &UIPanel::clipOffset, &UIPanel::SetClipOffset, kScriptStored)
      .Property("finalClipRegion", &UIPanel::finalClipRegion)
      .Property("width", [](UIPanel& panel) { return panel.GetViewSize().x; })
      .Property("height", [](UIPanel& panel) { return panel.GetViewSize().y; })
      .Method("GetViewSize", &UIPanel::GetViewSize)
      .Method("IsVisible", &UIPanel::IsVisible)
      .Method("CalculateConstrainOffset", &UIPanel::CalculateConstrainOffset)
      .Method("ConstrainTargetToBounds", &UIPanel::ConstrainTargetToBounds)
      .Field("renderQueue", &UIPanel::renderQueue, kScriptStored)
      .Field("startingRenderQueue", &UIPanel::startingRenderQueue, kScriptStored)
      .Field("sortingOrder", &UIPanel::sortingOrder, kScriptStored)
      .Method("addRenderQueueManage", &UIPanel::addRenderQueueManage)
      .Method("removeRenderQueueManage", &UIPanel::removeRenderQueueManage);
}

// The scaling settings are plain fields. After a write, `activeHeight` and the values derived from
// it are right at once, but the transform follows only at the next `UpdateScale`, which a root
// runs every frame.
void DescribeRoot(Types& types) {
  using enum UIRoot::Scaling;
  types.Enum<UIRoot::Scaling>("UIRoot.Scaling", {{"Flexible", Flexible}, {"Constrained", Constrained}});
  // The `nullptr` default stands for the last parameter of `Broadcast`, so a message can be sent
  // by its name alone.
  types.Class<UIRoot, Component>("UIRoot")
      .StaticMethod("Broadcast", &UIRoot::Broadcast)
      .Defaults(nullptr)
      .Property("activeHeight", &UIRoot::activeHeight)
      .Property("activeSize", &UIRoot::activeSize)
      .Property("pixelSizeAdjustment", &UIRoot::pixelSizeAdjustment)
      .Method("UpdateScale", &UIRoot::UpdateScale)
      .Field("scalingStyle", &UIRoot::scalingStyle, kScriptStored)
      .Field("manualWidth", &UIRoot::manualWidth, kScriptStored)
      .Field("manualHeight", &UIRoot::manualHeight, kScriptStored)
      .Field("fitWidth", &UIRoot::fitWidth, kScriptStored)
      .Field("fitHeight", &UIRoot::fitHeight, kScriptStored)
      .Field("minimumHeight", &UIRoot::minimumHeight, kScriptStored)
      .Field("maximumHeight", &UIRoot::maximumHeight, kScriptStored);
}

// This `Side` is not the one of `UIRect`: it has nine places, with the corners and the centre,
// where a rect has four sides.
void DescribeScreenAnchor(Types& types) {
  using enum UIAnchor::Side;
  types.Enum<UIAnchor::Side>("UIAnchor.Side", {{"BottomLeft", BottomLeft},
                                               {"Left", Left},
                                               {"TopLeft", TopLeft},
                                               {"Top", Top},
                                               {"TopRight", TopRight},
                                               {"Right", Right},
                                               {"BottomRight", BottomRight},
                                               {"Bottom", Bottom},
                                               {"Center", Center}});
  // Based on `Component` and not on `UIRect`, so none of the rect members described above belong
  // to it.
  types.Class<UIAnchor, Component>("UIAnchor")
      .Method("ResetPixelOffsetY", &UIAnchor::ResetPixelOffsetY)
      .Method("GetOffByPixOff", &UIAnchor::GetOffByPixOff)
      .Field("uiCamera", &UIAnchor::uiCamera, kScriptStored)
      .Field("container", &UIAnchor::container, kScriptStored)
      .Field("side", &UIAnchor::side, kScriptStored)
      .Field("runOnlyOnce", &UIAnchor::runOnlyOnce, kScriptStored)
      .Field("relativeOffset", &UIAnchor::relativeOffset, kScriptStored)
      .Field("pixelOffset", &UIAnchor::pixelOffset, kScriptStored)
      .Field("anchorIphoneX", &UIAnchor::anchorIphoneX, kScriptStored);
}

}  // namespace

// The rect comes before the panel, which names `UIRect` as its base class.
void DescribeUiToolkitPanels(Types& types) {
  DescribeRect(types);
  DescribePanel(types);
  DescribeRoot(types);
  DescribeScreenAnchor(types);
}

}  // namespace motte
