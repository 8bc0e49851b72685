/*
 * Imports glTF models held in memory and checks the templates, clips, skins and drawn frames that
 * come out. Open packs files into a bundle and reads it back, and MakeFigure turns the figure's
 * template into a live copy. Most tests then pose the model by sampling a clip directly and read
 * the transforms or the baked vertices, with no frames run; only the animator test lets time pass.
 * Small models written inline cover encodings whose expected numbers can be worked out by hand.
 * The captured log explains a failed load and is itself checked where a load has to fail.
 */
#include "Figure.h"
#include "host/anim/Animation.h"
#include "host/anim/Animator.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/assets/Bundle.h"
#include "host/assets/BundleFile.h"
#include "host/core/Digest.h"
#include "host/files/Path.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class SkinnedModelTest : public Test {
 protected:
  ~SkinnedModelTest() override { Scenes::DestroyAll(); }

  /// The template of a bundle that holds these files; each file's asset name is its stem.
  static Ref<Bundle> Open(std::vector<AssetFile> files) {
    // Callers leave the name empty, as whatever they give is overwritten: "Models/Figure.gltf"
    // becomes "Figure", the name that Load is asked for.
    for (AssetFile& file : files) file.name = Path::Stem(file.path);
    // The counter outlives a single test, so bundles opened in one run are called models1, models2
    // and so on and never share a name.
    static int count = 0;
    return Bundle::Open(BundleFile::Decode(BundleFile{"models" + std::to_string(++count), std::move(files)}.Encode()));
  }
  static Ref<Bundle> OpenFigure(std::string text = figure::WriteFigure()) {
    return Open({{"", "Models/Figure.gltf", std::move(text), figure::WriteFigureSettings()}});
  }
  /// A live copy of the figure's template.
  Handle<SceneObject> MakeFigure(const Ref<Bundle>& bundle) {
    const Handle<SceneObject> model = bundle->Load("Figure").As<SceneObject>();
    // A failed load gives an empty handle instead of a crash, and the caller's ASSERT then prints
    // the log.
    if (!model) return {};
    return SceneObject::Instantiate(*model);
  }

  LogCapture log;
};

TEST_F(SkinnedModelTest, AModelIsATemplateOfItsNodesWithASkinAndItsClips) {
  const Ref<Bundle> bundle = OpenFigure();
  const Handle<SceneObject> figure = MakeFigure(bundle);
  ASSERT_TRUE(figure) << log.text();
  const Transform& root = figure->transform();
  // The two children are the top of the skeleton, Hips, and the node with the skin, Body.
  ASSERT_EQ(root.childCount(), 2);
  const Handle<Transform> shoulder = root.Find("Hips/Spine/Spine1/Chest/LeftShoulder");
  ASSERT_TRUE(shoulder);
  // Positions mirror z, rotations turn the other way about x and y.
  EXPECT_EQ(root.Find("Hips")->localPosition(), (Vector3{0, 0.95F, 0}));
  EXPECT_EQ(root.Find("Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot/LeftToe")->localPosition(), (Vector3{0, 0, -0.14F}));

  const auto renderer = root.Find("Body")->sceneObject().GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(renderer);
  ASSERT_EQ(renderer->bones.size(), figure::kJointCount);
  // The copy's bones are its own objects, not the template's.
  EXPECT_EQ(renderer->bones[7].get(), shoulder.get());
  EXPECT_EQ(renderer->rootBone.get(), root.Find("Hips").get());
  EXPECT_EQ(renderer->sharedMesh->bindposes().size(), figure::kJointCount);
  EXPECT_TRUE(renderer->sharedMaterial());

  const auto player = figure->GetComponent<Animation>();
  ASSERT_TRUE(player);
  EXPECT_THAT(player->clipNames(), ElementsAre("stand", "run", "attack", "die"));
  const Ref<AnimationClip> attack = player->GetClip("attack");
  EXPECT_EQ(attack->wrapMode, WrapMode::Once);
  ASSERT_EQ(attack->events().size(), 1);
  EXPECT_EQ(attack->events()[0].stringParameter, "1");

  // A glTF turn of -40 degrees about x, made left-handed.
  ASSERT_TRUE(player->Sample("run", 0));
  const Quaternion leg = root.Find("Hips/LeftUpperLeg")->localRotation();
  // A quaternion holds the sine and cosine of half the angle. Mirroring z turns -40 degrees about
  // x into +40, so x is sin(20°), about 0.342, and w is cos(20°), about 0.940. Without the
  // mirroring x would be negative.
  EXPECT_NEAR(leg.x, std::sin(20 * kRadiansPerDegree), 1e-5F);
  EXPECT_NEAR(leg.w, std::cos(20 * kRadiansPerDegree), 1e-5F);
  // The cubic bob of the hips runs through its keys.
  ASSERT_TRUE(player->Sample("run", 0.2F));
  // A cubic glTF sampler stores an in-tangent, a value and an out-tangent for each key, so taking
  // the wrong one of the three would miss this height.
  EXPECT_NEAR(root.Find("Hips")->localPosition().y, 0.91F, 1e-5F);
  ASSERT_TRUE(player->Sample("run", 0.1F));
  // Between keys the curve is evaluated: 0.93 is midway between 0.91 and the 0.95 at which the
  // hips rest.
  EXPECT_NEAR(root.Find("Hips")->localPosition().y, 0.93F, 1e-5F);
  // A stepped key holds until the next.
  const Handle<Transform> weapon =
      root.Find("Hips/Spine/Spine1/Chest/RightShoulder/RightUpperArm/RightLowerArm/RightHand/Weapon");
  ASSERT_TRUE(weapon);
  // The scale changes from 1 to 1.6 somewhere between the two sampled times. Both comparisons are
  // exact, because a stepped key is not blended; any interpolation before the step would give a
  // value above 1.
  player->Sample("attack", 0.39F);
  EXPECT_EQ(weapon->localScale().z, 1);
  player->Sample("attack", 0.59F);
  EXPECT_EQ(weapon->localScale().z, 1.6F);
}

