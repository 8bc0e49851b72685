#include "Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace motte::figure {
namespace {

using Json = nlohmann::json;
using Vec3 = std::array<float, 3>;
using Quat = std::array<float, 4>;

struct Joint {
  const char* name;
  int parent;
  /// From the parent, in metres; the figure stands on y = 0 and faces +z.
  Vec3 offset;
  /// Where its box ends, from the joint.
  Vec3 tip;
  float width;
};

// clang-format off
constexpr Joint kJoints[kJointCount] = {
    {"Hips", -1, {0, 0.95F, 0}, {0, 0.15F, 0}, 0.30F},
    {"Spine", 0, {0, 0.15F, 0}, {0, 0.15F, 0}, 0.28F},
    {"Spine1", 1, {0, 0.15F, 0}, {0, 0.15F, 0}, 0.30F},
    {"Chest", 2, {0, 0.15F, 0}, {0, 0.15F, 0}, 0.34F},
    {"Neck", 3, {0, 0.15F, 0}, {0, 0.08F, 0}, 0.10F},
    {"Head", 4, {0, 0.08F, 0}, {0, 0.18F, 0}, 0.20F},
    {"HeadTop", 5, {0, 0.18F, 0}, {0, 0.04F, 0}, 0.12F},
    {"LeftShoulder", 3, {0.10F, 0.12F, 0}, {0.12F, 0, 0}, 0.10F},
    {"LeftUpperArm", 7, {0.12F, 0, 0}, {0, -0.28F, 0}, 0.09F},
    {"LeftLowerArm", 8, {0, -0.28F, 0}, {0, -0.25F, 0}, 0.08F},
    {"LeftHand", 9, {0, -0.25F, 0}, {0, -0.08F, 0}, 0.08F},
    {"RightShoulder", 3, {-0.10F, 0.12F, 0}, {-0.12F, 0, 0}, 0.10F},
    {"RightUpperArm", 11, {-0.12F, 0, 0}, {0, -0.28F, 0}, 0.09F},
    {"RightLowerArm", 12, {0, -0.28F, 0}, {0, -0.25F, 0}, 0.08F},
    {"RightHand", 13, {0, -0.25F, 0}, {0, -0.08F, 0}, 0.08F},
    {"LeftUpperLeg", 0, {0.10F, 0, 0}, {0, -0.42F, 0}, 0.12F},
    {"LeftLowerLeg", 15, {0, -0.42F, 0}, {0, -0.42F, 0}, 0.10F},
    {"LeftFoot", 16, {0, -0.42F, 0}, {0, 0, 0.14F}, 0.09F},
    {"LeftToe", 17, {0, 0, 0.14F}, {0, 0, 0.06F}, 0.08F},
    {"RightUpperLeg", 0, {-0.10F, 0, 0}, {0, -0.42F, 0}, 0.12F},
    {"RightLowerLeg", 19, {0, -0.42F, 0}, {0, -0.42F, 0}, 0.10F},
    {"RightFoot", 20, {0, -0.42F, 0}, {0, 0, 0.14F}, 0.09F},
    {"RightToe", 21, {0, 0, 0.14F}, {0, 0, 0.06F}, 0.08F},
    {"Weapon", 14, {0, -0.08F, 0}, {0, 0, 0.5F}, 0.03F},
};
// clang-format on

Vec3 Add(Vec3 a, Vec3 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 Scale(Vec3 a, float s) { return {a[0] * s, a[1] * s, a[2] * s}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
Vec3 Unit(Vec3 a) { return Scale(a, 1 / std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2])); }

Vec3 WorldOf(int joint) {
  Vec3 at{};
  for (int j = joint; j >= 0; j = kJoints[j].parent) at = Add(at, kJoints[j].offset);
  return at;
}

/// A turn about one axis of glTF's space, in degrees.
Quat Turn(int axis, float degrees) {
  const float half = degrees * 3.14159265F / 360;
  Quat q{0, 0, 0, std::cos(half)};
  q[static_cast<size_t>(axis)] = std::sin(half);
  return q;
}

/// Node index of a joint: the nodes are written children first, so joint j is node 23 - j.
int NodeOf(int joint) { return kJointCount - 1 - joint; }
constexpr int kBodyNode = kJointCount;

std::string Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = (uint32_t{bytes[i]} << 16) | (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                       (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    text += kDigits[(n >> 18) & 63];
    text += kDigits[(n >> 12) & 63];
    text += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return text;
}

/// Gathers the binary data and the accessors that describe it.
class Writer {
 public:
  template <class T>
  int Add(const std::vector<T>& items, int componentType, const char* type, size_t count, bool isIndex = false) {
    while (_bytes.size() % 4 != 0) _bytes.push_back(0);
    const size_t offset = _bytes.size();
    _bytes.resize(offset + items.size() * sizeof(T));
    std::memcpy(_bytes.data() + offset, items.data(), items.size() * sizeof(T));
    Json view{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", items.size() * sizeof(T)}};
    if (isIndex) view["target"] = 34963;
    views.push_back(view);
    accessors.push_back(
        {{"bufferView", views.size() - 1}, {"componentType", componentType}, {"count", count}, {"type", type}});
    return static_cast<int>(accessors.size()) - 1;
  }
  int AddFloats(const std::vector<float>& items, const char* type, size_t width) {
    const int index = Add(items, 5126, type, items.size() / width);
    if (width == 1 || std::string(type) == "VEC3") {
      std::vector<float> low(width, 1e30F), high(width, -1e30F);
      for (size_t i = 0; i < items.size(); ++i) {
        low[i % width] = std::min(low[i % width], items[i]);
        high[i % width] = std::max(high[i % width], items[i]);
      }
      accessors[static_cast<size_t>(index)]["min"] = low;
      accessors[static_cast<size_t>(index)]["max"] = high;
    }
    return index;
  }
  Json Buffer() const {
    return {{"byteLength", _bytes.size()}, {"uri", "data:application/octet-stream;base64," + Base64(_bytes)}};
  }

  Json views = Json::array(), accessors = Json::array();

 private:
  std::vector<uint8_t> _bytes;
};

struct Mesh {
  std::vector<float> positions, normals, weights;
  std::vector<uint8_t> joints;
  std::vector<uint16_t> indices;
};

/// A box along the joint's tip, its near end shared with the parent bone so that the joint bends smoothly. `inset`
/// shrinks it by that share of its width and length, so that it fits inside the full box.
void AddBox(Mesh& mesh, int joint, float inset = 0) {
  const Joint& bone = kJoints[joint];
  const Vec3 start = Add(WorldOf(joint), Scale(bone.tip, inset / 2));
  const Vec3 tip = Scale(bone.tip, 1 - inset);
  const Vec3 axis = Unit(bone.tip);
  const Vec3 side = Unit(Cross(axis, std::abs(axis[1]) > 0.9F ? Vec3{0, 0, 1} : Vec3{0, 1, 0}));
  const Vec3 across = Cross(side, axis);
  const float h = bone.width * (1 - inset) / 2;
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 base = i < 4 ? start : Add(start, tip);
    const float s = (i & 1) ? h : -h, a = (i & 2) ? h : -h;
    corners[static_cast<size_t>(i)] = Add(base, Add(Scale(side, s), Scale(across, a)));
  }
  // Each face: four corners in turn, and its outward direction.
  const std::array<std::pair<std::array<int, 4>, Vec3>, 6> faces{{
      {{0, 2, 3, 1}, Scale(axis, -1)},
      {{4, 5, 7, 6}, axis},
      {{0, 1, 5, 4}, Scale(across, -1)},
      {{2, 6, 7, 3}, across},
      {{0, 4, 6, 2}, Scale(side, -1)},
      {{1, 3, 7, 5}, side},
  }};
  for (const auto& [corner, normal] : faces) {
    const auto first = static_cast<uint16_t>(mesh.positions.size() / 3);
    for (int c : corner) {
      mesh.positions.insert(mesh.positions.end(), corners[static_cast<size_t>(c)].begin(),
                            corners[static_cast<size_t>(c)].end());
      mesh.normals.insert(mesh.normals.end(), normal.begin(), normal.end());
      const bool isNear = c < 4 && bone.parent >= 0;
      mesh.joints.insert(mesh.joints.end(),
                         {static_cast<uint8_t>(joint), static_cast<uint8_t>(isNear ? bone.parent : 0), 0, 0});
      mesh.weights.insert(mesh.weights.end(), {isNear ? 0.5F : 1.0F, isNear ? 0.5F : 0.0F, 0, 0});
    }
    // Counter-clockwise seen from outside, as glTF winds its fronts.
    const Vec3 a = corners[static_cast<size_t>(corner[0])], b = corners[static_cast<size_t>(corner[1])],
               c = corners[static_cast<size_t>(corner[2])];
    const Vec3 facing = Cross(Add(b, Scale(a, -1)), Add(c, Scale(a, -1)));
    const bool isOutward = facing[0] * normal[0] + facing[1] * normal[1] + facing[2] * normal[2] > 0;
    const std::array<uint16_t, 6> outward{0, 1, 2, 0, 2, 3}, inward{0, 2, 1, 0, 3, 2};
    for (uint16_t i : isOutward ? outward : inward) mesh.indices.push_back(static_cast<uint16_t>(first + i));
  }
}

/// One channel: a joint's translation, rotation or scale, keyed at those times.
struct Channel {
  int joint;
  const char* path;
  const char* interpolation;
  std::vector<float> times;
  /// Three or four numbers a key; a cubic key has an in-tangent, the value and an out-tangent.
  std::vector<float> values;
};

std::vector<float> Rotations(int axis, std::initializer_list<float> degrees) {
  std::vector<float> values;
  for (float each : degrees) {
    const Quat q = Turn(axis, each);
    values.insert(values.end(), q.begin(), q.end());
  }
  return values;
}

std::vector<float> Held(const std::vector<float>& value, size_t keys) {
  std::vector<float> values;
  for (size_t i = 0; i < keys; ++i) values.insert(values.end(), value.begin(), value.end());
  return values;
}

constexpr int kX = 0, kY = 1;
const Vec3 kHips = kJoints[0].offset;

std::vector<std::pair<const char*, std::vector<Channel>>> Clips() {
  const std::vector<float> hips(kHips.begin(), kHips.end());
  const std::vector<float> upright{0, 0, 0, 1};
  // Bobbing twice a stride, with flat tangents, on a cubic curve.
  std::vector<float> bob;
  for (float y : {0.95F, 0.91F, 0.95F, 0.91F, 0.95F}) bob.insert(bob.end(), {0, 0, 0, 0, y, 0, 0, 0, 0});
  const std::vector<float> stride{0, 0.2F, 0.4F, 0.6F, 0.8F};
  return {
      {"stand",
       {{0, "translation", "LINEAR", {0, 2}, Held(hips, 2)},
        {0, "rotation", "LINEAR", {0, 2}, Held(upright, 2)},
        {2, "rotation", "LINEAR", {0, 1, 2}, Rotations(kX, {0, 4, 0})},
        {8, "rotation", "LINEAR", {0, 1, 2}, Rotations(2, {6, 9, 6})},
        {12, "rotation", "LINEAR", {0, 1, 2}, Rotations(2, {-6, -9, -6})}}},
      {"run",
       {{0, "translation", "CUBICSPLINE", stride, bob},
        {0, "rotation", "LINEAR", {0, 0.8F}, Held(upright, 2)},
        {15, "rotation", "LINEAR", stride, Rotations(kX, {-40, 0, 40, 0, -40})},
        {16, "rotation", "LINEAR", stride, Rotations(kX, {10, 50, 10, 0, 10})},
        {19, "rotation", "LINEAR", stride, Rotations(kX, {40, 0, -40, 0, 40})},
        {20, "rotation", "LINEAR", stride, Rotations(kX, {10, 0, 10, 50, 10})},
        {8, "rotation", "LINEAR", stride, Rotations(kX, {35, 0, -35, 0, 35})},
        {12, "rotation", "LINEAR", stride, Rotations(kX, {-35, 0, 35, 0, -35})},
        {3, "rotation", "LINEAR", stride, Rotations(kY, {-8, 0, 8, 0, -8})}}},
      {"attack",
       {{0, "translation", "LINEAR", {0, 1}, Held(hips, 2)},
        {0, "rotation", "LINEAR", {0, 1}, Held(upright, 2)},
        {12, "rotation", "LINEAR", {0, 0.4F, 0.6F, 1}, Rotations(kX, {0, -150, -30, 0})},
        {3, "rotation", "LINEAR", {0, 0.4F, 0.6F, 1}, Rotations(kY, {0, 25, -15, 0})},
        {23, "scale", "STEP", {0, 0.4F, 0.6F}, {1, 1, 1, 1, 1, 1.6F, 1, 1, 1}}}},
      {"die",
       {{0, "translation", "LINEAR", {0, 1}, {0, 0.95F, 0, 0, 0.25F, -0.6F}},
        {0, "rotation", "LINEAR", {0, 1}, Rotations(kX, {0, -88})},
        {8, "rotation", "LINEAR", {0, 1}, Rotations(2, {0, 70})},
        {12, "rotation", "LINEAR", {0, 1}, Rotations(2, {0, -70})}}},
  };
}

/// The joints that the lower-detail mesh leaves out: the small ones, which a far figure shows in a pixel or none.
constexpr std::array kFineJoints{"Neck",      "HeadTop", "LeftShoulder", "LeftHand", "RightShoulder",
                                 "RightHand", "LeftToe", "RightToe",     "Weapon"};

/// The figure's mesh; `isLowerDetail` gives the far one, of fewer boxes that fit inside those of the full one.
Mesh BodyMesh(bool isLowerDetail) {
  Mesh mesh;
  for (int joint = 0; joint < kJointCount; ++joint) {
    if (!isLowerDetail) {
      AddBox(mesh, joint);
    } else if (std::ranges::find(kFineJoints, std::string_view(kJoints[joint].name)) == kFineJoints.end()) {
      AddBox(mesh, joint, 0.1F);
    }
  }
  return mesh;
}

/// Writes the mesh's buffers and gives its primitive.
Json WritePrimitive(Writer& writer, Mesh mesh, bool withIndices, bool withNormals, bool wideJoints) {
  if (!withIndices) {
    Mesh flat;
    const auto copy = [](const auto& from, auto& to, size_t index, size_t width) {
      to.insert(to.end(), from.begin() + static_cast<std::ptrdiff_t>(index * width),
                from.begin() + static_cast<std::ptrdiff_t>((index + 1) * width));
    };
    for (uint16_t index : mesh.indices) {
      copy(mesh.positions, flat.positions, index, 3);
      copy(mesh.normals, flat.normals, index, 3);
      copy(mesh.joints, flat.joints, index, 4);
      copy(mesh.weights, flat.weights, index, 4);
    }
    mesh = std::move(flat);
  }
  const size_t vertexCount = mesh.positions.size() / 3;
  Json attributes{{"POSITION", writer.AddFloats(mesh.positions, "VEC3", 3)}};
  if (withNormals) attributes["NORMAL"] = writer.Add(mesh.normals, 5126, "VEC3", vertexCount);
  const std::vector<uint16_t> wide(mesh.joints.begin(), mesh.joints.end());
  attributes["JOINTS_0"] =
      wideJoints ? writer.Add(wide, 5123, "VEC4", vertexCount) : writer.Add(mesh.joints, 5121, "VEC4", vertexCount);
  attributes["WEIGHTS_0"] = writer.Add(mesh.weights, 5126, "VEC4", vertexCount);
  Json primitive{{"attributes", attributes}, {"material", 0}};
  if (withIndices) primitive["indices"] = writer.Add(mesh.indices, 5123, "SCALAR", mesh.indices.size(), true);
  return primitive;
}

/// A skinned node of a model: its object's name, and its mesh's.
struct Body {
  std::string node, meshName;
  Mesh mesh;
};

/// The skeleton, its clips and the bodies on it, all on one skin. The first body comes before the skeleton among the
/// scene's roots, the others after it. `withAnimations` false leaves the clips out, for a file of meshes.
std::string WriteModel(const std::vector<Body>& bodies, bool withIndices, bool withNormals, bool wideJoints,
                       bool withAnimations = true) {
  Writer writer;
  Json meshes = Json::array();
  for (const Body& body : bodies) {
    meshes.push_back({{"name", body.meshName},
                      {"primitives", {WritePrimitive(writer, body.mesh, withIndices, withNormals, wideJoints)}}});
  }

  std::vector<float> inverseBinds;
  for (int joint = 0; joint < kJointCount; ++joint) {
    const Vec3 at = WorldOf(joint);
    inverseBinds.insert(inverseBinds.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at[0], -at[1], -at[2], 1});
  }

  Json nodes = Json::array();
  for (int node = 0; node < kJointCount; ++node) {
    const int joint = kJointCount - 1 - node;
    const Joint& bone = kJoints[joint];
    Json entry{{"name", bone.name}, {"translation", bone.offset}};
    Json children = Json::array();
    for (int child = 0; child < kJointCount; ++child) {
      if (kJoints[child].parent == joint) children.push_back(NodeOf(child));
    }
    if (!children.empty()) entry["children"] = children;
    nodes.push_back(entry);
  }
  Json roots = Json::array();
  for (size_t index = 0; index < bodies.size(); ++index) {
    nodes.push_back({{"name", bodies[index].node}, {"mesh", index}, {"skin", 0}});
    roots.push_back(kBodyNode + static_cast<int>(index));
    if (index == 0) roots.push_back(NodeOf(0));
  }

  Json joints = Json::array();
  for (int joint = 0; joint < kJointCount; ++joint) joints.push_back(NodeOf(joint));
  Json skins = Json::array({{{"joints", joints},
                             {"skeleton", NodeOf(0)},
                             {"inverseBindMatrices", writer.Add(inverseBinds, 5126, "MAT4", kJointCount)}}});

  Json animations = Json::array();
  const auto clips = withAnimations ? Clips() : decltype(Clips()){};
  for (const auto& [name, channels] : clips) {
    Json samplers = Json::array(), targets = Json::array();
    for (const Channel& channel : channels) {
      const size_t width = std::string(channel.path) == "rotation" ? 4 : 3;
      const int input = writer.AddFloats(channel.times, "SCALAR", 1);
      const int output = writer.Add(channel.values, 5126, width == 4 ? "VEC4" : "VEC3", channel.values.size() / width);
      samplers.push_back({{"input", input}, {"output", output}, {"interpolation", channel.interpolation}});
      targets.push_back(
          {{"sampler", samplers.size() - 1}, {"target", {{"node", NodeOf(channel.joint)}, {"path", channel.path}}}});
    }
    animations.push_back({{"name", name}, {"samplers", samplers}, {"channels", targets}});
  }

  Json document{
      {"asset", {{"version", "2.0"}, {"generator", "motte figure"}}},
      {"scene", 0},
      {"scenes", {{{"nodes", roots}}}},
      {"nodes", nodes},
      {"meshes", meshes},
      {"materials", {{{"name", "Cloth"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.85, 0.55, 0.25, 1}}}}}}},
      {"skins", skins},
      {"animations", animations},
      {"accessors", writer.accessors},
      {"bufferViews", writer.views},
      {"buffers", {writer.Buffer()}},
  };
  if (!withAnimations) document.erase("animations");
  return document.dump(1);
}

