/*
 * Carries out what the base soldier model asks for on the GPU-skinning components found below the
 * object. OnCreate must run first: it resolves the shader ids, fills _anims and initialises each
 * component, and the later calls walk that list. Speed, time mode and layer are set on the
 * components, while colours and factors go into the property blocks of the players. Handles are
 * tested again on each later walk, since a component may be gone or have no player.
 */
#include "siege/models/SiegeArmyBehavior.h"

#include <cmath>

#include "host/render/Material.h"
#include "host/scene/SceneObject.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/skinning/GPUSkinningPlayerMono.h"

namespace motte {
namespace {

constexpr std::string_view kSpeedProperty = "movieSpeedPercent";

}  // namespace

void SiegeArmyBehavior::OnCreate() {
  SiegeSoldierModel::OnCreate();
  if (_shaderMotionControl) {
    _shaderMotionControl->onProtertyChange = {this, &SiegeArmyBehavior::OnShaderMotionChange};
    _shaderMotionControl->onGetProtertyValue = {this, &SiegeArmyBehavior::OnGetProtertyValue};
  }
  // The ids must be resolved before the loop below, which writes the starting colour through
  // _hitShaderColorId.
  UpdateShaderName();
  _anims = sceneObject().GetComponentsInChildren<GPUSkinningPlayerMono>(Inactive::Include);
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    mono->Init();
    const Ref<GPUSkinningPlayer>& player = mono->Player();
    if (!player) continue;
    // Each part with isDispathEvent set raises its events separately, so two such parts playing
    // the same clip raise an event twice.
    if (mono->isDispathEvent) player->AddAnimEventHandler({this, &SiegeArmyBehavior::OnAnimEvent});
    player->mpb()->SetColor(ShaderProperty(_hitShaderColorId), _curColor);
  }
  RefreshPlayers();
}

// Has to run again after one of the four names changes, because the writers use the cached ids and
// not the names.
void SiegeArmyBehavior::UpdateShaderName() {
  _hitShaderColorId = ShaderProperty(hitShaderColorName).id();
  _dissolveFactoId = ShaderProperty(dissolveFactoName).id();
  _greyFactorId = ShaderProperty(greyFactorName).id();
  _receiveLightShaderId = ShaderProperty(receiveLightShaderName).id();
}

// Makes a new list of counted references on each call, so the players stay alive while a caller
// walks it.
std::vector<Ref<GPUSkinningPlayer>> SiegeArmyBehavior::players() const {
  std::vector<Ref<GPUSkinningPlayer>> built;
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono && mono->Player()) built.push_back(mono->Player());
  }
  return built;
}

bool SiegeArmyBehavior::hasPlayers() const { return firstPlayer() != nullptr; }

GPUSkinningPlayer* SiegeArmyBehavior::firstPlayer() const {
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono && mono->Player()) return mono->Player().get();
  }
  return nullptr;
}

// The first player speaks for all parts; the name is empty if it is stopped or has no clip.
std::string SiegeArmyBehavior::PlayingName() const {
  const GPUSkinningPlayer* first = firstPlayer();
  if (!first || !first->IsPlaying() || !first->playingClip) return {};
  return first->playingClip->name;
}

void SiegeArmyBehavior::PlayOnPlayers(const std::string& motion, bool isResetTime) {
  // Each part starts where the one before it started, so that all parts of the soldier play in step.
  float timeDifference = -1;
  for (const Ref<GPUSkinningPlayer>& player : players()) {
    // A negative difference means that there is nothing to follow. The first part gets -1; if it
    // then reports 0.3, the second is started with 0.3.
    player->Play(motion, isResetTime, timeDifference >= 0 ? timeDifference : -1.0F);
    timeDifference = player->timeDiff();
  }
}

float SiegeArmyBehavior::PlaySpeed() const {
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono && mono->Player()) return mono->movieSpeedPercent;
  }
  return 1.0F;
}

void SiegeArmyBehavior::WritePlaySpeed(float speed) {
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono) mono->movieSpeedPercent = speed;
  }
}