TEST_F(SkinnedModelTest, ImportSettingsRenameClipsAndAreChecked) {
  const Ref<Bundle> bundle =
      Open({{"", "Models/Figure.gltf", figure::WriteFigure(),
             R"({"clips": {"run": {"name": "sprint", "wrapMode": "PingPong"}}})"},
            {"", "Models/Odd.gltf", figure::WriteFigure(), R"({"clips": {"run": {"wrapMode": "Twice"}}})"}});
  const Handle<SceneObject> figure = MakeFigure(bundle);
  ASSERT_TRUE(figure) << log.text();
  const auto player = figure->GetComponent<Animation>();
  // The settings are looked up by the clip's name in the file, "run". The renamed clip keeps its
  // place in the list, and the clips without settings keep their names.
  EXPECT_THAT(player->clipNames(), ElementsAre("stand", "sprint", "attack", "die"));
  EXPECT_EQ(player->GetClip("sprint")->wrapMode, WrapMode::PingPong);
  // One bad setting fails the whole model, not just its clip, while the other model of the same
  // bundle has loaded. The log is counted after this call, so a second report of the same error
  // would be noticed.
  EXPECT_FALSE(bundle->Load("Odd").As<SceneObject>());
  EXPECT_EQ(log.Count("Models/Odd.gltf: The import settings of the clip \"run\": \"Twice\" is no wrap mode"), 1)
      << log.text();
}

