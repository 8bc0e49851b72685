/*
 * Merges the skinned parts of a human into single objects and builds a LODGroup with a high and a
 * low level from them. The human comes from a bundle made in memory, while its lower meshes lie in
 * a packed game folder and are loaded over several frames. LodGroup therefore answers at once with
 * full-detail meshes in both levels, and the low one is combined again when the lower meshes
 * arrive. Vertex counts tell which meshes went into a combined object.
 */
#include "Figure.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/assets/Bundle.h"
#include "host/assets/BundleFile.h"
#include "host/render/Camera.h"
#include "host/render/LODGroup.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "resources/loading/AssetManager.h"
#include "sniper/helpers/ExtendFunction.h"
#include "support/AssetRuntime.h"
#include "support/Frames.h"
#include "support/GameFolder.h"
#include "support/LogCapture.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using F = ExtendFunction;

// LodGroup is given no path, so the packed file has to lie where it looks for the lower meshes.
// Otherwise the low level would stay at full detail.
constexpr const char* kLowMeshes = "Scenes/Sniper/Plot_F/Human/Meshes/Human/Low.mesh";

// Gives 0 for a missing object, skin or mesh, so a failed step shows up as a wrong count and not
// as a crash.
size_t VerticesOf(const Handle<SceneObject>& object) {
  const auto skin = object ? object->GetComponent<SkinnedMeshRenderer>() : Handle<SkinnedMeshRenderer>();
  return skin && skin->sharedMesh ? skin->sharedMesh->vertices().size() : 0;
}

/// A packed game that holds the human's lower meshes, and copies of the human as the sniper scene makes them.
class CombineMeshMatTest : public Test {
 protected:
  // The bundle layout is chosen before packing, and asset loading starts once the packed game is
  // open.
  CombineMeshMatTest() {
    game.config = GameFolder::kPlainBundles;
    game.PackAndOpen();
    StartAssetLoading();
    model = bundle->Load("Human").As<SceneObject>();
  }
  // The body of a destructor runs before the members are destroyed, so the scene objects go while
  // the game folder, bundle and model still exist.
  ~CombineMeshMatTest() override { Scenes::DestroyAll(); }

  // An empty handle stands for a model that failed to load. The tests assert on it and print the
  // log, which holds the reason.
  Handle<SceneObject> MakeHuman() const { return model ? SceneObject::Instantiate(*model) : Handle<SceneObject>(); }
  static Handle<SceneObject> Child(const Handle<SceneObject>& human, std::string_view name) {
    const Handle<Transform> found = human->transform().Find(name);
    return found ? Handle<SceneObject>(&found->sceneObject()) : Handle<SceneObject>();
  }

  GameFolder game{{{std::string("ResourcesData/") + kLowMeshes, figure::WriteHumanMeshes(1)}}};
  // Encoding and decoding again gives an open bundle without writing a file for it.
  Ref<Bundle> bundle = Bundle::Open(BundleFile::Decode(
      BundleFile{"human", {{"Human", "Models/Human.gltf", figure::WriteHuman(), figure::WriteHumanSettings()}}}
          .Encode()));
  Handle<SceneObject> model;
  LogCapture log;
};

TEST_F(CombineMeshMatTest, TheActivePartsBecomeOneObjectAtTheOrigin) {
  const Handle<SceneObject> human = MakeHuman();
  ASSERT_TRUE(human) << log.text();
  // The human stands away from the origin so that the check of the combined position means
  // something: as a child with a local position of zero it would be at (3, 0, 1).
  human->transform().SetPosition({3, 0, 1});
  Child(human, "Legs")->SetActive(false);
  const Handle<Transform> head = human->transform().Find("Head");
  const auto headSkin = head->sceneObject().GetComponent<SkinnedMeshRenderer>();

  const Handle<SceneObject> combined = F::CombineMeshMat(human->transform(), "whole", {head});
  ASSERT_TRUE(combined);
  EXPECT_EQ(combined->name, "whole");
  EXPECT_EQ(combined->transform().parent().get(), &human->transform());
  EXPECT_THAT(combined->transform().position(), IsNear(Vector3{0, 0, 0}));
  // Four parts less the excluded head and the inactive legs leave the torso and the arms.
  EXPECT_EQ(VerticesOf(combined), VerticesOf(Child(human, "Torso")) + VerticesOf(Child(human, "Arms")))
      << "the head is left out, and the inactive legs";
  const auto skin = combined->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(skin->rootBone, headSkin->rootBone);
  EXPECT_EQ(skin->sharedMaterial(), Child(human, "Torso")->GetComponent<SkinnedMeshRenderer>()->sharedMaterial());

  // With nothing left to combine the answer is none, and nothing is made.
  const Handle<SceneObject> empty = SceneObject::Create("Empty");
  EXPECT_FALSE(F::CombineMeshMat(empty->transform(), "none", {}));
  // The head is both the root to search and the part to leave out, so nothing remains.
  EXPECT_FALSE(F::CombineMeshMat(head, "none", {head}));
  EXPECT_EQ(empty->transform().childCount(), 0);
  EXPECT_EQ(head->childCount(), 0);

  Script script;
  script.Set("empty", empty);
  // A nil list of exclusions is accepted. With no parts to combine, the results are nil and false.
  script.Run(R"(
    local F = Vantrel_Core.ExtendFunction
    expect(F.CombineMeshMat(empty.transform, "none", nil), nil)
    expect(F.LodGroup(empty.transform), false))");
}

