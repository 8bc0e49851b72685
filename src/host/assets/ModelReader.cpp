/*
 * Reads glTF models with tinygltf and builds either their meshes alone or a whole tree of objects
 * with renderers, materials and clips. `Parse` gives the raw model; `Elements` reads its buffers
 * with bounds checks, and `At` checks the part indexes. `ModelBuilder` works in stages that rely
 * on one another: meshes, nodes, renderers, clips. What has a direction or a place is mirrored
 * along z on the way, and this must be done alike for vertices, poses, bind matrices and curves.
 */
#include "host/assets/ModelReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "host/anim/Animation.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/anim/SkinningBake.h"
#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host::ModelReader {
namespace {

using tinygltf::Model;

Model Parse(const Bytes& bytes) {
  tinygltf::TinyGLTF loader;
  // A model may not reach for other files, and its images are not used.
  loader.SetFsCallbacks({});
  loader.SetImageLoader([](auto...) { return true; }, nullptr);

  Model model;
  std::string failure, warnings;
  const auto size = static_cast<unsigned>(bytes.size());
  bool isRead = false;
  try {
    // Binary files start with these four bytes; other input is parsed as JSON text.
    isRead = bytes.starts_with("glTF")
                 ? loader.LoadBinaryFromMemory(&model, &failure, &warnings,
                                               reinterpret_cast<const unsigned char*>(bytes.data()), size)
                 : loader.LoadASCIIFromString(&model, &failure, &warnings, bytes.data(), size, "");
  } catch (const std::exception& thrown) {
    // An exception out of the library ends up in the same `Error` as a failure that it reports
    // itself.
    failure = thrown.what();
  }
  if (!isRead) throw Error("Not a self-contained glTF file: " + Text::Replace(Text::Trim(failure), "\n", " "));
  return model;
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
  // tinygltf marks an absent index with -1, so a required part that was left out throws here as
  // well.
  if (index < 0 || index >= std::ssize(items)) throw Error("The model names a part that it does not have");
  return items[static_cast<size_t>(index)];
}

/// The elements of one accessor.
class Elements {
 public:
  // The checks in this constructor are what lets `Get` compute addresses without any of its own
  // for the element. The model must outlive this object, which keeps a reference and a pointer
  // into it.
  Elements(const Model& model, int index) : _accessor(At(model.accessors, index)) {
    if (_accessor.sparse.isSparse) throw Error("Sparse accessors are not supported");
    const tinygltf::BufferView& view = At(model.bufferViews, _accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(model.buffers, view.buffer).data;
    // For a view without a stride the library gives the size of one packed element, and -1 for
    // types it does not know or a stride that does not suit them.
    const int stride = _accessor.ByteStride(view);
    if (stride <= 0) throw Error("An accessor is of no known type");
    _stride = static_cast<size_t>(stride);
    _width = static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(_accessor.type)));
    _size = static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(_accessor.componentType)));

    // Each term is bounded first, so that the sum cannot wrap.
    const bool isBounded = std::max({view.byteOffset, _accessor.byteOffset, count(), _width}) <= buffer.size();
    const size_t start = view.byteOffset + _accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three packed float vectors
    // take 2 * 12 + 3 * 4 = 36 bytes. An empty accessor is refused first, since `count() - 1`
    // would wrap.
    if (!isBounded || count() == 0 || start + (count() - 1) * _stride + _width * _size > buffer.size()) {
      throw Error("An accessor leaves its buffer");
    }
    _data = buffer.data() + start;
  }

  size_t count() const { return _accessor.count; }
  /// 1 for a component that the elements do not have, as suits an alpha.
  double Get(size_t element, size_t component) const {
    // The element must be below `count()`; only the component is checked here.
    if (component >= _width) return 1;
    const unsigned char* at = _data + element * _stride + component * _size;
    switch (_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return Integer<int8_t>(at);
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return Integer<int16_t>(at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Integer<uint8_t>(at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Integer<uint16_t>(at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Integer<uint32_t>(at);
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(at);
      default:
        throw Error("Signed 32-bit and 64-bit components are not supported");
    }
  }

 private:
  template <class T>
  static T Load(const unsigned char* at) {
    T number;
    // The bytes may lie at any address, and a copy works where a cast pointer might be misaligned.
    std::memcpy(&number, at, sizeof(T));
    return number;
  }
  /// A normalised signed number reaches -1 one step early, as glTF has it.
  template <class T>
  double Integer(const unsigned char* at) const {
    if (!_accessor.normalized) return Load<T>(at);
    // For `int8_t`, 127 gives 1, while -128 / 127 is about -1.008 and is raised to -1.
    return std::max(Load<T>(at) / static_cast<double>(std::numeric_limits<T>::max()), -1.0);
  }

  const tinygltf::Accessor& _accessor;
  const unsigned char* _data = nullptr;
  size_t _stride = 0, _width = 0, _size = 0;
};

/// What a vertex takes where its primitive lacks the attribute: what shaders read from a mesh without it.
template <class T>
constexpr T kFiller{};
template <>
constexpr Vector3 kFiller<Vector3>{0, 0, -1};
template <>
constexpr Vector4 kFiller<Vector4>{1, 0, 0, 1};
template <>
constexpr Color kFiller<Color> = kWhite;

/// Puts the primitive's attribute, if it has it, behind the first `start` items.
template <class T>
void AppendAttribute(const Model& model, const tinygltf::Primitive& primitive, const char* name, size_t start,
                     std::vector<T>& items, T (*convert)(Vector4)) {
  const auto found = primitive.attributes.find(name);
  // The items stay too short for now. The next primitive that has the attribute fills the gap, or
  // `Padded` does at the end.
  if (found == primitive.attributes.end()) return;
  const Elements elements(model, found->second);
  // After a first primitive of 4 vertices without normals, a second one with 3 gets 4 fillers in
  // front, so its normals start at index 4 like its vertices. A list that is too long is cut to
  // `start`.
  items.resize(start, kFiller<T>);
  for (size_t i = 0; i < elements.count(); ++i) {
    const auto get = [&](size_t component) { return static_cast<float>(elements.Get(i, component)); };
    items.push_back(convert({get(0), get(1), get(2), get(3)}));
  }
}

// glTF is right-handed, counts texture rows from the top, and winds its fronts the other way.
Vector3 ToDirection(Vector4 v) { return {v.x, v.y, -v.z}; }
// A v of 0.25 from the top becomes 0.75 from the bottom.
Vector2 ToUv(Vector4 v) { return {v.x, 1 - v.y}; }
Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
// The mirror along z turns the bitangent the other way too.
Vector4 ToTangent(Vector4 v) { return {v.x, v.y, -v.z, -v.w}; }

std::vector<int> ReadTriangles(const Model& model, const tinygltf::Primitive& primitive, size_t start, size_t count) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("Only lists of triangles are supported");
  std::vector<int> indices;
  // Without indices each three vertices in a row form a triangle, so the list is simply start,
  // start + 1 and so on.
  if (primitive.indices < 0) {
    indices.resize(count);
    std::iota(indices.begin(), indices.end(), static_cast<int>(start));
  } else {
    const Elements elements(model, primitive.indices);
    for (size_t i = 0; i < elements.count(); ++i) {
      const double index = elements.Get(i, 0);
      // Written as a negation so that NaN, which a float accessor can hold, fails too.
      if (!(index >= 0 && index < static_cast<double>(count))) throw Error("A triangle names a vertex that is missing");
      // A primitive counts its vertices from 0, but in the mesh they lie behind those of earlier
      // primitives.
      indices.push_back(static_cast<int>(start) + static_cast<int>(index));
    }
  }
  // Mirroring turns a triangle's front to its back; swapping two corners, (0, 1, 2) to (0, 2, 1),
  // turns it round again.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}

/// The four heaviest of the vertex's joints, over JOINTS_0 and JOINTS_1, with weights that add up to 1.
void AppendBoneWeights(const Model& model, const tinygltf::Primitive& primitive, size_t start, size_t end,
                       std::vector<BoneWeight>& weights) {
  weights.resize(start);
  // Vertices of a primitive without joints keep the default `BoneWeight`, so the list stays as
  // long as the vertices.
  weights.resize(end);
  std::vector<std::vector<std::pair<float, int>>> candidates(end - start);
  for (const char* set : {"0", "1"}) {
    const auto joints = primitive.attributes.find(std::string("JOINTS_") + set);
    const auto shares = primitive.attributes.find(std::string("WEIGHTS_") + set);
    // Joints and weights mean something only as a pair, so a set with one of them is passed over.
    if (joints == primitive.attributes.end() || shares == primitive.attributes.end()) continue;
    const Elements indices(model, joints->second), amounts(model, shares->second);
    if (indices.count() != end - start || amounts.count() != end - start) {
      throw Error("A primitive's joints and weights do not match its vertices");
    }
    for (size_t v = 0; v < indices.count(); ++v) {
      for (size_t k = 0; k < 4; ++k) {
        const auto weight = static_cast<float>(amounts.Get(v, k));
        // Joints without a weight are dropped here, so that they cannot take one of the four
        // places.
        if (weight > 0) candidates[v].emplace_back(weight, static_cast<int>(indices.Get(v, k)));
      }
    }
  }
  for (size_t v = 0; v < candidates.size(); ++v) {
    auto& heaviest = candidates[v];
    // Pairs compare by weight and then by joint, so equal weights come out in the same order on
    // each run.
    std::ranges::sort(heaviest, std::greater<>());
    if (heaviest.size() > 4) heaviest.resize(4);
    float total = 0;
    for (const auto& [weight, joint] : heaviest) total += weight;
    BoneWeight& out = weights[start + v];
    for (size_t k = 0; k < heaviest.size() && total > 0; ++k) {
      // Dropping joints lowers the sum, so the rest is scaled up. Of 0.4, 0.3, 0.1, 0.1 and 0.1
      // the first four remain, with a total of 0.9, and 0.4 becomes about 0.44.
      out.weight[k] = heaviest[k].first / total;
      out.boneIndex[k] = heaviest[k].second;
    }
  }
}

template <class T>
const std::vector<T>& Padded(std::vector<T>& items, size_t count) {
  // An attribute that no primitive had stays empty. One that some had is brought to the length of
  // the vertices, for the sake of later primitives without it.
  if (!items.empty()) items.resize(count, kFiller<T>);
  return items;
}

Ref<Mesh> ReadMesh(const Model& model, const tinygltf::Mesh& source) {
  auto mesh = New<Mesh>();
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uvs, uv2s;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  std::vector<BoneWeight> weights;
  int part = 0;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // The primitives share one set of vertex lists, and this is where the current one begins in
    // them.
    const size_t start = vertices.size();
    // Positions must come first: the calls for triangles and weights below take the primitive's
    // vertex count from the growth of `vertices`.
    AppendAttribute(model, primitive, "POSITION", start, vertices, ToDirection);
    AppendAttribute(model, primitive, "NORMAL", start, normals, ToDirection);
    AppendAttribute(model, primitive, "TEXCOORD_0", start, uvs, ToUv);
    AppendAttribute(model, primitive, "TEXCOORD_1", start, uv2s, ToUv);
    AppendAttribute(model, primitive, "TANGENT", start, tangents, ToTangent);
    AppendAttribute(model, primitive, "COLOR_0", start, colors, ToColor);
    // Each primitive becomes a part of the mesh with its own triangles. `AddRenderer` makes the
    // materials in the same order, so the two match by position.
    mesh->SetTriangles(ReadTriangles(model, primitive, start, vertices.size() - start), part++);
    AppendBoneWeights(model, primitive, start, vertices.size(), weights);
  }
  // The heaviest joint sits in slot 0, so a zero there means a vertex without joints. If that
  // holds for the whole mesh, it gets no weights.
  if (std::ranges::any_of(weights, [](const BoneWeight& each) { return each.weight[0] > 0; })) {
    mesh->SetBoneWeights(std::move(weights));
  }
  mesh->SetVertices(vertices);
  mesh->SetNormals(Padded(normals, vertices.size()));
  mesh->SetUvs(Padded(uvs, vertices.size()));
  mesh->SetUv2s(Padded(uv2s, vertices.size()));
  mesh->SetTangents(Padded(tangents, vertices.size()));
  mesh->SetColors(Padded(colors, vertices.size()));
  return mesh;
}

}  // namespace

