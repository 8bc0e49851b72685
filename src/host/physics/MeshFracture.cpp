/*
 * Turns a mesh into a list of polygon faces, clips that solid by one plane after another, and
 * turns what is left back into meshes. For each plane a piece is clipped twice, the second time
 * with the plane negated, and each clip closes its half with a cap built from the points that lie
 * in the plane. The tolerance, the least volume and the winding are measured once on the source
 * and hold for all cuts, so they do not drift as pieces shrink. The caps are right just for convex
 * solids, as their corners are ordered by angle around a middle point.
 */
#include "host/physics/MeshFracture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/physics/MeshCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/render/Mesh.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Points this close to a plane, as a share of the mesh's size, lie in it.
constexpr float kFlatness = 1e-5F;
/// Pieces smaller than this share of the source are slivers, and dropped.
constexpr float kLeastShare = 1e-6F;

// The normal and texture coordinates travel with the position, so a cut edge can blend all three
// with one share.
struct Corner {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};
using Polygon = std::vector<Corner>;
/// A closed piece, as its faces.
using Solid = std::vector<Polygon>;

// Blending two unit normals gives a shorter vector, so it is brought back to length 1: halfway
// between (1, 0, 0) and (0, 1, 0) the blend is only about 0.71 long.
Corner Mix(const Corner& a, const Corner& b, float t) {
  return {LerpUnclamped(a.position, b.position, t), Normalized(LerpUnclamped(a.normal, b.normal, t)),
          LerpUnclamped(a.uv, b.uv, t)};
}

/// Six times the signed volume: positive when the triangles turn counter-clockwise seen from outside.
float SixVolume(Vector3 a, Vector3 b, Vector3 c) { return Dot(a, Cross(b, c)); }

// Sums the tetrahedra between the origin and each triangle of the faces. Where the origin lies
// does not matter for a closed solid, as the parts outside it cancel. The result is negative when
// the faces turn clockwise seen from outside, which Cut uses to learn the winding.
float VolumeOf(const Solid& solid) {
  float six = 0;
  for (const Polygon& face : solid) {
    for (size_t k = 1; k + 1 < face.size(); ++k) {
      six += SixVolume(face[0].position, face[k].position, face[k + 1].position);
    }
  }
  return six / 6;
}

Solid SolidOf(const Mesh& mesh) {
  const std::vector<Vector3>& positions = mesh.vertices();
  // Normals and texture coordinates are used only when there is one for each vertex; otherwise the
  // corners get the triangle's own normal and zero coordinates.
  const bool hasNormals = mesh.normals().size() == positions.size();
  const bool hasUvs = mesh.uvs().size() == positions.size();
  Solid solid;
  for (int part = 0; part < mesh.partCount(); ++part) {
    const std::vector<int>& indices = mesh.triangles(part);
    // One or two indices left over at the end of a part make no triangle and are skipped.
    for (size_t k = 0; k + 2 < indices.size(); k += 3) {
      const int at[3] = {indices[k], indices[k + 1], indices[k + 2]};
      const Vector3 facing =
          Normalized(Cross(positions[at[1]] - positions[at[0]], positions[at[2]] - positions[at[0]]));
      Polygon& face = solid.emplace_back();
      for (const int index : at) {
        face.push_back(
            {positions[index], hasNormals ? mesh.normals()[index] : facing, hasUvs ? mesh.uvs()[index] : Vector2{}});
      }
    }
  }
  return solid;
}

