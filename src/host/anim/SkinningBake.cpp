/*
 * Turns the clips of a skinned model into one matrix for each bone in each frame, packed as half
 * floats into the raw data of a texture. `SkinningBakeSettings::Read` takes the settings from the
 * model's import settings, and `SkinningBake::Bake` hands them to a `Baker`, which finds the
 * meshes, reads the skeleton, samples the clips and writes the texture, in that order, since each
 * step reads what the earlier ones left in `_bake` and `_renderer`. Sampling moves the model's own
 * objects, so a `PoseKeeper` puts them back. Settings or models that do not fit end the bake with
 * an `Error`.
 */
#include "host/anim/SkinningBake.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "host/anim/Animation.h"
#include "host/anim/AnimationClip.h"
#include "host/anim/SkinnedMeshRenderer.h"
#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/Mesh.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

using Json = nlohmann::json;

// A pixel holds four numbers, one row of a matrix. The fourth row of a matrix that only moves,
// turns and scales is 0, 0, 0, 1, so `WriteTexture` leaves it out.
constexpr int kPixelsPerBone = 3;
constexpr int kMaxFps = 1000;

int ReadFps(const Json& table, int fallback) {
  const int fps = table.value("fps", fallback);
  if (fps < 1 || fps > kMaxFps) throw Error(fmt::format("{} frames a second is not from 1 to {}", fps, kMaxFps));
  return fps;
}

SkinningBakeSettings::Clip ReadClip(const Json& table) {
  if (!table.is_object()) throw Error("it is not an object");
  SkinningBakeSettings::Clip clip;
  // Stays unset when the clip names no rate, and `DescribeClip` then takes the model's. The
  // fallback 0 is not reached, as the key is known to be there.
  if (table.contains("fps")) clip.fps = ReadFps(table, 0);
  clip.rootMotion = table.value("rootMotion", false);
  clip.individualDifference = table.value("individualDifference", false);
  for (const Json& event : table.value("events", Json::array())) {
    const int frame = event.at("frame").get<int>();
    // Only the lower end can be checked here. The upper one needs the clip's length, so
    // `DescribeClip` checks it.
    if (frame < 0) throw Error(fmt::format("an event is at frame {}", frame));
    clip.events.push_back({frame, event.at("id").get<int>()});
  }
  return clip;
}

/// The local poses of a tree, to put back after sampling.
class PoseKeeper {
 public:
  explicit PoseKeeper(Transform& root) { Keep(root); }
  // A copy would put the poses back a second time, at the end of its own life.
  PoseKeeper(const PoseKeeper&) = delete;
  PoseKeeper& operator=(const PoseKeeper&) = delete;
  ~PoseKeeper() {
    for (const Kept& each : _kept) {
      // The handles tell when an object has gone since its pose was taken; it is then passed over.
      if (!each.transform) continue;
      each.transform->SetLocalPosition(each.position);
      each.transform->SetLocalRotation(each.rotation);
      each.transform->SetLocalScale(each.scale);
    }
  }

 private:
  struct Kept {
    Handle<Transform> transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  void Keep(Transform& at) {
    _kept.push_back({&at, at.localPosition(), at.localRotation(), at.localScale()});
    for (const Handle<Transform>& child : at.children()) Keep(*child);
  }

  std::vector<Kept> _kept;
};

/// The rotation part of a matrix that may be scaled, as a unit quaternion.
Quaternion RotationOf(const Matrix4& m) {
  // The matrix is stored by columns: 8 to 10 is where the z axis goes and 4 to 6 where the y axis
  // goes. Their directions give the rotation, and their lengths the scale, which is not wanted
  // here.
  const Vector3 forward{m.m[8], m.m[9], m.m[10]}, up{m.m[4], m.m[5], m.m[6]};
  return Quaternion::LookRotation(forward, up);
}

/// The weighted sum of the bones' matrices for one vertex.
Matrix4 Blend(const std::vector<Matrix4>& matrices, const BoneWeight& weights) {
  Matrix4 sum;
  std::fill(std::begin(sum.m), std::end(sum.m), 0.0F);
  for (size_t k = 0; k < 4; ++k) {
    const auto bone = static_cast<size_t>(weights.boneIndex[k]);
    // Passes over the same entries as the renderer's own skinning, so that the box is measured on
    // the shape that would be drawn. A negative index becomes a huge one in the cast and is
    // skipped too.
    if (weights.weight[k] == 0 || bone >= matrices.size()) continue;
    for (int i = 0; i < 16; ++i) sum.m[i] += matrices[bone].m[i] * weights.weight[k];
  }
  return sum;
}

/// Grows a box from nothing.
class BoxGrower {
 public:
  void Add(Vector3 point) {
    // The first point makes a box of no size at its own place. Growing a default box instead would
    // draw in that box's own centre, even for a mesh that never comes near it.
    if (!_isStarted) {
      _box = {point, {}};
      _isStarted = true;
    }
    _box.Encapsulate(point);
  }
  Bounds box() const { return _box; }
  bool isEmpty() const { return !_isStarted; }