namespace {

using Json = nlohmann::json;

// The change of handedness of everything in a model: z is mirrored.
Vector3 ToPosition(const double* v) {
  return {static_cast<float>(v[0]), static_cast<float>(v[1]), -static_cast<float>(v[2])};
}
// Mirroring z reverses turns about x and y and keeps those about z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Quaternion ToRotation(const double* q) {
  return {-static_cast<float>(q[0]), -static_cast<float>(q[1]), static_cast<float>(q[2]), static_cast<float>(q[3])};
}
/// S × m × S, with S the mirror of z.
Matrix4 ToMatrix(const float* m) {
  Matrix4 mirrored;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      // Elements are stored column by column. Those in row 2 or column 2 change sign, except the
      // one in both, where the two mirrors cancel. The z of the translation, at index 14, is thus
      // negated as in `ToPosition`.
      const float sign = (column == 2) != (row == 2) ? -1.0F : 1.0F;
      mirrored.m[column * 4 + row] = m[column * 4 + row] * sign;
    }
  }
  return mirrored;
}

/// Position, rotation and scale out of a matrix without shear.
void Decompose(const Matrix4& m, Transform& pose) {
  // The first three columns are the images of the axes, and their lengths are the scale.
  const Vector3 x{m.m[0], m.m[1], m.m[2]}, y{m.m[4], m.m[5], m.m[6]}, z{m.m[8], m.m[9], m.m[10]};
  Vector3 scale{Length(x), Length(y), Length(z)};
  // A negative triple product means that the matrix mirrors. The sign could go to any one axis; x
  // is the one that the rotation below does not use.
  if (Dot(Cross(x, y), z) < 0) scale.x = -scale.x;
  pose.SetLocalPosition({m.m[12], m.m[13], m.m[14]});
  pose.SetLocalScale(scale);
  // The rotation needs a division by the scale, so a flattened node keeps the rotation it had,
  // with position and scale already set.
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return;
  const Vector3 forward = z / scale.z, up = y / scale.y;
  pose.SetLocalRotation(Quaternion::LookRotation(forward, up));
}