std::string WriteModel(bool withIndices, bool withNormals, bool wideJoints, bool withLowerDetail) {
  std::vector<Body> bodies{{"Body", "Figure", BodyMesh(false)}};
  if (withLowerDetail) bodies.push_back({"Body_LOD1", "Figure_LOD1", BodyMesh(true)});
  return WriteModel(bodies, withIndices, withNormals, wideJoints);
}

/// The first and last joints whose boxes each of `kHumanParts` holds: "Head" from "Neck" to "HeadTop" and so on.
constexpr std::array<std::pair<int, int>, kHumanParts.size()> kPartJoints{{{4, 6}, {0, 3}, {7, 14}, {15, 22}}};

/// The joints that the lowest detail keeps: the long bones and the trunk.
constexpr std::array kCoarseJoints{"Hips",         "Spine1",       "Chest",         "Head",
                                   "LeftUpperArm", "LeftLowerArm", "RightUpperArm", "RightLowerArm",
                                   "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg", "RightLowerLeg"};

/// The human's parts at one level of detail: 0 every box, 1 without the fine joints, 2 only the coarse ones, each
/// level's boxes inside those of the level before. The meshes of levels 0 and 1 are named after their parts, which
/// take them by that name; those of level 2 share a bundle with level 1's, where names must differ, so they end in
/// "_LOD2".
std::vector<Body> HumanParts(int level) {
  std::vector<Body> parts;
  for (size_t index = 0; index < kHumanParts.size(); ++index) {
    const auto [first, last] = kPartJoints[index];
    const std::string name = kHumanParts[index];
    Body part{name, level == 2 ? name + "_LOD2" : name, {}};
    for (int joint = first; joint <= last; ++joint) {
      const std::string_view jointName = kJoints[joint].name;
      const bool isFine = std::ranges::find(kFineJoints, jointName) != kFineJoints.end();
      const bool isCoarse = std::ranges::find(kCoarseJoints, jointName) != kCoarseJoints.end();
      if ((level == 1 && isFine) || (level == 2 && !isCoarse)) continue;
      AddBox(part.mesh, joint, 0.1F * static_cast<float>(level));
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

/// The figure's import settings, with the bake's `extra` settings added.
Json Settings(const Json& extra = Json::object()) {
  Json bake{{"fps", 30},
            {"exposedBones", {"Weapon"}},
            {"lodDistances", {30, 60}},
            {"clips", {{"attack", {{"events", {{{"frame", 15}, {"id", 1}}}}}}}}};
  bake.update(extra, true);
  return Json{
      {"clips",
       {{"stand", {{"wrapMode", "Loop"}}},
        {"run", {{"wrapMode", "Loop"}}},
        {"attack", {{"wrapMode", "Once"}, {"events", {{{"time", 0.5}, {"function", "OnAnimEvent"}, {"string", "1"}}}}}},
        {"die", {{"wrapMode", "ClampForever"}}}}},
      // For drawing crowds of it on the GPU: the weapon gets an attach point, and the blow lands on frame 15.
      {"gpuSkinning", bake}};
}

}  // namespace

std::string WriteFigure(bool withIndices, bool withNormals, bool wideJoints) {
  return WriteModel(withIndices, withNormals, wideJoints, false);
}

std::string WriteFigureSettings() { return Settings().dump(1); }

std::string WriteSoldier() { return WriteModel(true, true, false, true); }

std::string WriteHuman() { return WriteModel(HumanParts(0), true, true, false); }

std::string WriteHumanSettings() {
  Json settings = Settings();
  settings.erase("gpuSkinning");
  return settings.dump(1);
}

std::string WriteHumanMeshes(int level) { return WriteModel(HumanParts(level), true, true, false, false); }

std::string WriteSoldierSettings() {
  // Far soldiers draw the lower mesh; the sphere about a soldier's feet holds it in every pose, the blow's raised
  // weapon included; a foot falls on frame 12 of
  // every stride.
  return Settings({{"lodMeshes", {"Body_LOD1"}},
                   {"sphereRadius", 3},
                   {"clips",
                    {{"attack", {{"events", {{{"frame", 15}, {"id", 1}}}}}},
                     {"run", {{"events", {{{"frame", 12}, {"id", 2}}}}}}}}})
      .dump(1);
}

}  // namespace motte::figure
