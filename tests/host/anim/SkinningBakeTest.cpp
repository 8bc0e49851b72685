/*
 * Checks how a skinned glTF model is baked into per-frame bone matrices and a half-float texture,
 * and the half-float conversion behind that texture. A bake test writes a model and its JSON
 * settings, passes them through an encoded bundle and picks the bake out of the loaded assets.
 * TurnedTip works out the expected matrices on its own and FromTexture reads the stored ones back,
 * so frame data and texture are held against the same answer.
 */
#include <cmath>

#include "Figure.h"
#include "host/anim/SkinningBake.h"
#include "host/assets/Bundle.h"
#include "host/assets/BundleFile.h"
#include "host/core/Digest.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "host/render/Mesh.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "host/scene/Transform.h"
#include "support/LogCapture.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

/// Two bones: "Root" at the origin and "Tip" one up. The clip "turn" turns the tip a quarter about z in one second,
/// "walk" moves the root one along x in one second. Two vertices ride the root, one the tip, at (0, 2, 0). `length`
/// stretches both clips.
std::string TwoBones(float length = 1) {
  // The members lie in the order of the bufferViews below, at offsets 0, 36, 48, 96, 224, 232 and
  // 264. The twelve joint bytes end on a multiple of four, so no padding slips in before the
  // weights.
  struct {
    float positions[9] = {0, 0, 0, 0, 2, 0, 0.5F, 1, 0};
    uint8_t joints[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    float weights[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // Inverse bind matrices, column by column: the identity for Root, and a shift of -1 in y for
    // Tip, which undoes its rest position.
    float binds[32] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    float times[2] = {0, 1};
    // Quaternions as x, y, z, w: no turn, then sin 45° and cos 45° for 90 degrees about z. With z
    // as the axis and the points at z 0, the change to a left-handed system leaves these numbers
    // as they are.
    float turns[8] = {0, 0, 0, 1, 0, 0, 0.70710678F, 0.70710678F};
    float moves[6] = {0, 0, 0, 1, 0, 0};
  } data;
  static_assert(sizeof(data) == 288);
  // The last key sets the clip's length, so a clip of a million seconds needs no more data than
  // one of a second.
  data.times[1] = length;
  return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Root", "children": [2]},
              {"name": "Tip", "translation": [0, 1, 0]}],
    "skins": [{"joints": [1, 2], "skeleton": 1, "inverseBindMatrices": 3}],
    "meshes": [{"name": "Body", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
    "animations": [
      {"name": "turn", "samplers": [{"input": 4, "output": 5}], "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]},
      {"name": "walk", "samplers": [{"input": 4, "output": 6}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "buffers": [{"byteLength": 288, "uri": "data:application/octet-stream;base64,)" +
         Base64::Encode({reinterpret_cast<const char*>(&data), sizeof(data)}) + R"("}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12},
                    {"buffer": 0, "byteOffset": 48, "byteLength": 48}, {"buffer": 0, "byteOffset": 96, "byteLength": 128},
                    {"buffer": 0, "byteOffset": 224, "byteLength": 8}, {"buffer": 0, "byteOffset": 232, "byteLength": 32},
                    {"buffer": 0, "byteOffset": 264, "byteLength": 24}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 1, "componentType": 5121, "type": "VEC4", "count": 3},
                  {"bufferView": 2, "componentType": 5126, "type": "VEC4", "count": 3},
                  {"bufferView": 3, "componentType": 5126, "type": "MAT4", "count": 2},
                  {"bufferView": 4, "componentType": 5126, "type": "SCALAR", "count": 2},
                  {"bufferView": 5, "componentType": 5126, "type": "VEC4", "count": 2},
                  {"bufferView": 6, "componentType": 5126, "type": "VEC3", "count": 2}]})";
}

// Import settings, like every JSON file of a game, may hold comments.
constexpr const char* kTwoBoneSettings = R"({"clips": {"walk": {"wrapMode": "Loop"}},  // played in circles
  "gpuSkinning": {
    "fps": 4, "exposedBones": ["Tip"], "lodDistances": [10, 20], "sphereRadius": 2,
    "clips": {"walk": {"fps": 10, "rootMotion": true, "events": [{"frame": 3, "id": 7}, {"frame": 0, "id": 1}]}}}})";

class SkinningBakeTest : public Test {
 protected:
  ~SkinningBakeTest() override { Scenes::DestroyAll(); }

  // Encodes and decodes the files on the way, so that a test gets what a stored bundle would give.
  static Ref<Bundle> Open(std::vector<AssetFile> files) {
    for (AssetFile& file : files) file.name = Path::Stem(file.path);
    // A test may have several bundles open at once, and one that is already open is not opened
    // again, so each call makes a new name: bakes1, bakes2 and so on.
    static int count = 0;
    return Bundle::Open(BundleFile::Decode(BundleFile{"bakes" + std::to_string(++count), std::move(files)}.Encode()));
  }
  static Ref<SkinningBake> BakeOf(const Ref<Bundle>& bundle) { return SkinningBake::Among(bundle->LoadAll()); }

  LogCapture log;
};

/// The tip's skinning matrix at a turn of `degrees`: about the tip's joint at (0, 1, 0).
Matrix4 TurnedTip(float degrees) {
  // Read from the right: down brings the joint to the origin, the turn happens there, and up puts
  // it back. At 90 degrees the vertex (0, 2, 0) goes to (0, 1, 0), then (-1, 0, 0), then (-1, 1,
  // 0).
  const Matrix4 up = Matrix4::Compose({0, 1, 0}, {}, {1, 1, 1}), down = Matrix4::Compose({0, -1, 0}, {}, {1, 1, 1});
  return up * Matrix4::Compose({}, Quaternion::AngleAxis(degrees, {0, 0, 1}), {1, 1, 1}) * down;
}

void ExpectNear(const Matrix4& actual, const Matrix4& expected, float tolerance) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "entry " << i;
}

