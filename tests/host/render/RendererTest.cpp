#include "host/render/MeshRenderer.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Pixels.h"
#include "support/Script.h"

namespace motte::test {
namespace {

TEST(RendererTest, BoundsThatTheAnimationSetsReplaceTheMeshsForCulling) {
  MakePixelCamera(64, 48);
  // The quad stands right of the view, but what plays on it may reach back into it.
  const auto object = SceneObject::Create("Soldier");
  object->transform().SetPosition({50, 0, 0});
  const auto renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(Material::Create("Unlit/Color"));
  object->AddComponent<MeshHolder>()->mesh()->SetQuad({-2, -2, 4, 4});
  RunFrames();
  EXPECT_FALSE(renderer->isVisible());

  renderer->SetLocalBounds({{-20, 0, 0}, {10, 10, 10}});
  RunFrames();
  EXPECT_TRUE(renderer->isVisible());
  EXPECT_EQ(renderer->bounds().center, (Vector3{30, 0, 0}));

  // Moved with its object, and dropped again.
  object->transform().SetPosition({60, 0, 0});
  RunFrames();
  EXPECT_FALSE(renderer->isVisible());
  object->transform().SetPosition({50, 0, 0});
  renderer->ResetLocalBounds();
  RunFrames();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(renderer->localBounds().size, (Vector3{4, 4, 0}));

  Script script;
  script.Set("renderer", renderer);
  script.Run(R"(
    renderer.localBounds = Host.Bounds(Host.Vector3(-20, 0, 0), Host.Vector3(10, 10, 10))
    frames(1)
    expect(renderer.isVisible, true)
    expect(renderer.bounds.center.x, 30)
    renderer:ResetLocalBounds()
    expect(renderer.localBounds.size.x, 4)
  )");
}

}  // namespace
}  // namespace motte::test
