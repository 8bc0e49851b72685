/*
 * Keeps a mesh's vertex streams and triangle parts in memory and mirrors them to GL buffers when
 * it is drawn. Setters replace a whole array and set its bit in `_stale`, while `MarkChanged`
 * notes a range of elements. `Draw` makes the GL objects on first use, has `Upload` send what
 * changed, and then draws one part's slice of the shared index buffer. It indexes the part
 * unchecked, so `CanDraw` must have accepted that part first. Bounds are worked out when asked for
 * and dropped when vertices change.
 */
#include "host/render/Mesh.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <atomic>

#include "host/core/Error.h"
#include "host/core/LogOnce.h"
#include "host/render/gl/Gpu.h"

namespace motte::inline host {

uint64_t Mesh::NextVersion() {
  // Meshes are also made on the threads that decode bundles.
  static std::atomic<uint64_t> last = 0;
  // One counter serves all meshes, so no number is given twice.
  return ++last;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
  _vertices = vertices;
  _bounds.reset();
  _stale |= 1U << kVertices;
  Touch();
}

// Vertices below `count` keep their values. The caller writes through the span after the marks are
// set, so it must finish before `bounds` or `Draw` runs: later writes go unnoticed. Resizing the
// vertices again can invalidate the span.
std::span<Vector3> Mesh::EditVertices(size_t count) {
  _vertices.resize(count);
  _bounds.reset();
  _stale |= 1U << kVertices;
  Touch();
  return _vertices;
}

void Mesh::SetUvs(const std::vector<Vector2>& uvs) {
  _uvs = uvs;
  _stale |= 1U << kUvs;
  Touch();
}

void Mesh::SetColors(const std::vector<Color>& colors) {
  _colors = colors;
  _stale |= 1U << kColors;
  Touch();
}

void Mesh::SetNormals(const std::vector<Vector3>& normals) {
  _normals = normals;
  _stale |= 1U << kNormals;
  Touch();
}

void Mesh::SetUv2s(const std::vector<Vector2>& uv2s) {
  _uv2s = uv2s;
  _stale |= 1U << kUv2s;
  Touch();
}

void Mesh::SetTangents(const std::vector<Vector4>& tangents) {
  _tangents = tangents;
  _stale |= 1U << kTangents;
  Touch();
}

const std::vector<int>& Mesh::triangles(int part) const {
  // The result is a reference, so an absent part needs an empty list that outlives the call.
  static const std::vector<int> none;
  return part >= 0 && part < partCount() ? _parts[part].indices : none;
}

void Mesh::SetTriangles(const std::vector<int>& indices, int part) {
  if (part < 0 || part >= kMaxParts) throw Error(fmt::format("A mesh cannot have a part {}", part));
  if (indices.size() % 3 != 0) throw Error("A triangle takes three indices");
  // One more than the highest index: {0, 1, 2, 2, 3, 0} needs 4. `CanDraw` can then compare two
  // numbers instead of scanning the indices. Triangles may thus be set before their vertices.
  size_t verticesNeeded = 0;
  for (const int index : indices) {
    if (index < 0) throw Error("A vertex index cannot be negative");
    verticesNeeded = std::max(verticesNeeded, static_cast<size_t>(index) + 1);
  }
  if (part < partCount()) {
    _parts[part].indices = indices;
    _parts[part].verticesNeeded = verticesNeeded;
  } else {
    // `indices` may be those of another part, which adding parts would move.
    Part added{indices, verticesNeeded};
    // Any gap is filled with empty parts: setting part 2 of an empty mesh also makes parts 0 and
    // 1.
    _parts.resize(part);
    _parts.push_back(std::move(added));
  }
  _stale |= 1U << kIndices;
  Touch();
}

void Mesh::SetQuad(Rect area, Rect uvArea) {
  // This also marks every stream stale, so the corners can be pushed straight into the arrays.
  Clear();
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    _vertices.push_back({area.x + corner.x * area.width, area.y + corner.y * area.height, 0});
    _uvs.push_back(Vector2{uvArea.x, uvArea.y} + corner * uvArea.size());
  }
  // The corners run clockwise from the bottom left with y upwards, and both triangles keep that
  // winding.
  SetTriangles({0, 1, 2, 2, 3, 0});
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  _boneWeights = std::move(weights);
  _stale |= 1U << kBones;
  Touch();
}

void Mesh::Clear() {
  _vertices.clear();
  _uvs.clear();
  _colors.clear();
  _normals.clear();
  _uv2s.clear();
  _tangents.clear();
  _parts.clear();
  _boneWeights.clear();
  _bindposes.clear();
  _bounds.reset();
  _stale = ~0U;
  Touch();
}