 private:
  Bounds _box;
  bool _isStarted = false;
};

void AppendHalf(Bytes& bytes, float value) {
  const uint16_t half = ToHalf(value);
  // The low byte goes first: 1.0 is the half 0x3C00 and is written as 00, then 3C.
  bytes.push_back(static_cast<char>(half & 0xFF));
  bytes.push_back(static_cast<char>(half >> 8));
}

/// Samples one model; each step reads what the one before it found.
class Baker {
 public:
  // Both arguments are kept by reference and have to outlive the baker, which `SkinningBake::Bake`
  // makes for a single call.
  Baker(SceneObject& model, const SkinningBakeSettings& settings) : _model(model), _settings(settings) {}

  Ref<SkinningBake> Bake(std::string guid) {
    _bake = New<SkinningBake>();
    _bake->guid = std::move(guid);
    _bake->name = _model.name;
    _bake->sphereRadius = _settings.sphereRadius;
    _bake->lodDistances = _settings.lodDistances;
    FindRenderers();
    ReadBones();
    // Made before the first sample and destroyed on the way out, so the model gets its pose back
    // also when a later step throws.
    const PoseKeeper keeper(_model.transform());
    SampleClips();
    WriteTexture();
    return _bake;
  }

 private:
  void FindRenderers() {
    const std::vector<Handle<SkinnedMeshRenderer>> renderers =
        _model.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    const auto isLod = [&](const SkinnedMeshRenderer& renderer) {
      return std::ranges::any_of(_settings.lodMeshes, [&](const std::string& name) { return Names(renderer, name); });
    };
    for (const Handle<SkinnedMeshRenderer>& renderer : renderers) {
      // The baked mesh is the first one that has vertices and is not named as a level of detail.
      if (!renderer->sharedMesh || renderer->sharedMesh->vertices().empty() || isLod(*renderer)) continue;
      _renderer = renderer;
      break;
    }
    if (!_renderer) throw Error("The model has no skinned mesh to bake");
    for (const Handle<SkinnedMeshRenderer>& renderer : renderers) {
      // One set of matrices serves all the meshes, and their weights refer to bones by index, so
      // the bone lists must agree in content and in order.
      if (renderer->bones != _renderer->bones) throw Error("The model's skinned meshes have more than one skin");
    }
    _bake->mesh = _renderer->sharedMesh;
    // The meshes are added in the order of the settings' names, not in that of the tree.
    for (const std::string& name : _settings.lodMeshes) {
      const auto found = std::ranges::find_if(renderers, [&](const auto& each) { return Names(*each, name); });
      if (found == renderers.end()) throw Error(fmt::format("The model has no skinned mesh \"{}\"", name));
      _bake->lodMeshes.push_back((*found)->sharedMesh);
    }
  }

  /// The renderer's object or its mesh has that name.
  static bool Names(const SkinnedMeshRenderer& renderer, std::string_view name) {
    return renderer.sceneObject().name == name || (renderer.sharedMesh && renderer.sharedMesh->name == name);
  }

