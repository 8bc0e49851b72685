/*
 * Takes meshes apart in two ways: by copying triangles of a source into new meshes, and by
 * rebuilding a quad as a grid of loose boxes. The copying paths read their indices through
 * TrianglesOf, which checks them, choose either consecutive runs or connected parts, and build
 * each piece in Renumbered from a map of old to new vertex numbers. The box path runs
 * CreateDebrisMesh, CreateExplosionDebris and CreateDebrisObjects in that order, and each step
 * relies on the index or cell order that the one before it produced.
 */
#include "worldmap/breaking/MeshUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "host/core/Error.h"
#include "host/core/Random.h"
#include "host/core/Settings.h"
#include "host/physics/MeshFracture.h"
#include "host/physics/Rigidbody.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"

namespace motte {
namespace {

/// The triangles of all the mesh's parts, each index checked against its vertices.
std::vector<int> TrianglesOf(const Mesh& mesh) {
  std::vector<int> all;
  for (int part = 0; part < mesh.partCount(); ++part) {
    const std::vector<int>& indices = mesh.triangles(part);
    all.insert(all.end(), indices.begin(), indices.end());
  }
  const auto count = static_cast<int>(mesh.vertices().size());
  // This check is what lets Pick and CreateExplosionDebris index the vertices without testing each
  // access.
  for (const int index : all) {
    if (index < 0 || index >= count) {
      throw Error(fmt::format("The mesh \"{}\" names the vertex {} in its triangles, but has {} vertices", mesh.name,
                              index, count));
    }
  }
  return all;
}

// Reads `stream` unchecked, so every source index must lie inside it; Copy ensures this by
// skipping streams shorter than the vertex list.
template <class T>
std::vector<T> Pick(const std::vector<T>& stream, std::span<const int> sources) {
  std::vector<T> picked;
  picked.reserve(sources.size());
  for (const int source : sources) picked.push_back(stream[source]);
  return picked;
}

/// A new mesh of the source's vertices `sources`, in that order, and `triangles` over the new numbers. It takes the
/// positions, normals, texture coordinates and tangents, each stream only where the source has it for every vertex.
Ref<Mesh> Copy(const Mesh& source, std::span<const int> sources, const std::vector<int>& triangles) {
  const Ref<Mesh> copy = New<Mesh>();
  const size_t count = source.vertices().size();
  copy->SetVertices(Pick(source.vertices(), sources));
  if (source.normals().size() >= count) copy->SetNormals(Pick(source.normals(), sources));
  if (source.uvs().size() >= count) copy->SetUvs(Pick(source.uvs(), sources));
  if (source.tangents().size() >= count) copy->SetTangents(Pick(source.tangents(), sources));
  copy->SetTriangles(triangles);
  return copy;
}

/// The mesh of those source indices, numbered by `map`.
Ref<Mesh> Renumbered(const Mesh& source, std::span<const int> indices, const std::unordered_map<int, int>& map) {
  // The map must number its keys 0 to size - 1 without gaps, as GetIndexMap does, because each
  // number is used as a position here. For the indices 7, 3, 7 the map is 7→0, 3→1, which gives
  // the sources {7, 3} and the triangle 0, 1, 0.
  std::vector<int> sources(map.size());
  for (const auto& [old, renumbered] : map) sources[renumbered] = old;
  std::vector<int> triangles;
  triangles.reserve(indices.size());
  for (const int index : indices) triangles.push_back(map.at(index));
  return Copy(source, sources, triangles);
}

// Flattens triangles back into an index list, keeping the corner order and so the winding.
std::vector<int> IndicesOf(std::span<const MeshUtils::Triangle> tris) {
  std::vector<int> indices;
  indices.reserve(tris.size() * 3);
  for (const MeshUtils::Triangle& triangle : tris) indices.insert(indices.end(), triangle.begin(), triangle.end());
  return indices;
}

/// Up to `maxTriCount` triangles of `all` from the index `start` on.
Ref<Mesh> SubMesh(const Mesh& source, std::span<const int> all, int start, int maxTriCount) {
  // `start` is a position in the index list, not a triangle number, and out-of-range values are
  // pulled back to the ends. With 10 indices and a start of 4, (10 - 4) / 3 allows two triangles,
  // the indices 4 to 9.
  start = std::clamp(start, 0, static_cast<int>(all.size()));
  // A negative limit becomes 0 first, since std::clamp needs its upper bound to be no lower than
  // its lower one.
  const int count = std::clamp((static_cast<int>(all.size()) - start) / 3, 0, std::max(maxTriCount, 0));
  const std::span<const int> indices = all.subspan(start, static_cast<size_t>(count) * 3);
  return Renumbered(source, indices, MeshUtils::GetIndexMap(indices));
}

// The spans passed along here view temporaries that live until the end of the full expression, and
// the result holds its own copies of the triangles.
std::vector<std::vector<MeshUtils::Triangle>> PartsOf(const Mesh& mesh) {
  return MeshUtils::CreatTrisConnentGroup(MeshUtils::CreatTrisPointIndexList(TrianglesOf(mesh)));
}

/// Disjoint sets of vertex indices, with path halving.
class VertexSets {
 public:
  // Each index starts as its own parent, which makes it the root of a set of one.
  explicit VertexSets(int count) : _parent(count) { std::iota(_parent.begin(), _parent.end(), 0); }

