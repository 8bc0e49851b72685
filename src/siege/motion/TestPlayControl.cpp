/*
 * Plays a GPU-skinned model from the keyboard and lets a ShaderMotionControl animate its shader
 * values. OnCreate finds both components and binds the handlers; from then on OnFrame handles the
 * keys first and updates the motions after, so a motion started with J is already under way in the
 * same frame. Colours and floats travel through the player's property block, the playing speed
 * through the player component. Either component may be absent, and each path checks for the one
 * it needs.
 */
#include "siege/motion/TestPlayControl.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/input/Input.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

constexpr std::string_view kSpeedProperty = "movieSpeedPercent";

/// Property index, then the value and seconds of a motion in, then of a motion out.
struct Motion {
  int property;
  float inValue, inTime, outValue, outTime;
};
// The second row, for example, takes property 1 to 10 in one second on the way in, and to 2.35 in
// one second on the way out.
constexpr Motion kMotions[] = {
    {0, 1, 0.6F, 0, 0.8F}, {1, 10, 1, 2.35F, 1}, {2, 0, 1, 1.19F, 1}, {3, 0, 0.7F, 0.65F, 0.7F}, {4, 1, 1, 0, 1},
};

}  // namespace

void TestPlayControl::OnCreate() {
  _gpuSkinningPlayerMono = GetComponent<GPUSkinningPlayerMono>();
  _shaderMotionControl = GetComponent<ShaderMotionControl>();
  if (_shaderMotionControl) {
    _shaderMotionControl->onProtertyChange = {this, &TestPlayControl::OnPropertyChange};
    _shaderMotionControl->onGetProtertyValue = {this, &TestPlayControl::GetPropertyValue};
  }
  // The motion handlers are bound by now, so they answer even without a player component.
  if (!_gpuSkinningPlayerMono) return;
  _gpuSkinningPlayerMono->Init();
  if (const Ref<GPUSkinningPlayer>& player = _gpuSkinningPlayerMono->Player()) {
    // The keys and the motions write to the property block between animation frames. With this
    // flag the player hands the block to the renderer on every update, even while the frame index
    // stands still.
    player->isAlwayUpdateMaterialProperty = true;
    player->AddAnimEventHandler({this, &TestPlayControl::OnAnimEvent});
  }
}

// The two handlers point at this object, so the control must let go of them before it is gone.
void TestPlayControl::OnDestroy() {
  if (!_shaderMotionControl) return;
  _shaderMotionControl->onProtertyChange = nullptr;
  _shaderMotionControl->onGetProtertyValue = nullptr;
}

Value TestPlayControl::GetPropertyValue(ShaderPropertyType /*type*/, int propertyId, const std::string& name) {
  if (name == kSpeedProperty) return 1.0F;
  const Ref<Material>& material = _gpuSkinningPlayerMono ? _gpuSkinningPlayerMono->mtrl : nullptr;
  return material ? material->GetFloat(ShaderProperty(propertyId)) : 0.0F;
}

void TestPlayControl::OnPropertyChange(ShaderPropertyType type, int propertyId, const std::string& name, Value value) {
  if (!_gpuSkinningPlayerMono) return;
  // The speed is no shader property: it goes to the component and needs no player, hence its place
  // before the player check.
  if (name == kSpeedProperty) {
    _gpuSkinningPlayerMono->movieSpeedPercent = value.AsFloat();
    return;
  }
  const Ref<GPUSkinningPlayer>& player = _gpuSkinningPlayerMono->Player();
  if (!player) return;
  if (type == ShaderPropertyType::Float) {
    player->mpb()->SetFloat(ShaderProperty(propertyId), value.AsFloat());
  } else if (const Color* color = value.If<Color>()) {
    player->mpb()->SetColor(ShaderProperty(propertyId), *color);
  }
}

void TestPlayControl::OnAnimEvent(Ref<GPUSkinningPlayer> player, int eventId) {
  Log::Info(player->ToString() + "  " + std::to_string(eventId));
  // Starting another clip from inside an event makes the player drop the remaining events of the
  // clip it leaves.
  if (eventId == 1) player->Play("stand");
}

void TestPlayControl::OnFrame() {
  HandleKeys();
  if (_shaderMotionControl) _shaderMotionControl->UpdateMotion();
}

void TestPlayControl::HandleKeys() {
  const Ref<GPUSkinningPlayer> player = _gpuSkinningPlayerMono ? _gpuSkinningPlayerMono->Player() : nullptr;
  if (!player) return;
  // One chain, so a single key counts per frame: with A and S released together, A wins.
  if (Input::KeyWentUp(KeyCode{'a'})) {
    player->Play("stand");
  } else if (Input::KeyWentUp(KeyCode{'s'})) {
    player->Play("run");
    const Color color{Random::Range(0.1F, 0.9F), Random::Range(0.1F, 0.9F), Random::Range(0.1F, 0.9F), 1};
    player->mpb()->SetColor("_Color", color);
  } else if (Input::KeyWentUp(KeyCode{'d'})) {
    // The `true` restarts the attack from its beginning even when it is already playing.
    player->Play("attack", true);
    isReceiveLight = !isReceiveLight;
    player->mpb()->SetFloat("_IsReceiveLight", isReceiveLight ? 1.0F : 0.0F);
  } else if (Input::KeyWentUp(KeyCode{'e'})) {
    player->Play("attack", true);
  } else if (Input::KeyWentUp(KeyCode{'f'})) {
    // The speed is applied before it grows: from the default, the first press gives 0.1 and the
    // second 0.2.
    _gpuSkinningPlayerMono->SetMotionSpeed("run", test);
    test += 0.1F;
  } else if (Input::KeyWentUp(KeyCode{'j'}) && _shaderMotionControl) {
    ToggleMotions();
  }
}

// Needs `_shaderMotionControl`, which HandleKeys checks. As the motions start in, the first press
// sends them out.
void TestPlayControl::ToggleMotions() {
  const bool in = !_isMotionIn;
  for (const Motion& motion : kMotions) {
    _shaderMotionControl->StartMotion(motion.property, in ? motion.inValue : motion.outValue,
                                      in ? motion.inTime : motion.outTime, 0);
  }
  _isMotionIn = in;
}

}  // namespace motte