void SetPose(const tinygltf::Node& node, Transform& pose) {
  // A node's matrix takes precedence, and its separate translation, rotation and scale are then
  // not looked at.
  if (node.matrix.size() == 16) {
    float m[16];
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
    return Decompose(ToMatrix(m), pose);
  }
  // A part that the node does not give has no entries, and the pose keeps its own value for it.
  if (node.translation.size() == 3) pose.SetLocalPosition(ToPosition(node.translation.data()));
  if (node.rotation.size() == 4) {
    const Quaternion q = ToRotation(node.rotation.data());
    // An all-zero rotation keeps the one there is.
    if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 0) pose.SetLocalRotation(q);
  }
  if (node.scale.size() == 3) {
    pose.SetLocalScale(
        {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]), static_cast<float>(node.scale[2])});
  }
}

/// The skin's bind poses, one a joint, for a mesh on it; throws `Error` when the mesh names a joint that it lacks.
std::vector<Matrix4> BindposesOf(const Model& model, const tinygltf::Skin& skin, const Mesh& mesh) {
  // A skin without inverse bind matrices leaves each joint with a default `Matrix4`.
  std::vector<Matrix4> bindposes(skin.joints.size());
  if (skin.inverseBindMatrices >= 0) {
    const Elements matrices(model, skin.inverseBindMatrices);
    // Surplus matrices are allowed and ignored.
    if (matrices.count() < skin.joints.size()) throw Error("A skin has fewer bind matrices than joints");
    for (size_t j = 0; j < skin.joints.size(); ++j) {
      float m[16];
      for (size_t i = 0; i < 16; ++i) m[i] = static_cast<float>(matrices.Get(j, i));
      bindposes[j] = ToMatrix(m);
    }
  }
  // The joints in the mesh are positions in `skin.joints`. They could not be checked when the mesh
  // was read, because a glTF mesh does not know its skin.
  for (const BoneWeight& weight : mesh.boneWeights()) {
    for (int joint : weight.boneIndex) {
      if (joint < 0 || static_cast<size_t>(joint) >= skin.joints.size())
        throw Error("A vertex names a joint that the skin does not have");
    }
  }
  return bindposes;
}

