#pragma once

#include "siege/models/SiegeSoldierModel.h"

namespace motte::inline host {
class Animator;
class Material;
class Shader;
class SkinnedMeshRenderer;
}  // namespace motte::inline host

namespace motte {

/// The ordinary soldier on the engine's state machines instead of GPU skinning. Each animator has a state per motion,
/// named as the motion, an integer parameter "curMotion" that picks the next motion, released (-1) once its state
/// plays, and a float "runMotionSpeed" for the rate of the run. The flash goes into the skinned renderers' own
/// materials; a lit soldier draws them with the shared unlit shader.
class SiegeCompatibleAnimatorBehavior : public SiegeSoldierModel {
 public:
  /// The shared unlit shader that lit soldiers draw with; looked up once.
  static const Ref<Shader>& lightShader();

  /// The state machines; the first is the one read. Set on the template, or by the scripts.
  std::vector<Handle<Animator>> _anims;

 protected:
  void OnCreate() override;

  bool hasPlayers() const override;
  std::string PlayingName() const override;
  void PlayOnPlayers(const std::string& motion, bool isResetTime) override;
  float PlaySpeed() const override;
  void WritePlaySpeed(float speed) override;
  void WriteRunFactor(float factor) override;
  void WriteTimeScaleMode(bool isIgnoreTimeScale) override;
  void WriteHitColor(Color color) override;
  void WriteLight(bool isLight) override;
  void WriteLayer(int layerIndex) override;
  void BeforeMotions() override;
  bool speedGoesWithMotion() const override { return true; }

  /// Every skinned renderer of the object and its children, all their materials in renderer order, and each
  /// material's own shader, as they were at creation.
  std::vector<Handle<SkinnedMeshRenderer>> _skinRenderers;
  std::vector<Ref<Material>> _skinMaterials;
  std::vector<Ref<Shader>> _skinShaders;

 private:
  friend void DescribeSiegeModels(Types& types);
};

}  // namespace motte
