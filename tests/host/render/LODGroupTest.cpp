#include "host/core/Error.h"
#include "host/render/LODGroup.h"
#include "host/render/Material.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

Ref<Material> Flat(Color color) {
  Ref<Material> material = Material::Create("Unlit/Color");
  material->SetColor("_Color", color);
  return material;
}

/// A group of 1 m at the origin, red down to half the view's height, then green down to a tenth, then nothing; and a
/// camera of 60 degrees that looks at it along +z.
class LODGroupTest : public Test {
 protected:
  LODGroupTest() {
    camera->orthographic = false;
    camera->nearClip = 0.1F;
    camera->fieldOfView = 60;
    group->SetLODs({{0.5F, {Handle<Renderer>(high)}}, {0.1F, {Handle<Renderer>(low)}}});
  }

  void StandAt(const Handle<Camera>& viewer, float distance) const {
    viewer->transform().SetPosition({0, 0, -distance});
  }

  Handle<Camera> camera = MakePixelCamera(64, 32);
  Handle<LODGroup> group = SceneObject::Create("Group")->AddComponent<LODGroup>();
  Handle<MeshRenderer> high = AddQuad(Flat(kRed), {}, {-0.5F, -0.5F, 1, 1});
  Handle<MeshRenderer> low = AddQuad(Flat(kGreen), {}, {-0.5F, -0.5F, 1, 1});
};

TEST_F(LODGroupTest, EachFrameShowsTheLevelForTheShareOfTheViewThatTheGroupFills) {
  // 1 m at d metres fills 1 / (2 d tan 30°) of the view's height.
  const struct {
    float distance;
    int level;
  } cases[] = {{1, 0}, {1.7F, 0}, {1.8F, 1}, {8, 1}, {8.6F, 1}, {8.7F, -1}, {50, -1}, {1, 0}};
  for (const auto& [distance, level] : cases) {
    StandAt(camera, distance);
    RunFrames();
    EXPECT_EQ(group->LevelFor(*camera), level) << distance;
    EXPECT_EQ(high->isVisible(), level == 0) << distance;
    EXPECT_EQ(low->isVisible(), level == 1) << distance;
  }

  // A disabled group hides nothing; a renderer taken out of the levels is drawn as if there were no group.
  StandAt(camera, 50);
  group->SetEnabled(false);
  RunFrames();
  EXPECT_TRUE(high->isVisible() && low->isVisible());
  group->SetEnabled(true);
  group->SetLODs({{0.5F, {Handle<Renderer>(high)}}});
  RunFrames();
  EXPECT_FALSE(high->isVisible());
  EXPECT_TRUE(low->isVisible());
}

TEST_F(LODGroupTest, EachCameraDrawsItsOwnLevel) {
  // The left half of the screen looks from near, the right half from afar.
  camera->viewport = {0, 0, 0.5F, 1};
  StandAt(camera, 1);
  const Handle<Camera> far = SceneObject::Create("Far")->AddComponent<Camera>();
  far->viewport = {0.5F, 0, 0.5F, 1};
  far->nearClip = 0.1F;
  StandAt(far, 3);
  const Image image = DrawFrame();
  EXPECT_THAT(image.at(16, 16), IsColor(kRed));
  for (int x = 0; x < 32; ++x) EXPECT_FALSE(IsClose(image.at(x, 16), kGreen, 8)) << x;
  for (int x = 32; x < 64; ++x) EXPECT_FALSE(IsClose(image.at(x, 16), kRed, 8)) << x;
  EXPECT_THAT(image.at(48, 16), IsColor(kGreen));
}

TEST_F(LODGroupTest, BoundsAreThoseOfAllLevelsAndTheHeightsMustFall) {
  group->transform().SetPosition({1, 0, 0});
  group->transform().SetLocalScale({2, 2, 2});
  low->transform().SetPosition({0, 3, 0});
  group->RecalculateBounds();
  // From (-0.5, -0.5) to (0.5, 3.5) in the world: 4 m high about (0, 1.5).
  EXPECT_THAT(group->localReferencePoint, IsNear(Vector3{-0.5F, 0.75F, 0}));
  EXPECT_NEAR(group->size, 2, 1e-5F);

  EXPECT_THROW(group->SetLODs({{0.1F, {}}, {0.5F, {}}}), Error);
  EXPECT_THROW(group->SetLODs(std::vector<LOD>(LODGroup::kMaxLevels + 1)), Error);
  EXPECT_EQ(group->lodCount(), 2) << "a refused list leaves the levels as they were";
}

}  // namespace
}  // namespace motte::test
