/*
 * Checks that several skinned meshes hung on one skeleton can be merged into a single renderer
 * without changing what is seen. The fixture encodes and decodes a bundle in memory, makes a live
 * human from it and gathers its skinned renderers, which Combined then merges into a new child of
 * that human. One test compares the merged mesh's arrays with those of the parts, and the other
 * compares rendered frames. Both look at the parts before they combine anything, since a failed
 * load leaves that list empty.
 */
#include "Figure.h"
#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/assets/Bundle.h"
#include "host/assets/BundleFile.h"
#include "host/files/Path.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class SkinnedCombineTest : public Test {
 protected:
  // A constructor cannot use ASSERT, which returns from its function, so a failed load is passed
  // over here and shows up as an empty list of parts.
  SkinnedCombineTest() {
    const Ref<Bundle> bundle = Bundle::Open(BundleFile::Decode(
        BundleFile{"human", {{"Human", "Models/Human.gltf", figure::WriteHuman(), figure::WriteHumanSettings()}}}
            .Encode()));
    const Handle<SceneObject> model = bundle->Load("Human").As<SceneObject>();
    if (model) human = SceneObject::Instantiate(*model);
    if (human) parts = human->GetComponentsInChildren<SkinnedMeshRenderer>();
  }
  ~SkinnedCombineTest() override { Scenes::DestroyAll(); }

  // Needs a live human. The list of parts was gathered before this child existed, so a second call
  // does not take in the first call's result.
  Handle<SkinnedMeshRenderer> Combined(bool mergeSubMeshes) const {
    const auto renderer = SceneObject::Create("Combined", human->transform())->AddComponent<SkinnedMeshRenderer>();
    renderer->Combine(parts, mergeSubMeshes);
    return renderer;
  }

  // Built before the constructor's body runs, so it is already there while the model loads.
  LogCapture log;
  Handle<SceneObject> human;
  std::vector<Handle<SkinnedMeshRenderer>> parts;
};

TEST_F(SkinnedCombineTest, PartsOnOneSkeletonBecomeOneMeshOnAllTheirBones) {
  ASSERT_EQ(parts.size(), figure::kHumanParts.size()) << log.text();
  const auto merged = Combined(true);
  const Mesh& mesh = *merged->sharedMesh;
  size_t vertices = 0, triangles = 0;
  for (const auto& part : parts) {
    vertices += part->sharedMesh->vertices().size();
    triangles += part->sharedMesh->triangles(0).size();
  }
  EXPECT_EQ(mesh.vertices().size(), vertices);
  EXPECT_EQ(mesh.normals().size(), vertices);
  EXPECT_TRUE(mesh.uvs().empty()) << "as none of the parts has any";
  EXPECT_EQ(mesh.partCount(), 1);
  EXPECT_EQ(mesh.triangles(0).size(), triangles);
  // Bones are appended per part and not shared: a joint that two parts use is listed twice, and
  // part p's copy of joint j is at p * kJointCount + j.
  ASSERT_EQ(merged->bones.size(), parts.size() * figure::kJointCount);
  EXPECT_EQ(mesh.bindposes().size(), merged->bones.size());
  EXPECT_EQ(merged->rootBone, parts[0]->rootBone);
  EXPECT_EQ(merged->sharedMaterials(), Renderer::Materials{parts[0]->sharedMaterial()});

  // The second part's first vertex is moved by the second part's copy of its bone.
  const size_t second = parts[0]->sharedMesh->vertices().size();
  const BoneWeight& own = parts[1]->sharedMesh->boneWeights()[0];
  EXPECT_EQ(mesh.boneWeights()[second].boneIndex[0], own.boneIndex[0] + figure::kJointCount);
  EXPECT_EQ(merged->bones[static_cast<size_t>(own.boneIndex[0] + figure::kJointCount)],
            parts[1]->bones[static_cast<size_t>(own.boneIndex[0])]);

  // Texture coordinates that one part has are kept at its vertices, and the others' are zero.
  const Ref<Mesh> mapped = parts[1]->sharedMesh->Copy();
  // The coordinates go onto a copy, so the mesh that the part came with stays as it was.
  mapped->SetUvs(std::vector<Vector2>(mapped->vertices().size(), Vector2{0.5F, 0.25F}));
  parts[1]->sharedMesh = mapped;
  const Mesh& withUvs = *Combined(true)->sharedMesh;
  ASSERT_EQ(withUvs.uvs().size(), vertices);
  // These three vertices are the last of the first part, the first of the second part and the last
  // of the last part, so a shift by one at the seam would show.
  EXPECT_EQ(withUvs.uvs()[second - 1], (Vector2{0, 0}));
  EXPECT_EQ(withUvs.uvs()[second], (Vector2{0.5F, 0.25F}));
  EXPECT_EQ(withUvs.uvs().back(), (Vector2{0, 0}));

  // Kept apart, each part keeps its material.
  const auto apart = Combined(false);
  EXPECT_EQ(apart->sharedMesh->partCount(), std::ssize(parts));
  EXPECT_EQ(apart->sharedMaterials().size(), parts.size());
  EXPECT_EQ(apart->sharedMaterials()[2], parts[2]->sharedMaterial());
}

TEST_F(SkinnedCombineTest, TheCombinationIsDrawnAsThePartsWere) {
  ASSERT_FALSE(parts.empty()) << log.text();
  const Handle<Camera> camera = MakePixelCamera(128, 128);
  camera->orthographicSize = 1.1F;
  camera->backgroundColor = {0.2F, 0.3F, 0.4F, 1};
  camera->transform().SetPosition({3, 1, -1.5F});
  camera->transform().LookAt({0, 0.95F, 0});
  // Posed and moved, so that the bones, not the bind pose, place every vertex.
  human->transform().SetPosition({0.1F, 0, 0});
  human->GetComponent<Animation>()->Sample("run", 0.3F);
  // One material, so that only the geometry can differ.
  for (const auto& part : parts) part->SetSharedMaterial(parts[0]->sharedMaterial());
  const Image separate = DrawFrame();

  const auto combined = Combined(true);
  // Left active, the parts would be drawn over the combination and hide its errors. The
  // combination is a child of the human, not of a part, so it stays active.
  for (const auto& part : parts) part->sceneObject().SetActive(false);
  ASSERT_TRUE(combined->isActiveAndEnabled());
  const Image together = DrawFrame();

  ASSERT_EQ(separate.width(), together.width());
  int differing = 0;
  for (int y = 0; y < separate.height(); ++y) {
    for (int x = 0; x < separate.width(); ++x) {
      const Pixel a = separate.at(x, y), b = together.at(x, y);
      // A difference of 8 in a channel still passes; 9 in one channel is enough to count the
      // pixel.
      if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  // Two blank frames would be equal too, so the background must show somewhere and yet cover fewer
  // than 15884 of the 16384 pixels.
  EXPECT_GT(CountPixels(together, {0.2F, 0.3F, 0.4F, 1}), 0);
  EXPECT_LT(CountPixels(together, {0.2F, 0.3F, 0.4F, 1}), 128 * 128 - 500) << "the human shows";
}

}  // namespace
}  // namespace motte::test
