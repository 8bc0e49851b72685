/*
 * Describes the classes of the city's actors to the type registry, each under the name given as a
 * string. One public function runs three helpers, which group the classes into walkers and scene
 * data, the open area, and dotted paths. Names and member pointers are paired by hand, so renaming
 * a C++ member leaves its described name as it was, and a new member stays undescribed until it is
 * added here.
 */
#include "host/anim/Animator.h"
#include "host/core/Describe.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneObject.h"
#include "worldmap/city/actors/CityClickType.h"
#include "worldmap/city/actors/CityNpcMoveTaskList.h"
#include "worldmap/city/actors/CityPathPointList.h"
#include "worldmap/city/actors/JingjidiPathCtrl.h"
#include "worldmap/city/actors/OpenAreaAnimCtrl2.h"
#include "worldmap/city/actors/OpenAreaEventHandler.h"
#include "worldmap/city/actors/OpenAreaNpcToggle.h"
#include "worldmap/city/actors/XiaoRenActionControll.h"
#include "worldmap/city/actors/ZombieDeadFade.h"

namespace motte {
namespace {

void DescribeWalkers(Types& types) {
  // A plain object rather than a component, so it is described with a constructor, which none of
  // the components here has.
  types.Class<MoveTaskItem>("MoveTaskItem")
      .Constructor<>()
      .Field("fromPos", &MoveTaskItem::fromPos, kScriptStored)
      .Field("toPos", &MoveTaskItem::toPos, kScriptStored)
      .Field("rotation", &MoveTaskItem::rotation, kScriptStored)
      .Field("speed", &MoveTaskItem::speed, kScriptStored);

  using Walker = CityNpcMoveTaskList;
  // `OnCreate()`, `OnFrame()` and `Walk()` are private and left out. `actKeyList` is marked
  // `kScript`, unlike the fields beside it: its content is split from `m_ActionList` on creation.
  types.Class<Walker, Component>("CityNpcMoveTaskList")
      .Method("Play", &Walker::Play)
      .Method("Pause", &Walker::Pause)
      .Method("Stop", &Walker::Stop)
      .Field("m_Animator", &Walker::m_Animator, kScriptStored)
      .Field("m_ActionList", &Walker::m_ActionList, kScriptStored)
      .Field("m_MyItemList", &Walker::m_MyItemList, kScriptStored)
      .Field("actKeyList", &Walker::actKeyList, kScript);

  types.Class<CityPathPointList, Component>("CityPathPointList")
      .Field("pointList", &CityPathPointList::pointList, kScriptStored);
  types.Class<CityClickType, Component>("CityClickType").Field("TypeName", &CityClickType::TypeName, kScriptStored);
}

void DescribeOpenArea(Types& types) {
  types.Class<OpenAreaEventHandler, Component>("OpenAreaEventHandler")
      .Method("HandlerMessage", &OpenAreaEventHandler::HandlerMessage);

  using Toggle = OpenAreaNpcToggle;
  // `OnToggle()` is not described, since the bus reaches it through the member pointer given at
  // registration. A stored `animator` does not last: the first frame replaces it with the one
  // found under the object.
  types.Class<Toggle, Component>("OpenAreaNpcToggle")
      .Field("animator", &Toggle::animator, kScriptStored)
      .Field("ToggleIdle", &Toggle::ToggleIdle, kScriptStored)
      .Field("ToggleStand", &Toggle::ToggleStand, kScriptStored)
      .Field("ToggleWalk", &Toggle::ToggleWalk, kScriptStored)
      .Field("ToggleDead", &Toggle::ToggleDead, kScriptStored);

  types.Class<OpenAreaAnimCtrl2, StateMachineBehaviour>("OpenAreaAnimCtrl2").Constructor<>();

  // Here a stored `animator` does count: the component searches for one only when the field is
  // empty.
  types.Class<XiaoRenActionControll, Component>("XiaoRenActionControll")
      .Field("animator", &XiaoRenActionControll::animator, kScriptStored)
      .Field("actType", &XiaoRenActionControll::actType, kScriptStored);

  using Fade = ZombieDeadFade;
  // With `started` stored as true the fade runs without a call to `Play()`. A stored `startVal`
  // matters only when the model yields no material; otherwise the first frame overwrites it.
  types.Class<Fade, Component>("ZombieDeadFade")
      .Method("Play", &Fade::Play)
      .Field("zombieModel", &Fade::zombieModel, kScriptStored)
      .Field("material", &Fade::material, kScript)
      .Field("startVal", &Fade::startVal, kScriptStored)
      .Field("started", &Fade::started, kScriptStored);
}

void DescribePaths(Types& types) {
  // An object from the empty constructor has no `child`, and `Tick()` does nothing until one is
  // set. If `TotalTime` is then still 0, the first tick finishes the dot at once.
  types.Class<ToggleData>("ToggleData")
      .Constructor<>()
      .Constructor<Handle<Transform>, float, float, float>()
      .Method("Tick", &ToggleData::Tick)
      .Field("child", &ToggleData::child, kScript)
      .Field("TotalTime", &ToggleData::TotalTime, kScript)
      .Field("LeaveTime", &ToggleData::LeaveTime, kScript)
      .Field("FromVal", &ToggleData::FromVal, kScript)
      .Field("ToVal", &ToggleData::ToVal, kScript);

  using Path = JingjidiPathCtrl;
  // The scales and `duration` are copied into each dot as it starts, so changing them later
  // affects only the dots still waiting. `interval` is read afresh every frame while dots wait.
  types.Class<Path, Component>("JingjidiPathCtrl")
      .Method("PlayHide", &Path::PlayHide)
      .Method("Hide", &Path::Hide)
      .Field("fromScale", &Path::fromScale, kScriptStored)
      .Field("toScale", &Path::toScale, kScriptStored)
      .Field("duration", &Path::duration, kScriptStored)
      .Field("interval", &Path::interval, kScriptStored);
}

}  // namespace

// The only function here with external linkage; a class is described only if one of these helpers
// names it.
void DescribeWorldmapCityActors(Types& types) {
  DescribeWalkers(types);
  DescribeOpenArea(types);
  DescribePaths(types);
}

}  // namespace motte
