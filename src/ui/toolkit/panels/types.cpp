#include "host/core/Describe.h"
#include "ui/renderorder/RenderQueueManage.h"
#include "ui/toolkit/panels/UIAnchor.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/panels/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

template <UIRect::Side kSide>
void DescribeAnchor(ClassBuilder<UIRect>& rects, std::string_view name) {
  rects.Property(
      name, [](UIRect& rect) { return rect.anchor(kSide); },
      [](UIRect& rect, Ref<AnchorPoint> point) { rect.SetAnchorPoint(kSide, std::move(point)); }, kScript | kStored);
}

std::vector<Vector3> AsArray(const Corners& corners) { return {corners.begin(), corners.end()}; }

void DescribeRect(Types& types) {
  using enum UIRect::AnchorUpdate;
  types.Enum<UIRect::AnchorUpdate>("UIRect.AnchorUpdate",
                                   {{"OnEnable", OnEnable}, {"OnUpdate", OnUpdate}, {"OnStart", OnStart}});
  types.Class<AnchorPoint>("UIRect.AnchorPoint")
      .Constructor<>()
      .Field("target", &AnchorPoint::target, kScript | kStored)
      .Field("relative", &AnchorPoint::relative, kScript | kStored)
      .Field("absolute", &AnchorPoint::absolute, kScript | kStored);

  auto rects = types.Class<UIRect, Component>("UIRect");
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
      .Field("updateAnchors", &UIRect::updateAnchors, kScript | kStored);
  DescribeAnchor<UIRect::kLeft>(rects, "leftAnchor");
  DescribeAnchor<UIRect::kBottom>(rects, "bottomAnchor");
  DescribeAnchor<UIRect::kRight>(rects, "rightAnchor");
  DescribeAnchor<UIRect::kTop>(rects, "topAnchor");
}

void DescribePanel(Types& types) {
  using enum UIPanel::Clipping;
  using enum UIPanel::RenderQueue;
  types.Enum<UIPanel::Clipping>(
      "UIPanel.Clipping", {{"None", None}, {"SoftClip", SoftClip}, {"ConstrainButDontClip", ConstrainButDontClip}});
  types.Enum<UIPanel::RenderQueue>("UIPanel.RenderQueue",
                                   {{"Automatic", Automatic}, {"StartAt", StartAt}, {"Explicit", Explicit}});
  types.Class<UIPanel, UIRect>("UIPanel")
      .StaticMethod("Find", &UIPanel::Find)
      .StaticProperty("list", &UIPanel::list)
      .StaticMethod("StaticLateUpdate", &UIPanel::StaticLateUpdate)
      .Method("Custom_LateUpdate", &UIPanel::Custom_LateUpdate)
      .Method("SimpleRefresh", &UIPanel::SimpleRefresh)
      .Method("Refresh", &UIPanel::Refresh)
      .Method("RebuildAllDrawCalls", &UIPanel::RebuildAllDrawCalls)
      .Property("depth", &UIPanel::depth, &UIPanel::SetDepth, kScript | kStored)
      .Property("alpha", &UIPanel::alpha, &UIPanel::SetAlpha, kScript | kStored)
      .Property("parentPanel", &UIPanel::parentPanel)
      .Property("widgets", &UIPanel::widgets)
      .Property("drawCallCount", &UIPanel::drawCallCount)
      .Field("clipping", &UIPanel::clipping, kScript | kStored)
      .Field("baseClipRegion", &UIPanel::baseClipRegion, kScript | kStored)
      .Field("clipSoftness", &UIPanel::clipSoftness, kScript | kStored)
      .Property("clipOffset", &UIPanel::clipOffset, &UIPanel::SetClipOffset, kScript | kStored)
      .Property("finalClipRegion", &UIPanel::finalClipRegion)
      .Property("width", [](UIPanel& panel) { return panel.GetViewSize().x; })
      .Property("height", [](UIPanel& panel) { return panel.GetViewSize().y; })
      .Method("GetViewSize", &UIPanel::GetViewSize)
      .Method("IsVisible", &UIPanel::IsVisible)
      .Method("CalculateConstrainOffset", &UIPanel::CalculateConstrainOffset)
      .Method("ConstrainTargetToBounds", &UIPanel::ConstrainTargetToBounds)
      .Field("renderQueue", &UIPanel::renderQueue, kScript | kStored)
      .Field("startingRenderQueue", &UIPanel::startingRenderQueue, kScript | kStored)
      .Field("sortingOrder", &UIPanel::sortingOrder, kScript | kStored)
      .Method("addRenderQueueManage", &UIPanel::addRenderQueueManage)
      .Method("removeRenderQueueManage", &UIPanel::removeRenderQueueManage);
}

void DescribeRoot(Types& types) {
  using enum UIRoot::Scaling;
  types.Enum<UIRoot::Scaling>("UIRoot.Scaling", {{"Flexible", Flexible}, {"Constrained", Constrained}});
  types.Class<UIRoot, Component>("UIRoot")
      .StaticMethod("Broadcast", &UIRoot::Broadcast)
      .Defaults(nullptr)
      .Property("activeHeight", &UIRoot::activeHeight)
      .Property("activeSize", &UIRoot::activeSize)
      .Property("pixelSizeAdjustment", &UIRoot::pixelSizeAdjustment)
      .Method("UpdateScale", &UIRoot::UpdateScale)
      .Field("scalingStyle", &UIRoot::scalingStyle, kScript | kStored)
      .Field("manualWidth", &UIRoot::manualWidth, kScript | kStored)
      .Field("manualHeight", &UIRoot::manualHeight, kScript | kStored)
      .Field("fitWidth", &UIRoot::fitWidth, kScript | kStored)
      .Field("fitHeight", &UIRoot::fitHeight, kScript | kStored)
      .Field("minimumHeight", &UIRoot::minimumHeight, kScript | kStored)
      .Field("maximumHeight", &UIRoot::maximumHeight, kScript | kStored);
}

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
  types.Class<UIAnchor, Component>("UIAnchor")
      .Method("ResetPixelOffsetY", &UIAnchor::ResetPixelOffsetY)
      .Method("GetOffByPixOff", &UIAnchor::GetOffByPixOff)
      .Field("uiCamera", &UIAnchor::uiCamera, kScript | kStored)
      .Field("container", &UIAnchor::container, kScript | kStored)
      .Field("side", &UIAnchor::side, kScript | kStored)
      .Field("runOnlyOnce", &UIAnchor::runOnlyOnce, kScript | kStored)
      .Field("relativeOffset", &UIAnchor::relativeOffset, kScript | kStored)
      .Field("pixelOffset", &UIAnchor::pixelOffset, kScript | kStored)
      .Field("anchorIphoneX", &UIAnchor::anchorIphoneX, kScript | kStored);
}

}  // namespace

void DescribeUiToolkitPanels(Types& types) {
  DescribeRect(types);
  DescribePanel(types);
  DescribeRoot(types);
  DescribeScreenAnchor(types);
}

}  // namespace motte
