/*
 * Gives the scripts static shortcuts to tweens, anchors, physics, widgets and files, and keeps no
 * state of its own. The plain ones pass their arguments straight on. `GetWidgetFun` chooses among
 * several ways to measure an object, and `GetFileData` turns a folder listing into table names.
 */
#include "app/script/LuaManager.h"
#include "host/core/Error.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/Physics.h"
#include "host/tween/Tween.h"
#include "ui/toolkit/events/UICamera.h"
#include "ui/toolkit/widgets/UIMaths.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {
namespace {

// Turns two opposite corners into a position and a size: (10, 20) and (30, 50) give x 10, y 20,
// width 20, height 30.
Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

}  // namespace

void LuaManager::StopTween(Tween& tween, bool isComplete) { tween.Kill(isComplete); }

// The number must be the value of an `Ease` entry, since the cast takes it as it is.
void LuaManager::SetTweenEase(Tween& tween, int ease) { tween.SetEase(static_cast<Ease>(ease)); }

void LuaManager::SetTweenOnComplete(Tween& tween, Callback<void(const Value&)> onComplete, Value parm) {
  // Takes the place of whatever `onComplete` held before.
  tween.onComplete = [onComplete = std::move(onComplete), parm = std::move(parm)]() mutable {
    // Hands the value over and leaves none behind, so the tween does not keep it alive after
    // completion. A second run would pass none.
    onComplete(std::exchange(parm, {}));
  };
}

void LuaManager::SetIntAnchor(UIRect& rect, Handle<SceneObject> target, int left, int bottom, int right, int top) {
  rect.SetAnchor(target, left, bottom, right, top);
}

bool LuaManager::IsOverUI() { return UICamera::isOverUI(); }

RaycastHit LuaManager::GetRaycaseHitInfo(Vector3 origin, Vector3 direction) {
  return Physics::Raycast({origin, direction}).value_or(RaycastHit{});
}

Rect LuaManager::GetWidgetFun(Handle<SceneObject> object) {
  if (!object) return {0, 0, 1, 1};

  const Handle<UIWidget> widget = object->GetComponent<UIWidget>();
  if (!widget) {
    const Bounds bounds = UIMaths::WidgetBounds(object->transform(), object->transform());
    return Between(bounds.min().xy(), bounds.max().xy());
  }
  if (widget->drawRegion() == Vector4{0, 0, 1, 1}) {
    const Corners corners = widget->localCorners();
    return Between(corners[0].xy(), corners[2].xy());
  }
  // The last two numbers are the far corner, not a size.
  const Vector4 drawn = widget->drawingDimensions();
  return Between({drawn.x, drawn.y}, {drawn.z, drawn.w});
}

void LuaManager::SetParticeSystemSpeed(ParticleSystem& system, float speed) { system.main()->simulationSpeed = speed; }

void LuaManager::CreateDirectory(const std::string& path) { Files::MakeFolder(path); }

std::vector<std::string> LuaManager::GetFileData() {
  const std::string folder = Roots::package + "/ResourcesData/GameData/basedb_F/basedata";
  if (!Files::IsFolder(folder)) throw Error("There is no folder " + folder);

  // The files that match "*.*": a name with a dot in it.
  std::vector<std::string> names;
  for (const std::string& name : Files::ListFiles(folder)) {
    // Cuts at the first dot: "a.b.c" gives "a". Files that share this part each add their own
    // entry, so a name can occur twice.
    const size_t dot = name.find('.');
    if (dot != std::string::npos) names.push_back(name.substr(0, dot));
  }
  return names;
}

}  // namespace motte