Ref<Mesh> Mesh::Copy() const {
  auto copy = New<Mesh>();
  copy->name = name;
  copy->_vertices = _vertices;
  copy->_uvs = _uvs;
  copy->_colors = _colors;
  copy->_normals = _normals;
  copy->_uv2s = _uv2s;
  copy->_tangents = _tangents;
  copy->_parts = _parts;
  copy->_boneWeights = _boneWeights;
  copy->_bindposes = _bindposes;
  copy->_bounds = _bounds;
  // The copy has no GL buffers yet, so its first `Draw` must send everything.
  copy->_stale = ~0U;
  copy->Touch();
  return copy;
}

const Bounds& Mesh::bounds() const {
  if (_bounds) return *_bounds;
  // Starting from a vertex rather than from zero keeps the origin out of the box of a distant
  // mesh. Vertices (1, 0, 0) and (3, 4, 0) give the centre (2, 2, 0) and the size (2, 4, 0).
  // Without vertices the box is empty, at the origin.
  Vector3 low = _vertices.empty() ? Vector3{} : _vertices.front(), high = low;
  for (const Vector3& vertex : _vertices) {
    low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y), std::min(low.z, vertex.z)};
    high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y), std::max(high.z, vertex.z)};
  }
  return _bounds.emplace(Bounds{(low + high) / 2, high - low});
}

void Mesh::SetBounds(Bounds bounds) {
  // Given bounds hold until the vertices change or the bounds are recalculated.
  _bounds = bounds;
  Touch();
}

void Mesh::RecalculateBounds() {
  _bounds.reset();
  Touch();
}

void Mesh::OnUnload() {
  // Clearing keeps the vectors' capacity, hence the shrinking below.
  Clear();
  _vertices.shrink_to_fit();
  _uvs.shrink_to_fit();
  _colors.shrink_to_fit();
  _normals.shrink_to_fit();
  _uv2s.shrink_to_fit();
  _tangents.shrink_to_fit();
  _boneWeights.shrink_to_fit();
  _bindposes.shrink_to_fit();
  _vertexArray = {};
  _buffers = {};
  // New buffers start empty, so the counts sent to the old ones must not survive them.
  _uploaded = {};
  _staleRanges = {};
}

bool Mesh::CanDraw(int part) const {
  // An absent part also counts as empty here, which keeps the index into `_parts` below in range.
  if (triangles(part).empty()) return false;
  if (_parts[part].verticesNeeded <= _vertices.size()) return true;
  LogContentErrorOnce(fmt::format("The mesh \"{}\" has triangles that name vertices it lacks", name));
  return false;
}

void Mesh::Draw(int part, int instances) {
  if (!_vertexArray) {
    _vertexArray = GlName::Create(GlName::Kind::VertexArray);
    for (GlName& buffer : _buffers) buffer = GlName::Create(GlName::Kind::Buffer);
  }
  // Must precede `Upload`: the attribute layout and the index buffer's binding are recorded in the
  // vertex array bound at that time.
  glBindVertexArray(_vertexArray.id());
  if (_stale != 0 || _hasStaleRanges) Upload();

  size_t first = 0;
  // Parts lie one after another in the index buffer. After a part of 6 indices, the next starts at
  // byte 24.
  for (int earlier = 0; earlier < part; ++earlier) first += _parts[earlier].indices.size();
  const auto count = static_cast<GLsizei>(_parts[part].indices.size());
  const auto* offset = reinterpret_cast<const void*>(first * sizeof(int));
  if (instances > 1) {
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
  } else {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
  }
  ++Gpu::counts.drawCalls;
}

