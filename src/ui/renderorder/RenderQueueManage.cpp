/*
 * Puts renderers that are not widgets into a panel's draw order and gives their materials the
 * panel's clip areas. Creation collects the materials and registers with a panel, which passes a
 * render queue to FillDrawCall. When a camera is about to draw, ApplyClipping walks from the panel
 * outwards and writes the clip areas into the same materials. Queue and clipping reach only what
 * _listMaterial holds, so refreshRenderQueue has to run again after renderers are added below the
 * object.
 */
#include "ui/renderorder/RenderQueueManage.h"

#include <climits>

#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/render/MeshRenderer.h"
#include "ui/renderorder/SkinnedSpriteMesh.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIMaths.h"

namespace motte {
namespace {

/// Clipping panels further out than this many are ignored.
constexpr size_t kMaxClips = 2;
// Used in place of size / softness where the softness is not above 0, which also avoids a division
// by zero.
constexpr float kHardEdge = 1000;

/// About z, from the inner panel to the outer one.
float AngleBetween(const UIPanel& inner, const UIPanel& outer) {
  // Euler angles can differ by a full turn: 10 for the outer panel and 350 for the inner one give
  // -340, which is the same turn as 20. Hence the wrapping before the angles are compared or
  // returned.
  const Vector3 turn = outer.transform().eulerAngles() - inner.transform().eulerAngles();
  if (std::abs(UIMaths::WrapAngle(turn.x)) > 0.001F || std::abs(UIMaths::WrapAngle(turn.y)) > 0.001F) {
    Log::Warning("Panel can only be clipped properly if X and Y rotation is left at 0");
  }
  return UIMaths::WrapAngle(turn.z);
}

}  // namespace

void RenderQueueManage::OnCreate() {
  isSharedMaterial = false;
  if (const auto tagged = SceneObject::FindWithTag(Settings::Text("uiCameraTag", "UICamera"))) {
    _uiCamera = tagged->GetComponent<Camera>();
  }
  // It needs a renderer of its own to hear when a camera is about to draw.
  Handle<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) {
    renderer = sceneObject().AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create("Mobile/Diffuse"));
  }
  renderer->aboutToRender.Add({this, &RenderQueueManage::ApplyClipping});
  // The list has to exist before refreshRenderQueue, which does nothing without one. The renderer
  // added above is collected too.
  _listMaterial.emplace();
  refreshRenderQueue();
  RefreshPanel();
}

void RenderQueueManage::OnDestroy() {
  Unregister();
  panel = {};
  _listMaterial.reset();
}

void RenderQueueManage::SetDepth(int depth) {
  _depth = depth;
  // The order among the widgets is settled when the panel builds its draw calls, so a new depth
  // needs a rebuild. Without a panel the depth is just kept.
  if (_registeredWith) _registeredWith->RebuildAllDrawCalls();
}

void RenderQueueManage::RefreshPanel() {
  if (!panel) panel = UIPanel::Find(sceneObject());
  // Leaves the panel it is registered with, which need not be the one in `panel` by now, so that
  // it is never registered with two.
  Unregister();
  _registeredWith = panel;
  if (panel) panel->addRenderQueueManage(*this);
}

void RenderQueueManage::Unregister() {
  if (_registeredWith) _registeredWith->removeRenderQueueManage(*this);
  _registeredWith = {};
}

void RenderQueueManage::refreshRenderQueue() {
  if (!_listMaterial) return;
  _listMaterial->clear();
  for (const Handle<Renderer>& renderer : sceneObject().GetComponentsInChildren<Renderer>(Inactive::Include)) {
    renderer->sortingOrder = 0;
    std::ranges::copy(GetMaterials(*renderer), std::back_inserter(*_listMaterial));
  }
}

Renderer::Materials RenderQueueManage::GetMaterials(Renderer& renderer) {
  const Handle<SkinnedSpriteMesh> skinned = renderer.GetComponent<SkinnedSpriteMesh>();
  if (!skinned) return isSharedMaterial ? renderer.sharedMaterials() : renderer.materials();
  // The copies replace the entries in the component itself, because it would overwrite materials
  // set on the renderer in its next late frame. Empty slots stay empty.
  for (Ref<Material>& material : skinned->sharedMaterials) {
    if (material && !isSharedMaterial) material = material->Copy();
  }
  return skinned->sharedMaterials;
}

void RenderQueueManage::SetRenderMaterials(Renderer::Materials materials) {
  if (_listMaterial) _listMaterial = std::move(materials);
}

void RenderQueueManage::SetUGUISortingOrder(int baseOrder) {
  // Added in 64 bits and clamped, so INT_MAX plus a depth of 1 stays INT_MAX instead of
  // overflowing.
  const auto order = static_cast<int>(std::clamp<int64_t>(int64_t{baseOrder} + _depth, INT_MIN, INT_MAX));
  for (const Handle<Renderer>& renderer : sceneObject().GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const Handle<SkinnedSpriteMesh> skinned = renderer->GetComponent<SkinnedSpriteMesh>();
    (skinned ? skinned->sortingOrder : renderer->sortingOrder) = order;
  }
}

void RenderQueueManage::FillDrawCall(int renderQueue) {
  if (!_listMaterial) return;
  for (const Ref<Material>& material : *_listMaterial) {
    if (material) material->SetRenderQueue(renderQueue);
  }
}

void RenderQueueManage::ApplyClipping(Camera& /*renderingCamera*/) {
  if (!_listMaterial || !_uiCamera) return;
  size_t count = 0;
  // Panels that do not clip take no slot: if the inner panel does not clip but its parent does,
  // the parent gets index 0.
  for (Handle<UIPanel> each = panel; each && count < kMaxClips; each = each->parentPanel()) {
    if (each->clips()) WriteClip(count++, *each);
  }
}

void RenderQueueManage::WriteClip(size_t index, const UIPanel& clipping) {
  static const std::array<ShaderProperty, kMaxClips> kClipRange{"_ClipRange0", "_ClipRange1"};
  static const std::array<ShaderProperty, kMaxClips> kClipArgs{"_ClipArgs0", "_ClipArgs1"};

  const Corners corners = clipping.worldCorners();
  const Vector2 topLeft = _uiCamera->WorldToViewportPoint(corners[1]).xy();
  const Vector2 bottomRight = _uiCamera->WorldToViewportPoint(corners[3]).xy();
  // Corners at (0.2, 0.8) and (0.6, 0.4) give the centre (0.4, 0.6) and the half size (0.2, -0.2).
  // The y half is negative whenever the second corner is the lower one.
  const Vector2 centre = (topLeft + bottomRight) / 2;
  const Vector2 half = (bottomRight - topLeft) / 2;

  const Vector2 size = panel->GetViewSize();
  const Vector2 softness = clipping.clipSoftness;
  // The panel itself needs no turn, which gives sine 0 and cosine 1 below.
  const float radians = &clipping == panel.get() ? 0 : -AngleBetween(*panel, clipping) * kRadiansPerDegree;
  // A view 400 wide with a softness of 20 gives 20; a smaller softness gives a larger number and a
  // harder edge.
  const Vector4 arguments{softness.x > 0 ? size.x / softness.x : kHardEdge,
                          softness.y > 0 ? size.y / softness.y : kHardEdge, std::sin(radians), std::cos(radians)};

  for (const Ref<Material>& material : *_listMaterial) {
    if (!material) continue;
    material->SetVector(kClipRange[index], {centre.x, centre.y, half.x, half.y});
    material->SetVector(kClipArgs[index], arguments);
  }
}

}  // namespace motte