std::string NodeName(const Model& model, int index) {
  const std::string& name = At(model.nodes, index).name;
  // An unnamed node with index 3 is called "Node 3". `PathOf` reads names back from the objects,
  // so curves find such nodes too.
  return name.empty() ? fmt::format("Node {}", index) : name;
}

/// What the import settings say of one clip.
struct ClipSettings {
  std::string name;
  WrapMode wrapMode = WrapMode::Default;
  std::vector<AnimationEvent> events;
};

std::map<std::string, ClipSettings> ReadClipSettings(const std::string& settings) {
  // The key is the clip's name in the model, while `ClipSettings::name` is the one it gets.
  std::map<std::string, ClipSettings> clips;
  if (settings.empty()) return clips;
  // With exceptions turned off, bad text gives a discarded value. That is no object either, so the
  // next check covers both cases.
  const Json document = Json::parse(settings, nullptr, false, /*ignore_comments=*/true);
  if (!document.is_object()) throw Error("The import settings are not a JSON object");
  const auto found = document.find("clips");
  if (found == document.end()) return clips;
  if (!found->is_object()) throw Error("The import settings' \"clips\" is not an object");
  static const std::map<std::string, WrapMode> kModes{{"Default", WrapMode::Default},
                                                      {"Once", WrapMode::Once},
                                                      {"Loop", WrapMode::Loop},
                                                      {"PingPong", WrapMode::PingPong},
                                                      {"ClampForever", WrapMode::ClampForever}};
  for (const auto& [source, table] : found->items()) {
    // The clip keeps its own name unless the settings give another.
    ClipSettings clip{source};
    try {
      // `value` throws for a table that is not an object and for a field of the wrong type. The
      // handler below adds the name of the clip to that message.
      clip.name = table.value("name", source);
      const std::string mode = table.value("wrapMode", std::string("Default"));
      if (!kModes.contains(mode)) throw Error(fmt::format("\"{}\" is no wrap mode", mode));
      clip.wrapMode = kModes.at(mode);
      for (const Json& event : table.value("events", Json::array())) {
        // The function is the one required field of an event; `at` throws without it. The others
        // fall back to zero or empty text.
        clip.events.push_back({event.value("time", 0.0F), event.at("function").get<std::string>(),
                               event.value("string", std::string()), event.value("int", 0),
                               event.value("float", 0.0F)});
      }
    } catch (const std::exception& failure) {
      throw Error(fmt::format("The import settings of the clip \"{}\": {}", source, failure.what()));
    }
    clips.emplace(source, std::move(clip));
  }
  return clips;
}

