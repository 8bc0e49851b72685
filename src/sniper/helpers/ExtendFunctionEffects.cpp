/*
 * Cut-scene and vibration helpers that do nothing, or return 0, when the table, object or
 * component they look for is absent.
 */
#include "host/scene/SceneObject.h"
#include "host/script/LuaTable.h"
#include "host/sequence/CutScene.h"
#include "platform/haptics/Haptics.h"
#include "sniper/effects/CutSceneItem.h"
#include "sniper/helpers/ExtendFunction.h"

namespace motte {

void ExtendFunction::InitCutSceneItem(const Ref<LuaTable>& table) {
  if (!table) return;
  const auto obj = FromValue<Handle<SceneObject>>(table->Get("obj"));
  if (!obj) return;
  const Value lightDir = table->Get("lightDir");
  // Inactive items are included, so one that is switched on later has already been given the light
  // direction.
  for (const Handle<CutSceneItem>& item : obj->GetComponentsInChildren<CutSceneItem>(Inactive::Include)) {
    if (item) item->InitCutSceneItem(lightDir);
  }
}

float ExtendFunction::PlayCutScene(Handle<SceneObject> object) {
  if (!object) return 0;
  const Handle<CutScene> scene = object->GetComponent<CutScene>();
  if (!scene) return 0;
  // Played before the time is read, so the result describes the started scene.
  scene->Play();
  return scene->remainingTime();
}

void ExtendFunction::Vibration(int kind) { Haptics::Haptic(kind); }

}  // namespace motte
