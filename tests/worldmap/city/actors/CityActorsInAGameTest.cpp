/*
 * Plays a whole scripted game in which a story builds a walker and a cut scene from prefabs and
 * prints what becomes of them. The controller, prefabs and clip are texts under Resources paths,
 * where components are named by class and animators are reached by path. The story's printed lines
 * carry the results out to the C++ side, which matches them as text.
 */
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// Both prefabs use this controller, so it holds the parameters of each: the walker fires playWalk
// and the idle1 of its m_ActionList, while the cut scene fires playWalk and writes actType. No
// transition depends on actType; the story reads it back with GetInteger.
constexpr std::string_view kController = R"({
  "parameters": [{"name": "playWalk", "type": "Trigger"}, {"name": "idle1", "type": "Trigger"},
                 {"name": "actType", "type": "Int"}],
  "states": [{"name": "still"}, {"name": "walk"}, {"name": "idle1", "behaviours": ["OpenAreaAnimCtrl2"]}],
  "transitions": [
    {"from": "Any", "to": "walk", "duration": 0, "conditions": [{"parameter": "playWalk", "mode": "If"}]},
    {"from": "Any", "to": "idle1", "duration": 0, "conditions": [{"parameter": "idle1", "mode": "If"}]}]})";

// The walker walks 4 units along z at 2 a second, facing +x.
constexpr std::string_view kWalker = R"({"components": [
  {"class": "CityNpcMoveTaskList", "m_Animator": "./Body#Animator", "m_ActionList": "idle1",
   "m_MyItemList": [{"fromPos": [0, 0, 0], "toPos": [0, 0, 4], "rotation": [0, 90, 0], "speed": 2}]}],
  "children": [{"name": "Body", "components": [{"class": "Animator", "controller": "Walk.controller"}]}]})";

// Its clip walks A, raises the fire, and turns the figure's action to 2 halfway.
constexpr std::string_view kOpenArea = R"({"components": [
  {"class": "OpenAreaEventHandler"}, {"class": "XiaoRenActionControll", "animator": "./npc_list/A#Animator"},
  {"class": "Animation", "clip": "Open.anim"}],
  "children": [{"name": "npc_list", "children": [
    {"name": "A", "components": [{"class": "Animator", "controller": "Walk.controller"}]}]}]})";

// At 32 frames a second the story's first look, after 12 frames, falls at about 0.375 s: past the
// event at 0.25 and before the step at 0.5. The second, at about 0.75 s, finds the 2.
constexpr std::string_view kClip = R"({"wrapMode": "Once", "length": 1,
  "curves": [{"path": "", "property": "field", "component": "XiaoRenActionControll", "member": "actType",
              "interpolation": "step", "keys": [[0, 1], [0.5, 2]]}],
  "events": [{"time": 0.25, "function": "HandlerMessage", "string": "A_walk|StartFire_3"}]})";

TEST(CityActorsInAGameTest, TemplatesBuildTheWalkersAndTheCutScene) {
  const ScriptedGame game(R"(
    local walker = Host.SceneObject.Instantiate(Host.BuiltinResources.Load("Walker"))
    local move = walker:GetComponent(CityNpcMoveTaskList)
    local body = walker.transform:Find("Body"):GetComponent(Host.Animator)
    expect(move.actKeyList[1], "idle1")
    walker:SendMessage("Play")
    -- The story runs before the frame's hooks: the walker walks from the next frame on.
    frames(33)
    print("walker", walker.transform.position.z, body.currentStateName)
    frames(65)
    print("walker", walker.transform.position.z, body.currentStateName, body.speed)

    local fires = {}
    GameFrameWork.EventManager.instance:AddHandler("StartOpenAreaFireEffect",
      function(_, _, args) fires[#fires + 1] = args[1] end)
    local area = Host.SceneObject.Instantiate(Host.BuiltinResources.Load("OpenArea"))
    local a = area.transform:Find("npc_list/A"):GetComponent(Host.Animator)
    frames(12)
    print("area", a.currentStateName, fires[1], a:GetInteger("actType"))
    frames(12)
    print("area", a:GetInteger("actType"))
  )",
                          {{"Resources/Walk.controller", std::string(kController)},
                           {"Resources/Walker.prefab", std::string(kWalker)},
                           {"Resources/OpenArea.prefab", std::string(kOpenArea)},
                           {"Resources/Open.anim", std::string(kClip)}});
  const Program::Outcome outcome = game.Play();
  EXPECT_THAT(outcome, EndsWell());
  // A second walks 2 units; past 3 s at the end of the leg it stands on its idle action, which freezes its animator.
  EXPECT_THAT(outcome.out, HasSubstr("walker\t2\twalk\n"));
  // The leg takes 64 frames and then starts over, so 32 more bring the walker to z 2 a second
  // time, at 3 s. The next frame pauses it instead of moving it, which is why the position equals
  // the first one.
  EXPECT_THAT(outcome.out, HasSubstr("walker\t2\tidle1\t0\n"));
  EXPECT_THAT(outcome.out, HasSubstr("area\twalk\t3\t1\n"));
  // The first area line has a state name after the tab, so this text can match the second line
  // alone.
  EXPECT_THAT(outcome.out, HasSubstr("area\t2\n"));
}

}  // namespace
}  // namespace motte::test
