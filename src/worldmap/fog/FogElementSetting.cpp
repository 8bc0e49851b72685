/*
 * Builds a grey unit square and rebuilds it when the value differs from the one last shown, while
 * an optional countdown ends the object.
 */
#include "worldmap/fog/FogElementSetting.h"

#include "host/render/MeshHolder.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "worldmap/fog/CentredQuad.h"

namespace motte {

void FogElementSetting::CustomUpdate() {
  if (_delayTime > 0) {
    currDelay -= Clock::deltaTime();
    if (currDelay <= 0) {
      sceneObject().Destroy();
      // Leaves at once, so that no mesh is built for an object being destroyed.
      return;
    }
  }
  if (mValue != prevValue) {
    prevValue = mValue;
    BuildMesh();
  }
}

void FogElementSetting::SetDelayTime(float seconds) {
  _delayTime = seconds;
  currDelay = seconds;
}

void FogElementSetting::OnCreate() {
  currDelay = _delayTime;
  initZPos = transform().localPosition().z;
  // Leaves prevValue at -1, so the first update normally builds the mesh once more.
  BuildMesh();
}

void FogElementSetting::BuildMesh() {
  if (!_meshHolder) _meshHolder = GetComponent<MeshHolder>();
  if (!_meshHolder) return;
  Mesh& mesh = *_meshHolder->mesh();
  mesh.Clear();
  SetCentredQuad(mesh, 1, 1);
  mesh.SetColors(std::vector(4, Color{mValue, mValue, mValue, 1}));
}

}  // namespace motte
