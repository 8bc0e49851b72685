/*
 * Bends a mesh by its bones on the CPU, and joins several skinned renderers into one. `Skin` keeps
 * a private copy of the shared mesh and rewrites its vertices, normals and tangents when the pose
 * has changed. Drawing, through `shownMesh`, and `BakeMesh` both call it first, so the earlier of
 * the two after a movement does the work and the other reuses it. `Combine` skins nothing: it
 * joins the source arrays as they are and replaces this renderer's mesh, bones and materials,
 * after which `Skin` finds a mesh it has not copied and starts afresh.
 */
#include "host/anim/SkinnedMeshRenderer.h"

#include <algorithm>

#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// The weighted sum of the bones' matrices for one vertex.
Matrix4 Blend(const std::vector<Matrix4>& palette, const BoneWeight& weights) {
  Matrix4 sum;
  // The matrices are added up, so the sum has to start from zeros, whatever a new matrix holds.
  std::fill(std::begin(sum.m), std::end(sum.m), 0.0F);
  for (size_t k = 0; k < 4; ++k) {
    const float weight = weights.weight[k];
    const auto bone = static_cast<size_t>(weights.boneIndex[k]);
    // A negative index turns into a huge one in the cast, so this one test covers both ends of the
    // palette.
    if (weight == 0 || bone >= palette.size()) continue;
    const float* m = palette[bone].m;
    for (int i = 0; i < 16; ++i) sum.m[i] += m[i] * weight;
  }
  return sum;
}

/// Appends a part's array to the combined one, or what shaders read in its place when the part has none. The combined
/// array is left empty while no part before had it.
template <class T>
void AppendArray(std::vector<T>& combined, const std::vector<T>& own, size_t before, size_t count, T filler) {
  const bool has = own.size() >= count;
  if (!has && combined.empty()) return;
  // Fills in for the earlier parts that had none. With parts of 3 and 2 vertices of which only the
  // second has normals, the first call leaves the array empty; the second makes 3 fillers here and
  // then appends its own 2.
  combined.resize(before, filler);
  if (has) {
    combined.insert(combined.end(), own.begin(), own.begin() + static_cast<std::ptrdiff_t>(count));
  } else {
    combined.resize(before + count, filler);
  }
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

Mesh* SkinnedMeshRenderer::shownMesh() { return Skin() ? _skinned.get() : nullptr; }

bool SkinnedMeshRenderer::Skin() {
  if (!sharedMesh || sharedMesh->isDestroyed() || sharedMesh->vertices().empty()) return false;
  const Mesh& source = *sharedMesh;
  // On the first call `_source` is null and differs from the mesh, so `_skinned` is not looked
  // into before it exists.
  if (_source != sharedMesh.get() || _skinned->vertices().size() != source.vertices().size()) {
    _skinned = source.Copy();
    _source = sharedMesh.get();
    // Without this, a new copy made while the bones stand still would pass for skinned.
    _poseSeen = 0;
  }

  // Versions only grow, so their sum changes whenever one of them does.
  uint64_t pose = transform().poseVersion() + bones.size();
  for (const Handle<Transform>& bone : bones) pose += bone ? bone->poseVersion() : 0;
  if (pose == _poseSeen) return true;
  _poseSeen = pose;

  const Matrix4 toRenderer = transform().worldToLocal();
  const std::vector<Matrix4>& bindposes = source.bindposes();
  _palette.resize(bindposes.size());
  for (size_t i = 0; i < bindposes.size(); ++i) {
    const Transform* bone = i < bones.size() ? bones[i].get() : nullptr;
    // Read from the right: the bind pose takes a vertex from the mesh into the bone's space, the
    // bone takes it into the world, and `toRenderer` brings it into this renderer's space, where
    // the drawn mesh is expected.
    _palette[i] = bone ? toRenderer * bone->localToWorld() * bindposes[i] : Matrix4{};
  }

  const std::vector<Vector3>& vertices = source.vertices();
  const std::vector<Vector3>& normals = source.normals();
  const std::vector<Vector4>& tangents = source.tangents();
  const std::vector<BoneWeight>& weights = source.boneWeights();
  // An array shorter than the vertices counts as absent, since the loop below reads it at each
  // vertex's index.
  const bool hasNormals = normals.size() >= vertices.size();
  const bool hasTangents = tangents.size() >= vertices.size();
  std::span<Vector3> skinned = _skinned->EditVertices(vertices.size());
  _normals.resize(hasNormals ? vertices.size() : 0);
  _tangents.resize(hasTangents ? vertices.size() : 0);
  for (size_t v = 0; v < vertices.size(); ++v) {
    // Vertices past the end of the weights follow no bone and keep their place in the mesh.
    if (v >= weights.size()) {
      skinned[v] = vertices[v];
      if (hasNormals) _normals[v] = normals[v];
      if (hasTangents) _tangents[v] = tangents[v];
      continue;
    }
    const Matrix4 m = Blend(_palette, weights[v]);
    skinned[v] = m.TransformPoint(vertices[v]);
    // A blend of turned matrices can shorten a direction, and scaled bones change its length, so
    // it is brought back to length 1.
    if (hasNormals) _normals[v] = Normalized(m.TransformVector(normals[v]));
    if (hasTangents) {
      const Vector4 t = tangents[v];
      const Vector3 turned = Normalized(m.TransformVector({t.x, t.y, t.z}));
      // The fourth number is the sign that tells which way the bitangent points, not part of the
      // direction, so it is not turned.
      _tangents[v] = {turned.x, turned.y, turned.z, t.w};
    }
  }
  if (hasNormals) _skinned->SetNormals(_normals);
  if (hasTangents) _skinned->SetTangents(_tangents);
  return true;
}

// The target is emptied even when there is nothing to bake, so that it does not keep an older
// pose. Bone weights and bind poses are not passed on: the result is already bent.
void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) {
  if (!Skin()) {
    mesh.Clear();
    return;
  }
  const Mesh& skinned = *_skinned;
  mesh.Clear();
  mesh.SetVertices(skinned.vertices());
  mesh.SetNormals(skinned.normals());
  mesh.SetTangents(skinned.tangents());
  mesh.SetUvs(skinned.uvs());
  mesh.SetUv2s(skinned.uv2s());
  mesh.SetColors(skinned.colors());
  for (int part = 0; part < skinned.partCount(); ++part) mesh.SetTriangles(skinned.triangles(part), part);
}

