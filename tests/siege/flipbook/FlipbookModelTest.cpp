#include "Figure.h"
#include "app/threading/ThreadMonoBehavior.h"
#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/assets/Bundle.h"
#include "host/assets/BundleFile.h"
#include "host/files/Path.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "siege/flipbook/DynamicBakeMesh.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

constexpr std::string_view kWeapon =
    "Hips/Spine/Spine1/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand/Weapon";

/// The sample's rigged figure, as it stands and as a flip-book that starts running, with the weapon in its hand bound
/// to the hand and an event on frame 5 of "attack".
class FlipbookModelTest : public Test {
 protected:
  FlipbookModelTest() {
    const std::string player = R"({"class": "DynamicBakeMesh", "curAnimationName": "hero", "_curMotionName": "run",
        "_bindBoneNode": {"_keys": ["./)" +
                               std::string(kWeapon) + R"("], "_values": ["./)" +
                               std::string(kWeapon.substr(0, kWeapon.rfind('/'))) + R"("]},
        "_animationEvent": {"_keys": ["hero@attack"], "_values": [{"_keys": [5], "_values": ["strike"]}]}})";
    std::vector<AssetFile> files{
        {"", "Models/Figure.gltf", figure::WriteFigure(), figure::WriteFigureSettings()},
        {"", "Skinned.prefab", R"({"children": [{"name": "Hero", "model": "Models/Figure.gltf"}]})"},
        {"", "Flipbook.prefab",
         R"({"children": [{"name": "Hero", "model": "Models/Figure.gltf", "components": [)" + player + "]}]}"},
    };
    for (AssetFile& file : files) file.name = Path::Stem(file.path);
    _bundle = Bundle::Open(BundleFile::Decode(BundleFile{"flipbook", std::move(files)}.Encode()));
  }
  ~FlipbookModelTest() override {
    Scenes::DestroyAll();
    ThreadMonoBehavior::DestroyThread();
    DynamicBakeMesh::ClearBakeMeshCache();
  }

  /// A copy of the template, large enough to see, seen from its side, its feet at the bottom of the picture.
  Handle<SceneObject> Make(std::string_view name) {
    const Handle<SceneObject> model = _bundle->Load(name).As<SceneObject>();
    if (!model) return {};
    const Handle<SceneObject> copy = SceneObject::Instantiate(*model);
    copy->transform().SetLocalScale({60, 60, 60});
    copy->transform().SetPosition({0, -60, 0});
    copy->transform().SetEulerAngles({0, 90, 0});
    return copy;
  }

  LogCapture log;
  Ref<Bundle> _bundle;
};

TEST_F(FlipbookModelTest, AFlipBookFromATemplateDrawsTheSkinAsItStoodAtThatFrame) {
  MakePixelCamera(100, 130);
  constexpr float kFrame = 0.033F;

  // The skin itself, 10 frames into "run".
  const Handle<SceneObject> skinned = Make("Skinned");
  ASSERT_TRUE(skinned) << log.text();
  const auto clips = skinned->transform().Find("Hero")->sceneObject().GetComponent<Animation>();
  std::map<std::string, float> lengths;
  for (const std::string& clip : clips->clipNames()) lengths[clip] = clips->GetClip(clip)->length();
  clips->Sample("run", 10 * kFrame);
  const Image skin = DrawFrame();
  skinned->DestroyNow();

  const Handle<SceneObject> copy = Make("Flipbook");
  ASSERT_TRUE(copy) << log.text();
  const Handle<Transform> hero = copy->transform().Find("Hero");
  const auto player = hero->sceneObject().GetComponent<DynamicBakeMesh>();
  ASSERT_TRUE(player);
  // Every clip of the model, a frame every 0.033 s, and the template's start motion.
  for (const auto& [clip, length] : lengths) {
    const auto frames = DynamicBakeMesh::CachedFrames("hero@" + clip);
    ASSERT_TRUE(frames) << clip;
    EXPECT_EQ(frames->size(), static_cast<size_t>(std::ceil(length / kFrame))) << clip;
  }
  EXPECT_EQ(player->curMotionName(), "run");

  player->ThreadUpdate(10.5F * kFrame, 0);
  player->SetMovieSpeedPercent(0);
  ThreadMonoBehavior::StaticUpdate();
  const Image flipbook = DrawFrame();
  EXPECT_NE(player->curMesh().get(), DynamicBakeMesh::CachedFrames("hero@run")->front().get());
  // The same silhouette: but for a few pixels along its edges, where the two are rounded apart.
  ASSERT_EQ(flipbook.width(), skin.width());
  ASSERT_EQ(flipbook.height(), skin.height());
  int differing = 0;
  for (int y = 0; y < skin.height(); ++y) {
    for (int x = 0; x < skin.width(); ++x) differing += IsClose(flipbook.at(x, y), skin.at(x, y).color(), 8) ? 0 : 1;
  }
  const int figure = skin.width() * skin.height() - CountPixels(skin, kBlack);
  EXPECT_GT(figure, 1000);
  EXPECT_LE(differing, figure / 50) << figure;

  // The event of "attack" comes from the template.
  const Handle<Transform> weapon = hero->Find(kWeapon);
  std::vector<std::string> heard;
  player->AddAnimEventHandler([&](Handle<DynamicBakeMesh>, std::string message) { heard.push_back(message); });
  player->SetMovieSpeedPercent(1);
  player->ChangeMotion("attack", true);
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames();
    ThreadMonoBehavior::StaticUpdate();
  }
  EXPECT_THAT(heard, ElementsAre("strike"));
  // Played once, it rests on its last frame.
  EXPECT_EQ(player->curFrameIndex(), static_cast<int>(DynamicBakeMesh::CachedFrames("hero@attack")->size()) - 1);
  // The weapon stands where the hand stood in that frame, in the model's space.
  EXPECT_EQ(player->meshRenderer()->sceneObject().GetComponent<MeshHolder>()->sharedMesh.get(),
            DynamicBakeMesh::CachedFrames("hero@attack")->back().get());
  const Handle<SceneObject> posed = Make("Skinned");
  const Handle<Transform> posedHero = posed->transform().Find("Hero");
  posedHero->sceneObject().GetComponent<Animation>()->Sample("attack",
                                                             static_cast<float>(player->curFrameIndex()) * kFrame);
  const Vector3 hand = posedHero->InverseTransformPoint(posedHero->Find(kWeapon)->parent()->position());
  EXPECT_LT(Distance(weapon->localPosition(), hand), 1e-3F);
}

}  // namespace
}  // namespace motte::test
