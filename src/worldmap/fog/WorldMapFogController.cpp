/*
 * Equips its object with a mesh holder and renderer, then fits a quad to the camera's view.
 */
#include "worldmap/fog/WorldMapFogController.h"

#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "worldmap/fog/CentredQuad.h"

namespace motte {

void WorldMapFogController::OnCreate() {
  SceneObject& object = sceneObject();
  meshFilter = object.GetOrAddComponent<MeshHolder>();
  meshRenderer = object.GetOrAddComponent<MeshRenderer>();
  if (fogMaterial) meshRenderer->SetSharedMaterial(fogMaterial);
  if (!worldCamera) return;

  // orthographicSize is half the view's height: a size of 5 with an aspect of 2 gives a quad 20 by
  // 10.
  const float height = 2 * worldCamera->orthographicSize;
  screenMesh = New<Mesh>();
  screenMesh->name = "Fog overlay";
  SetCentredQuad(*screenMesh, height * worldCamera->aspect(), height);
  meshFilter->SetMesh(screenMesh);
}

}  // namespace motte