  void ReadBones() {
    const std::vector<Handle<Transform>>& transforms = _renderer->bones;
    const std::vector<Matrix4>& bindposes = _renderer->sharedMesh->bindposes();
    if (transforms.empty()) throw Error("The model's skin has no bones");
    // Bones and bind poses are matched by index from here on.
    if (bindposes.size() != transforms.size()) throw Error("The model's skin has not one bind pose a bone");
    for (size_t i = 0; i < transforms.size(); ++i) {
      if (!transforms[i]) throw Error("The model's skin names a bone that is gone");
      SkinningBone bone;
      bone.name = transforms[i]->sceneObject().name;
      bone.bindpose = bindposes[i];
      bone.isExposed = std::ranges::find(_settings.exposedBones, bone.name) != _settings.exposedBones.end();
      _bake->bones.push_back(std::move(bone));
    }
    for (const std::string& name : _settings.exposedBones) {
      // A misspelt name would otherwise just expose nothing, so it ends the bake.
      if (std::ranges::find(_bake->bones, name, &SkinningBone::name) == _bake->bones.end()) {
        throw Error(fmt::format("The model's skin has no bone \"{}\"", name));
      }
    }
    // The order matters: `RootBone` and `PathOf` both read the parent indices that this call fills
    // in.
    LinkBones();
    _bake->rootBoneIndex = RootBone();
    // The id comes from the whole path, so two bones of the same name under different parents get
    // different ids, and a bone keeps its id as long as its path stays the same.
    for (SkinningBone& bone : _bake->bones) bone.guid = Text::ToLower(Md5::Of(PathOf(bone)));
  }

  /// A bone's parent is the nearest bone above it, so that a node between two bones does not cut the skeleton.
  void LinkBones() {
    const std::vector<Handle<Transform>>& transforms = _renderer->bones;
    for (size_t i = 0; i < transforms.size(); ++i) {
      // With a hand under a plain node under an arm, the first round finds that the node is no
      // bone and goes on, and the second makes the arm the hand's parent. A bone that reaches the
      // top without a match keeps its initial parent index.
      for (const Transform* above = transforms[i]->parentInWalk(); above; above = above->parentInWalk()) {
        const auto found = std::ranges::find_if(transforms, [&](const auto& each) { return each.get() == above; });
        if (found == transforms.end()) continue;
        const auto parent = static_cast<int>(found - transforms.begin());
        _bake->bones[i].parentBoneIndex = parent;
        _bake->bones[static_cast<size_t>(parent)].childrenBonesIndices.push_back(static_cast<int>(i));
        break;
      }
    }
  }

  /// The skin's own top when that is a bone with no bone above it, else the first such bone.
  int RootBone() const {
    const std::vector<Handle<Transform>>& transforms = _renderer->bones;
    const auto top = std::ranges::find_if(transforms, [&](const auto& each) { return each == _renderer->rootBone; });
    const auto index = static_cast<size_t>(top - transforms.begin());
    // When the skin's top is not among the bones, the index is one past the end, so the first test
    // has to come before the second.
    if (top != transforms.end() && _bake->bones[index].parentBoneIndex < 0) return static_cast<int>(index);
    // The search has a result because the list is not empty and a bone's parent lies above it in
    // the tree, so at least one bone has none.
    return static_cast<int>(std::ranges::find(_bake->bones, -1, &SkinningBone::parentBoneIndex) - _bake->bones.begin());
  }

  /// The names from the top of the skeleton down to the bone, joined by "/".
  std::string PathOf(const SkinningBone& bone) const {
    std::string path = bone.name;
    for (int up = bone.parentBoneIndex; up >= 0; up = _bake->bones[static_cast<size_t>(up)].parentBoneIndex) {
      path = _bake->bones[static_cast<size_t>(up)].name + "/" + path;
    }
    return path;
  }

  void SampleClips() {
    const Handle<Animation> player = _model.GetComponent<Animation>();
    // A model without the component is treated like one without clips.
    const std::vector<Ref<AnimationClip>> clips = player ? player->clips() : std::vector<Ref<AnimationClip>>{};
    if (clips.empty()) throw Error("The model has no clip to bake");
    for (const auto& [name, clip] : _settings.clips) {
      if (std::ranges::none_of(clips, [&](const auto& each) { return each->name == name; })) {
        throw Error(fmt::format("The bake settings name a clip \"{}\" that the model does not have", name));
      }
    }
    // Every clip is read and counted before any is sampled, so that a model too long to bake fails at once.
    std::vector<std::pair<SkinningClip, int>> counted;
    int64_t pixels = 0;
    for (const Ref<AnimationClip>& source : clips) {
      counted.push_back(DescribeClip(*source));
      // Taken before this clip's own pixels are added, so it is the pixel where the clip starts.
      // If the first clip has 30 frames of 50 bones, it takes 30 × 50 × 3 = 4500 pixels and the
      // second clip starts at 4500.
      counted.back().first.pixelSegmentation = static_cast<int>(pixels);
      // Counted in 64 bits, so that the sum can pass the limit and be refused instead of
      // overflowing.
      pixels += int64_t{counted.back().second} * _bake->totalBonesNum() * kPixelsPerBone;
      if (pixels > int64_t{SkinningBake::kMaxTextureSize} * SkinningBake::kMaxTextureSize) {
        throw Error(fmt::format("The model's clips need more bone pixels than a texture of {} by {} holds",
                                SkinningBake::kMaxTextureSize, SkinningBake::kMaxTextureSize));
      }
    }
    BoxGrower box;
    for (size_t i = 0; i < clips.size(); ++i) {
      auto& [clip, count] = counted[i];
      SampleFrames(*clips[i], count, clip, box);
      // The clips have to be stored in the order they were counted in, since `WriteTexture` lays
      // them out in this order and their start pixels rely on it.
      _bake->clips.push_back(std::move(clip));
    }
    // A clip shorter than one frame has no frames. When that holds for all of them nothing was
    // measured, and the mesh's own bounds stand in.
    _bake->bounds = box.isEmpty() ? _bake->mesh->bounds() : box.box();
  }

