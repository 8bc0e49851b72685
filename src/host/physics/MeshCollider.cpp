#include "host/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include "host/physics/ColliderTree.h"
#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Points this close to a plane, as a share of the mesh's size, lie in it.
constexpr float kFlatness = 1e-5F;
/// The most that a solid shrinks for the world's margin, as a share of the distance from its middle to its nearest
/// face.
constexpr float kMostShrinking = 0.25F;
/// How far a ray's way in may pass its way out, as a share of the distance, and still meet a flat solid.
constexpr float kSlack = 1e-5F;

/// A surface of triangles that keeps them.
class SurfaceShape final : public btBvhTriangleMeshShape {
 public:
  explicit SurfaceShape(std::unique_ptr<btTriangleMesh> triangles)
      : btBvhTriangleMeshShape(triangles.get(), true), _triangles(std::move(triangles)) {}

 private:
  std::unique_ptr<btTriangleMesh> _triangles;
};

Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

/// The corners of one face of a hull, in order.
std::vector<Vector3> FaceOf(const btConvexHullComputer& hull, int face) {
  std::vector<Vector3> corners;
  const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
  const btConvexHullComputer::Edge* edge = first;
  do {
    corners.push_back(FromBullet(hull.vertices[edge->getTargetVertex()]));
    edge = edge->getNextEdgeOfFace();
  } while (edge != first);
  return corners;
}

/// The unit normal of a polygon, by the sum of its edges' cross products; zero for one of no area.
Vector3 NormalOf(const std::vector<Vector3>& polygon) {
  Vector3 sum;
  for (size_t index = 0; index < polygon.size(); ++index) {
    sum += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
  }
  return Normalized(sum);
}

}  // namespace

void MeshCollider::OnCreate() {
  if (_mesh) return;
  if (const Handle<MeshHolder> holder = GetComponent<MeshHolder>(); holder && holder->sharedMesh)
    SetSharedMesh(holder->sharedMesh);
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
  _mesh = std::move(mesh);
  Cook();
}

void MeshCollider::SetConvex(bool convex) {
  if (std::exchange(_convex, convex) != convex) Cook();
}

void MeshCollider::Cook() {
  _bounds = {};
  _corners.clear();
  _hull.clear();
  _planes.clear();
  if (_mesh) {
    const std::vector<Vector3>& vertices = _mesh->vertices();
    std::vector<Vector3> points;
    for (const Vector3 vertex : vertices) {
      if (!IsFinite(vertex)) continue;
      if (points.empty()) _bounds = {vertex, {}};
      _bounds.Encapsulate(vertex);
      points.push_back(vertex);
    }
    for (int part = 0; part < _mesh->partCount(); ++part) {
      const std::vector<int>& indices = _mesh->triangles(part);
      for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array<int, 3> corners{indices[first], indices[first + 1], indices[first + 2]};
        const bool isWhole = std::ranges::all_of(corners, [&](int index) {
          return static_cast<size_t>(index) < vertices.size() && IsFinite(vertices[index]);
        });
        if (!isWhole) continue;
        for (const int index : corners) _corners.push_back(vertices[index]);
      }
    }
    if (_convex && !points.empty()) {
      _hull = std::move(points);
      CookHull();
    }
  }
  MarkReshaped();
}

void MeshCollider::CookHull() {
  btConvexHullComputer computer;
  computer.compute(&_hull[0].x, sizeof(Vector3), static_cast<int>(_hull.size()), 0, 0);
  _hull.clear();
  Vector3 middle;
  for (int index = 0; index < computer.vertices.size(); ++index) {
    _hull.push_back(FromBullet(computer.vertices[index]));
    middle += _hull.back() / static_cast<float>(computer.vertices.size());
  }

  // Each face faces away from the middle.
  std::vector<Vector3> someFace;
  for (int face = 0; face < computer.faces.size(); ++face) {
    std::vector<Vector3> corners = FaceOf(computer, face);
    Vector3 normal = NormalOf(corners);
    if (normal == Vector3{}) continue;
    if (Dot(normal, corners[0] - middle) < 0) normal = -normal;
    _planes.push_back({normal, Dot(normal, corners[0])});
    if (someFace.empty()) someFace = std::move(corners);
  }
  if (_planes.empty()) return;

  // A flat solid is a polygon: both sides of it, and its edges.
  const Plane side = _planes.front();
  const float tolerance = kFlatness * Length(_bounds.size);
  const bool isFlat = std::ranges::all_of(
      _hull, [&](Vector3 corner) { return std::abs(Dot(side.normal, corner) - side.distance) <= tolerance; });
  if (!isFlat) return;
  _planes = {side, {-side.normal, -side.distance}};
  for (size_t index = 0; index < someFace.size(); ++index) {
    const Vector3 from = someFace[index];
    Vector3 outward = Normalized(Cross(someFace[(index + 1) % someFace.size()] - from, side.normal));
    if (Dot(outward, from - middle) < 0) outward = -outward;
    _planes.push_back({outward, Dot(outward, from)});
  }
}

