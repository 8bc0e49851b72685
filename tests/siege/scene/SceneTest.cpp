/*
 * Checks walls that show motions on a material of their own, and clip events that are passed on as
 * battle events. MakeWall builds a wall while it is inactive and wakes it when complete; a frame
 * later its motions are ready to start. The tests then read the wall's own material or a drawn
 * picture, while the shared material must keep its values. The event test listens under several
 * senders to see which of them is named.
 */
#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/render/Mesh.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "lib/events/EventManager.h"
#include "siege/motion/ShaderMotionControl.h"
#include "siege/scene/SiegeAnimatorEventTriger.h"
#include "siege/scene/SiegeWallBehavior.h"
#include "support/Pixels.h"

namespace motte::test {
namespace {

/// Two walls of one material, side by side in a 64 × 32 picture.
class SiegeWallTest : public Test {
 protected:
  SiegeWallTest() {
    shared->SetMainColor(kWhite);
    shared->SetFloat("_Grey", 0.5F);
    // The quad is 24 wide and high around its centre, so walls at -16 and 16 do not touch and
    // cover pixels 16 and 48 of the picture.
    quad->SetVertices({{-12, -12, 0}, {-12, 12, 0}, {12, 12, 0}, {12, -12, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
  }

  Handle<ShaderMotionControl> MakeWall(float x) const {
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    // Kept inactive so that no component starts before the motion lists and the material are set.
    wall->SetActive(false);
    wall->transform().SetPosition({x, 0, 10});
    wall->AddComponent<MeshHolder>()->sharedMesh = quad;
    wall->AddComponent<MeshRenderer>()->SetSharedMaterial(shared);
    const auto motion = wall->AddComponent<ShaderMotionControl>();
    motion->shaderMotionProtertys = {"_Color", "_Grey"};
    motion->shaderMotionProtertyTypes = {ShaderPropertyType::Color, ShaderPropertyType::Float};
    wall->AddComponent<SiegeWallBehavior>();
    wall->SetActive(true);
    return motion;
  }

  // Reading material() gives the renderer its own copy, which is why a tint does not reach the
  // other wall or the shared material.
  static Ref<Material> OwnMaterial(const Component& wall) { return wall.GetComponent<MeshRenderer>()->material(); }

  Handle<Camera> camera = MakePixelCamera(64, 32);
  Ref<Material> shared = Material::Create("Unlit/Color");
  Ref<Mesh> quad = New<Mesh>();
};

TEST_F(SiegeWallTest, AColourMotionTintsOnlyItsOwnWall) {
  const auto left = MakeWall(-16);
  const auto right = MakeWall(16);
  // Lets the wall behaviour start and connect to the motion before anything is requested.
  RunFrames();
  left->StartMotion(0, kRed, 0.25F, 0);
  left->StartMotion(1, 1.0F, 0.25F, 0);
  RunFrames(4);
  // Four of the 8 frames take it halfway from 0.5 to 1.
  EXPECT_EQ(OwnMaterial(*left)->GetFloat("_Grey"), 0.75F) << "it started from the material's own value";
  // A wall gives the start of a colour as a float, so its first colour motion shows only its end.
  EXPECT_EQ(OwnMaterial(*left)->color(), kWhite);
  RunFrames(4);
  EXPECT_EQ(OwnMaterial(*left)->color(), kRed);
  left->StartMotion(0, kBlue, 0.25F, 0);
  RunFrames(4);
  // This motion has a real colour to start from, the red reached before, so its halfway mix is
  // visible.
  EXPECT_EQ(OwnMaterial(*left)->color(), (Color{0.5F, 0, 0.5F, 1}));
  RunFrames(4);
  const Image picture = DrawFrame();
  EXPECT_THAT(picture.at(16, 16), IsColor(kBlue));
  EXPECT_THAT(picture.at(48, 16), IsColor(kWhite));
  EXPECT_EQ(shared->color(), kWhite);
  EXPECT_EQ(shared->GetFloat("_Grey"), 0.5F);
  EXPECT_EQ(OwnMaterial(*right)->color(), kWhite);

  // Other types are not for walls: a change of one changes nothing.
  const auto wall = right->GetComponent<SiegeWallBehavior>();
  // 7 stands for neither a float nor a colour; the id is that of the main colour, so a wall that
  // ignored the type would turn red.
  wall->OnShaderMotionChange(static_cast<ShaderPropertyType>(7), ShaderProperty::MainColor().id(), "", kRed);
  EXPECT_EQ(OwnMaterial(*right)->color(), kWhite);
  // Even when asked for a colour, the wall answers with a float, here the 0.5 of _Grey.
  EXPECT_EQ(wall->OnGetProtertyValue(ShaderPropertyType::Color, ShaderProperty("_Grey").id(), ""), 0.5F);
}

TEST_F(SiegeWallTest, AWallEndsTheMotionsCallbacksWithIt) {
  const auto wall = MakeWall(0);
  RunFrames();
  // Destroys the wall behaviour alone; the motion and the renderer stay on the object.
  wall->GetComponent<SiegeWallBehavior>()->DestroyNow();
  RunFrames();
  // The motion still runs, but nobody paints.
  wall->StartMotion(0, kRed, 0, 0);
  // Without time or delay the red would have been told at once, so white shows that the callback
  // is gone.
  EXPECT_EQ(OwnMaterial(*wall)->color(), kWhite);
}

TEST(SiegeAnimatorEventTrigerTest, ClipEventsBecomeBattleEventsFromTheirSender) {
  const Handle<SceneObject> sender = SceneObject::Create("Gate");
  const Handle<SceneObject> animated = SceneObject::Create("Animated");
  // Inactive until the sender and the clip are set, so the animation starts its clip complete.
  animated->SetActive(false);
  animated->AddComponent<SiegeAnimatorEventTriger>()->trigerObj = sender;
  const auto clip = New<AnimationClip>();
  clip->name = "open";
  clip->SetLength(1);
  clip->AddEvent({.time = 0.25F, .functionName = "OnAnimEvent", .stringParameter = "1"});
  clip->AddEvent({.time = 0.5F, .functionName = "OnAnimEvent", .stringParameter = "hit"});
  const auto animation = animated->AddComponent<Animation>();
  animation->clip = clip;
  animated->SetActive(true);

  std::vector<std::string> heard;
  // Three instances with two names make six handlers: one for no instance, one for the sender and
  // one for the animated object, for each event.
  for (const Value& instance : {Value(), Value(sender), Value(animated)}) {
    for (const char* name : {"SiegeEventType_1", "SiegeEventType_hit"}) {
      EventManager::instance().AddHandler(
          name,
          [&heard](const Value& self, std::string_view type, const Values& args) {
            heard.push_back(fmt::format("{} {} {}", self.ToString(), type, args.size()));
          },
          instance, instance.isNone() ? "any" : instance.ToString());
    }
  }
  // Passes the event at 0.25 s but not yet the one at 0.5 s; the next 0.25 s reach 0.625 s and
  // bring the second.
  RunSeconds(0.375);
  // Only the handlers of the sender hear them: unlike a soldier's, the event "1" plays no motion here.
  EXPECT_EQ(heard, std::vector<std::string>{"Gate SiegeEventType_1 0"});
  RunSeconds(0.25);
  EXPECT_EQ(heard, (std::vector<std::string>{"Gate SiegeEventType_1 0", "Gate SiegeEventType_hit 0"}));
}

}  // namespace
}  // namespace motte::test