void SiegeArmyBehavior::WriteRunFactor(float factor) {
  const std::string run(MotionName(SiegeMotionType::run));
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono) mono->SetMotionSpeed(run, factor);
  }
}

void SiegeArmyBehavior::WriteTimeScaleMode(bool isIgnoreTimeScale) {
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono) mono->isIgnoreTimeScale = isIgnoreTimeScale;
  }
}

void SiegeArmyBehavior::WriteHitColor(Color color) {
  for (const Ref<GPUSkinningPlayer>& player : players())
    player->mpb()->SetColor(ShaderProperty(_hitShaderColorId), color);
}

void SiegeArmyBehavior::WriteLight(bool isLight) {
  for (const Ref<GPUSkinningPlayer>& player : players()) {
    // The value is inverted: a lit soldier writes 0 and an unlit one writes 1.
    player->mpb()->SetFloat(ShaderProperty(_receiveLightShaderId), isLight ? 0.0F : 1.0F);
  }
}

void SiegeArmyBehavior::WriteLayer(int layerIndex) {
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono) mono->sceneObject().SetLayer(layerIndex);
  }
}

void SiegeArmyBehavior::DeadLook(float deadTime) {
  if (!dissolveWhenDead) return;
  const float sinkAt = deadDestoryTime;
  const bool greying = deadTime > 1 && deadTime < 2;
  // With deadDestoryTime at 3, the body dissolves between 5 and 6 seconds after death, and at 5.4
  // the factor is 0.4. Outside its window a factor is not written and keeps its last value.
  const bool dissolving = deadTime > sinkAt + 2 && deadTime < sinkAt + 3;
  for (const Ref<GPUSkinningPlayer>& player : players()) {
    if (greying) {
      // This makes the player push its block every frame. DeadLook never clears it, so unless
      // something else does, it still holds when the dissolve starts.
      player->isAlwayUpdateMaterialProperty = true;
      player->mpb()->SetFloat(ShaderProperty(_greyFactorId), deadTime - 1);
    }
    if (dissolving) player->mpb()->SetFloat(ShaderProperty(_dissolveFactoId), deadTime - sinkAt - 2);
  }
}

void SiegeArmyBehavior::OnAnimEvent(Ref<GPUSkinningPlayer> /*player*/, int eventId) {
  RaiseAnimEvent(std::to_string(eventId));
}

void SiegeArmyBehavior::OnShaderMotionChange(ShaderPropertyType protertyType, int protertyId,
                                             const std::string& protertyName, Value shaderValue) {
  // The speed is told apart by name before the type matters, since it belongs to the components
  // and not to a shader. Below, types other than Color and Float are ignored.
  if (protertyName == kSpeedProperty) {
    // A motion's speed that is no number would stop the players' clocks for good.
    if (const float speed = shaderValue.AsFloat(); std::isfinite(speed)) WritePlaySpeed(speed);
    return;
  }
  for (const Ref<GPUSkinningPlayer>& player : players()) {
    if (protertyType == ShaderPropertyType::Color) {
      player->mpb()->SetColor(ShaderProperty(protertyId), FromValue<Color>(shaderValue));
    } else if (protertyType == ShaderPropertyType::Float) {
      player->mpb()->SetFloat(ShaderProperty(protertyId), shaderValue.AsFloat());
    }
  }
}

// The speed reads as 1 whatever rate the players run at. Other values come from the material and
// not from the property block, so what an earlier motion wrote to the block does not show here.
Value SiegeArmyBehavior::OnGetProtertyValue(ShaderPropertyType /*protertyType*/, int protertyId,
                                            const std::string& protertyName) {
  if (protertyName == kSpeedProperty) return 1.0F;
  for (const Handle<GPUSkinningPlayerMono>& mono : _anims) {
    if (mono && mono->Player() && mono->mtrl) return mono->mtrl->GetFloat(ShaderProperty(protertyId));
  }
  return 1.0F;
}

}  // namespace motte