void Mesh::Upload() {
  const auto send = [&](GLenum kind, Stream stream, size_t elementSize, const void* data, size_t count) {
    auto& [first, last] = _staleRanges[stream];
    // A changed count needs a new allocation, even if just a range was marked. Otherwise the range
    // alone goes: elements 10 up to 20, at 12 bytes each, are 120 bytes from byte 120.
    const bool whole = (_stale >> stream & 1) != 0 || _uploaded[stream] != count;
    if (!whole && first >= last) return;
    glBindBuffer(kind, _buffers[stream].id());
    if (whole) {
      glBufferData(kind, static_cast<GLsizeiptr>(count * elementSize), data, GL_DYNAMIC_DRAW);
      Gpu::counts.uploadedBytes += static_cast<int64_t>(count * elementSize);
    } else {
      glBufferSubData(kind, static_cast<GLintptr>(first * elementSize),
                      static_cast<GLsizeiptr>((last - first) * elementSize),
                      static_cast<const char*>(data) + first * elementSize);
      Gpu::counts.uploadedBytes += static_cast<int64_t>((last - first) * elementSize);
    }
    ++Gpu::counts.bufferUploads;
    _uploaded[stream] = count;
    first = last = 0;
  };
  const auto upload = [&]<class T>(Stream stream, const std::vector<T>& values) {
    // A stream shorter than the vertices is switched off, as drawing would read past its end. This
    // is decided afresh for each stream, since a new vertex count can change the answer for one
    // that is not stale itself.
    const bool present = values.size() >= _vertices.size();
    (present ? glEnableVertexAttribArray : glDisableVertexAttribArray)(stream);
    // Read before `send`, which updates the count. When it is true, `send` also binds the buffer
    // that the attribute pointer then captures.
    const bool wasStale = (_stale >> stream & 1) != 0 || _uploaded[stream] != values.size();
    send(GL_ARRAY_BUFFER, stream, sizeof(T), values.data(), values.size());
    if (wasStale) glVertexAttribPointer(stream, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, nullptr);
  };
  upload(kVertices, _vertices);
  upload(kUvs, _uvs);
  upload(kColors, _colors);
  upload(kNormals, _normals);
  upload(kUv2s, _uv2s);
  upload(kTangents, _tangents);
  {
    const bool present = _boneWeights.size() >= _vertices.size() && !_boneWeights.empty();
    for (const GLuint location : {GLuint{kBones}, GLuint{kBones + 1}}) {
      (present ? glEnableVertexAttribArray : glDisableVertexAttribArray)(location);
    }
    // Most meshes have none, and send nothing for them.
    const bool wasStale = (_stale >> kBones & 1) != 0 || _uploaded[kBones] != _boneWeights.size();
    // Weights that no longer serve are sent once as an empty buffer, after which the count of 0
    // skips this.
    if (present || _uploaded[kBones] != 0) {
      send(GL_ARRAY_BUFFER, kBones, sizeof(BoneWeight), _boneWeights.data(), present ? _boneWeights.size() : 0);
    }
    if (wasStale && present) {
      // The integer variant hands the indices to the shader unconverted; the weights go to the
      // next location as floats.
      glVertexAttribIPointer(kBones, 4, GL_INT, sizeof(BoneWeight),
                             reinterpret_cast<const void*>(offsetof(BoneWeight, boneIndex)));
      glVertexAttribPointer(kBones + 1, 4, GL_FLOAT, GL_FALSE, sizeof(BoneWeight),
                            reinterpret_cast<const void*>(offsetof(BoneWeight, weight)));
    }
  }

  if ((_stale >> kIndices & 1) != 0 || _staleRanges[kIndices].first < _staleRanges[kIndices].second) {
    if (_parts.size() == 1) {
      send(GL_ELEMENT_ARRAY_BUFFER, kIndices, sizeof(int), _parts[0].indices.data(), _parts[0].indices.size());
    } else {
      // Several parts are sent in full: the buffer is allocated at its total size, then filled
      // part by part in the order that `Draw` counts on.
      size_t total = 0, offset = 0;
      for (const Part& part : _parts) total += part.indices.size();
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[kIndices].id());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(int)), nullptr, GL_DYNAMIC_DRAW);
      for (const Part& part : _parts) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(int)),
                        static_cast<GLsizeiptr>(part.indices.size() * sizeof(int)), part.indices.data());
        offset += part.indices.size();
      }
      ++Gpu::counts.bufferUploads;
      Gpu::counts.uploadedBytes += static_cast<int64_t>(total * sizeof(int));
      _uploaded[kIndices] = total;
      _staleRanges[kIndices] = {};
    }
  }
  _stale = 0;
  _hasStaleRanges = false;
  ++Gpu::counts.meshUploads;
}

void Mesh::MarkChanged(Stream stream, size_t first, size_t count) {
  if (count == 0) return;
  auto& [from, to] = _staleRanges[stream];
  // Ranges are half open and merge into one that spans both: 2 up to 5 and then 10 up to 12 become
  // 2 up to 12. An empty range must not join in, or its 0 would drag the start down.
  from = from < to ? std::min(from, first) : first;
  to = std::max(to, first + count);
  _hasStaleRanges = true;
  if (stream == kVertices) _bounds.reset();
  Touch();
}

}  // namespace motte::inline host