/// The three rows that the texture holds for one bone of one frame.
Matrix4 FromTexture(const SkinningBake& bake, const SkinningClip& clip, int frame, int bone) {
  // Frames follow each other within a clip and bones within a frame, at three pixels a bone. Frame
  // 9 of "walk" for bone 0 starts at 24 + (9 * 2 + 0) * 3 = pixel 78.
  const size_t first = static_cast<size_t>(clip.pixelSegmentation + (frame * bake.totalBonesNum() + bone) * 3);
  // Starts as the identity, which supplies the fourth row 0, 0, 0, 1 that the texture leaves out.
  Matrix4 m;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Four halves of two bytes make a pixel. The x translation at pixel 78 is column 3: (78 * 4
      // + 3) * 2 = byte 630.
      const size_t at = ((first + static_cast<size_t>(row)) * 4 + static_cast<size_t>(column)) * 2;
      // Low byte first. The casts to uint8_t matter where char is signed: a byte of 0x80 or more
      // would otherwise fill the upper bits with ones.
      const auto half = static_cast<uint16_t>(static_cast<uint8_t>(bake.textureRawData[at]) |
                                              static_cast<uint8_t>(bake.textureRawData[at + 1]) << 8);
      // A pixel is a row while Matrix4 stores columns, so the indices swap: row 0, column 3 lands
      // in m[12].
      m.m[column * 4 + row] = FromHalf(half);
    }
  }
  return m;
}