TEST_F(SkinnedModelTest, TheSkinFollowsItsBonesAndBakesIntoAMesh) {
  const Handle<SceneObject> figure = MakeFigure(OpenFigure());
  ASSERT_TRUE(figure) << log.text();
  const auto renderer = figure->transform().Find("Body")->sceneObject().GetComponent<SkinnedMeshRenderer>();
  const Mesh& source = *renderer->sharedMesh;
  auto baked = New<Mesh>();

  // In the bind pose the skin is the mesh as it was made.
  renderer->BakeMesh(*baked);
  // This has to stop the test on a mismatch, as the loop below indexes both arrays by the same
  // number.
  ASSERT_EQ(baked->vertices().size(), source.vertices().size());
  // Steps through a sample of the vertices: 0, 37, 74 and so on.
  for (size_t v = 0; v < source.vertices().size(); v += 37) {
    EXPECT_LT(Distance(baked->vertices()[v], source.vertices()[v]), 1e-4F) << v;
  }
  EXPECT_EQ(baked->triangles(0), source.triangles(0));

  // Posed, a vertex that one bone holds alone moves with that bone.
  figure->GetComponent<Animation>()->Sample("die", 1);
  // Moving the figure as well tells the renderer's space from world space, so a bake that gave
  // world positions would be 2 off along x.
  figure->transform().SetPosition({2, 0, 0});
  renderer->BakeMesh(*baked);
  size_t checked = 0;
  for (size_t v = 0; v < source.vertices().size(); ++v) {
    const BoneWeight& weight = source.boneWeights()[v];
    // With the full weight on its first bone, a vertex has nothing to blend, so its place follows
    // from one bone and can be worked out here independently.
    if (weight.weight[0] != 1) continue;
    const Transform& bone = *renderer->bones[static_cast<size_t>(weight.boneIndex[0])];
    // The bind pose takes the vertex from the mesh into the bone's space, and the bone as posed
    // takes it on into the world. BakeMesh writes in the renderer's space, hence the inverse
    // transform in the comparison.
    const Vector3 world = bone.TransformPoint(
        source.bindposes()[static_cast<size_t>(weight.boneIndex[0])].TransformPoint(source.vertices()[v]));
    EXPECT_LT(Distance(baked->vertices()[v], renderer->transform().InverseTransformPoint(world)), 1e-4F) << v;
    ++checked;
  }
  // Without this the test would pass even if the loop had skipped every vertex.
  EXPECT_GT(checked, 100);
  // The figure lies on its back: its head is near the ground.
  EXPECT_LT(figure->transform().Find("Hips/Spine/Spine1/Chest/Neck/Head")->position().y, 0.6F);
}

TEST_F(SkinnedModelTest, AnyValidSkinnedFileLoadsAndABadOneFailsInOneLine) {
  // Without an index buffer and without normals: a list of vertices, its joints given as shorts.
  const Handle<SceneObject> plain = MakeFigure(OpenFigure(figure::WriteFigure(false, false, true)));
  ASSERT_TRUE(plain) << log.text();
  const auto renderer = plain->transform().Find("Body")->sceneObject().GetComponent<SkinnedMeshRenderer>();
  // Without indices no vertex is shared between triangles, so the 36 vertices of a joint make 12
  // triangles.
  EXPECT_EQ(renderer->sharedMesh->vertices().size(), figure::kJointCount * 36);
  EXPECT_TRUE(renderer->sharedMesh->normals().empty());
  // The vertices come joint by joint, so number 324 is the first of joint 9's block. Joints read
  // at the wrong width would give another index here.
  EXPECT_EQ(renderer->sharedMesh->boneWeights()[36 * 9].boneIndex[0], 9);
  auto baked = New<Mesh>();
  renderer->BakeMesh(*baked);
  EXPECT_EQ(baked->vertices().size(), figure::kJointCount * 36);

  std::string badJoint = figure::WriteFigure();
  const size_t skin = badJoint.find("\"joints\": [");
  // If the text were not found, npos + 11 would wrap round to 10 and the insertion would land near
  // the start of the file.
  ASSERT_NE(skin, std::string::npos);
  // The text searched for is 11 characters long, so 99 becomes the first entry of the joint list.
  badJoint.insert(skin + 11, "99, ");
  const Ref<Bundle> bundle = Open({{"", "Models/Broken.gltf", "{\"asset\": "},
                                   {"", "Models/Stray.gltf", badJoint},
                                   {"", "Models/Good.gltf", figure::WriteFigure()}});
  // Loads the good and the bad files in one go. Each bad one must leave exactly one line in the
  // log, and neither may keep the good one from loading.
  const Values loaded = bundle->LoadAll();
  EXPECT_EQ(log.Count("Models/Broken.gltf: Not a self-contained glTF file"), 1) << log.text();
  EXPECT_EQ(log.Count("Models/Stray.gltf:"), 1) << log.text();
  EXPECT_TRUE(bundle->Load("Good").As<SceneObject>());
}