  /// The clip without its frames, and how many it has.
  std::pair<SkinningClip, int> DescribeClip(const AnimationClip& source) const {
    SkinningClip clip;
    clip.name = source.name;
    clip.length = source.length();
    static const std::map<WrapMode, SkinningWrapMode> kModes{{WrapMode::Default, SkinningWrapMode::Once},
                                                             {WrapMode::Once, SkinningWrapMode::Once},
                                                             {WrapMode::ClampForever, SkinningWrapMode::Once},
                                                             {WrapMode::Loop, SkinningWrapMode::Loop}};
    const auto mode = kModes.find(source.wrapMode);
    // A mode that the table above lacks is refused rather than baked as something else.
    if (mode == kModes.end()) throw Error(fmt::format("The clip \"{}\" ping-pongs, which a bake cannot", clip.name));
    clip.wrapMode = mode->second;

    const auto found = _settings.clips.find(clip.name);
    const SkinningBakeSettings::Clip own =
        found == _settings.clips.end() ? SkinningBakeSettings::Clip{} : found->second;
    clip.fps = own.fps.value_or(_settings.fps);
    clip.rootMotionEnabled = own.rootMotion;
    clip.individualDifferenceEnabled = own.individualDifference;
    // The players count frames the same way, in single precision.
    const float frames = clip.length * static_cast<float>(clip.fps);
    constexpr float kMaxFrames = SkinningBake::kMaxTextureSize * SkinningBake::kMaxTextureSize;
    // Written as a negation so that a length that is not a number fails as well. It also keeps the
    // cast below within the range of an int.
    if (!(frames < kMaxFrames)) throw Error(fmt::format("The clip \"{}\" is too long to bake", clip.name));
    // The fraction is dropped: 1.5 seconds at 25 frames a second give 37.5 and so 37 frames,
    // numbered 0 to 36, the last one sampled at 1.44 seconds.
    const auto count = static_cast<int>(frames);
    for (const SkinningEvent& event : own.events) {
      // The frames count from 0, so an event at `count` is already one past the last.
      if (event.frameIndex >= count) {
        throw Error(fmt::format("The clip \"{}\" has {} frames, and no frame {} for an event", clip.name, count,
                                event.frameIndex));
      }
    }
    clip.events = own.events;
    return {std::move(clip), count};
  }

  /// Frame f at f ÷ fps seconds.
  void SampleFrames(const AnimationClip& source, int count, SkinningClip& clip, BoxGrower& box) {
    Matrix4 lastRoot;
    clip.frames.reserve(static_cast<size_t>(count));
    for (int f = 0; f < count; ++f) {
      source.SampleAnimation(_model, static_cast<float>(f) / static_cast<float>(clip.fps));
      SkinningFrame frame = SampleFrame();
      // `SampleFrame` sets `_rootInModel` as it goes, so this is read after that call and before
      // the next.
      const Matrix4 root = _rootInModel;
      // The first frame has none before it to have moved from and keeps its default motion.
      if (f > 0) SetRootMotion(frame, lastRoot, root);
      lastRoot = root;
      // The box takes the frame's matrices before the frame is moved into the clip.
      Grow(box, frame, clip.rootMotionEnabled);
      clip.frames.push_back(std::move(frame));
    }
  }