TEST_F(SkinningBakeTest, ATurnedBoneGivesItsMatricesFrameByFrameInTheTexture) {
  const Ref<Bundle> bundle = Open({{"", "Models/Pair.gltf", TwoBones(), kTwoBoneSettings}});
  const Ref<SkinningBake> bake = BakeOf(bundle);
  ASSERT_TRUE(bake) << log.text();
  EXPECT_EQ(bake->name, "Pair");

  ASSERT_EQ(bake->totalBonesNum(), 2);
  EXPECT_EQ(bake->bones[0].name, "Root");
  EXPECT_EQ(bake->bones[1].parentBoneIndex, 0);
  EXPECT_THAT(bake->bones[0].childrenBonesIndices, ElementsAre(1));
  EXPECT_EQ(bake->rootBoneIndex, 0);
  EXPECT_FALSE(bake->bones[0].isExposed);
  EXPECT_TRUE(bake->bones[1].isExposed);
  // A bone's guid hangs on its path from the root bone, so renaming or moving a bone changes it.
  EXPECT_EQ(bake->bones[1].guid, Text::ToLower(Md5::Of("Root/Tip")));
  ExpectNear(bake->bones[1].bindpose, Matrix4::Compose({0, -1, 0}, {}, {1, 1, 1}), 1e-6F);
  EXPECT_EQ(bake->mesh->vertices().size(), 3U);
  EXPECT_EQ(bake->mesh->bindposes().size(), 2U);
  EXPECT_THAT(bake->lodDistances, ElementsAre(10, 20));
  EXPECT_EQ(bake->sphereRadius, 2);

  // trunc(length × fps) frames: 4 at the model's rate, 10 at the clip's own.
  ASSERT_EQ(bake->clips.size(), 2U);
  const SkinningClip& turn = *bake->FindClip("turn");
  const SkinningClip& walk = *bake->FindClip("walk");
  // Without an entry of its own "turn" takes the bake's 4 frames a second, plays once and keeps
  // root motion off.
  EXPECT_EQ(turn.fps, 4);
  EXPECT_EQ(turn.wrapMode, SkinningWrapMode::Once);
  EXPECT_EQ(walk.wrapMode, SkinningWrapMode::Loop);
  ASSERT_EQ(turn.frames.size(), 4U);
  ASSERT_EQ(walk.frames.size(), 10U);
  EXPECT_EQ(turn.pixelSegmentation, 0);
  EXPECT_EQ(walk.pixelSegmentation, 4 * 2 * 3);
  EXPECT_FALSE(turn.rootMotionEnabled);
  EXPECT_TRUE(walk.rootMotionEnabled);
  // Events keep the order of the settings and are not sorted by frame.
  EXPECT_THAT(walk.events, ElementsAre(SkinningEvent{3, 7}, SkinningEvent{0, 1}));

  // Frame f of "turn" is at f / 4 s: a turn of 22.5 degrees a frame about the tip's joint, the root standing still.
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(f);
    ExpectNear(turn.frames[static_cast<size_t>(f)].matrices[0], Matrix4{}, 1e-6F);
    ExpectNear(turn.frames[static_cast<size_t>(f)].matrices[1], TurnedTip(22.5F * static_cast<float>(f)), 1e-5F);
    // A looser tolerance than for the float matrices: halves between 1 and 2 lie about 0.001
    // apart.
    ExpectNear(FromTexture(*bake, turn, f, 1), TurnedTip(22.5F * static_cast<float>(f)), 1e-3F);
  }
  // Frame 9 is sampled at 0.9 s, so the key at 1 s has no frame of its own. Root motion is on for
  // this clip, yet the root's move stays in its matrix.
  ExpectNear(FromTexture(*bake, walk, 9, 0), Matrix4::Compose({0.9F, 0, 0}, {}, {1, 1, 1}), 1e-3F);

  // 84 pixels: 16 wide and 6 rows, the rest zero.
  EXPECT_EQ(bake->textureWidth, 16);
  EXPECT_EQ(bake->textureHeight, 6);
  ASSERT_EQ(bake->textureRawData.size(), 16U * 6U * 8U);
  EXPECT_EQ(bake->textureRawData.substr(84 * 8), std::string(12 * 8, '\0'));

  // The template is left at rest.
  const Handle<SceneObject> model = bundle->Load("Pair").As<SceneObject>();
  // A pose left behind by sampling would show here, such as the last ones taken: 67.5 degrees for
  // the tip, 0.9 along x for the root.
  EXPECT_EQ(model->transform().Find("Root/Tip")->localRotation(), Quaternion{});
  EXPECT_EQ(model->transform().Find("Root")->localPosition(), Vector3{});
}

TEST_F(SkinningBakeTest, RootMotionAndBoundsFollowTheRootOverEveryFrame) {
  const Ref<SkinningBake> bake = BakeOf(Open({{"", "Models/Pair.gltf", TwoBones(), kTwoBoneSettings}}));
  ASSERT_TRUE(bake) << log.text();
  const SkinningClip& walk = *bake->FindClip("walk");
  EXPECT_EQ(walk.frames[0].rootMotionDeltaPositionL, 0);
  for (size_t f = 1; f < walk.frames.size(); ++f) {
    SCOPED_TRACE(f);
    const SkinningFrame& frame = walk.frames[f];
    // One unit a second at 10 frames a second. The step is split into a length L and a rotation Q
    // of forward, so the move is Q * (0, 0, 1) * L = (0.1, 0, 0).
    EXPECT_NEAR(frame.rootMotionDeltaPositionL, 0.1F, 1e-5F);
    // Forward turned onto the way the root went.
    EXPECT_THAT((frame.rootMotionDeltaPositionQ * Vector3{0, 0, 1}), IsNear((Vector3{1, 0, 0})));
    EXPECT_THAT((frame.rootMotionDeltaRotation * Vector3{0, 0, 1}), IsNear((Vector3{0, 0, 1})));
  }
  // No move in a clip without one.
  EXPECT_EQ(bake->FindClip("turn")->frames[3].rootMotionDeltaPositionL, 0);

  // The tip's vertex swings out to -sin 67.5° in "turn"; the root's vertex at x 0.5 walks to 1.4 in "walk".
  EXPECT_THAT(bake->bounds.min(), IsNear(Vector3{-std::sin(67.5F * kRadiansPerDegree), 0, 0}));
  EXPECT_THAT(bake->bounds.max(), IsNear(Vector3{1.4F, 2, 0}));
}

