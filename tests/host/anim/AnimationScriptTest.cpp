/*
 * Plays a packed game whose Lua script checks the animation classes from inside the running
 * program. The package holds a generated figure, a controller and a scene that joins them; the
 * script loads the scene, waits for "Hero" and works through the clip player, the state machine,
 * the skin and the tween. The test itself sees only the process's outcome and the line printed
 * last.
 */
#include "Figure.h"
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// Scripts reach the players, the state machine, the skin and the tween component of a figure that a scene places.
TEST(AnimationScriptTest, ScriptsDriveAFigureThroughTheRealProgram) {
  // The order of the script's steps matters. `curMotion` goes back to -1 before `Play("attack")`,
  // because the controller leads from any state to "run" while it is 1. The tween does not play by
  // itself, so its new end and its listener are in place when the script waits for it; the end is
  // relative, which puts the hero 2 below its starting z. The baked mesh must have 24 vertices for
  // each of 24 bones, 576 in total.
  const ScriptedGame game(R"(
    LevelManager.instance:LoadLevel("Field.scene")
    local hero = await(function() return Host.SceneObject.Find("Hero") end)
    local body = hero.transform:Find("Body")
    local animation = body:GetComponent("Animation")
    expect(table.concat(animation.clipNames, " "), "stand run attack die")
    expect(animation:GetClip("attack").wrapMode, Host.WrapMode.Once)
    expect(animation:Sample("nothing", 1), false)
    local head = body:Find("Hips/Spine/Spine1/Chest/Neck/Head")
    local standing = head.position.y
    expect(animation:Sample("die", 1), true)
    expect(head.position.y < standing - 0.8, true)

    local animator = body:GetComponent("Animator")
    expect(animator.currentStateName, "stand")
    animator:SetInteger("curMotion", 1)
    animator:SetFloat("runMotionSpeed", 2)
    frames(2)
    expect(animator.currentClipName, "run")
    expect(animator:GetFloat("runMotionSpeed"), 2)
    animator.updateMode = Host.AnimatorUpdateMode.UnscaledTime
    animator:SetInteger("curMotion", -1)
    animator:Play("attack")
    frames(1)
    expect(animator.currentStateName, "attack")
    -- Its event at 0.5 s would find no receiver here.
    animator.speed = 0

    local skin = body:Find("Body"):GetComponent("SkinnedMeshRenderer")
    expect(#skin.bones, 24)
    local mesh = Host.Mesh()
    skin:BakeMesh(mesh)
    expect(#mesh.vertices, 24 * 24)

    local tween = hero:GetComponent("TweenAnimation")
    local start = hero.transform.position
    tween:SetEase(Host.Ease.Linear)
    tween:ChangeEndValue(Host.Vector3(0, 0, -2), true)
    local ended = 0
    tween.onComplete = function() ended = ended + 1 end
    await(function() return ended > 0 end)
    expect(hero.transform.position.z, start.z - 2)
    print("events " .. ended .. " at " .. Host.Clock.frameCount)
  )",
                          {{"ResourcesData/Models/Figure.gltf", figure::WriteFigure()},
                           {"ResourcesData/Models/Figure.gltf.import", figure::WriteFigureSettings()},
                           {"ResourcesData/Anims/Hero.controller", R"({
    "parameters": [{"name": "curMotion", "type": "Int", "default": -1}, {"name": "runMotionSpeed", "type": "Float", "default": 1}],
    "states": [{"name": "stand", "clip": "Models/Figure.gltf#stand"},
               {"name": "run", "clip": "Models/Figure.gltf#run", "speedParameter": "runMotionSpeed"},
               {"name": "attack", "clip": "Models/Figure.gltf#attack"}],
    "transitions": [{"from": "Any", "to": "run", "conditions": [{"parameter": "curMotion", "mode": "Equals", "threshold": 1}],
                     "duration": 0.1}]})"},
                           {"ResourcesData/Scenes/Field.scene", R"({"objects": [
    {"name": "Camera", "position": [0, 1, -4], "components": [{"class": "Camera"}]},
    {"name": "Hero", "components": [{"class": "Host.TweenAnimation", "autoPlay": false, "isRelative": true,
                                     "duration": 0.5}],
     "children": [{"name": "Body", "model": "Models/Figure.gltf",
                   "components": [{"class": "Host.Animator", "controller": "Anims/Hero.controller"}]}]}]})"}});
  const Program::Outcome outcome = game.Play();
  ASSERT_THAT(outcome, EndsWell());
  // The script prints this as its last act, so finding it shows that the script got to its end and
  // that the tween's completion had been heard exactly once. The frame number after "at" is left
  // open, since it depends on how long the waits took.
  EXPECT_THAT(outcome.out, HasSubstr("events 1 at "));
}

}  // namespace
}  // namespace motte::test
