/*
 * Builds a flat frame of eight triangles around a rectangular hole and hands it to the object's
 * `MeshHolder`. Moving the hole moves the whole object, while a new size needs a new mesh.
 */
#include "ui/components/GuideMask.h"

#include "host/render/MeshHolder.h"
#include "host/scene/SceneObject.h"

namespace motte {

void GuideMask::OnFirstFrame() {
  _mesh = New<Mesh>();
  _meshHolder = sceneObject().GetOrAddComponent<MeshHolder>();
  _initialized = true;
  BuildMesh();
}

void GuideMask::SetPosAndSize(float x, float y, float w, float h) {
  transform().SetLocalPosition({x, y, 0});
  if (w == width && h == height) return;
  width = w;
  height = h;
  // Before the first frame there is no mesh to fill; the size is kept, and `OnFirstFrame` builds
  // with it.
  if (_initialized) BuildMesh();
}

void GuideMask::BuildMesh() {
  // The outer corners are 0 to 3 and the hole's 4 to 7: top left, top right, bottom left, bottom right.
  static const std::vector triList{0, 1, 4, 4, 1, 5, 5, 1, 7, 7, 1, 3, 7, 3, 2, 7, 2, 6, 6, 2, 4, 4, 2, 0};
  std::vector<Vector3> corners;
  // Halved since both rectangles are centred on the origin: a hole of 1500 by 1500 has its corners
  // at 750 and -750.
  for (const auto [x, y] : {Vector2{MAX_WIDTH, MAX_HEIGHT} / 2, Vector2{width, height} / 2}) {
    corners.insert(corners.end(), {{-x, y, 0}, {x, y, 0}, {-x, -y, 0}, {x, -y, 0}});
  }
  _mesh->Clear();
  _mesh->SetVertices(corners);
  _mesh->SetTriangles(triList);
  _meshHolder->SetMesh(_mesh);
}

}  // namespace motte