TEST_F(SkinningBakeTest, TheGuidIsTheDigestOfTheFileAndItsSettings) {
  const std::string file = TwoBones();
  const Ref<SkinningBake> bake = BakeOf(Open({{"", "Models/Pair.gltf", file, kTwoBoneSettings}}));
  ASSERT_TRUE(bake) << log.text();
  EXPECT_EQ(bake->guid, SkinningBake::GuidOf(file, kTwoBoneSettings));
  EXPECT_THAT(bake->guid, MatchesRegex("[0-9a-f]{32}"));
  // A trailing blank means nothing to a JSON reader, yet the digest is taken over bytes and must
  // change. In the last case both inputs joined give the same text, so the digest has to mark
  // where the file ends.
  const std::string others[] = {
      SkinningBake::GuidOf(file + " ", kTwoBoneSettings),
      SkinningBake::GuidOf(file, std::string(kTwoBoneSettings) + " "),
      // Bytes moved from the file's end into the settings' start are not the same input.
      SkinningBake::GuidOf(file.substr(0, file.size() - 1), file.back() + std::string(kTwoBoneSettings))};
  for (const std::string& other : others) EXPECT_NE(other, bake->guid);
  EXPECT_EQ(SkinningBake::GuidOf(file, kTwoBoneSettings), bake->guid);

  // Without bake settings a model bakes nothing.
  EXPECT_FALSE(BakeOf(Open({{"", "Models/Pair.gltf", file, R"({"clips": {}})"}})));
}

TEST_F(SkinningBakeTest, AModelThatCannotBeBakedFailsInOneLineThatSaysWhy) {
  const std::string still = R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Stone"}]})";
  const auto bake = [](const std::string& inside) { return R"({"gpuSkinning": {)" + inside + "}}"; };
  // Model, settings, and the piece of the log line expected. Four frames are numbered 0 to 3, so
  // an event at 4 is out of range. Two bones take 6 pixels a frame, so 2048 * 2048 pixels hold
  // 699,050 frames.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {still, bake(""), "no skinned mesh to bake"},
      {TwoBones(), bake(R"("clips": {"jump": {}})"), R"(a clip "jump" that the model does not have)"},
      {TwoBones(), bake(R"("exposedBones": ["Tail"])"), R"(no bone "Tail")"},
      {TwoBones(), bake(R"("lodMeshes": ["Far"])"), R"(no skinned mesh "Far")"},
      {TwoBones(), bake(R"("fps": 4, "clips": {"turn": {"events": [{"frame": 4, "id": 1}]}})"),
       "4 frames, and no frame 4"},
      {TwoBones(), bake(R"("fps": 0)"), "0 frames a second"},
      {TwoBones(), R"({"clips": {"turn": {"wrapMode": "PingPong"}}, "gpuSkinning": {}})", "ping-pongs"},
      {TwoBones(), R"({"gpuSkinning": []})", "is not an object"},
      // Too many frames for the widest texture: in one clip, or over all of them.
      {TwoBones(1e6F), bake(""), R"(The clip "turn" is too long to bake)"},
      {TwoBones(1e5F), bake(""), "need more bone pixels than a texture of 2048 by 2048 holds"},
  };
  for (const auto& [model, settings, reason] : cases) {
    SCOPED_TRACE(settings);
    const LogCapture each;
    const Ref<Bundle> bundle = Open({{"", "Models/Bad.gltf", model, settings}});
    // A failed bake takes the whole model with it, not just its animation data.
    EXPECT_FALSE(bundle->Load("Bad").As<SceneObject>());
    EXPECT_EQ(each.Count("Models/Bad.gltf: "), 1) << each.text();
    EXPECT_EQ(each.Count(reason), 1) << each.text();
  }
}

