/*
 * Checks small scene components one by one: facing the camera, following, placing the audio
 * listener, moving backgrounds, sorting order, light maps, skins, an animator starter, an effect
 * on unscaled time and a component that only holds data. They share no state; each test builds its
 * own objects, runs some frames of 1/32 s and compares the result. Where a component reads its
 * fields as it is enabled, its object is kept inactive until they are set, or it is loaded from a
 * template that holds them.
 */
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/assets/BuiltinResources.h"
#include "host/particles/ParticleSystem.h"
#include "host/physics/BoxCollider.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Screen.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/GameFolder.h"
#include "support/Script.h"
#include "support/Testing.h"
#include "worldmap/city/scenefx/AnimatorPlayControl.h"
#include "worldmap/city/scenefx/AudioListenControler.h"
#include "worldmap/city/scenefx/BackgroundMoveForCamera.h"
#include "worldmap/city/scenefx/FaceToCamera.h"
#include "worldmap/city/scenefx/FollowTarget.h"
#include "worldmap/city/scenefx/IgnoreTimeParticleSystem.h"
#include "worldmap/city/scenefx/MeshLightmapSetting.h"
#include "worldmap/city/scenefx/SetSortingLayer.h"
#include "worldmap/city/scenefx/SkinnedMaterialList.h"
#include "worldmap/city/scenefx/VertexShaderUtil.h"