  // Follows parents to the root and points the nodes it visits at their grandparents, which
  // shortens later walks without changing which root a set has.
  int Root(int index) {
    while (_parent[index] != index) index = _parent[index] = _parent[_parent[index]];
    return index;
  }
  // Hangs one root under the other; for two indices of the same set this writes the root's own
  // number back and changes nothing.
  void Join(int a, int b) { _parent[Root(a)] = Root(b); }

 private:
  std::vector<int> _parent;
};

/// Uniform in -limit .. limit, from the seeded source, so that pictures repeat.
float Jitter(float limit) { return Random::Range(-limit, limit); }

// A side of zero length gives 0 instead of a division by zero, which would put NaN or infinity
// into the texture coordinates.
float Over(float part, float whole) { return whole > 0 ? part / whole : 0; }

/// The box faces of a debris piece: front, left, back, right, top and bottom.
const std::vector<int> kBoxTriangles{0, 1, 2, 0, 3, 1, 4, 3, 0, 4, 7, 3, 6, 7, 4, 6, 5, 7,
                                     2, 5, 6, 2, 1, 5, 3, 5, 1, 3, 7, 5, 4, 2, 6, 4, 0, 2};

/// -1 for the row or column just below the grid's middle, 1 for the one just above it, and 0 for the others.
int SideOfMiddle(int at, int count) {
  // Of 4 columns, 1 gives -1 and 2 gives 1; of 5, where 5 / 2 is 2, it is again columns 1 and 2.
  if (at == count / 2 - 1) return -1;
  return at == count / 2 ? 1 : 0;
}

/// The push of the piece in that row and column.
Vector3 PushOf(int row, int col, int rows, int cols, int forces) {
  // The division is on integers and truncates, so 100 gives -3. Widening first keeps the negation
  // of the lowest int in range.
  const auto back = static_cast<float>(-static_cast<int64_t>(forces) / 30);
  const int across = SideOfMiddle(col, cols), up = SideOfMiddle(row, rows);
  // Both the row and the column must touch the middle, which limits the sideways push to four
  // pieces. In a 4 × 4 grid with a force of 300, the piece in row 1, column 2 gets (300, -300,
  // -10).
  if (across == 0 || up == 0) return {0, 0, back};
  const auto force = static_cast<float>(forces);
  return {force * static_cast<float>(across), force * static_cast<float>(up), back};
}

}  // namespace

Ref<List<Ref<Mesh>>> MeshUtils::BreakMesh(const Mesh& SrcMesh, int BreakTrianglesCount) {
  // A count below 1 would yield empty pieces, and the loop below would never advance.
  if (BreakTrianglesCount < 1) {
    throw Error(fmt::format("Cannot break a mesh into pieces of {} triangles", BreakTrianglesCount));
  }
  const std::vector<int> all = TrianglesOf(SrcMesh);
  const Ref<List<Ref<Mesh>>> pieces = New<List<Ref<Mesh>>>();
  // Each piece advances `start` by the indices it took, at least 3 and no more than are left, so
  // the unsigned subtraction cannot wrap. One or two indices left at the end are dropped.
  for (size_t start = 0; all.size() - start >= 3;) {
    pieces->items.push_back(SubMesh(SrcMesh, all, static_cast<int>(start), BreakTrianglesCount));
    start += pieces->items.back()->triangles().size();
  }
  return pieces;
}

Handle<SceneObject> MeshUtils::ExplosionGameObject(const SceneObject& srcGo, int rows, int cols, float thick,
                                                   int forces, bool useGravity, float mass) {
  // Written as a negation so that a NaN thickness is turned away too.
  if (rows < 2 || cols < 2 || !(thick > 0)) return {};
  const Ref<Mesh> grid = CreateDebrisMesh(srcGo, rows, cols);
  const Handle<Renderer> renderer = srcGo.GetComponent<Renderer>();
  if (!renderer)
    throw Error(fmt::format("The object \"{}\" has no renderer to give its debris a material", srcGo.name));
  // Objects are created only in this last step, so the errors thrown above leave nothing behind in
  // the scene. The source's scale goes into the vertices here, because CreateDebrisObjects gives
  // the root a position but no scale.
  return CreateDebrisObjects(srcGo, CreateExplosionDebris(*grid, srcGo.transform().localScale(), thick),
                             renderer->sharedMaterial(), rows, cols, forces, useGravity, mass);
}

Ref<Mesh> MeshUtils::CreateNewSubMesh(int maxTriCount, int startIndex, const Mesh& SrcMesh) {
  return SubMesh(SrcMesh, TrianglesOf(SrcMesh), startIndex, maxTriCount);
}

std::unordered_map<int, int> MeshUtils::GetIndexMap(std::span<const int> list) {
  std::unordered_map<int, int> map;
  map.reserve(list.size());
  // The size is read before the insertion, so it is the next free number, and a repeated index
  // keeps its first one: 5, 2, 5, 8 gives 5→0, 2→1, 8→2.
  for (const int index : list) map.try_emplace(index, static_cast<int>(map.size()));
  return map;
}

std::vector<MeshUtils::Triangle> MeshUtils::CreatTrisPointIndexList(std::span<const int> srcTris) {
  std::vector<Triangle> tris(srcTris.size() / 3);
  for (size_t k = 0; k < tris.size(); ++k) tris[k] = {srcTris[3 * k], srcTris[3 * k + 1], srcTris[3 * k + 2]};
  return tris;
}

// Joins the corners of every triangle in one pass and sorts the triangles by root in a second,
// since roots are final only after the last join. Vertices that share a position but not an index
// do not connect their triangles.
std::vector<std::vector<MeshUtils::Triangle>> MeshUtils::CreatTrisConnentGroup(std::span<const Triangle> tris) {
  int count = 0;
  for (const Triangle& triangle : tris) {
    for (const int index : triangle) {
      if (index < 0) throw Error(fmt::format("A triangle names the vertex {}", index));
      // The sets need a slot for each number up to the largest index, whether or not a triangle
      // uses it.
      count = std::max(count, index + 1);
    }
  }
  VertexSets sets(count);
  for (const Triangle& triangle : tris) {
    sets.Join(triangle[0], triangle[1]);
    sets.Join(triangle[0], triangle[2]);
  }

  std::vector<std::vector<Triangle>> parts;
  std::unordered_map<int, size_t> partOfRoot;
  for (const Triangle& triangle : tris) {
    // A root seen for the first time claims the next part number, and the matching empty part is
    // added right after, so that number and position agree.
    const auto [found, isNew] = partOfRoot.try_emplace(sets.Root(triangle[0]), parts.size());
    if (isNew) parts.emplace_back();
    parts[found->second].push_back(triangle);
  }
  return parts;
}

Ref<List<std::vector<int>>> MeshUtils::BreakMeshConnectData(const Mesh& srcMesh) {
  const Ref<List<std::vector<int>>> result = New<List<std::vector<int>>>();
  for (const std::vector<Triangle>& part : PartsOf(srcMesh)) {
    const std::unordered_map<int, int> map = GetIndexMap(IndicesOf(part));
    // Inverts the map: an index's number is its place in the order of first use.
    std::vector<int> distinct(map.size());
    for (const auto& [index, place] : map) distinct[place] = index;
    result->items.push_back(std::move(distinct));
  }
  return result;
}

Ref<List<Ref<Mesh>>> MeshUtils::BreakMeshConnectMesh(const Mesh& srcMesh) {
  const Ref<List<Ref<Mesh>>> result = New<List<Ref<Mesh>>>();
  for (const std::vector<Triangle>& part : PartsOf(srcMesh)) {
    const std::vector<int> indices = IndicesOf(part);
    // Only the numbering comes from the sorted copy; the triangles still follow `indices`, so
    // their winding survives. A part with the indices 9, 4, 6 numbers 4, 6, 9 as 0, 1, 2 and
    // becomes the triangle 2, 0, 1.
    std::vector<int> ascending = indices;
    std::ranges::sort(ascending);
    result->items.push_back(Renumbered(srcMesh, indices, GetIndexMap(ascending)));
  }
  return result;
}

Ref<Mesh> MeshUtils::CreateDebrisMesh(const SceneObject& srcGo, int rows, int cols) {
  if (rows < 1 || cols < 1) throw Error(fmt::format("Cannot cut a quad into {} × {} cells", rows, cols));
  const Handle<MeshHolder> holder = srcGo.GetComponent<MeshHolder>();
  const Mesh* quad = holder ? holder->sharedMesh.get() : nullptr;
  if (!quad || quad->vertices().size() < 4 || quad->uvs().size() < 4) {
    throw Error(fmt::format("The object \"{}\" has no quad to break", srcGo.name));
  }
  const Vector3 origin = quad->vertices()[0];
  const Vector2 uv0 = quad->uvs()[0];
  // Sizes are measured in the mesh's own space, before the object's scale is applied.
  const float width = Distance(origin, quad->vertices()[2]);
  const float height = Distance(origin, quad->vertices()[3]);
  const float du = quad->uvs()[2].x - uv0.x, dv = quad->uvs()[3].y - uv0.y;
  const float cw = width / static_cast<float>(cols), ch = height / static_cast<float>(rows);

  std::vector<Vector3> points;
  std::vector<Vector2> uvs;
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j <= cols; ++j) {
      const bool onBottomOrTop = i == 0 || i == rows, onLeftOrRight = j == 0 || j == cols;
      // Edge points move along their edge, inner points both ways, and corners stay.
      const float dx = onLeftOrRight ? 0 : Jitter(0.2F * cw);
      // Two neighbours can close in by at most 0.4 of a cell, so grid points never swap order. The
      // draws run row by row with x before y, and changing that order changes the result for a
      // given seed.
      const float dy = onBottomOrTop ? 0 : Jitter(0.2F * ch);
      points.push_back({origin.x + cw * static_cast<float>(j) + dx, origin.y + ch * static_cast<float>(i) + dy, 0});
      // The texture coordinates shift by the same fraction of the quad as the point, which keeps
      // the picture in place: 0.1 on a width of 2 moves u by 0.05 of `du`.
      uvs.push_back({uv0.x + du * static_cast<float>(j) / static_cast<float>(cols) + du * Over(dx, width),
                     uv0.y + dv * static_cast<float>(i) / static_cast<float>(rows) + dv * Over(dy, height)});
    }
  }
  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(rows) * cols * 6);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      // `u` is the cell's bottom-left point; a row holds cols + 1 points, so u + cols + 1 lies
      // right above it. With 3 columns, cell 0 is 0, 5, 1 and 0, 4, 5. CreateExplosionDebris picks
      // corners by their places in these six indices, so both must change together.
      const int u = i * (cols + 1) + j;
      triangles.insert(triangles.end(), {u, u + cols + 2, u + 1, u, u + cols + 1, u + cols + 2});
    }
  }
  const Ref<Mesh> grid = New<Mesh>();
  grid->SetVertices(points);
  grid->SetUvs(uvs);
  grid->SetTriangles(triangles);
  return grid;
}