// Everything is gathered in locals and assigned at the end, so this renderer may itself be one of
// the parts.
void SkinnedMeshRenderer::Combine(const std::vector<Handle<SkinnedMeshRenderer>>& parts, bool mergeSubMeshes) {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector4> tangents;
  std::vector<Vector2> uvs, uv2s;
  std::vector<Color> colors;
  std::vector<BoneWeight> weights;
  std::vector<Matrix4> bindposes;
  std::vector<std::vector<int>> triangles;
  std::vector<Handle<Transform>> combinedBones;
  Materials materials;
  Handle<Transform> root;
  bool isFirst = true;

  for (const Handle<SkinnedMeshRenderer>& part : parts) {
    if (!part || !part->sharedMesh || part->sharedMesh->isDestroyed()) continue;
    const Mesh& mesh = *part->sharedMesh;
    const size_t before = vertices.size(), count = mesh.vertices().size();
    const int firstBone = static_cast<int>(combinedBones.size());
    // The first part is the first one that has a live mesh, not necessarily the first in the list.
    if (isFirst) {
      root = part->rootBone;
      if (mergeSubMeshes) materials.push_back(part->sharedMaterial());
      isFirst = false;
    }

    vertices.insert(vertices.end(), mesh.vertices().begin(), mesh.vertices().end());
    AppendArray(normals, mesh.normals(), before, count, Vector3{0, 0, -1});
    AppendArray(tangents, mesh.tangents(), before, count, Vector4{1, 0, 0, 1});
    AppendArray(uvs, mesh.uvs(), before, count, Vector2{});
    AppendArray(uv2s, mesh.uv2s(), before, count, Vector2{});
    AppendArray(colors, mesh.colors(), before, count, kWhite);
    AppendArray(weights, mesh.boneWeights(), before, count, BoneWeight{});
    // Only the weights just added are moved. After a part with 20 bones, this part's index 3
    // becomes 23.
    for (size_t v = before; v < weights.size(); ++v) {
      for (int& bone : weights[v].boneIndex) bone += firstBone;
    }

    // Bones and bind poses go in pairs, so that the next part's indices find theirs.
    const size_t bones = std::max(part->bones.size(), mesh.bindposes().size());
    combinedBones.insert(combinedBones.end(), part->bones.begin(), part->bones.end());
    // The longer of the two lists sets how many places a part takes, and both are padded to it. A
    // part with 4 bones and 5 bind poses takes 5, so the next part's indices start at 5 in both.
    combinedBones.resize(static_cast<size_t>(firstBone) + bones);
    bindposes.insert(bindposes.end(), mesh.bindposes().begin(), mesh.bindposes().end());
    bindposes.resize(combinedBones.size());

    for (int index = 0; index < mesh.partCount(); ++index) {
      // Merged, only the first mesh part opens a list and the rest add to it; otherwise each opens
      // its own.
      if (!mergeSubMeshes || triangles.empty()) triangles.emplace_back();
      std::vector<int>& into = triangles.back();
      for (int vertex : mesh.triangles(index)) into.push_back(vertex + static_cast<int>(before));
      if (!mergeSubMeshes) {
        const Materials& own = part->sharedMaterials();
        // One material is added for each triangle list, which keeps the two in step. When a
        // renderer has fewer materials than its mesh has parts, its last one stands for the rest.
        materials.push_back(own.empty() ? nullptr : own[std::min<size_t>(index, own.size() - 1)]);
      }
    }
  }

  auto combined = New<Mesh>();
  combined->name = sceneObject().name;
  combined->SetVertices(vertices);
  combined->SetNormals(normals);
  combined->SetTangents(tangents);
  combined->SetUvs(uvs);
  combined->SetUv2s(uv2s);
  combined->SetColors(colors);
  combined->SetBoneWeights(std::move(weights));
  combined->SetBindposes(std::move(bindposes));
  for (size_t index = 0; index < triangles.size(); ++index) {
    combined->SetTriangles(triangles[index], static_cast<int>(index));
  }
  sharedMesh = combined;
  bones = std::move(combinedBones);
  rootBone = root;
  SetSharedMaterials(std::move(materials));
}

}  // namespace motte::inline host