Vector3 MeshCollider::HalfExtents(Vector3 scale) const { return _bounds.size * 0.5F * scale; }

std::optional<Collider::Contact> MeshCollider::Intersect(const Ray& ray, float maxDistance,
                                                         Vector3 /*halfExtents*/) const {
  const Vector3 scale = transform().worldScale();
  const float volume = scale.x * scale.y * scale.z;
  if (volume == 0 || !std::isfinite(volume)) return std::nullopt;
  // In the mesh's own space a step along the ray is as long, in steps, as in the world.
  const Ray inMesh{Divide(ray.origin, scale) + _bounds.center, Divide(ray.direction, scale)};
  std::optional<Contact> contact =
      _convex ? IntersectHull(inMesh, maxDistance) : IntersectSurface(inMesh, maxDistance, volume < 0);
  if (contact) contact->normal = Normalized(Divide(contact->normal, scale));
  return contact;
}

std::optional<Collider::Contact> MeshCollider::IntersectHull(const Ray& ray, float maxDistance) const {
  if (_planes.empty()) return std::nullopt;
  float in = -std::numeric_limits<float>::infinity();
  float out = maxDistance;
  Vector3 normal;
  for (const auto& [faceNormal, distance] : _planes) {
    const float approach = Dot(faceNormal, ray.direction);
    const float gap = distance - Dot(faceNormal, ray.origin);
    if (approach == 0) {
      if (gap < 0) return std::nullopt;
      continue;
    }
    const float at = gap / approach;
    if (approach > 0) {
      out = std::min(out, at);
    } else if (at > in) {
      in = at;
      normal = faceNormal;
    }
  }
  // A ray from inside crosses no face on its way in.
  if (!(in >= 0) || in > out + kSlack * std::max(1.0F, in)) return std::nullopt;
  return Contact{in, normal};
}

std::optional<Collider::Contact> MeshCollider::IntersectSurface(const Ray& ray, float maxDistance,
                                                                bool mirrored) const {
  const float facing = mirrored ? -1 : 1;
  std::optional<Contact> nearest;
  float reach = maxDistance;
  for (size_t first = 0; first < _corners.size(); first += 3) {
    const Vector3 corner = _corners[first];
    const Vector3 edge1 = _corners[first + 1] - corner;
    const Vector3 edge2 = _corners[first + 2] - corner;
    // The front of a triangle is where its corners run clockwise; a mirror turns it round.
    const Vector3 front = Cross(edge1, edge2) * facing;
    if (!(Dot(front, ray.direction) < 0)) continue;

    const Vector3 across = Cross(ray.direction, edge2);
    const float determinant = Dot(edge1, across);
    if (determinant == 0) continue;
    const Vector3 fromCorner = ray.origin - corner;
    const float u = Dot(fromCorner, across) / determinant;
    if (!(u >= 0 && u <= 1)) continue;
    const Vector3 up = Cross(fromCorner, edge1);
    const float v = Dot(ray.direction, up) / determinant;
    if (!(v >= 0 && u + v <= 1)) continue;
    const float distance = Dot(edge2, up) / determinant;
    if (!(distance >= 0 && distance <= reach)) continue;
    reach = distance;
    nearest = Contact{distance, front};
  }
  return nearest;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vector3 scale, bool carried) const {
  const auto place = [&](Vector3 point) { return ToBullet((point - _bounds.center) * scale); };
  if (!_convex && !carried) {
    if (_corners.empty()) return nullptr;
    auto triangles = std::make_unique<btTriangleMesh>();
    for (size_t first = 0; first < _corners.size(); first += 3) {
      triangles->addTriangle(place(_corners[first]), place(_corners[first + 1]), place(_corners[first + 2]));
    }
    return std::make_unique<SurfaceShape>(std::move(triangles));
  }

  std::vector<Vector3> points;
  for (const Vector3 point : _convex ? _hull : _corners) points.push_back(FromBullet(place(point)));
  if (points.empty()) return nullptr;
  // The world rounds a solid off by its margin, so the solid shrinks by as much, and keeps its size.
  btConvexHullComputer shrunk;
  const btScalar margin =
      shrunk.compute(&points[0].x, sizeof(Vector3), static_cast<int>(points.size()), kWorldMargin, kMostShrinking);
  auto solid = std::make_unique<btConvexHullShape>();
  if (margin > 0 && shrunk.vertices.size() > 0) {
    for (int index = 0; index < shrunk.vertices.size(); ++index) solid->addPoint(shrunk.vertices[index], false);
  } else {
    for (const Vector3 point : points) solid->addPoint(ToBullet(point), false);
  }
  solid->recalcLocalAabb();
  solid->setMargin(std::max(margin, kThinnest));
  return solid;
}

}  // namespace motte::inline host