TEST_F(CombineMeshMatTest, LowMeshesThatComeLateAreCombinedAgain) {
  const Handle<SceneObject> human = MakeHuman();
  ASSERT_TRUE(human) << log.text();
  // The sum over the four parts is the count that a combined mesh at full detail must have.
  const size_t fullDetail = VerticesOf(Child(human, "Head")) + VerticesOf(Child(human, "Torso")) +
                            VerticesOf(Child(human, "Arms")) + VerticesOf(Child(human, "Legs"));

  ASSERT_TRUE(F::LodGroup(human->transform())) << log.text();
  const Handle<SceneObject> high = Child(human, "high"), low = Child(human, "low");
  ASSERT_TRUE(high && low);
  EXPECT_EQ(VerticesOf(high), fullDetail);
  EXPECT_EQ(VerticesOf(low), fullDetail) << "the bundle is not open yet";
  // The parts are switched off, or they would be drawn together with the combined objects.
  for (const char* part : figure::kHumanParts) EXPECT_FALSE(Child(human, part)->activeSelf()) << part;
  const auto group = human->GetComponent<LODGroup>();
  ASSERT_EQ(group->lodCount(), 2);
  // The high level holds down to a fifth of the screen's height. The 0 of the low level sets no
  // lower limit.
  EXPECT_EQ(group->GetLODs()[0].screenRelativeTransitionHeight, 0.2F);
  EXPECT_EQ(group->GetLODs()[0].renderers[0].get(), high->GetComponent<SkinnedMeshRenderer>().get());
  EXPECT_EQ(group->GetLODs()[1].screenRelativeTransitionHeight, 0);

  // The handle to the low object stays the same, so its mesh is replaced in place when loading
  // ends.
  ASSERT_TRUE(RunUntil([&] { return VerticesOf(low) != fullDetail; })) << log.text();
  EXPECT_LT(VerticesOf(low), fullDetail);
  EXPECT_EQ(VerticesOf(high), fullDetail);
  // The lower meshes go into the combined object, and the part itself keeps its own mesh.
  EXPECT_EQ(Child(human, "Arms")->GetComponent<SkinnedMeshRenderer>()->sharedMesh->name, "Arms");
  EXPECT_GT(group->size, 1.5F) << "the bounds are those of the human";

  // Once the meshes are at hand, a human's levels are made in the same call.
  const Handle<SceneObject> second = MakeHuman();
  ASSERT_TRUE(F::LodGroup(second->transform()));
  // No frame runs after the second LodGroup call, so the low count can match only if the loaded
  // meshes were used at once.
  EXPECT_EQ(VerticesOf(Child(second, "low")), VerticesOf(low));

  // The levels switch with distance: high up close, low from afar.
  const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->transform().SetPosition({0, 1, -3});
  RunFrames();
  EXPECT_TRUE(high->GetComponent<SkinnedMeshRenderer>()->isVisible());
  EXPECT_FALSE(low->GetComponent<SkinnedMeshRenderer>()->isVisible());
  // Ten times the distance makes the human about a tenth as high on the screen, which takes it
  // below the 0.2 of the high level.
  camera->transform().SetPosition({0, 1, -30});
  RunFrames();
  EXPECT_FALSE(high->GetComponent<SkinnedMeshRenderer>()->isVisible());
  EXPECT_TRUE(low->GetComponent<SkinnedMeshRenderer>()->isVisible());
}

}  // namespace
}  // namespace motte::test
