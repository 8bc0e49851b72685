/*
 * Passes each request of the base soldier model on to the baked-mesh players below the object.
 * OnCreate must run first, as it resolves the shader ids, finds the players and subscribes to
 * their events. Reads come from one player and stand for all, while writes go to each one that
 * still exists.
 */
#include "siege/models/SiegeCompatibleArmyBehavior.h"

#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"
#include "siege/flipbook/DynamicBakeMesh.h"
#include "siege/models/SiegeCompatibleAnimatorBehavior.h"

namespace motte {

void SiegeCompatibleArmyBehavior::OnCreate() {
  SiegeSoldierModel::OnCreate();
  UpdateShaderName();
  _anims = sceneObject().GetComponentsInChildren<DynamicBakeMesh>(Inactive::Include);
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    // Each player is subscribed without a condition, so every part's events reach the base.
    player->AddAnimEventHandler({this, &SiegeCompatibleArmyBehavior::OnAnimEvent});
  }
  RefreshPlayers();
}

// Run this again after either name changes, since WriteHitColor uses the cached id.
void SiegeCompatibleArmyBehavior::UpdateShaderName() {
  _hitShaderColorId = ShaderProperty(hitShaderColorName).id();
  _receiveLightShaderId = ShaderProperty(receiveLightShaderName).id();
}

bool SiegeCompatibleArmyBehavior::hasPlayers() const {
  return std::any_of(_anims.begin(), _anims.end(), [](const Handle<DynamicBakeMesh>& player) { return player; });
}

// Looks at the first entry alone: if that player is gone, the name is empty even while others
// play.
std::string SiegeCompatibleArmyBehavior::PlayingName() const {
  return !_anims.empty() && _anims.front() ? _anims.front()->curMotionName() : std::string();
}

void SiegeCompatibleArmyBehavior::PlayOnPlayers(const std::string& motion, bool isResetTime) {
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (player) player->ChangeMotion(motion, isResetTime);
  }
}

// Unlike PlayingName, this passes over entries that are gone and reads the first one left.
float SiegeCompatibleArmyBehavior::PlaySpeed() const {
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (player) return player->movieSpeedPercent();
  }
  return 1.0F;
}

void SiegeCompatibleArmyBehavior::WritePlaySpeed(float speed) {
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (player) player->SetMovieSpeedPercent(speed);
  }
}

void SiegeCompatibleArmyBehavior::WriteRunFactor(float factor) {
  const std::string run(MotionName(SiegeMotionType::run));
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (player) player->SetMotionSpeed(run, factor);
  }
}

void SiegeCompatibleArmyBehavior::WriteTimeScaleMode(bool isIgnoreTimeScale) {
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (player) player->SetIsIgnoreTimeScale(isIgnoreTimeScale);
  }
}

void SiegeCompatibleArmyBehavior::WriteHitColor(Color color) {
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (player && player->myMaterial()) player->myMaterial()->SetColor(ShaderProperty(_hitShaderColorId), color);
  }
}

void SiegeCompatibleArmyBehavior::WriteLight(bool isLight) {
  // Borrowed from the animator-driven soldier, so both kinds draw with one shader object.
  const Ref<Shader>& unlit = SiegeCompatibleAnimatorBehavior::lightShader();
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (!player || !player->myMaterial()) continue;
    // The player's own shader returns when the light goes off, and is also used if the unlit one
    // was not found.
    player->myMaterial()->SetShader(isLight && unlit ? unlit : player->myShader());
  }
}

void SiegeCompatibleArmyBehavior::WriteLayer(int layerIndex) {
  for (const Handle<DynamicBakeMesh>& player : _anims) {
    if (!player) continue;
    player->sceneObject().SetLayer(layerIndex);
    // The renderer can sit on a different object from the player, and would then stay on its old
    // layer without this second call.
    if (player->meshRenderer()) player->meshRenderer()->sceneObject().SetLayer(layerIndex);
  }
}

// The message is already text and goes to the base unchanged.
void SiegeCompatibleArmyBehavior::OnAnimEvent(Handle<DynamicBakeMesh> /*player*/, std::string eventMsg) {
  RaiseAnimEvent(eventMsg);
}

}  // namespace motte