/// The cap's corners, counter-clockwise seen from along `normal`, without repeats.
Polygon Cap(Polygon points, Vector3 normal, float tolerance) {
  // Neighbouring faces share the edge that was cut, so the same crossing arrives from both of
  // them.
  Polygon distinct;
  for (const Corner& point : points) {
    const bool seen = std::ranges::any_of(
        distinct, [&](const Corner& other) { return Length(other.position - point.position) <= tolerance; });
    if (!seen) distinct.push_back({point.position, normal, {}});
  }
  // A plane that touches the solid in a corner or an edge gives fewer than three points, and there
  // is nothing to close.
  if (distinct.size() < 3) return {};
  Vector3 middle;
  for (const Corner& corner : distinct) middle += corner.position;
  middle = middle / static_cast<float>(distinct.size());
  // The helper axis must not run along the normal, or the cross product would vanish: a normal of
  // (1, 0, 0) takes the y axis instead. Since v is Cross(normal, u), growing angles turn
  // counter-clockwise seen from along the normal.
  const Vector3 u = Normalized(Cross(std::abs(normal.x) < 0.9F ? Vector3{1, 0, 0} : Vector3{0, 1, 0}, normal));
  const Vector3 v = Cross(normal, u);
  const auto angle = [&](const Corner& corner) {
    const Vector3 offset = corner.position - middle;
    return std::atan2(Dot(offset, v), Dot(offset, u));
  };
  // Order by angle gives the outline because the section of a convex solid is convex and its
  // middle lies inside.
  std::ranges::sort(distinct, {}, angle);
  // Corners where the cut crossed a face's inner edge lie on the cap's sides, and add nothing.
  for (size_t k = 0; k < distinct.size() && distinct.size() > 3;) {
    const Vector3 before = distinct[(k + distinct.size() - 1) % distinct.size()].position;
    const Vector3 after = distinct[(k + 1) % distinct.size()].position;
    const Vector3 at = distinct[k].position;
    // The cross product grows with the lengths of both sides, so the limit is scaled by them too.
    // After an erase k stays, as the next corner has moved into its place and has new neighbours.
    if (Length(Cross(at - before, after - at)) <= tolerance * (Length(at - before) + Length(after - at))) {
      distinct.erase(distinct.begin() + static_cast<ptrdiff_t>(k));
    } else {
      ++k;
    }
  }
  return distinct;
}

/// The part of the solid where Dot(normal, p) <= distance, closed by a cap; none when nothing of it is left.
Solid Clip(const Solid& solid, Vector3 normal, float distance, float tolerance, bool counterClockwise) {
  // A plane that cuts nothing away leaves the solid whole, even where a face of it lies in the plane.
  const bool cuts = std::ranges::any_of(solid, [&](const Polygon& face) {
    return std::ranges::any_of(
        face, [&](const Corner& corner) { return Dot(normal, corner.position) - distance > tolerance; });
  });
  if (!cuts) return solid;
  Solid kept;
  Polygon onPlane;
  for (const Polygon& face : solid) {
    Polygon clipped;
    for (size_t k = 0; k < face.size(); ++k) {
      const Corner& a = face[k];
      const Corner& b = face[(k + 1) % face.size()];
      const float da = Dot(normal, a.position) - distance;
      const float db = Dot(normal, b.position) - distance;
      // Corners in the plane count as kept, so both halves of a cut get them.
      if (da <= tolerance) clipped.push_back(a);
      if (std::abs(da) <= tolerance) onPlane.push_back(a);
      // An edge is split only when its ends lie clearly on opposite sides; an end in the plane is
      // already a point of the cut. With da = -1 and db = 3 the share is -1 / -4 = 0.25, a quarter
      // of the way from a to b.
      if ((da < -tolerance && db > tolerance) || (da > tolerance && db < -tolerance)) {
        clipped.push_back(Mix(a, b, da / (da - db)));
        onPlane.push_back(clipped.back());
      }
    }
    // A face that meets the kept side in just an edge or a corner has no area left there.
    if (clipped.size() >= 3) kept.push_back(std::move(clipped));
  }
  Polygon cap = Cap(std::move(onPlane), normal, tolerance);
  if (!cap.empty()) {
    // The plane's normal points out of the kept half, so the cap comes counter-clockwise seen from
    // outside and is turned round for a source wound the other way.
    if (!counterClockwise) std::ranges::reverse(cap);
    kept.push_back(std::move(cap));
  }
  return kept;
}