/// Makes the objects of a model under one root, which it destroys again if the model turns out bad.
class ModelBuilder {
 public:
  ModelBuilder(const Model& model, const Decoding& decoding) : _model(model), _decoding(decoding) {}
  ModelBuilder(const ModelBuilder&) = delete;
  ModelBuilder& operator=(const ModelBuilder&) = delete;
  ~ModelBuilder() {
    // `Build` empties `_root` once it succeeds, so this runs only when an exception cuts the build
    // short.
    if (_root) AssetCache::Destroy({Value(_root)});
  }

  Values Build() {
    for (const tinygltf::Mesh& source : _model.meshes) {
      Ref<Mesh> mesh = ReadMesh(_model, source);
      mesh->name = source.name.empty() ? _decoding.name() : source.name;
      _meshes.push_back(std::move(mesh));
    }
    _root = SceneObject::CreateDormant(_decoding.name());
    // One place for each node of the model, so that a node's index finds its object. Nodes outside
    // the scene keep an empty handle, which later steps test for.
    _objects.resize(_model.nodes.size());
    for (int node : RootNodes()) AddNode(node, _root->transform(), 0);
    // Renderers need a pass of their own: a skin may name joints that come later in the tree than
    // the node with the mesh, and all objects must exist by then.
    for (size_t i = 0; i < _model.nodes.size(); ++i) {
      if (_objects[i]) AddRenderer(static_cast<int>(i));
    }
    Values values{Value(_root)};
    // Clips are read after the nodes are in place, because each curve stores the path of its
    // target object.
    std::vector<Ref<AnimationClip>> clips = ReadClips();
    if (!clips.empty()) {
      const auto player = _root->AddComponent<Animation>();
      player->SetClips(clips);
      // The model's first animation becomes the default clip, though it does not start by itself.
      player->clip = clips.front();
      player->playAutomatically = false;
    }
    // These are the meshes as they were read. The copies that `AddRenderer` makes for skins are
    // not added here.
    for (const Ref<Mesh>& mesh : _meshes) values.emplace_back(mesh);
    for (const Ref<AnimationClip>& clip : clips) values.emplace_back(clip);
    // Baking comes last, since it takes the finished tree with its renderers and clips.
    if (const auto settings = SkinningBakeSettings::Read(_decoding.file.settings)) {
      const std::string guid = SkinningBake::GuidOf(_decoding.file.bytes, _decoding.file.settings);
      const Ref<SkinningBake> bake = SkinningBake::Bake(*_root, *settings, guid);
      values.emplace_back(bake);
      // The hook may be unset, and then the bake is returned without products.
      if (SkinningBake::makeProducts) std::ranges::move(SkinningBake::makeProducts(bake), std::back_inserter(values));
    }
    // From here on the caller has the tree, and the destructor must leave it alone.
    _root = {};
    return values;
  }

