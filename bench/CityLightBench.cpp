#include "Ratio.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "worldmap/city/light/GlobalObjectFogController.h"
#include "worldmap/city/light/LightColorController.h"
#include "worldmap/city/light/LightColorSetter.h"
#include "worldmap/city/light/ObjectFogController.h"

namespace motte::bench {
namespace {

constexpr double kStep = 1.0 / 30;

/// A city of `count` day-lit sprites under one controller whose time of day moves every frame, and `count` fogged
/// meshes, every other one overridden by the scene's fog.
void FillCity(int count) {
  Scenes::DestroyAll();
  SceneObject::Create("Camera")->AddComponent<Camera>();
  const auto controller = SceneObject::Create("City")->AddComponent<LightColorController>();
  controller->lightGradientList = {Gradient({0.2F, 0.2F, 0.4F, 1}, kWhite)};
  const auto sprite = New<Sprite>(New<Texture>(Image(4, 4, Pixel{255, 255, 255, 255})), Rect{0, 0, 4, 4});
  const auto mesh = New<Mesh>();
  mesh->SetQuad({-0.5F, -0.5F, 1, 1});
  const auto material = Material::Create("City/HeightFog");
  for (int i = 0; i < count; ++i) {
    const auto house = SceneObject::Create("House", controller->transform());
    house->AddComponent<SpriteRenderer>()->sprite = sprite;
    house->AddComponent<LightColorSetter>();

    const auto tree = SceneObject::Create("Tree");
    tree->SetActive(false);
    tree->AddComponent<MeshHolder>()->sharedMesh = mesh;
    tree->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    tree->AddComponent<ObjectFogController>()->overridedFromGlobalController = i % 2 == 0;
    tree->SetActive(true);
  }
  SceneObject::Create("Scene fog")->AddComponent<GlobalObjectFogController>();
  for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(kStep);
}

/// Frames of that city, with the time of day moving on each.
Ratio::Benchmark CityFrames(int count) {
  return [count](benchmark::State& state) {
    FillCity(count);
    const auto controller = SceneObject::FindComponents<LightColorController>().front();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
      controller->time = static_cast<float>(++frame % 1000) / 1000;
      FrameLoop::Step(kStep);
    }
  };
}

// The bare sprites and meshes cost a small part of what the day-light and the fog add, so the ratio of whole frames
// is close to that of the components' own cost.
const Ratio kCityLight("city light: a frame with 1,000 day-lit sprites and 1,000 fogged meshes / with 500 each", 2.2,
                       CityFrames(1000), CityFrames(500));

}  // namespace
}  // namespace motte::bench
