/*
 * Registers the scene-effect components in three groups behind one entry point, each member as a
 * string name paired with a pointer. Fields carry either `kStored` or `kScriptStored`, so a new
 * field needs that choice made for it. Several members that a component works out when it is
 * created, such as the renderer of `SkinnedMaterialList` or the screen centre of
 * `AudioListenControler`, are left out.
 */
#include "host/anim/Animator.h"
#include "host/core/Describe.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "worldmap/city/scenefx/AnimatorPlayControl.h"
#include "worldmap/city/scenefx/AudioListenControler.h"
#include "worldmap/city/scenefx/BackgroundMoveForCamera.h"
#include "worldmap/city/scenefx/FaceToCamera.h"
#include "worldmap/city/scenefx/FollowTarget.h"
#include "worldmap/city/scenefx/IgnoreTimeParticleSystem.h"
#include "worldmap/city/scenefx/MeshLightmapSetting.h"
#include "worldmap/city/scenefx/SetSortingLayer.h"
#include "worldmap/city/scenefx/SkinnedMaterialList.h"
#include "worldmap/city/scenefx/TvInterfereEffect.h"
#include "worldmap/city/scenefx/VertexShaderUtil.h"
#include "worldmap/city/scenefx/WaterWaveEffect.h"

namespace motte {
namespace {

void DescribeScreenEffects(Types& types) {
  // Comes first because the two effects below name it as their base. `_material` and `_Material`
  // differ by more than case: the first is the seed, the second a getter for the effect's own
  // material.
  types.Class<PostEffectBase, Component>("PostEffectBase")
      .Field("shader", &PostEffectBase::shader, kScriptStored)
      .Field("_material", &PostEffectBase::_material, kStored)
      .Property("_Material", &PostEffectBase::effectMaterial);

  // The ripple's settings are read again for each image, so a change shows in a ripple already
  // under way. `waveStartTime` and `startPos` are overwritten by each `Wave` that is not turned
  // away.
  types.Class<WaterWaveEffect, PostEffectBase>("WaterWaveEffect")
      .Method("Wave", &WaterWaveEffect::Wave)
      .Field("waveLifeTime", &WaterWaveEffect::waveLifeTime, kScriptStored)
      .Field("isIgnoreTimeScale", &WaterWaveEffect::isIgnoreTimeScale, kScriptStored)
      .Field("distanceFactor", &WaterWaveEffect::distanceFactor, kScriptStored)
      .Field("timeFactor", &WaterWaveEffect::timeFactor, kScriptStored)
      .Field("totalFactor", &WaterWaveEffect::totalFactor, kScriptStored)
      .Field("waveWidth", &WaterWaveEffect::waveWidth, kScriptStored)
      .Field("waveSpeed", &WaterWaveEffect::waveSpeed, kScriptStored)
      .Field("waveStartTime", &WaterWaveEffect::waveStartTime, kStored)
      .Field("startPos", &WaterWaveEffect::startPos, kStored);

  // The gain is left out, as each image computes it from the start time and the two durations.
  types.Class<TvInterfereEffect, PostEffectBase>("TvInterfereEffect")
      .Method("Interfere", &TvInterfereEffect::Interfere)
      .Field("effectLifeTime", &TvInterfereEffect::effectLifeTime, kScriptStored)
      .Field("smoothTime", &TvInterfereEffect::smoothTime, kScriptStored)
      .Field("_effectStartTime", &TvInterfereEffect::_effectStartTime, kStored);
}

void DescribeFollowers(Types& types) {
  // `InitData` is the one method listed, and it turns at once without resetting `waitTime`. A
  // `waitTime` of 1.5 with an interval of 2 therefore leaves 0.5 s until the next timed turn.
  types.Class<FaceToCamera, Component>("FaceToCamera")
      .Method("InitData", &FaceToCamera::InitData)
      .Field("isReverse", &FaceToCamera::isReverse, kStored)
      .Field("intervalTime", &FaceToCamera::intervalTime, kStored)
      .Field("lookAtOffset", &FaceToCamera::lookAtOffset, kStored)
      .Field("waitTime", &FaceToCamera::waitTime, kStored)
      .Field("isFixUpdate", &FaceToCamera::isFixUpdate, kStored);

  types.Class<FollowTarget, Component>("FollowTarget")
      .Field("followTarget", &FollowTarget::followTarget, kScriptStored)
      .Field("followSmooth", &FollowTarget::followSmooth, kScriptStored);

  types.Class<AudioListenControler, Component>("AudioListenControler")
      .Field("myCamera", &AudioListenControler::myCamera, kStored)
      .Field("bgBox", &AudioListenControler::bgBox, kStored);

  // The three source positions describe one arrangement and have to be changed together. If the
  // object starts away from `cameraSourcePosition`, the layers shift on the first frame.
  types.Class<BackgroundMoveForCamera, Component>("BackgroundMoveForCamera")
      .Field("background1", &BackgroundMoveForCamera::background1, kStored)
      .Field("background2", &BackgroundMoveForCamera::background2, kStored)
      .Field("sourcePosition1", &BackgroundMoveForCamera::sourcePosition1, kStored)
      .Field("sourcePosition2", &BackgroundMoveForCamera::sourcePosition2, kStored)
      .Field("cameraSourcePosition", &BackgroundMoveForCamera::cameraSourcePosition, kStored)
      .Field("moveRate1", &BackgroundMoveForCamera::moveRate1, kStored)
      .Field("moveRate2", &BackgroundMoveForCamera::moveRate2, kStored);
}

void DescribeRendering(Types& types) {
  types.Class<SetSortingLayer, Component>("SetSortingLayer").Field("order", &SetSortingLayer::order, kStored);
  types.Class<SetSortingLayerForChildrens, Component>("SetSortingLayerForChildrens")
      .Field("order", &SetSortingLayerForChildrens::order, kStored);

  // Both values have to be set before `OnCreate`, which hands them to the renderer and then
  // removes the component.
  types.Class<MeshLightmapSetting, Component>("MeshLightmapSetting")
      .Field("lightmapIndex", &MeshLightmapSetting::lightmapIndex, kStored)
      .Field("lightmapScaleOffset", &MeshLightmapSetting::lightmapScaleOffset, kStored);

  // The list is read at each call, so replacing it changes what an index means from then on, while
  // slots already filled keep their material.
  types.Class<SkinnedMaterialList, Component>("SkinnedMaterialList")
      .Method("ChangeSkinMaterial", &SkinnedMaterialList::ChangeSkinMaterial)
      .Field("materials", &SkinnedMaterialList::materials, kScriptStored);

  // `Play` has two signatures, so its plain address would be ambiguous; `Overload` picks one for
  // each entry.
  types.Class<AnimatorPlayControl, Component>("AnimatorPlayControl")
      .Method("Play", Overload<>(&AnimatorPlayControl::Play))
      .Method("Play", Overload<int>(&AnimatorPlayControl::Play))
      .Field("animator", &AnimatorPlayControl::animator, kScriptStored)
      .Field("isStartPlay", &AnimatorPlayControl::isStartPlay, kScriptStored)
      .Field("isEnablePlay", &AnimatorPlayControl::isEnablePlay, kScriptStored);

  // The list of children is filled once at creation, so this has to be called to pick up systems
  // added later.
  types.Class<IgnoreTimeParticleSystem, Component>("IgnoreTimeParticleSystem")
      .Method("InitChildren", &IgnoreTimeParticleSystem::InitChildren);

  // A direction added to the enum needs its own entry here to have a name.
  types.Enum<VertexDirection>("VertexDirection",
                              {{"X", VertexDirection::X}, {"Y", VertexDirection::Y}, {"Z", VertexDirection::Z}});
  types.Class<VertexShaderUtil, Component>("VertexShaderUtil")
      .Field("vertexDirection", &VertexShaderUtil::vertexDirection, kStored)
      .Field("isReversal", &VertexShaderUtil::isReversal, kStored)
      .Field("shaderName", &VertexShaderUtil::shaderName, kStored)
      .Field("shaderParmMap", &VertexShaderUtil::shaderParmMap, kStored);
}

}  // namespace

// A new component has to be described in one of these groups to be registered from here.
void DescribeWorldmapCityScenefx(Types& types) {
  DescribeScreenEffects(types);
  DescribeFollowers(types);
  DescribeRendering(types);
}

}  // namespace motte