namespace motte::test {
namespace {

// Compares by axis, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
  EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

// The tag is what makes it the main camera, and it is set before the camera component is added.
Handle<Camera> MakeMainCamera(Vector3 at) {
  const auto object = SceneObject::Create("Main camera");
  object->tag = "MainCamera";
  object->transform().SetPosition(at);
  return object->AddComponent<Camera>();
}

TEST(FaceToCamera, ItTurnsToTheCameraOrAwayEveryIntervalOfUnscaledTime) {
  const auto camera = MakeMainCamera({0, 0, -10});
  const auto board = SceneObject::Create("Board")->AddComponent<FaceToCamera>();
  // Made, it turns at once.
  ExpectNear(board->transform().forward(), {0, 0, -1});

  board->isReverse = true;
  board->intervalTime = 0.5F;
  camera->transform().SetPosition({10, 0, 0});
  // Half of the interval, so nothing turns yet although the camera has moved.
  RunSeconds(0.25);
  ExpectNear(board->transform().forward(), {0, 0, -1});
  // The other half passes with the game stopped. On scaled time the wait would still be at 0.25 s.
  Clock::SetTimeScale(0);
  RunSeconds(0.25);
  Clock::SetTimeScale(1);
  // The camera is now along +x, and reversed the board faces the opposite way.
  ExpectNear(board->transform().forward(), {-1, 0, 0});
  EXPECT_EQ(board->waitTime, 0);

  // With an offset, to the camera's point moved by it.
  board->isReverse = false;
  board->lookAtOffset = {-10, 0, 10};
  // Turns at once, without the wait. The camera's (10, 0, 0) plus the offset is (0, 0, 10),
  // straight along +z.
  board->InitData();
  ExpectNear(board->transform().forward(), {0, 0, 1});

  // In the fixed steps, when asked, by their own length: three a frame count a frame's time.
  board->isFixUpdate = true;
  board->lookAtOffset = {};
  Clock::SetFixedDeltaTime(1.0F / 96);
  // Eight frames are 24 fixed steps of 1/96 s, or 0.25 s. If each step counted a whole frame, that
  // would be 0.75 s and the board would have turned here.
  RunSeconds(0.25);
  ExpectNear(board->transform().forward(), {0, 0, 1});
  // Nine more frames bring the wait to 0.53 s, past the interval by one frame.
  RunSeconds(0.28125);
  ExpectNear(board->transform().forward(), {1, 0, 0});
  // Without a camera it stays as it is.
  camera->sceneObject().DestroyNow();
  board->InitData();
  RunSeconds(1);
  ExpectNear(board->transform().forward(), {1, 0, 0});
}

TEST(FollowTarget, ItClosesItsShareOfTheGapEachFrame) {
  const auto leader = SceneObject::Create("Leader");
  const auto follower = SceneObject::Create("Follower")->AddComponent<FollowTarget>();
  // A frame without a target must do nothing.
  RunFrames();
  follower->followTarget = leader->transform();
  follower->followSmooth = 8;
  leader->transform().SetPosition({32, 0, 0});
  RunFrames();
  // The share is followSmooth times the frame time: 8 / 32 of the gap of 32 is 8.
  ExpectNear(follower->transform().position(), {8, 0, 0});
  // The share is at most the whole gap.
  follower->followSmooth = 1000;
  RunFrames();
  ExpectNear(follower->transform().position(), {32, 0, 0});
  follower->followTarget = {};
  leader->transform().SetPosition({0, 0, 0});
  RunFrames();
  ExpectNear(follower->transform().position(), {32, 0, 0});
}

TEST(AudioListenControler, TheListenerStandsWhereTheScreensCentreMeetsTheBackground) {
  // Odd sizes give a centre on whole pixels, (50, 25). The size is set before the listener is
  // activated, which is when the centre is worked out.
  Screen::SetDisplaySize(101, 51);
  const auto camera = MakeMainCamera({0, 0, -10});
  camera->orthographic = true;
  const auto background = SceneObject::Create("Background");
  background->transform().SetPosition({0, 0, 5});
  const auto box = background->AddComponent<BoxCollider>();
  box->SetSize({100, 100, 1});
  // Another collider in the way does not count.
  SceneObject::Create("In the way")->AddComponent<BoxCollider>()->SetSize({100, 100, 1});

  const auto listener = SceneObject::Create("Listener");
  listener->SetActive(false);
  const auto control = listener->AddComponent<AudioListenControler>();
  control->myCamera = camera;
  control->bgBox = box;
  listener->SetActive(true);
  EXPECT_EQ(control->_screenCenter, (Vector3{50, 25, 0}));
  RunFrames();
  const Vector3 at = listener->transform().position();
  // The front face of the background: its centre at 5 less half its depth of 1.
  EXPECT_NEAR(at.z, 4.5F, 1e-4F);
  // The depth of 10 does not matter, because an orthographic camera's rays are parallel.
  EXPECT_NEAR(at.x, camera->ScreenToWorldPoint({50, 25, 10}).x, 1e-4F);

  // Without a hit it stays.
  background->transform().SetPosition({0, 0, -20});
  listener->transform().SetPosition({1, 2, 3});
  RunFrames();
  EXPECT_EQ(listener->transform().position(), (Vector3{1, 2, 3}));
}

TEST(BackgroundMoveForCamera, TheLayersMoveAcrossByTheirRatesAndInDepthOneToOne) {
  const auto camera = SceneObject::Create("Camera");
  const auto near = SceneObject::Create("Near");
  const auto mover = camera->AddComponent<BackgroundMoveForCamera>();
  mover->background1 = near->transform();
  mover->sourcePosition1 = {10, 20, 30};
  mover->cameraSourcePosition = {1, 1, 1};
  mover->moveRate1 = {0.5F, 0};
  camera->transform().SetPosition({5, 3, 2});
  RunFrames();
  // The camera moved by (4, 2, 1) from its source. Across, that gives 10 + 4 * 0.5 = 12 and 20 + 2
  // * 0 = 20; in depth the whole 1 is added, with no rate.
  EXPECT_EQ(near->transform().position(), (Vector3{12, 20, 31}));
  // A second layer that is not set is passed by; once set, it follows its own rate.
  const auto far = SceneObject::Create("Far");
  mover->background2 = far->transform();
  mover->moveRate2 = {0.25F, 1};
  RunFrames();
  // The camera did not move in this frame, yet the layer is in place: positions come from the
  // whole way since the source, not from steps. Its own source position is left at zero.
  EXPECT_EQ(far->transform().position(), (Vector3{1, 2, 1}));
}

TEST(SetSortingLayer, TheOrderGoesToTheObjectsRendererOrToAllBelow) {
  const auto root = SceneObject::Create("Root");
  const auto mesh = root->AddComponent<MeshRenderer>();
  const auto child = SceneObject::Create("Child", root->transform());
  const auto skinned = child->AddComponent<SkinnedMeshRenderer>();
  // Inactive, to show that the order for all below passes by renderers on inactive objects.
  const auto hidden = SceneObject::Create("Hidden", root->transform());
  const auto hiddenMesh = hidden->AddComponent<MeshRenderer>();
  hidden->SetActive(false);
  const auto one = root->AddComponent<SetSortingLayer>();
  one->order = 3;
  const auto skinOnly = child->AddComponent<SetSortingLayer>();
  skinOnly->order = 4;
  RunFrames();
  // The root's component did not reach down to the child, whose 4 comes from its own.
  EXPECT_EQ(mesh->sortingOrder, 3);
  EXPECT_EQ(skinned->sortingOrder, 4);

  // Added after the first two have run. They do not write again, so the 7 stays on both renderers.
  const auto all = root->AddComponent<SetSortingLayerForChildrens>();
  all->order = 7;
  RunFrames();
  EXPECT_EQ(mesh->sortingOrder, 7);
  EXPECT_EQ(skinned->sortingOrder, 7);
  EXPECT_EQ(hiddenMesh->sortingOrder, 0);
  // Only when it first runs.
  mesh->sortingOrder = 1;
  RunFrames();
  EXPECT_EQ(mesh->sortingOrder, 1);
}

TEST(MeshLightmapSetting, TheRendererKeepsItsLightMapAndTheSettingGoes) {
  const GameFolder game;
  game.Write("Resources/House.prefab", R"({"components": [{"class": "MeshRenderer"},
    {"class": "MeshLightmapSetting", "lightmapIndex": 2, "lightmapScaleOffset": [0.5, 0.25, 0.125, 0]}]})");
  game.PackAndOpen();
  const auto house = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("House"));
  const auto renderer = house->GetComponent<MeshRenderer>();
  // Already set by the instantiation, before a frame has run.
  EXPECT_EQ(renderer->lightmapIndex, 2);
  EXPECT_EQ(renderer->lightmapScaleOffset, (Vector4{0.5F, 0.25F, 0.125F, 0}));
  RunFrames();
  // The component removes itself in the first frame; the values live on in the renderer.
  EXPECT_FALSE(house->GetComponent<MeshLightmapSetting>());
  EXPECT_EQ(renderer->lightmapIndex, 2);
}