TEST_F(SkinnedModelTest, ATemplateNamesAModelAndDrivesItsBonesFromAController) {
  // The files refer to each other by path: the prefab names the model and the controller, and the
  // controller names its clips. A clip inside a model is written as the model's path, a # and the
  // clip's name.
  const Ref<Bundle> bundle = Open({
      {"", "Models/Figure.gltf", figure::WriteFigure(), figure::WriteFigureSettings()},
      {"", "Anims/Wave.anim", R"({"wrapMode": "Loop", "curves": [{"path": "Hips/Spine/Spine1/Chest/RightShoulder",
          "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 0, 90]]]}]})"},
      {"", "Anims/HeroMoves.controller", R"({
          "parameters": [{"name": "wave", "type": "Bool"}],
          "states": [{"name": "stand", "clip": "Models/Figure.gltf#stand"}, {"name": "wave", "clip": "Anims/Wave.anim"}],
          "transitions": [{"from": "stand", "to": "wave", "conditions": [{"parameter": "wave", "mode": "If"}],
                           "duration": 0}]})"},
      {"", "Hero.prefab", R"({"children": [{"name": "Body", "model": "Models/Figure.gltf", "position": [1, 0, 0],
          "components": [{"class": "Host.Animator", "controller": "Anims/HeroMoves.controller"}]}]})"},
      {"", "Rootless.prefab", R"({"model": "Models/Figure.gltf"})"},
  });
  // A model may stand in for a child of a prefab, as in Hero, but not for its root.
  EXPECT_FALSE(bundle->Load("Rootless").As<SceneObject>());
  EXPECT_EQ(log.Count("a root cannot be a copy of a model"), 1) << log.text();
  const Handle<SceneObject> hero = bundle->Load("Hero").As<SceneObject>();
  ASSERT_TRUE(hero) << log.text();
  const Handle<SceneObject> copy = SceneObject::Instantiate(*hero);
  const Handle<Transform> body = copy->transform().Find("Body");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->localPosition(), (Vector3{1, 0, 0}));
  const Handle<Transform> shoulder = body->Find("Hips/Spine/Spine1/Chest/RightShoulder");
  ASSERT_TRUE(shoulder);
  // Two objects are called Body here: the prefab's child that the model was copied into, and the
  // model's own node with the skin beneath it.
  const auto renderer = body->Find("Body")->sceneObject().GetComponent<SkinnedMeshRenderer>();
  // The bones have to follow two copies, from the model into the prefab and from the prefab into
  // this object, and still end at the live shoulder.
  EXPECT_EQ(renderer->bones[11].get(), shoulder.get());

  const auto animator = body->sceneObject().GetComponent<Animator>();
  ASSERT_TRUE(animator && animator->controller());
  // The animator needs a frame to enter its first state. The controller marks no state as the
  // starting one, and the first in its list is the one that plays.
  RunFrames();
  EXPECT_EQ(animator->currentClipName(), "stand");
  animator->SetBool("wave", true);
  RunSeconds(0.5);
  // This is the clip's name, taken from Wave.anim, and not that of the state, which is written
  // "wave".
  EXPECT_EQ(animator->currentClipName(), "Wave");
  // The clip turns 90 degrees in one second and the transition takes no time, so half a second
  // gives 45. At an even turn the 4 degrees allow for about 0.04 seconds of delay in starting.
  EXPECT_NEAR(shoulder->localEulerAngles().z, 45, 4);
}