  /// The bones' skinning matrices as the model stands, in the renderer's space.
  SkinningFrame SampleFrame() {
    // Read anew for each frame, since a clip may also move the renderer's object or one above it.
    const Matrix4 toModel = _renderer->transform().worldToLocal();
    SkinningFrame frame;
    frame.matrices.reserve(_bake->bones.size());
    for (size_t i = 0; i < _bake->bones.size(); ++i) {
      const Matrix4 bone = toModel * _renderer->bones[i]->localToWorld();
      if (static_cast<int>(i) == _bake->rootBoneIndex) _rootInModel = bone;
      // The matrices follow the order of the bones, which is how the mesh's weights find them.
      frame.matrices.push_back(bone * _bake->bones[i].bindpose);
    }
    return frame;
  }

  static void SetRootMotion(SkinningFrame& frame, const Matrix4& last, const Matrix4& now) {
    // A matrix takes the zero point to its own position, so this is the way the root bone went
    // between the two frames.
    const Vector3 moved = now.TransformPoint({}) - last.TransformPoint({});
    frame.rootMotionDeltaPositionL = Length(moved);
    // A bone that stood still has no direction; the division is skipped and the direction keeps
    // its default.
    if (frame.rootMotionDeltaPositionL > 0) {
      const Vector3 way = moved / frame.rootMotionDeltaPositionL;
      // Straight up or down, +z cannot be the up hint's partner.
      const Vector3 up = std::abs(way.y) > 0.999F ? Vector3{0, 0, -way.y} : Vector3{0, 1, 0};
      frame.rootMotionDeltaPositionQ = Quaternion::LookRotation(way, up);
    }
    // The turn is told in the axes of the last frame: the last rotation times this one gives the
    // present rotation.
    frame.rootMotionDeltaRotation = RotationOf(last).inverse() * RotationOf(now);
  }

  /// Takes the skinned mesh of the frame into the box, and with root motion also as a player draws it that cancels the
  /// root bone's own movement.
  void Grow(BoxGrower& box, const SkinningFrame& frame, bool isRootMotion) const {
    const Mesh& mesh = *_bake->mesh;
    const std::vector<Vector3>& vertices = mesh.vertices();
    const std::vector<BoneWeight>& weights = mesh.boneWeights();
    // Undoes the root bone's whole skinning matrix, bind pose included, so a vertex that follows
    // the root alone returns to where the mesh has it.
    const Matrix4 rootInverse = frame.matrices[static_cast<size_t>(_bake->rootBoneIndex)].inverse();
    for (size_t v = 0; v < vertices.size(); ++v) {
      const Vector3 skinned =
          v < weights.size() ? Blend(frame.matrices, weights[v]).TransformPoint(vertices[v]) : vertices[v];
      box.Add(skinned);
      if (isRootMotion) box.Add(rootInverse.TransformPoint(skinned));
    }
  }

  void WriteTexture() {
    int pixels = 0;
    for (const SkinningClip& clip : _bake->clips) {
      pixels += static_cast<int>(clip.frames.size()) * _bake->totalBonesNum() * kPixelsPerBone;
    }
    // The clips were counted to fit the widest texture.
    int width = 1;
    while (width * width < pixels) width *= 2;
    // Rounded up to whole rows. For 4500 pixels a width of 64 holds only 4096, so it becomes 128,
    // and (4500 + 127) ÷ 128 gives 36 rows, or 4608 pixels. Without any pixels the texture is 1 by
    // 1.
    const int height = std::max(1, (pixels + width - 1) / width);
    _bake->textureWidth = width;
    _bake->textureHeight = height;

    Bytes& bytes = _bake->textureRawData;
    // A pixel takes 8 bytes: four halves of 2 bytes.
    bytes.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 8);
    for (const SkinningClip& clip : _bake->clips) {
      for (const SkinningFrame& frame : clip.frames) {
        for (const Matrix4& matrix : frame.matrices) {
          for (int row = 0; row < kPixelsPerBone; ++row) {
            // Picks a row out of a matrix stored by columns: row 0 is the numbers 0, 4, 8 and 12,
            // the last being the shift along x. Pixels run on from one texture row to the next, so
            // at a width of 128 pixel 4500 lies in row 35, column 20.
            for (int column = 0; column < 4; ++column) AppendHalf(bytes, matrix.m[column * 4 + row]);
          }
        }
      }
    }
    // Fills the rest of the last row with zeros, so that the data has the size that width and
    // height promise. In the case of 4500 pixels that is 108 pixels, or 864 bytes.
    bytes.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 8, '\0');
  }

  SceneObject& _model;
  const SkinningBakeSettings& _settings;
  Ref<SkinningBake> _bake;
  Handle<SkinnedMeshRenderer> _renderer;
  /// The root bone's matrix in the renderer's space, in the frame last sampled.
  Matrix4 _rootInModel;
};

}  // namespace

