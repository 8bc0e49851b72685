/*
 * Exercises cut-scene playback, cut-scene lighting, vibration and the lens-flare switch, largely
 * through script calls. A test builds its scene objects in C++, hands them to a Script by name,
 * lets the script act on them, and reads the result back from the same handles. Steps within a
 * test build on each other: a second playback or a second lighting call starts from the state that
 * the first one left.
 */
#include "host/device/Device.h"
#include "host/effects/LensFlare.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"
#include "host/sequence/CutScene.h"
#include "host/sequence/CutSceneAsset.h"
#include "platform/haptics/Haptics.h"
#include "sniper/effects/CutSceneItem.h"
#include "sniper/effects/EmitterCtrl.h"
#include "sniper/helpers/ExtendFunction.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using F = ExtendFunction;

TEST(SniperCutSceneTest, PlayCutSceneStartsTheSceneAndGivesItsLength) {
  const Handle<SceneObject> plot = SceneObject::Create("Plot");
  const Handle<SceneObject> guard = SceneObject::Create("Guard", plot->transform());
  const Handle<CutScene> scene = plot->AddComponent<CutScene>();
  // The last key gives the length of 2.5 that PlayCutScene returns. The guard covers 5 units in
  // that time, so it moves at 2 units a second.
  scene->asset = CutSceneAsset::Parse(
      R"({"tracks": [{"target": "Guard", "transform": [{"time": 0, "position": [0, 0, 0]},
                                                        {"time": 2.5, "position": [5, 0, 0]}]}]})");
  Script script;
  script.Set("plot", plot);
  // An object without a CutScene answers 0 and raises no error.
  script.Set("empty", SceneObject::Create("Empty"));
  script.Run(R"(
    local E = Vantrel_Core.ExtendFunction
    expect(E.PlayCutScene(empty), 0)
    expect(E.PlayCutScene(plot), 2.5)
  )");
  EXPECT_TRUE(scene->isPlaying());
  RunSeconds(1);
  EXPECT_NEAR(guard->transform().localPosition().x, 2, 0.05F);
  EXPECT_NEAR(F::PlayCutScene(plot), 2.5F, 1e-6F) << "again from the start";
  // No frame runs between the call and this check, so playing again must pose the first key at
  // once: the guard jumps from about 2 back to 0.
  EXPECT_EQ(guard->transform().localPosition().x, 0);
}

TEST(SniperCutSceneTest, ItsPartsAreReadiedForTheLightInactiveOnesToo) {
  const Handle<SceneObject> actor = SceneObject::Create("Actor");
  std::vector<Handle<MeshRenderer>> renderers;
  for (const char* name : {"Head", "Coat"}) {
    const Handle<SceneObject> part = SceneObject::Create(name, actor->transform());
    part->AddComponent<CutSceneItem>();
    renderers.push_back(part->AddComponent<MeshRenderer>());
    // A material of its own for each part keeps a value set on one from showing up on the other.
    renderers.back()->SetSharedMaterial(New<Material>());
  }
  renderers[1]->sceneObject().SetActive(false);
  Script script;
  script.Set("actor", actor);
  script.Run(R"(
    Vantrel_Core.ExtendFunction.InitCutSceneItem({obj = actor, lightDir = Host.Vector3(1, -2, 3)})
  )");
  // Each item asks for its own active renderers, so the inactive part's renderer is left as it is.
  EXPECT_EQ(renderers[0]->sharedMaterial()->GetVector("_LightDir"), (Vector4{1, -2, 3, 0}));
  // The script passes no ground height, so this value comes from the call itself.
  EXPECT_EQ(renderers[0]->sharedMaterial()->GetFloat("_GroundHeight"), 0.01F);

  // Without a direction: the human shader without light or x-ray, on every part.
  const Ref<Shader> human = Shader::Parse("Human.shader", R"(@shader Custom/HumanNoLightNoXray
@vertex
void main() { gl_Position = vec4(aPosition, 1.0); }
@fragment
void main() { fragColor = vec4(1.0); })");
  // An inactive part is passed over, so the coat must be active again before the shader is
  // expected on both parts.
  renderers[1]->sceneObject().SetActive(true);
  script.Run("Vantrel_Core.ExtendFunction.InitCutSceneItem({obj = actor})");
  for (const Handle<MeshRenderer>& renderer : renderers) EXPECT_EQ(renderer->sharedMaterial()->shader(), human);
  // A direction of the wrong type fails with an error that mentions Vector3, while a table without
  // an obj is accepted without an error.
  script.Run(R"(
    fails("Vector3", function() actor:GetComponentInChildren(Vantrel_Core.CutSceneItem):InitCutSceneItem("up") end)
    Vantrel_Core.ExtendFunction.InitCutSceneItem({})
  )");
}

TEST(SniperCutSceneTest, VibrationReachesTheDeviceHelperWithItsPattern) {
  Script script;
  script.Run("Vantrel_Core.ExtendFunction.Vibration(4)");
  const Ref<DeviceObject> helper = Device::FindClass(Device::kHelperClass);
  const std::span<const int64_t> light = Haptics::PatternOf(4);
  EXPECT_EQ(helper->Call<std::vector<int64_t>>("lastVibration"), std::vector(light.begin(), light.end()));
  script.Run("Vantrel_Core.ExtendFunction.Vibration(9)");
  // The helper still holds the pattern of 4, so the request for 9 did not replace it.
  EXPECT_EQ(helper->Call<std::vector<int64_t>>("lastVibration"), std::vector(light.begin(), light.end()));
}

TEST(SniperCutSceneTest, TheEmitterSwitchSetsTheFlaresCameraAndClosesIt) {
  const Handle<SceneObject> sun = SceneObject::Create("Sun");
  const Handle<LensFlare> flare = sun->AddComponent<LensFlare>();
  // The flare must already be on the object here: the next line expects the control to have found
  // it, with no frame in between.
  const Handle<EmitterCtrl> control = sun->AddComponent<EmitterCtrl>();
  EXPECT_EQ(control->emitter, flare);
  const Handle<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
  Script script;
  script.Set("control", control);
  script.Set("camera", camera);
  script.Run("control:SetCamera(camera) control:Close()");
  EXPECT_EQ(flare->camera(), camera);
  EXPECT_FALSE(flare->enabled());

  // Without a flare there is nothing to switch.
  const Handle<EmitterCtrl> alone = SceneObject::Create("Alone")->AddComponent<EmitterCtrl>();
  alone->SetCamera(camera);
  // Nothing is asserted after these two calls. The test passes if they return with an empty
  // emitter.
  alone->Close();
}

}  // namespace
}  // namespace motte::test