TEST(SkinnedMaterialList, ASkinGoesIntoOneSlotOfTheRenderer) {
  const auto object = SceneObject::Create("Soldier");
  const auto renderer = object->AddComponent<SkinnedMeshRenderer>();
  const auto body = Material::Create("Unlit/Color"), head = Material::Create("Unlit/Color");
  const auto gold = Material::Create("Unlit/Texture"), silver = Material::Create("Unlit/Texture");
  renderer->SetSharedMaterials({body, head});
  const auto list = object->AddComponent<SkinnedMaterialList>();
  list->materials = {gold, silver};
  // Found as the list is added, so the renderer has to be on the object first.
  EXPECT_EQ(list->_smr, renderer);
  // The slot comes first, then the index in materials: gold goes into slot 1.
  list->ChangeSkinMaterial(1, 0);
  EXPECT_EQ(renderer->sharedMaterials(), (Renderer::Materials{body, gold}));

  Script script;
  script.Set("list", list);
  // Scripts count slots and materials from 0 here too. The expected messages are Lua patterns, in
  // which a minus sign has to be escaped with a percent sign.
  script.Run(R"(
    list:ChangeSkinMaterial(0, 1)
    expect(#list.materials, 2)
    fails("no material 2 among 2", function() list:ChangeSkinMaterial(0, 2) end)
    fails("no material slot 2 among 2", function() list:ChangeSkinMaterial(2, 0) end)
    fails("no material %-1", function() list:ChangeSkinMaterial(0, -1) end)
  )");
  // The calls that failed changed no slot.
  EXPECT_EQ(renderer->sharedMaterials(), (Renderer::Materials{silver, gold}));
  const auto bare = SceneObject::Create("Bare")->AddComponent<SkinnedMaterialList>();
  bare->materials = {gold};
  EXPECT_THAT([&] { bare->ChangeSkinMaterial(0, 0); }, FailsWith("has no renderer"));
}

TEST(AnimatorPlayControl, PlayFiresTheTriggerAndSetsTheKind) {
  // The same trigger leads from each state to the other, so the state tells whether it was fired
  // an odd or an even number of times.
  const auto controller = AnimatorController::Parse(R"({
    "parameters": [{"name": "isPlay", "type": "Trigger"}, {"name": "playType", "type": "Int"}],
    "states": [{"name": "idle"}, {"name": "play"}],
    "transitions": [{"from": "idle", "to": "play", "conditions": [{"parameter": "isPlay", "mode": "If"}], "duration": 0},
                    {"from": "play", "to": "idle", "conditions": [{"parameter": "isPlay", "mode": "If"}], "duration": 0}]
  })",
                                                    [](std::string_view) { return Value(); });
  const auto object = SceneObject::Create("Fountain");
  object->SetActive(false);
  const auto animator = object->AddComponent<Animator>();
  animator->SetController(controller);
  const auto control = object->AddComponent<AnimatorPlayControl>();
  control->animator = animator;
  control->isStartPlay = true;
  object->SetActive(true);
  // Time for the trigger fired at the start to be used up, so that the next one is not merged with
  // it.
  RunFrames(2);
  EXPECT_EQ(animator->currentStateName(), "play");

  Script script;
  script.Set("control", control);
  // Play(3) returns to idle, and the enabling with isEnablePlay set goes to play again. Without an
  // animator both calls must do nothing, so 3 and not 5 remains as the kind.
  script.Run(R"(
    control:Play(3)
    frames(2)
    expect(control.animator:GetInteger("playType"), 3)
    control.isEnablePlay = true
    control.enabled = false
    control.enabled = true
    frames(2)
    control.animator = nil
    control:Play()
    control:Play(5)
  )");
  EXPECT_EQ(animator->currentStateName(), "play");
  EXPECT_EQ(animator->GetInteger("playType"), 3);
}

