#include "host/anim/SkinnedMeshRenderer.h"

#include <algorithm>

#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// The weighted sum of the bones' matrices for one vertex.
Matrix4 Blend(const std::vector<Matrix4>& palette, const BoneWeight& weights) {
  Matrix4 sum;
  std::fill(std::begin(sum.m), std::end(sum.m), 0.0F);
  for (size_t k = 0; k < 4; ++k) {
    const float weight = weights.weight[k];
    const auto bone = static_cast<size_t>(weights.boneIndex[k]);
    if (weight == 0 || bone >= palette.size()) continue;
    const float* m = palette[bone].m;
    for (int i = 0; i < 16; ++i) sum.m[i] += m[i] * weight;
  }
  return sum;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

Mesh* SkinnedMeshRenderer::shownMesh() { return Skin() ? _skinned.get() : nullptr; }

bool SkinnedMeshRenderer::Skin() {
  if (!sharedMesh || sharedMesh->isDestroyed() || sharedMesh->vertices().empty()) return false;
  const Mesh& source = *sharedMesh;
  if (_source != sharedMesh.get() || _skinned->vertices().size() != source.vertices().size()) {
    _skinned = source.Copy();
    _source = sharedMesh.get();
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
    _palette[i] = bone ? toRenderer * bone->localToWorld() * bindposes[i] : Matrix4{};
  }

  const std::vector<Vector3>& vertices = source.vertices();
  const std::vector<Vector3>& normals = source.normals();
  const std::vector<Vector4>& tangents = source.tangents();
  const std::vector<BoneWeight>& weights = source.boneWeights();
  const bool hasNormals = normals.size() >= vertices.size();
  const bool hasTangents = tangents.size() >= vertices.size();
  std::span<Vector3> skinned = _skinned->EditVertices(vertices.size());
  _normals.resize(hasNormals ? vertices.size() : 0);
  _tangents.resize(hasTangents ? vertices.size() : 0);
  for (size_t v = 0; v < vertices.size(); ++v) {
    if (v >= weights.size()) {
      skinned[v] = vertices[v];
      if (hasNormals) _normals[v] = normals[v];
      if (hasTangents) _tangents[v] = tangents[v];
      continue;
    }
    const Matrix4 m = Blend(_palette, weights[v]);
    skinned[v] = m.TransformPoint(vertices[v]);
    if (hasNormals) _normals[v] = Normalized(m.TransformVector(normals[v]));
    if (hasTangents) {
      const Vector4 t = tangents[v];
      const Vector3 turned = Normalized(m.TransformVector({t.x, t.y, t.z}));
      _tangents[v] = {turned.x, turned.y, turned.z, t.w};
    }
  }
  if (hasNormals) _skinned->SetNormals(_normals);
  if (hasTangents) _skinned->SetTangents(_tangents);
  return true;
}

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

}  // namespace motte::inline host
