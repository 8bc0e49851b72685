/*
 * Counts the meshes and textures that a frame sends after a change of colour alone. MakeCrowd
 * fills the view with quads, a first frame sends what they share, and the figure is what a second
 * frame adds once each property block has a new colour.
 */
#include "Ratio.h"
#include "host/render/Drawing.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Screen.h"
#include "host/scene/SceneObject.h"

namespace motte::bench {
namespace {

constexpr int kColumns = 50, kRows = 40;

/// A crowd that shares one mesh and one material, and differs by property block.
std::vector<Handle<MeshRenderer>> MakeCrowd() {
  Screen::SetDisplaySize(kColumns * 8, kRows * 8);
  const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  // Half the height of the view: 40 rows, and 50 columns at 400 by 320 pixels, so the crowd just
  // fills it.
  camera->orthographicSize = kRows / 2.0F;
  camera->transform().SetPosition({kColumns / 2.0F, kRows / 2.0F, -10});

  const auto mesh = New<Mesh>();
  mesh->SetQuad({0, 0, 1, 1});
  const auto material = Material::Create("Unlit/Color");
  std::vector<Handle<MeshRenderer>> crowd;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const auto object = SceneObject::Create("Soldier");
    // Soldier 1234 stands in row 24, column 34.
    const int row = i / kColumns;
    object->transform().SetPosition({static_cast<float>(i % kColumns), static_cast<float>(row), 0});
    object->AddComponent<MeshHolder>()->sharedMesh = mesh;
    crowd.push_back(object->AddComponent<MeshRenderer>());
    crowd.back()->SetSharedMaterial(material);
  }
  return crowd;
}

const Ratio kRecolouring("uploads in a frame that recolours 2,000 renderers by property block", 0, [] {
  const auto crowd = MakeCrowd();
  Drawing::DrawFrameNow();
  // A copy, to hold the counts as they were before the second frame.
  const Drawing::Counts before = Drawing::counts();
  for (const auto& renderer : crowd) renderer->propertyBlock().SetColor(ShaderProperty::MainColor(), kBlack);
  Drawing::DrawFrameNow();
  return static_cast<double>(Drawing::counts().meshUploads - before.meshUploads + Drawing::counts().textureUploads -
                             before.textureUploads);
});

}  // namespace
}  // namespace motte::bench