TEST(IgnoreTimeParticleSystem, TheEffectPlaysOnUnscaledTimeOnceAndEndsAfterItsDuration) {
  // Builds an effect of one second that does not loop, with a child system below it. The two
  // effects differ only in the player added to one.
  const auto make = [](std::string name) {
    const auto object = SceneObject::Create(name);
    const auto system = object->AddComponent<ParticleSystem>();
    system->main()->loop = false;
    system->main()->duration = 1;
    const auto child = SceneObject::Create(name + " sparks", object->transform())->AddComponent<ParticleSystem>();
    child->main()->loop = false;
    return system;
  };
  // At full speed it keeps step with an effect that plays by itself: it is not advanced twice.
  const auto plain = make("Plain");
  const auto root = make("Unscaled");
  const auto player = root->sceneObject().AddComponent<IgnoreTimeParticleSystem>();
  EXPECT_EQ(player->_rootParticleSystem, root);
  // The root itself and its child.
  EXPECT_EQ(player->_particleSystems.size(), 2U);
  RunSeconds(0.5);
  EXPECT_GT(root->particleCount(), 0);
  // If the system also ran by itself beside the player, it would be ahead of the plain one.
  EXPECT_EQ(root->particleCount(), plain->particleCount());
  const auto child = player->_particleSystems[1];
  EXPECT_EQ(child->particleCount(), root->particleCount());

  // A stopped game does not stop it, and at its end it is cleared, children too.
  Clock::SetTimeScale(0);
  RunSeconds(0.25);
  // The plain effect stands still at time scale 0 while this one goes on.
  EXPECT_GT(root->particleCount(), plain->particleCount());
  EXPECT_NEAR(player->_timeCount, 0.75F, 1e-5F);
  // 0.5 + 0.25 + 0.25 reaches the root's duration of one second, where the player clears the
  // effect and resets its count.
  RunSeconds(0.25);
  Clock::SetTimeScale(1);
  EXPECT_FALSE(root->isAlive());
  EXPECT_FALSE(child->isAlive());
  EXPECT_EQ(player->_timeCount, 0);

  // Played again, it runs again.
  root->Play();
  RunSeconds(0.25);
  EXPECT_GT(root->particleCount(), 0);
  EXPECT_NEAR(player->_timeCount, 0.25F, 1e-5F);
}

TEST(VertexShaderUtil, ATemplateCarriesItsData) {
  const GameFolder game;
  // The map is stored as two lists that are matched by position, and its values are text, so the
  // speed is read back as a string.
  game.Write("Resources/Wave.prefab", R"({"components": [{"class": "VertexShaderUtil", "vertexDirection": "Z",
    "isReversal": true, "shaderName": "City/Flag", "shaderParmMap": {"_keys": ["_Speed"], "_values": ["2"]}}]})");
  game.PackAndOpen();
  const auto copy = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("Wave"));
  const auto data = copy->GetComponent<VertexShaderUtil>();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->vertexDirection, VertexDirection::Z);
  EXPECT_TRUE(data->isReversal);
  EXPECT_EQ(data->shaderName, "City/Flag");
  EXPECT_EQ(data->shaderParmMap->Get("_Speed"), "2");
}

}  // namespace
}  // namespace motte::test