 private:
  std::vector<int> RootNodes() const {
    if (!_model.scenes.empty()) {
      // A model that names no default scene uses its first one.
      const int scene = _model.defaultScene >= 0 ? _model.defaultScene : 0;
      return At(_model.scenes, scene).nodes;
    }
    // Without scenes the roots are the nodes that no other node lists as a child.
    std::vector<bool> isChild(_model.nodes.size());
    for (const tinygltf::Node& node : _model.nodes) {
      for (int child : node.children) {
        // The indexes come straight from the file and have not been through `At` yet.
        if (child < 0 || child >= std::ssize(isChild)) throw Error("The model names a part that it does not have");
        isChild[static_cast<size_t>(child)] = true;
      }
    }
    std::vector<int> roots;
    for (size_t i = 0; i < isChild.size(); ++i) {
      if (!isChild[i]) roots.push_back(static_cast<int>(i));
    }
    return roots;
  }

  void AddNode(int index, Transform& parent, int depth) {
    // Limits the recursion, so that a very long chain of nodes cannot use up the stack.
    constexpr int kMaxDepth = 256;
    const tinygltf::Node& node = At(_model.nodes, index);
    // An object that is already there means that the node was reached twice, through a loop or
    // through two parents. Either way it is refused.
    if (depth > kMaxDepth || _objects[static_cast<size_t>(index)]) throw Error("The model's nodes form a loop");
    const Handle<SceneObject> object = SceneObject::Create(NodeName(_model, index), parent);
    // Must be stored before the children are visited, or a loop back to this node would not be
    // noticed.
    _objects[static_cast<size_t>(index)] = object;
    SetPose(node, object->transform());
    for (int child : node.children) AddNode(child, object->transform(), depth + 1);
  }

  Ref<Material> MaterialOf(const tinygltf::Primitive& primitive) const {
    // Each primitive gets a new material, even where two name the same one in the model. Only the
    // base colour is taken over.
    Ref<Material> material = Material::Create("Mobile/Diffuse");
    if (primitive.material >= 0) {
      const auto& factor = At(_model.materials, primitive.material).pbrMetallicRoughness.baseColorFactor;
      if (factor.size() == 4) {
        material->SetMainColor({static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                                static_cast<float>(factor[2]), static_cast<float>(factor[3])});
      }
    }
    return material;
  }

