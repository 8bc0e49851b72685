#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "host/core/Asset.h"
#include "host/core/Maths.h"
#include "host/core/Ref.h"
#include "host/render/gl/GlName.h"

namespace motte::inline host {

/// Up to four bones that move a vertex, by index into a skinned renderer's bones; the weights add up to 1.
struct BoneWeight {
  std::array<int, 4> boneIndex{};
  std::array<float, 4> weight{};

  bool operator==(const BoneWeight&) const = default;
};

/// Editable triangles, in one or more parts that each take a material. A triangle's front is clockwise. Setting an
/// array reuses its memory, and only the arrays that were set are uploaded again. An array shorter than `vertices`
/// counts as absent; a part that names a vertex beyond them is not drawn.
class Mesh final : public Asset {
 public:
  static constexpr int kMaxParts = 256;

  const std::vector<Vector3>& vertices() const { return _vertices; }
  void SetVertices(const std::vector<Vector3>& vertices);
  /// Makes them that many, keeping those that were there, and gives them to be written in place. They are uploaded
  /// again; the span lasts until the next change of the mesh.
  std::span<Vector3> EditVertices(size_t count);
  const std::vector<Vector2>& uvs() const { return _uvs; }
  void SetUvs(const std::vector<Vector2>& uvs);
  /// White where absent.
  const std::vector<Color>& colors() const { return _colors; }
  void SetColors(const std::vector<Color>& colors);
  const std::vector<Vector3>& normals() const { return _normals; }
  void SetNormals(const std::vector<Vector3>& normals);
  /// A second set of texture coordinates, for what the first set does not give: a band across a line, a light map.
  const std::vector<Vector2>& uv2s() const { return _uv2s; }
  void SetUv2s(const std::vector<Vector2>& uv2s);
  /// Unit vectors along the first texture coordinate; w is 1, or -1 where the bitangent, cross(normal, tangent) × w,
  /// is mirrored. Along +x where absent.
  const std::vector<Vector4>& tangents() const { return _tangents; }
  void SetTangents(const std::vector<Vector4>& tangents);

  /// For a `SkinnedMeshRenderer`, and for shaders that skin on the device, which read them as `aBoneIndices` and
  /// `aBoneWeights`.
  const std::vector<BoneWeight>& boneWeights() const { return _boneWeights; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  /// For each bone, from the mesh's space to the bone's, in the pose that the mesh was made in.
  const std::vector<Matrix4>& bindposes() const { return _bindposes; }
  void SetBindposes(std::vector<Matrix4> bindposes) { _bindposes = std::move(bindposes); }

  int partCount() const { return static_cast<int>(_parts.size()); }
  /// Three vertex indices a triangle; empty for a part that does not exist.
  const std::vector<int>& triangles(int part = 0) const;
  /// Adds parts as needed. Throws `Error` for a negative index, or a count that is no multiple of three.
  void SetTriangles(const std::vector<int>& indices, int part = 0);
  /// Makes it one rectangle in the xy plane that faces -z.
  void SetQuad(Rect area, Rect uvArea = {0, 0, 1, 1});
  void Clear();
  /// A mesh of its own with the same content and name, to edit without touching this one.
  Ref<Mesh> Copy() const;

  /// Of the vertices, unless others were set.
  const Bounds& bounds() const;
  /// Kept until the vertices change. Cameras cull its renderers by them, so bounds that reach further than the
  /// vertices keep a mesh that a shader moves, or one that must never be culled, in view.
  void SetBounds(Bounds bounds);
  /// Back to those of the vertices.
  void RecalculateBounds();
  /// Moves on with every change of the content, and differs between meshes: two readings that are equal saw the same
  /// mesh as it was.
  uint64_t version() const { return _version; }

 private:
  friend class Gpu;
  friend class BatchedDraws;

  /// In the order of their attribute locations; the indices come last.
  /// `kBones` gives two: the indices at its own location and the weights at the next.
  enum Stream { kVertices, kUvs, kColors, kNormals, kUv2s, kTangents, kBones, kIndices, kStreamCount };
  struct Part {
    std::vector<int> indices;
    /// One more than the largest index.
    size_t verticesNeeded = 0;
  };

  void OnUnload() override;
  /// False when the part has nothing to draw.
  bool CanDraw(int part) const;
  /// Draws with the program in use, after uploading what has changed; `instances` times in one call when more than 1.
  void Draw(int part, int instances = 1);
  void Upload();
  /// For what writes a stream in place: only those elements are uploaded again, unless the stream has changed size.
  void MarkChanged(Stream stream, size_t first, size_t count);
  /// Gives the mesh a new version.
  void Touch() { _version = NextVersion(); }
  static uint64_t NextVersion();

  std::vector<Vector3> _vertices;
  std::vector<Vector2> _uvs;
  std::vector<Color> _colors;
  std::vector<Vector3> _normals;
  std::vector<Vector2> _uv2s;
  std::vector<Vector4> _tangents;
  std::vector<Part> _parts;
  std::vector<BoneWeight> _boneWeights;
  std::vector<Matrix4> _bindposes;
  mutable std::optional<Bounds> _bounds;

  GlName _vertexArray;
  std::array<GlName, kStreamCount> _buffers;
  /// One bit a stream, for streams to upload whole.
  unsigned _stale = 0;
  /// Elements to upload again, from the first to one past the last, of streams that are not stale as a whole.
  std::array<std::pair<size_t, size_t>, kStreamCount> _staleRanges{};
  /// The elements that each buffer holds.
  std::array<size_t, kStreamCount> _uploaded{};
  uint64_t _version = NextVersion();
  bool _hasStaleRanges = false;
};

}  // namespace motte::inline host
