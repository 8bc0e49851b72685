#include <fmt/format.h>

#include <memory>

#include "host/anim/SkinnedMeshRenderer.h"
#include "host/core/Convert.h"
#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/LODGroup.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "resources/loading/AssetManager.h"
#include "sniper/helpers/ExtendFunction.h"

namespace motte {
namespace {

/// Where the lower meshes of a human are, by the human's name.
constexpr std::string_view kLowMeshes = "Assets/ResourcesData/Scenes/Sniper/Plot_F/Human/Meshes/";
/// The share of the view's height below which a human is drawn in its lower detail.
constexpr float kHighDetailHeight = 0.2F;

std::vector<Handle<SkinnedMeshRenderer>> ActiveSkinsUnder(const Transform& transform) {
  std::vector<Handle<SkinnedMeshRenderer>> found =
      transform.sceneObject().GetComponentsInChildren<SkinnedMeshRenderer>();
  std::erase_if(found, [](const Handle<SkinnedMeshRenderer>& skin) { return !skin->isActiveAndEnabled(); });
  return found;
}

Handle<SkinnedMeshRenderer> SkinOf(const Handle<SceneObject>& object) {
  return object ? object->GetComponent<SkinnedMeshRenderer>() : Handle<SkinnedMeshRenderer>();
}

/// What the lower meshes of a group change when they come: its parts, and the "low" that is combined from them.
struct LowDetail {
  std::vector<Handle<SkinnedMeshRenderer>> parts;
  Handle<SkinnedMeshRenderer> low;
  Handle<LODGroup> group;

  /// Gives each part the meshes named after its object.
  void SwapIn(const Value& answer) {
    const Ref<Array> meshes = answer.As<Array>();
    if (!meshes) return;
    for (const Handle<SkinnedMeshRenderer>& part : parts) {
      if (!part) continue;
      for (const Value& item : meshes->items) {
        const Ref<Mesh> mesh = item.As<Mesh>();
        if (mesh && mesh->name == part->sceneObject().name) part->sharedMesh = mesh;
      }
    }
  }

  /// Combines "low" again from its parts as they are now.
  void Recombine() const {
    if (!low) return;
    const Handle<Transform> root = low->rootBone;
    low->Combine(parts);
    low->rootBone = root;
    if (group) group->RecalculateBounds();
  }
};

}  // namespace

Handle<SceneObject> ExtendFunction::CombineMeshMat(Handle<Transform> trans, std::string name,
                                                   std::vector<Handle<Transform>> excludes) {
  if (!trans) throw Error("CombineMeshMat needs a transform");
  const std::vector<Handle<SkinnedMeshRenderer>> skins = ActiveSkinsUnder(*trans);
  std::vector<Handle<SkinnedMeshRenderer>> parts;
  for (const Handle<SkinnedMeshRenderer>& skin : skins) {
    if (std::ranges::find(excludes, &skin->transform(), &Handle<Transform>::get) == excludes.end()) {
      parts.push_back(skin);
    }
  }
  if (parts.empty()) return {};

  const Handle<SceneObject> combined = SceneObject::Create(std::move(name), trans);
  Transform& place = combined->transform();
  place.SetPosition({0, 0, 0});
  place.SetRotation(Quaternion{});
  place.SetLocalScale({1, 1, 1});
  const Handle<SkinnedMeshRenderer> renderer = combined->AddComponent<SkinnedMeshRenderer>();
  renderer->Combine(parts);
  renderer->rootBone = skins.front()->rootBone;
  return combined;
}

bool ExtendFunction::LodGroup(Handle<Transform> trans) {
  if (!trans) throw Error("LodGroup needs a transform");
  SceneObject& owner = trans->sceneObject();
  Handle<LODGroup> group = owner.GetComponent<LODGroup>();
  if (group) {
    for (const LOD& lod : group->GetLODs()) {
      for (const Handle<Renderer>& renderer : lod.renderers) {
        if (!renderer) continue;
        // Gone at the end of the frame, and out of the combinations below at once.
        renderer->sceneObject().SetActive(false);
        renderer->sceneObject().Destroy();
      }
    }
    group->SetLODs({});
  } else {
    group = owner.AddComponent<LODGroup>();
  }

  const Handle<SceneObject> high = CombineMeshMat(trans, "high", {});
  if (!high) return false;

  const auto lowDetail = std::make_shared<LowDetail>();
  lowDetail->group = group;
  const Handle<SkinnedMeshRenderer> highSkin = SkinOf(high);
  for (const Handle<SkinnedMeshRenderer>& skin : ActiveSkinsUnder(*trans)) {
    if (skin != highSkin) lowDetail->parts.push_back(skin);
  }
  const std::string path = fmt::format("{}{}/Low.mesh", kLowMeshes, Text::Replace(owner.name, "(Clone)", ""));
  AssetManager::LoadMeshesAsset(path, {&owner, [lowDetail](const Value& answer, const Value&) {
                                         // An answer that comes after "low" was combined changes it.
                                         const bool isLate = static_cast<bool>(lowDetail->low);
                                         lowDetail->SwapIn(answer);
                                         if (isLate) lowDetail->Recombine();
                                       }});

  const Handle<SceneObject> low = CombineMeshMat(trans, "low", {&high->transform()});
  if (!low) return false;
  lowDetail->low = SkinOf(low);

  group->SetLODs({{kHighDetailHeight, {Handle<Renderer>(highSkin)}}, {0, {Handle<Renderer>(lowDetail->low)}}});
  group->localReferencePoint = {0, 0, 0};
  group->RecalculateBounds();

  for (const Handle<SkinnedMeshRenderer>& skin : ActiveSkinsUnder(*trans)) {
    if (skin != highSkin && skin != lowDetail->low) skin->sceneObject().SetActive(false);
  }
  return true;
}

}  // namespace motte
