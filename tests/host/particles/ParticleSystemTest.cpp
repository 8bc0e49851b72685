/*
 * Checks how particle systems emit, advance and draw by running frames by hand and then counting
 * particles or pixels. Most counts follow from rate × time, so a wrong count means that time was
 * lost, doubled or given to the wrong system. MakeSteady builds the systems for the tests about
 * who advances whom, and MakeSpot the single particle whose picture is measured. Time comes from
 * RunFrames and the static Clock, and reaches a system through its own update or through Simulate.
 * One test drives a system from Lua, on a copy made from a packed template.
 */
#include "host/assets/BuiltinResources.h"
#include "host/particles/ParticleSystem.h"
#include "host/scene/Clock.h"
#include "support/GameFolder.h"
#include "support/Pixels.h"
#include "support/Script.h"
#include "support/UIScene.h"
#include "ui/renderorder/RenderQueueManage.h"

namespace motte::test {
namespace {

/// One red particle that stays where it is.
void MakeSpot(ParticleSystem& system, float size) {
  // Rate, angle and speed of zero leave the burst as the one source of particles and keep its
  // particle at the emitter. Callers may set a speed afterwards, as the flight test does.
  system.emissionRate = system.spreadAngle = system.main()->startSpeed = 0;
  system.burstCount = 1;
  system.main()->startSize = size;
  system.main()->startColor = {kRed, kRed};
}

TEST(ParticleSystem, EmitsByRateAndBurstHoweverTheTimePasses) {
  // One frame of 0.2625 s and eight short ones must give the same count, so births and loops that
  // fall inside a long frame may not be skipped.
  for (const int frames : {1, 8}) {
    const auto system = SceneObject::Create()->AddComponent<ParticleSystem>();
    system->main()->duration = 1;
    system->main()->startLifetime = 1.25F;
    system->main()->simulationSpeed = 10;
    system->emissionRate = 4;
    // The burst comes back with each loop of 1 s: at 0, 1 and 2 s. The first two have died by
    // 2.625 s, since 1 + 1.25 = 2.25, so 100 of the 300 remain.
    system->burstCount = 100;
    // Speed 10 turns 0.2625 s into 2.625 s. At 4 a second, those born at 1.5, 1.75, 2, 2.25 and
    // 2.5 s still live: five beside the last burst.
    RunFrames(frames, 0.2625 / frames);
    // Born after 1.375 s and before 2.625 s.
    EXPECT_EQ(system->particleCount(), 105) << frames;
  }
}

/// Four particles a second that outlive the test.
Handle<ParticleSystem> MakeSteady(const Handle<Transform>& parent = {}) {
  const auto system = SceneObject::Create("Steady", parent)->AddComponent<ParticleSystem>();
  system->emissionRate = 4;
  system->main()->startLifetime = 100;
  return system;
}

TEST(ParticleSystem, WhoeverSimulatesASystemOwnsItsAdvance) {
  const auto parent = MakeSteady(), child = MakeSteady(&parent->transform());
  const auto counts = [&] { return std::pair(parent->particleCount(), child->particleCount()); };
  // Simulate takes the child along and pauses both: 1.5 s × 4 = 6 particles each, and the four
  // frames that follow add none.
  parent->Simulate(1.5F);
  EXPECT_EQ(counts(), std::pair(6, 6));
  RunFrames(4, 0.25);
  EXPECT_EQ(counts(), std::pair(6, 6));
  EXPECT_TRUE(parent->isPaused() && child->isPaused());

  // Simulated every frame by the frame's time, it keeps pace with a system that advances on its own.
  const auto free = MakeSteady();
  for (int frame = 0; frame < 4; ++frame) {
    RunFrames(1, 0.25);
    // The last argument keeps the particles there are instead of starting over: 6 + 4 × 0.25 s × 4
    // = 10.
    parent->Simulate(static_cast<float>(Clock::unscaledDeltaTime()), true, false);
  }
  EXPECT_EQ(counts(), std::pair(10, 10));
  EXPECT_EQ(free->particleCount(), 4);

  // Without children and with a restart, the parent begins again at 0.25 s × 4 = 1 while the child
  // keeps its 10. Play then gives both back to the frames, and half a second adds 2 to each.
  parent->Simulate(0.25F, false, true);
  EXPECT_EQ(counts(), std::pair(1, 10));
  parent->Play();
  RunFrames(2, 0.25);
  EXPECT_EQ(counts(), std::pair(3, 12));
  EXPECT_FALSE(parent->isPaused() || child->isPaused());
}

TEST(ParticleSystem, AdvancesOnUnscaledTimeWhenAsked) {
  const auto scaled = MakeSteady(), unscaled = MakeSteady();
  unscaled->main()->useUnscaledTime = true;
  // At scale 0 the scaled clock stands still, while four frames of 0.25 s still give the unscaled
  // system 1 s × 4 particles. The scale is static state, so it is set back to 1 at the end.
  Clock::SetTimeScale(0);
  RunFrames(4, 0.25);
  EXPECT_EQ(scaled->particleCount(), 0);
  EXPECT_EQ(unscaled->particleCount(), 4);
  Clock::SetTimeScale(1);
}

TEST(ParticleSystem, ScriptsSetTheSpeedOfATemplatesCopy) {
  const GameFolder game;
  // The colour keys are written out of order on purpose: Fixed mode takes the colour of the next
  // key, so 0.25 lies between red at 0 and blue at 1 and gives blue.
  game.Write("Resources/Spark.prefab", R"({"children": [{"name": "Smoke", "components": [{"class": "ParticleSystem"}]}],
    "components": [{"class": "ParticleSystem", "emissionRate": 8, "colorOverLifetime": {"to": "#ffffff00"},
                    "main": {"duration": 1, "loop": false, "startLifetime": 2, "startColor": {"mode": "Fixed",
                      "colorKeys": [{"color": "#0000ff", "time": 1}, {"color": "#ff0000", "time": 0}],
                      "alphaKeys": [{"alpha": 0.5, "time": 0.5}]}}}]})");
  game.PackAndOpen();
  const auto original = BuiltinResources::LoadTemplate("Spark");
  Script lua;
  lua.Set("system", SceneObject::Instantiate(*original)->GetComponent<ParticleSystem>());
  lua.Set("smoke", SceneObject::Find("Smoke")->GetComponent<ParticleSystem>());
  // A script frame lasts 1/32 s, so run(2, 8) simulates 0.5 s, and at 8 a second that is 4
  // particles. Speeds of zero, below zero, NaN and infinity add nothing. Emission ends after 1 s
  // without looping, hence 8 at most, and a huge speed outlives them all. Later maxParticles caps
  // a huge rate at 50. Smoke ends with 5 because the last Simulate leaves children out.
  lua.Run(R"(
    local function run(speed, count) GameFrameWork.LuaManager.SetParticeSystemSpeed(system, speed) frames(count) end
    expect(system.colorOverLifetime:Evaluate(0.5).a, 0.5)
    expect(system.main.startColor:Evaluate(0.25), Host.Color(0, 0, 1, 0.5))
    run(2, 8) expect(system.particleCount, 4)
    for _, speed in ipairs{0, -1, 0 / 0, math.huge} do run(speed, 8) expect(system.particleCount, 4) end
    run(1, 32) expect(system.particleCount, 8)
    run(1e30, 1) expect(system.isAlive, false)

    system.main.maxParticles, system.emissionRate = 50, 1e30
    system:Play() run(1, 1) expect(system.particleCount, 50)
    system:Stop() expect(system.isAlive and smoke.isAlive, true)
    system:Clear() expect(system.isAlive or smoke.isAlive, false)

    system.main.maxParticles, system.emissionRate = 50, 4
    system:Simulate(0.5) expect(system.particleCount, 2) expect(system.isPaused and smoke.isPaused, true)
    frames(8) expect(system.particleCount, 2)
    system:Simulate(0.5, false, false) expect(system.particleCount, 4) expect(smoke.particleCount, 5))");
  // The copy has a main module of its own: the speeds set by the script must not reach the
  // template.
  EXPECT_EQ(original->GetComponent<ParticleSystem>()->main()->simulationSpeed, 1);
}

TEST(ParticleSystem, ParticlesFlyAndFadeFacingTheCamera) {
  MakePixelCamera(100, 100);
  const auto system = SceneObject::Create()->AddComponent<ParticleSystem>();
  MakeSpot(*system, 10);
  // The turn points the emitter's forward axis to the right of the picture. The particle must
  // still show as a full 10 × 10 square, not edge on.
  system->transform().SetLocalEulerAngles({0, 90, 0});
  system->main()->startSpeed = 30;
  system->main()->startLifetime = 2;
  system->acceleration = {0, -40, 0};
  system->colorOverLifetime.SetTo(kBlack);
  RunFrames(31);
  const Image picture = DrawFrame();
  // These are the numbers of one second of flight: 30 to the right and 40 × 1² / 2 = 20 down, from
  // the middle (50, 50) to (80, 30). One second is half the lifetime, so the red has faded halfway
  // to black.
  EXPECT_EQ(InkBounds(picture), (Rect{75, 25, 10, 10}));
  EXPECT_THAT(picture.at(80, 30), IsColor(Color{0.5F, 0, 0, 1}));
}

TEST(ParticleSystem, InAWindowItLiesBetweenTheWidgetsAndIsClippedWithThem) {
  const UIScene ui;
  ui.camera->sceneObject().tag = "UICamera";
  const auto clip = ui.AddClip({0, 0, 100, 100});
  ui.AddBox(kBlue, {0, 0, 100, 100}, 0, clip);
  ui.AddBox(kGreen, {0, 0, 20, 20}, 10, clip);
  const auto system = ui.Add<ParticleSystem>({}, clip);
  // The particle is larger than the clip, so the red that shows is bounded by the clip and by the
  // green box above it, not by its own edge.
  MakeSpot(*system, 160);
  const Ref<Material> shared = system->sharedMaterial();
  // Depth 5 lies between the blue box at 0 and the green one at 10.
  system->sceneObject().AddComponent<RenderQueueManage>()->SetDepth(5);
  RunFrames(2);
  const Image picture = DrawFrame();
  EXPECT_EQ(CountPixels(picture, kGreen), 20 * 20);
  EXPECT_EQ(CountPixels(picture, kRed), 100 * 100 - 20 * 20);
  // The depth must not be written to the shared material, or other users of it would change their
  // order too.
  EXPECT_EQ(shared->renderQueue(), 3000);
}

}  // namespace
}  // namespace motte::test
