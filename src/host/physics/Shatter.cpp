/*
 * Cuts the source's mesh by random planes through one point and builds a body for each piece under
 * a new root beside the source. All pieces are cut and measured before any object is made, since
 * each mass depends on the total volume. The source is switched off last.
 */
#include "host/physics/Shatter.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Random.h"
#include "host/physics/MeshFracture.h"
#include "host/render/Mesh.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// The most planes: 2^8 pieces.
constexpr int kMostCuts = 8;

/// A direction evenly spread over the sphere.
Vector3 RandomDirection() {
  // Points of the cube outside the unit ball are drawn again, or directions towards the corners
  // would come up more often. Very short ones are too, so that the division stays accurate.
  for (;;) {
    const Vector3 v{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)};
    const float length = Length(v);
    if (length > 0.1F && length <= 1) return v / length;
  }
}

}  // namespace

Handle<SceneObject> Shatter::Fragment(int mode) {
  if (mode != 0) throw Error(fmt::format("Unknown fragment mode {}", mode));
  SceneObject& source = sceneObject();
  const Handle<MeshHolder> holder = GetComponent<MeshHolder>();
  const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (!holder || !holder->sharedMesh || !renderer) {
    throw Error(fmt::format("{} has no mesh and renderer to shatter", source.name));
  }

  std::vector<Vector3> normals;
  // A count of 12 is cut to 8, and a negative one gives no planes.
  for (int k = 0; k < std::clamp(cuts, 0, kMostCuts); ++k) normals.push_back(RandomDirection());
  const std::vector<Ref<Mesh>> pieces =
      MeshFracture::Cut(*holder->sharedMesh, MeshFracture::PlanesThrough(fractureCenter, normals));
  float total = 0;
  std::vector<float> volumes;
  // Filled in the order of `pieces`, so that `volumes[k]` belongs to `pieces[k]`.
  for (const Ref<Mesh>& piece : pieces) total += volumes.emplace_back(MeshFracture::Volume(*piece));

  Transform& place = transform();
  const Handle<SceneObject> root = SceneObject::Create(source.name + " pieces", place.parent());
  Transform& rootTransform = root->transform();
  rootTransform.SetLocalPosition(place.localPosition());
  rootTransform.SetLocalRotation(place.localRotation());
  rootTransform.SetLocalScale(place.localScale());
  root->SetLayer(source.layer());
  for (size_t k = 0; k < pieces.size(); ++k) {
    // Each piece turns about its own middle.
    const Vector3 middle = pieces[k]->bounds().center;
    for (Vector3& vertex : pieces[k]->EditVertices(pieces[k]->vertices().size())) vertex -= middle;
    pieces[k]->RecalculateBounds();
    // Volumes 3 and 1 split a mass of 8 into 6 and 2; without a usable total the shares are equal.
    const float share = total > 0 ? volumes[k] / total : 1.0F / static_cast<float>(pieces.size());
    const Handle<SceneObject> piece =
        MeshFracture::MakePiece(rootTransform, fmt::format("{} {}", source.name, k), pieces[k],
                                renderer->sharedMaterial(), source.layer(), useGravity, mass * share);
    // Gives back the offset taken from the vertices, so the piece appears where it was cut.
    piece->transform().SetLocalPosition(middle);
  }
  source.SetActive(false);
  return root;
}

}  // namespace motte::inline host