std::vector<Ref<Mesh>> MeshUtils::CreateExplosionDebris(const Mesh& debrisMesh, Vector3 srcScale, float thick) {
  const std::vector<int> all = TrianglesOf(debrisMesh);
  const bool hasUvs = debrisMesh.uvs().size() >= debrisMesh.vertices().size();
  std::vector<Ref<Mesh>> pieces;
  for (size_t cell = 0; cell + 6 <= all.size(); cell += 6) {
    // Places 3 and 5 repeat the bottom-left and top-right corners, so these four are the distinct
    // ones.
    const std::array<int, 4> corners{all[cell], all[cell + 1], all[cell + 2], all[cell + 4]};
    std::vector<Vector3> vertices(8);
    std::vector<Vector2> uvs(8);
    for (size_t k = 0; k < 4; ++k) {
      vertices[k] = debrisMesh.vertices()[corners[k]] * srcScale;
      // The thickness is added after scaling, so `srcScale` does not affect it.
      vertices[k + 4] = vertices[k] + Vector3{0, 0, thick};
      if (hasUvs) uvs[k] = uvs[k + 4] = debrisMesh.uvs()[corners[k]];
    }
    const Ref<Mesh> piece = New<Mesh>();
    piece->SetVertices(vertices);
    if (hasUvs) piece->SetUvs(uvs);
    piece->SetTriangles(kBoxTriangles);
    pieces.push_back(piece);
  }
  return pieces;
}