  void AddRenderer(int index) {
    const tinygltf::Node& node = _model.nodes[static_cast<size_t>(index)];
    if (node.mesh < 0) return;
    SceneObject& object = *_objects[static_cast<size_t>(index)];
    // `_meshes` has the order of the model's meshes, so the node's index fits both lists.
    Ref<Mesh> mesh = At(_meshes, node.mesh);
    Renderer::Materials materials;
    for (const tinygltf::Primitive& primitive : At(_model.meshes, node.mesh).primitives) {
      materials.push_back(MaterialOf(primitive));
    }
    if (node.skin < 0) {
      object.AddComponent<MeshHolder>()->sharedMesh = mesh;
      object.AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
      return;
    }
    const tinygltf::Skin& skin = At(_model.skins, node.skin);
    // Each skin has bind poses of its own, so a mesh that two skins share is copied.
    mesh = mesh->Copy();
    // This also checks the joints, so a mesh that does not fit its skin throws before the renderer
    // is added.
    mesh->SetBindposes(BindposesOf(_model, skin, *mesh));
    const auto renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->SetSharedMaterials(std::move(materials));
    // Bones keep the order of `skin.joints`, as the bind poses do, because the vertices name their
    // joints by position in that list.
    for (int joint : skin.joints) {
      const Handle<SceneObject> bone = At(_objects, joint);
      if (!bone) throw Error("A skin names a joint outside the scene");
      renderer->bones.emplace_back(&bone->transform());
    }
    // Without a skeleton node the first joint serves as the root, and -1 stands for a skin without
    // joints.
    const int top = skin.skeleton >= 0 ? skin.skeleton : (skin.joints.empty() ? -1 : skin.joints.front());
    // A top node outside the scene is no error; the renderer is then left without a root bone set
    // here.
    if (top >= 0 && At(_objects, top)) renderer->rootBone = &At(_objects, top)->transform();
  }