TEST_F(SkinnedModelTest, TurnsMayBeKeyedAsNormalisedSignedShorts) {
  // Two keys: no turn, and a quarter turn about y; the times are floats.
  struct {
    float times[2] = {0, 1};
    // A normalised short stands for its value divided by 32767. The first key is (0, 0, 0, 1), no
    // turn; in the second, 23170 / 32767 is about 0.7071, the sine and cosine of 45 degrees, which
    // makes a turn of 90.
    int16_t turns[8] = {0, 0, 0, 32767, 0, 23170, 0, 23170};
  } data;
  const std::string model = R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Door"}],
      "buffers": [{"byteLength": 24, "uri": "data:application/octet-stream;base64,)" +
                            Base64::Encode({reinterpret_cast<const char*>(&data), sizeof(data)}) + R"("}],
      "bufferViews": [{"buffer": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 16}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "min": [0], "max": [1]},
                    {"bufferView": 1, "componentType": 5122, "normalized": true, "type": "VEC4", "count": 2}],
      "animations": [{"samplers": [{"input": 0, "output": 1}],
                      "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}]}]})";
  const Handle<SceneObject> door = Open({{"", "Models/Door.gltf", model}})->Load("Door").As<SceneObject>();
  ASSERT_TRUE(door) << log.text();
  const auto player = door->GetComponent<Animation>();
  // The animation in the file has no name, so the clip is named by its index.
  EXPECT_THAT(player->clipNames(), ElementsAre("Take 0"));
  player->Sample("Take 0", 0.5F);
  // glTF's +y turn is the scene's -y turn.
  EXPECT_NEAR(door->transform().Find("Door")->localEulerAngles().y, 360 - 45, 0.01F);
}

TEST_F(SkinnedModelTest, AVertexKeepsItsFourHeaviestJointsOfBothSetsRenormalised) {
  // One triangle on eight joints; each vertex weighs in both sets, and no vertex's weights add up to 1.
  struct {
    float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    uint8_t joints0[12] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    uint8_t joints1[12] = {4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7};
    // The first vertex gives joints 0 to 7 the weights 0.1, 0.4, 0.05, 0.3, 0.2, 0.02, 0.6 and
    // 0.01. The heaviest four are joints 6, 1, 3 and 4, two from either set, and their sum of 1.5
    // is what they are divided by.
    float weights0[12] = {0.1F, 0.4F, 0.05F, 0.3F, 0, 0, 0, 0, 0.25F, 0.25F, 0, 0};
    // The second vertex has a single weight of 2, on joint 7, which must come out as 1. The third
    // has 0.25 on joints 0 and 1, which must come out as 0.5 each.
    float weights1[12] = {0.2F, 0.02F, 0.6F, 0.01F, 0, 0, 0, 2, 0, 0, 0, 0};
  } data;
  // The byte offsets in the JSON are written by hand as 36, 48, 60 and 108, so they hold only
  // while the struct has no padding: 36 + 12 + 12 + 48 + 48 = 156.
  static_assert(sizeof(data) == 156);
  std::string joints = R"({"name": "Hips", "children": [2, 3, 4, 5, 6, 7, 8]})";
  // Adds J1 to J7 as nodes 2 to 8, after Body as node 0 and Hips as node 1. The skin lists nodes 1
  // to 8, so joint k is node k + 1.
  for (int joint = 1; joint < 8; ++joint) joints += fmt::format(R"(, {{"name": "J{}"}})", joint);
  const std::string model = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
      "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, )" +
                            joints + R"(],
      "skins": [{"joints": [1, 2, 3, 4, 5, 6, 7, 8]}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "JOINTS_1": 2, "WEIGHTS_0": 3, "WEIGHTS_1": 4}}]}],
      "buffers": [{"byteLength": 156, "uri": "data:application/octet-stream;base64,)" +
                            Base64::Encode({reinterpret_cast<const char*>(&data), sizeof(data)}) + R"("}],
      "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12},
                      {"buffer": 0, "byteOffset": 48, "byteLength": 12}, {"buffer": 0, "byteOffset": 60, "byteLength": 48},
                      {"buffer": 0, "byteOffset": 108, "byteLength": 48}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3, "min": [0, 0, 0], "max": [1, 1, 0]},
                    {"bufferView": 1, "componentType": 5121, "type": "VEC4", "count": 3},
                    {"bufferView": 2, "componentType": 5121, "type": "VEC4", "count": 3},
                    {"bufferView": 3, "componentType": 5126, "type": "VEC4", "count": 3},
                    {"bufferView": 4, "componentType": 5126, "type": "VEC4", "count": 3}]})";
  const Handle<SceneObject> body = Open({{"", "Models/Body.gltf", model}})->Load("Body").As<SceneObject>();
  ASSERT_TRUE(body) << log.text();
  const auto renderer = body->transform().Find("Body")->sceneObject().GetComponent<SkinnedMeshRenderer>();
  ASSERT_TRUE(renderer);
  ASSERT_EQ(renderer->bones.size(), 8U);
  const std::vector<BoneWeight>& weights = renderer->sharedMesh->boneWeights();
  ASSERT_EQ(weights.size(), 3U);
  // Listed with the heaviest joint first, the order in which the importer has to store them.
  const struct {
    std::array<int, 4> joints;
    std::array<float, 4> weights;
  } kExpected[] = {
      {{6, 1, 3, 4}, {0.6F / 1.5F, 0.4F / 1.5F, 0.3F / 1.5F, 0.2F / 1.5F}},
      {{7, 0, 0, 0}, {1, 0, 0, 0}},
      {{1, 0, 0, 0}, {0.5F, 0.5F, 0, 0}},
  };
  for (size_t v = 0; v < weights.size(); ++v) {
    const auto& [joints, shares] = kExpected[v];
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(weights[v].weight[k], shares[k], 1e-6F) << v << " " << k;
      // The joint beside a zero share has no effect, and two shares of 0.5 have no fixed order, so
      // neither has its index compared here.
      if (shares[k] > 0 && shares[k] != 0.5F) {
        EXPECT_EQ(weights[v].boneIndex[k], joints[k]) << v << " " << k;
      }
    }
  }
  // Two even shares may come in either order.
  EXPECT_THAT((std::array{weights[2].boneIndex[0], weights[2].boneIndex[1]}), UnorderedElementsAre(0, 1));
}

