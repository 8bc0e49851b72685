#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/core/List.h"
#include "host/render/Mesh.h"

namespace motte::inline host {
class Material;
class SceneObject;
}  // namespace motte::inline host

namespace motte {

/// Breaks meshes into new ones built from copies of their data; the source is never changed. A mesh's triangles are
/// those of all its parts, in order. The copies take positions, normals, texture coordinates and tangents, each only
/// where the source has it for every vertex; colours and the second texture coordinates are left behind.
/// A source whose triangles name vertices it lacks is refused with `Error`.
class MeshUtils {
 public:
  /// The three vertex indices of a triangle.
  using Triangle = std::array<int, 3>;

  /// Pieces of at most `BreakTrianglesCount` consecutive triangles each, with only the vertices they use. Throws
  /// `Error` for a count below 1.
  static Ref<List<Ref<Mesh>>> BreakMesh(const Mesh& SrcMesh, int BreakTrianglesCount);
  /// The distinct vertex indices of each connected part, in the order of their first use.
  static Ref<List<std::vector<int>>> BreakMeshConnectData(const Mesh& srcMesh);
  /// One mesh for each connected part, its vertices numbered in ascending source order.
  static Ref<List<Ref<Mesh>>> BreakMeshConnectMesh(const Mesh& srcMesh);
  /// Shatters the flat quad of the object's mesh into `rows` × `cols` jittered boxes of `thick` that fly apart under
  /// physics, and gives their new root, under the source's parent at its position; none, and nothing made, for fewer
  /// than two rows or columns or a thickness that is not above 0. Each box takes the source's material and layer,
  /// gravity by `useGravity` and an equal share of `mass` in kilograms. The four around the middle are pushed away from
  /// it by `forces` newtons along x and y, and all of them by a thirtieth of that, in whole newtons, along -z. The
  /// source is left as it is. Throws `Error` for an object without a quad or a renderer.
  static Handle<SceneObject> ExplosionGameObject(const SceneObject& srcGo, int rows, int cols, float thick, int forces,
                                                 bool useGravity, float mass);

  /// The piece of up to `maxTriCount` triangles from the triangle index `startIndex` on, its vertices numbered in the
  /// order of their first use.
  static Ref<Mesh> CreateNewSubMesh(int maxTriCount, int startIndex, const Mesh& SrcMesh);
  /// Numbers the distinct indices of the list 0, 1, 2, ... in the order in which they first occur.
  static std::unordered_map<int, int> GetIndexMap(std::span<const int> list);
  /// Three entries of the list a triangle; an incomplete one at the end is dropped.
  static std::vector<Triangle> CreatTrisPointIndexList(std::span<const int> srcTris);
  /// The connected parts: the triangles that reach each other through shared vertex indices, each triangle in one
  /// part and in its order. The parts are numbered in the order of their first triangles. Throws `Error` for a
  /// negative index.
  static std::vector<std::vector<Triangle>> CreatTrisConnentGroup(std::span<const Triangle> tris);

  /// Cuts the flat quad of the object's mesh into `rows` × `cols` cells, row 0 at the bottom and column 0 at the left,
  /// and moves the grid's points that are no corners by up to a fifth of a cell along the quad's edges (the inner ones
  /// both ways), their texture coordinates with them. The quad's vertices 0, 2 and 3 are its bottom-left, bottom-right
  /// and top-left corners. Each cell is two triangles, and the grid has neither normals nor tangents. Throws `Error`
  /// for an object without a quad, or fewer than one row or column.
  static Ref<Mesh> CreateDebrisMesh(const SceneObject& srcGo, int rows, int cols);
  /// One box for each cell of a debris grid, its corners scaled by `srcScale`: vertices 0 to 3 the cell's
  /// bottom-left, top-right, bottom-right and top-left corners, 4 to 7 the same `thick` further along +z with the same
  /// texture coordinates.
  static std::vector<Ref<Mesh>> CreateExplosionDebris(const Mesh& debrisMesh, Vector3 srcScale, float thick);
  /// Makes an object of each piece under a new root: its mesh drawn with `material`, a convex `MeshCollider` and a
  /// `Rigidbody` of `useGravity` and an equal share of `mass` (kilograms), all on the source's layer. Piece k lies in
  /// row k / `cols` and column k % `cols`. Each piece is pushed once, along world axes, by a force of -(`forces` / 30)
  /// newtons along z in whole units, and the four around the grid's middle also by `forces` away from it along x and y.
  /// Then the root goes under the source's parent, at the source's position. Throws `Error` for fewer than one row or
  /// column.
  static Handle<SceneObject> CreateDebrisObjects(const SceneObject& srcGo, const std::vector<Ref<Mesh>>& meshes,
                                                 const Ref<Material>& material, int rows, int cols, int forces,
                                                 bool useGravity, float mass);
};

}  // namespace motte