  /// The names from the root down to the node's object.
  std::string PathOf(int node) const {
    std::vector<std::string> names;
    // Climbs from the node and stops below the root, whose own name is not part of the path. An
    // object Arm in Body gives Arm, Body, which the loop below turns round to "Body/Arm".
    for (const Transform* at = &At(_objects, node)->transform(); at && at != &_root->transform();
         at = at->parentInWalk()) {
      names.push_back(at->sceneObject().name);
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += (path.empty() ? "" : "/") + *name;
    return path;
  }

  std::vector<Ref<AnimationClip>> ReadClips() const {
    const std::map<std::string, ClipSettings> settings = ReadClipSettings(_decoding.file.settings);
    std::vector<Ref<AnimationClip>> clips;
    for (size_t a = 0; a < _model.animations.size(); ++a) {
      const tinygltf::Animation& source = _model.animations[a];
      auto clip = New<AnimationClip>();
      // The first animation, if unnamed, is "Take 0", and settings can refer to it by that name.
      clip->name = source.name.empty() ? fmt::format("Take {}", a) : source.name;
      for (const tinygltf::AnimationChannel& channel : source.channels) AddCurve(source, channel, *clip);
      // The lookup needs the name from the model, so it has to come before the renaming. Settings
      // for a clip that the model lacks have no effect.
      if (const auto found = settings.find(clip->name); found != settings.end()) {
        clip->name = found->second.name;
        clip->wrapMode = found->second.wrapMode;
        for (const AnimationEvent& event : found->second.events) clip->AddEvent(event);
      }
      clips.push_back(std::move(clip));
    }
    return clips;
  }

  void AddCurve(const tinygltf::Animation& source, const tinygltf::AnimationChannel& channel,
                AnimationClip& clip) const {
    using Kind = CurveBinding::Kind;
    static const std::map<std::string, Kind> kPaths{
        {"translation", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale}};
    const auto kind = kPaths.find(channel.target_path);
    // Morph weights have nothing to move here.
    if (kind == kPaths.end() || channel.target_node < 0) return;
    // A channel for a node outside the scene is skipped, since there is no object that it could
    // move.
    if (!At(_objects, channel.target_node)) return;
    const tinygltf::AnimationSampler& sampler = At(source.samplers, channel.sampler);
    static const std::map<std::string, Interpolation> kInterpolations{
        {"LINEAR", Interpolation::Linear}, {"STEP", Interpolation::Step}, {"CUBICSPLINE", Interpolation::CubicSpline}};
    // An empty name counts as linear.
    const auto interpolation = kInterpolations.find(sampler.interpolation.empty() ? "LINEAR" : sampler.interpolation);
    if (interpolation == kInterpolations.end()) throw Error("A sampler has an unknown interpolation");

    const Elements input(_model, sampler.input), output(_model, sampler.output);
    std::vector<float> times;
    for (size_t i = 0; i < input.count(); ++i) times.push_back(static_cast<float>(input.Get(i, 0)));
    // Rotations have four components; positions and scales have three.
    const size_t width = kind->second == Kind::Rotation ? 4 : 3;
    std::vector<float> values;
    // The numbers go into one flat list. Cubic splines have three elements a key, the value
    // between its two tangents, and the mirroring suits tangents as well as values. Two position
    // keys give 6 numbers when linear and 18 when cubic.
    for (size_t i = 0; i < output.count(); ++i) {
      double v[4];
      for (size_t c = 0; c < width; ++c) v[c] = output.Get(i, c);
      if (kind->second == Kind::Position) {
        const Vector3 p = ToPosition(v);
        values.insert(values.end(), {p.x, p.y, p.z});
      } else if (kind->second == Kind::Rotation) {
        const Quaternion q = ToRotation(v);
        values.insert(values.end(), {q.x, q.y, q.z, q.w});
      } else {
        // A scale has no direction, so mirroring leaves it as it is.
        values.insert(values.end(), {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])});
      }
    }
    CurveBinding binding{PathOf(channel.target_node), kind->second, "", ""};
    clip.AddCurve({std::move(binding), interpolation->second, std::move(times), std::move(values)});
  }

  // Both are references, so the model and the decoding must outlive the builder.
  const Model& _model;
  const Decoding& _decoding;
  Handle<SceneObject> _root;
  // By node index; empty for a node that the scene does not reach.
  std::vector<Handle<SceneObject>> _objects;
  std::vector<Ref<Mesh>> _meshes;
};

}  // namespace

Values ReadMeshes(const Decoding& decoding) {
  const Model model = Parse(decoding.file.bytes);
  // A file asked for its meshes must have one, whereas `ReadModel` accepts nodes alone, such as a
  // skeleton with its animations.
  if (model.meshes.empty()) throw Error("The model has no mesh");
  Values meshes;
  for (size_t index = 0; index < model.meshes.size(); ++index) {
    const tinygltf::Mesh& source = model.meshes[index];
    const Ref<Mesh> mesh = ReadMesh(model, source);
    mesh->name = source.name.empty() ? decoding.name() : source.name;
    // A mesh that a skin moves comes with that skin's bind poses, so that it can take the place of another on it.
    const auto skinned = std::ranges::find_if(model.nodes, [&](const tinygltf::Node& node) {
      return node.mesh == static_cast<int>(index) && node.skin >= 0;
    });
    // If several nodes put the mesh on a skin, the first of them in the model decides the bind
    // poses.
    if (skinned != model.nodes.end()) mesh->SetBindposes(BindposesOf(model, At(model.skins, skinned->skin), *mesh));
    meshes.emplace_back(mesh);
  }
  return meshes;
}

Values ReadModel(const Decoding& decoding) {
  const Model model = Parse(decoding.file.bytes);
  if (model.meshes.empty() && model.nodes.empty()) throw Error("The model has neither a mesh nor a node");
  // Declared after the model, the builder is destroyed before it, also when `Build` throws.
  ModelBuilder builder(model, decoding);
  return builder.Build();
}

}  // namespace motte::inline host::ModelReader