TEST_F(SkinnedModelTest, ANodeMatrixTakesTheChangeOfHandednessAsItsPartsDo) {
  // The same pose twice: a matrix, and its parts. A quarter turn about y, twice as wide, at (1, 2, 3).
  const std::string model = R"({"asset": {"version": "2.0"}, "nodes": [
      {"name": "Whole", "matrix": [0, 0, -2, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 3, 1]},
      {"name": "Parts", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678], "scale": [2, 1, 1]}]})";
  const Handle<SceneObject> door = Open({{"", "Models/Pair.gltf", model}})->Load("Pair").As<SceneObject>();
  ASSERT_TRUE(door) << log.text();
  const Handle<Transform> whole = door->transform().Find("Whole"), parts = door->transform().Find("Parts");
  ASSERT_TRUE(whole && parts);
  // A glTF matrix is written column by column. Its last column is the position (1, 2, 3), whose z
  // is mirrored. Its first, (0, 0, -2), has length 2, the scale along x, and points where a
  // quarter turn about y takes the x axis.
  EXPECT_THAT(whole->localPosition(), IsNear(Vector3{1, 2, -3}));
  EXPECT_THAT(whole->localScale(), IsNear(Vector3{2, 1, 1}));
  // The mirrored quarter turn is -90 degrees, read back as 270.
  EXPECT_NEAR(whole->localEulerAngles().y, 270, 0.01F);
  EXPECT_THAT(whole->localPosition(), IsNear(parts->localPosition()));
  EXPECT_THAT(whole->localScale(), IsNear(parts->localScale()));
  const Quaternion a = whole->localRotation(), b = parts->localRotation();
  // A quaternion and its negative are the same rotation, so the two may differ in sign; the size
  // of their dot product is 1 just when the rotations agree.
  EXPECT_NEAR(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1, 1e-5F);
}

TEST_F(SkinnedModelTest, TheFigureIsDrawnStandingAndMidStride) {
  const Handle<SceneObject> figure = MakeFigure(OpenFigure());
  ASSERT_TRUE(figure) << log.text();
  const Handle<Camera> camera = MakePixelCamera(128, 128);
  camera->orthographicSize = 1.1F;
  camera->backgroundColor = {0.2F, 0.3F, 0.4F, 1};
  // From the figure's left, a little in front: it faces -z.
  camera->transform().SetPosition({3, 1, -1.5F});
  camera->transform().LookAt({0, 0.95F, 0});
  const auto player = figure->GetComponent<Animation>();
  // Sampling sets the pose at once, so each frame shows exactly the moment asked for.
  player->Sample("stand", 0);
  const Image standing = DrawFrame();
  player->Sample("run", 0.4F);
  const Image running = DrawFrame();
  // Mid-stride the legs are apart, so the figure is wider near the ground than standing.
  const auto widthAt = [](const Image& image, int row) {
    // These starting values make the first pixel that is not background set both ends. A row with
    // background alone gives -1 - 128 = -129, and a single pixel gives 0.
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (IsClose(image.at(x, row), {0.2F, 0.3F, 0.4F, 1}, 3)) continue;
      first = std::min(first, x);
      last = x;
    }
    return last - first;
  };
  EXPECT_GT(CountPixels(standing, {0.2F, 0.3F, 0.4F, 1}), 0);
  // The margin of 30 pixels keeps a slight change of pose from passing as a stride.
  EXPECT_GT(widthAt(running, 24), widthAt(standing, 24) + 30);
}

}  // namespace
}  // namespace motte::test
