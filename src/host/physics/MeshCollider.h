#pragma once

#include "host/physics/Collider.h"

namespace motte::inline host {

class Mesh;

/// The surface of a mesh, hit from the front of its triangles; or, when `convex`, the smallest convex solid around its
/// vertices, hit from outside. A body carries the convex solid of either kind. The mesh is read when it is given, so
/// give it again after editing it. Without one it takes the mesh that its object's `MeshHolder` holds when created.
class MeshCollider final : public Collider {
 public:
  const Ref<Mesh>& sharedMesh() const { return _mesh; }
  void SetSharedMesh(Ref<Mesh> mesh);
  bool convex() const { return _convex; }
  void SetConvex(bool convex);

 private:
  /// A face of the convex solid, in the mesh's space: the points p with Dot(normal, p) <= distance lie inside.
  struct Plane {
    Vector3 normal;
    float distance;
  };

  void OnCreate() override;
  Vector3 HalfExtents(Vector3 scale) const override;
  Vector3 middle() const override { return center() + _bounds.center; }
  std::optional<Contact> Intersect(const Ray& ray, float maxDistance, Vector3 halfExtents) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 scale, bool carried) const override;
  /// Reads the mesh anew.
  void Cook();
  void CookHull();
  std::optional<Contact> IntersectHull(const Ray& ray, float maxDistance) const;
  std::optional<Contact> IntersectSurface(const Ray& ray, float maxDistance, bool mirrored) const;

  Ref<Mesh> _mesh;
  bool _convex = false;
  // As read from the mesh, in its own space.
  Bounds _bounds;
  std::vector<Vector3> _corners;  ///< Three a triangle.
  std::vector<Vector3> _hull;     ///< The corners of the convex solid.
  std::vector<Plane> _planes;
};

}  // namespace motte::inline host