// The sample's figure is what the generator writes (Sample.FigureIsCurrent).
TEST_F(SkinningBakeTest, TheSamplesFigureBakesEveryClip) {
  const Ref<SkinningBake> bake =
      BakeOf(Open({{"", "Models/Figure.gltf", figure::WriteFigure(), figure::WriteFigureSettings()}}));
  ASSERT_TRUE(bake) << log.text();
  EXPECT_EQ(bake->totalBonesNum(), figure::kJointCount);
  EXPECT_EQ(bake->bones[static_cast<size_t>(bake->rootBoneIndex)].name, "Hips");
  const auto exposed = std::ranges::find(bake->bones, "Weapon", &SkinningBone::name);
  ASSERT_NE(exposed, bake->bones.end());
  EXPECT_TRUE(exposed->isExposed);
  ASSERT_EQ(bake->clips.size(), 4U);
  int pixels = 0;
  for (const SkinningClip& clip : bake->clips) {
    EXPECT_EQ(clip.frames.size(), static_cast<size_t>(clip.length * static_cast<float>(clip.fps))) << clip.name;
    // Each clip has to start exactly where the one before it ended, without gap or overlap.
    EXPECT_EQ(clip.pixelSegmentation, pixels) << clip.name;
    pixels += static_cast<int>(clip.frames.size()) * figure::kJointCount * 3;
  }
  EXPECT_FALSE(bake->FindClip("attack")->events.empty());
  EXPECT_EQ(bake->FindClip("run")->wrapMode, SkinningWrapMode::Loop);
  EXPECT_EQ(bake->FindClip("die")->wrapMode, SkinningWrapMode::Once);
  EXPECT_GE(bake->textureWidth * bake->textureHeight, pixels);
  EXPECT_EQ(bake->textureRawData.size(), static_cast<size_t>(bake->textureWidth * bake->textureHeight) * 8);
  // The figure stands about 1.9 tall and lies down in "die".
  EXPECT_GT(bake->bounds.max().y, 1.7F);
  EXPECT_LT(bake->bounds.min().y, 0.1F);
}

TEST(HalfFloatTest, RoundsToTheNearestAndTiesToEven) {
  // 65504 is the largest finite half, and 65520 the tie between it and 65536, which rounds to
  // infinity. 2^-14 is the smallest normal half and 2^-24 the smallest above zero, so 2^-26, a
  // quarter of that step, falls to zero.
  const std::pair<float, uint16_t> cases[] = {
      {0.0F, 0x0000},
      {-0.0F, 0x8000},
      {1.0F, 0x3C00},
      {-2.0F, 0xC000},
      {0.5F, 0x3800},
      {65504.0F, 0x7BFF},
      {65520.0F, 0x7C00},
      {1e9F, 0x7C00},
      {1.0F / 3, 0x3555},
      {1.00048828125F, 0x3C00},  // halfway below an even mantissa: stays
      {1.00146484375F, 0x3C02},  // halfway above an odd one: goes up to even
      {std::ldexp(1.0F, -24), 0x0001},
      {std::ldexp(1.0F, -14), 0x0400},
      {std::ldexp(1.0F, -26), 0x0000},
      {std::ldexp(3.0F, -25), 0x0002},  // 1.5 of the smallest step, a tie, to even
      {INFINITY, 0x7C00},
      {-INFINITY, 0xFC00},
  };
  for (const auto& [value, half] : cases) {
    EXPECT_EQ(ToHalf(value), half) << value;
    // An exponent of all ones marks infinity or NaN; the finite halves here must survive the way
    // to float and back unchanged.
    if ((half & 0x7C00) != 0x7C00) {
      EXPECT_EQ(ToHalf(FromHalf(half)), half) << value;
    }
  }
  EXPECT_TRUE(std::isnan(FromHalf(ToHalf(NAN))));
  // 0x3555 has exponent 13 - 15 = -2 and mantissa 341: (1 + 341 / 1024) / 4 is exact in a float.
  EXPECT_EQ(FromHalf(0x3555), 0.333251953125F);
}

}  // namespace
}  // namespace motte::test