// Corners are not shared between faces, so the edge between a cap and a side stays sharp. The fan
// needs convex faces: five corners starting at 10 give (10, 11, 12), (10, 12, 13) and (10, 13,
// 14). All parts of the source end up in one list of triangles.
Ref<Mesh> MeshOf(const Solid& solid, const std::string& name) {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  for (const Polygon& face : solid) {
    const int first = static_cast<int>(positions.size());
    for (const Corner& corner : face) {
      positions.push_back(corner.position);
      normals.push_back(corner.normal);
      uvs.push_back(corner.uv);
    }
    for (int k = 1; k + 1 < static_cast<int>(face.size()); ++k) {
      triangles.insert(triangles.end(), {first, first + k, first + k + 1});
    }
  }
  auto mesh = New<Mesh>();
  mesh->name = name;
  mesh->SetVertices(positions);
  mesh->SetNormals(normals);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace

std::vector<Ref<Mesh>> MeshFracture::Cut(const Mesh& mesh, std::span<const Plane> planes) {
  Solid whole = SolidOf(mesh);
  const float volume = VolumeOf(whole);
  if (whole.empty()) return {};
  const float size = Length(mesh.bounds().size);
  // The floor under the size keeps the tolerance above zero for a mesh of no extent. A mesh of
  // size 2 gets 2e-5.
  const float tolerance = std::max(size, 1e-6F) * kFlatness;
  const float least = std::abs(volume) * kLeastShare;
  const bool counterClockwise = volume >= 0;

  std::vector<Solid> pieces{std::move(whole)};
  for (const Plane& plane : planes) {
    const Vector3 normal = Normalized(plane.normal);
    // A plane without a direction or a finite distance is passed over, and the pieces stay as they
    // were.
    if (normal == Vector3{} || !std::isfinite(plane.distance)) continue;
    // The distance shrinks with the normal: normal (0, 2, 0) with distance 4 is the plane y = 2.
    const float distance = plane.distance / Length(plane.normal);
    std::vector<Solid> cut;
    for (const Solid& piece : pieces) {
      // Negating both normal and distance keeps the same plane but swaps the side that is kept: y
      // <= 2, then -y <= -2.
      for (const float side : {1.0F, -1.0F}) {
        Solid half = Clip(piece, normal * side, distance * side, tolerance, counterClockwise);
        // No solid with flat faces closes with fewer than four, so a side that holds just a face
        // in the plane and its cap is dropped.
        if (half.size() >= 4 && std::abs(VolumeOf(half)) > least) cut.push_back(std::move(half));
      }
    }
    pieces = std::move(cut);
  }

  std::vector<Ref<Mesh>> meshes;
  for (const Solid& piece : pieces) meshes.push_back(MeshOf(piece, fmt::format("{} {}", mesh.name, meshes.size())));
  return meshes;
}

std::vector<MeshFracture::Plane> MeshFracture::PlanesThrough(Vector3 point, std::span<const Vector3> normals) {
  std::vector<Plane> planes;
  // The normal may have any length, as Cut divides the distance by it: (0, 2, 0) through (1, 2, 3)
  // gives 4, the plane y = 2.
  for (const Vector3 normal : normals) planes.push_back({normal, Dot(normal, point)});
  return planes;
}

float MeshFracture::Volume(const Mesh& mesh) { return std::abs(VolumeOf(SolidOf(mesh))); }

Handle<SceneObject> MeshFracture::MakePiece(const Handle<Transform>& parent, std::string name, const Ref<Mesh>& mesh,
                                            const Ref<Material>& material, int layer, bool useGravity, float mass) {
  const Handle<SceneObject> piece = SceneObject::Create(std::move(name), parent);
  piece->SetLayer(layer);
  // The holder gets its mesh before the collider is added, because a collider without a mesh of
  // its own takes the holder's when created.
  piece->AddComponent<MeshHolder>()->SetMesh(mesh);
  piece->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  piece->AddComponent<MeshCollider>()->SetConvex(true);
  const Handle<Rigidbody> body = piece->AddComponent<Rigidbody>();
  body->SetUseGravity(useGravity);
  body->SetMass(mass);
  return piece;
}

}  // namespace motte::inline host