Handle<SceneObject> MeshUtils::CreateDebrisObjects(const SceneObject& srcGo, const std::vector<Ref<Mesh>>& meshes,
                                                   const Ref<Material>& material, int rows, int cols, int forces,
                                                   bool useGravity, float mass) {
  if (rows < 1 || cols < 1) throw Error(fmt::format("Cannot lay debris out in {} × {} cells", rows, cols));
  const Handle<SceneObject> root = SceneObject::Create(srcGo.name + " debris");
  // With no meshes this divides by zero, but the loop that uses the share does not run.
  const float share = mass / static_cast<float>(meshes.size());
  for (size_t k = 0; k < meshes.size(); ++k) {
    const Handle<SceneObject> piece = MeshFracture::MakePiece(root->transform(), fmt::format("{} {}", root->name, k),
                                                              meshes[k], material, srcGo.layer(), useGravity, share);
    const int cell = static_cast<int>(k);
    // Pieces come row by row from the grid, so with 3 columns piece 7 lies in row 2, column 1.
    piece->GetComponent<Rigidbody>()->AddForce(PushOf(cell / cols, cell % cols, rows, cols, forces));
  }
  root->transform().SetParent(srcGo.transform().parent(), false);
  root->transform().SetPosition(srcGo.transform().position());
  root->SetLayer(srcGo.layer());
  return root;
}

}  // namespace motte