std::optional<SkinningBakeSettings> SkinningBakeSettings::Read(std::string_view importSettings) {
  // Blank settings and settings without "gpuSkinning" both mean that no bake is asked for, which
  // is not an error.
  if (Text::Trim(std::string(importSettings)).empty()) return std::nullopt;
  // Parsing is told not to throw. Broken text gives a value that is no object, so the next test
  // reports it too.
  const Json document = Json::parse(importSettings, nullptr, false, /*ignore_comments=*/true);
  if (!document.is_object()) throw Error("The import settings are not a JSON object");
  const auto found = document.find("gpuSkinning");
  if (found == document.end()) return std::nullopt;
  const Json& table = *found;
  if (!table.is_object()) throw Error("The import settings' \"gpuSkinning\" is not an object");

  SkinningBakeSettings settings;
  // A value of the wrong type makes the JSON library throw. Catching it here together with the
  // checks' own errors gives each message the section it belongs to.
  try {
    settings.fps = ReadFps(table, settings.fps);
    settings.exposedBones = table.value("exposedBones", std::vector<std::string>{});
    settings.lodDistances = table.value("lodDistances", std::vector<float>{});
    settings.lodMeshes = table.value("lodMeshes", std::vector<std::string>{});
    settings.sphereRadius = table.value("sphereRadius", settings.sphereRadius);
    if (!(settings.sphereRadius > 0)) throw Error("\"sphereRadius\" is not above 0");
    // Equal neighbours pass; only a distance below the one before it is refused.
    if (!std::ranges::is_sorted(settings.lodDistances)) throw Error("\"lodDistances\" do not rise");
  } catch (const std::exception& failure) {
    throw Error(fmt::format("The import settings' \"gpuSkinning\": {}", failure.what()));
  }
  const Json clips = table.value("clips", Json::object());
  if (!clips.is_object()) throw Error("The import settings' \"gpuSkinning\" has \"clips\" that are not an object");
  for (const auto& [name, clip] : clips.items()) {
    // Each clip has its own try, so that the message can name the clip at fault.
    try {
      settings.clips.emplace(name, ReadClip(clip));
    } catch (const std::exception& failure) {
      throw Error(fmt::format("The bake settings of the clip \"{}\": {}", name, failure.what()));
    }
  }
  return settings;
}

Ref<SkinningBake> SkinningBake::Bake(SceneObject& model, const SkinningBakeSettings& settings, std::string guid) {
  return Baker(model, settings).Bake(std::move(guid));
}

std::string SkinningBake::GuidOf(std::string_view modelBytes, std::string_view importSettings) {
  Md5 digest;
  digest.Add(modelBytes);
  // The length keeps the file's end apart from the settings' start.
  digest.Add(fmt::format("\n{}\n", modelBytes.size()));
  // With the length between them, "ab" with settings "c" and "a" with settings "bc" are digested
  // as different text, though the plain joins are equal.
  digest.Add(importSettings);
  return Text::ToLower(digest.Finish());
}

Ref<SkinningBake> SkinningBake::Among(const Values& modelObjects) {
  for (const Value& each : modelObjects) {
    // The first bake among the objects is taken; without one the result is an empty reference.
    if (auto* bake = each.As<SkinningBake>()) return Ref<SkinningBake>(bake);
  }
  return {};
}

const SkinningClip* SkinningBake::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &SkinningClip::name);
  // Points into `clips`, so the result holds only until that list changes or `OnUnload` empties
  // it. Of clips with the same name the first is found.
  return found == clips.end() ? nullptr : &*found;
}

void SkinningBake::OnUnload() {
  clips.clear();
  bones.clear();
  // Clearing would keep the memory reserved. Swapping with an empty temporary hands it over, and
  // it is freed at the end of the statement.
  Bytes().swap(textureRawData);
  mesh = {};
  lodMeshes.clear();
}

}  // namespace motte::inline host
