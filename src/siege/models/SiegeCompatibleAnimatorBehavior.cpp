/*
 * Drives the soldier through animator parameters: a motion's name is parsed to its enum number,
 * written to an integer parameter, and the state machines do the rest. BeforeMotions takes the
 * request back once the first animator plays it. OnCreate records materials and shaders side by
 * side, which lets WriteLight swap shaders and restore them later.
 */
#include "siege/models/SiegeCompatibleAnimatorBehavior.h"

#include "host/anim/Animator.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

constexpr std::string_view kMotionParameter = "curMotion";
constexpr std::string_view kRunSpeedParameter = "runMotionSpeed";

}  // namespace

const Ref<Shader>& SiegeCompatibleAnimatorBehavior::lightShader() {
  // A failed lookup is kept as well, so callers must test the result for null.
  static const Ref<Shader> shader = Shader::Find("Mobile/Unlit (Supports Lightmap)");
  return shader;
}

void SiegeCompatibleAnimatorBehavior::OnCreate() {
  SiegeSoldierModel::OnCreate();
  _skinRenderers = sceneObject().GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
  for (const Handle<SkinnedMeshRenderer>& renderer : _skinRenderers) {
    for (const Ref<Material>& material : renderer->materials()) {
      if (!material) continue;
      // Both lists grow together, and a null material is skipped before either push, so index i
      // means the same material in both.
      _skinMaterials.push_back(material);
      _skinShaders.push_back(material->shader());
    }
  }
  RefreshPlayers();
}

bool SiegeCompatibleAnimatorBehavior::hasPlayers() const {
  return std::any_of(_anims.begin(), _anims.end(), [](const Handle<Animator>& animator) { return animator; });
}

std::string SiegeCompatibleAnimatorBehavior::PlayingName() const {
  return !_anims.empty() && _anims.front() ? _anims.front()->currentClipName() : std::string();
}

void SiegeCompatibleAnimatorBehavior::BeforeMotions() {
  // Once the state asked for plays, the parameter is released.
  const Handle<Animator>& first = _anims.front();
  if (!first) return;
  const std::optional<SiegeMotionType> playing = ParseMotion(first->currentClipName());
  // Release only when the clip that plays is the one asked for. If another motion is requested
  // while run still plays, the numbers differ and the request stays.
  if (!playing || first->GetInteger(kMotionParameter) != static_cast<int>(*playing)) return;
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetInteger(kMotionParameter, -1);
  }
}

void SiegeCompatibleAnimatorBehavior::PlayOnPlayers(const std::string& motion, bool /*isResetTime*/) {
  const std::optional<SiegeMotionType> parsed = ParseMotion(motion);
  // A name that is no known motion leaves the parameter alone, so the current request stands.
  if (!parsed) return;
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetInteger(kMotionParameter, static_cast<int>(*parsed));
  }
}

float SiegeCompatibleAnimatorBehavior::PlaySpeed() const {
  for (const Handle<Animator>& animator : _anims) {
    if (animator) return animator->speed;
  }
  return 1.0F;
}

void SiegeCompatibleAnimatorBehavior::WritePlaySpeed(float speed) {
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->speed = speed;
  }
}

void SiegeCompatibleAnimatorBehavior::WriteRunFactor(float factor) {
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->SetFloat(kRunSpeedParameter, factor);
  }
}

void SiegeCompatibleAnimatorBehavior::WriteTimeScaleMode(bool isIgnoreTimeScale) {
  for (const Handle<Animator>& animator : _anims) {
    if (animator) {
      animator->updateMode = isIgnoreTimeScale ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
    }
  }
}

void SiegeCompatibleAnimatorBehavior::WriteHitColor(Color color) {
  const ShaderProperty property(hitShaderColorName);
  // These are the materials gathered at creation; one given to a renderer later is not reached.
  for (const Ref<Material>& material : _skinMaterials) material->SetColor(property, color);
}

void SiegeCompatibleAnimatorBehavior::WriteLight(bool isLight) {
  for (size_t i = 0; i < _skinMaterials.size(); ++i) {
    // The recorded shader comes back when the light goes off, and also serves a lit soldier if the
    // unlit shader was not found.
    _skinMaterials[i]->SetShader(isLight && lightShader() ? lightShader() : _skinShaders[i]);
  }
}

void SiegeCompatibleAnimatorBehavior::WriteLayer(int layerIndex) {
  for (const Handle<Animator>& animator : _anims) {
    if (animator) animator->sceneObject().SetLayer(layerIndex);
  }
}

}  // namespace motte
