#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/core/Handle.h"
#include "host/core/Maths.h"
#include "host/core/Ref.h"

namespace motte::inline host {

class Material;
class Mesh;
class SceneObject;
class Transform;

/// Cuts closed meshes into pieces, and makes physical objects of pieces. The source is never changed.
class MeshFracture {
 public:
  /// A plane: the points p with Dot(normal, p) = distance.
  struct Plane {
    Vector3 normal;
    float distance;
  };

  /// Cuts the closed, convex mesh by each plane in turn, keeping the pieces on both sides that have a volume: up to
  /// 2^n pieces for n planes. Each piece is closed, its faces wound as the source's, with flat caps where it was cut;
  /// positions, normals and texture coordinates are carried over, the caps facing out with their texture coordinates at
  /// 0. Pieces are in the source's space.
  static std::vector<Ref<Mesh>> Cut(const Mesh& mesh, std::span<const Plane> planes);
  /// The planes through `point` along the normals.
  static std::vector<Plane> PlanesThrough(Vector3 point, std::span<const Vector3> normals);
  /// Cubic units, of a closed mesh; 0 for one that has no triangles.
  static float Volume(const Mesh& mesh);

  /// An object named `name` under `parent` on `layer`, drawing `mesh` with `material`, with a convex `MeshCollider` of
  /// it and a `Rigidbody` of `mass` kilograms that falls when `useGravity`.
  static Handle<SceneObject> MakePiece(const Handle<Transform>& parent, std::string name, const Ref<Mesh>& mesh,
                                       const Ref<Material>& material, int layer, bool useGravity, float mass);
};

}  // namespace motte::inline host
