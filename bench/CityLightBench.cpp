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
/// meshes, every other one overridden by the scene's fog; without `lit`, the same sprites and meshes bare.
void FillCity(int count, bool lit) {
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
    if (lit) house->AddComponent<LightColorSetter>();

    const auto tree = SceneObject::Create("Tree");
    tree->SetActive(false);
    tree->AddComponent<MeshHolder>()->sharedMesh = mesh;
    tree->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    if (lit) tree->AddComponent<ObjectFogController>()->overridedFromGlobalController = i % 2 == 0;
    tree->SetActive(true);
  }
  SceneObject::Create("Scene fog")->AddComponent<GlobalObjectFogController>();
  for (int frame = 0; frame < 3; ++frame) FrameLoop::Step(kStep);
}

/// Seconds of one frame of that city, the best of several runs.
double FrameSeconds(int count, bool lit) {
  FillCity(count, lit);
  const auto controller = SceneObject::FindComponents<LightColorController>().front();
  constexpr int kFrames = 100;
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    best = std::min(best, SecondsOf([&] {
                      for (int frame = 0; frame < kFrames; ++frame) {
                        controller->time = static_cast<float>(frame) / kFrames;
                        FrameLoop::Step(kStep);
                      }
                    }));
  }
  return best / kFrames;
}

/// What the components themselves add to a frame: with twice as many, twice as much.
double OwnCostOfTwiceAsMany() {
  constexpr int kFew = 500, kMany = 1000;
  return (FrameSeconds(kMany, true) - FrameSeconds(kMany, false)) /
         (FrameSeconds(kFew, true) - FrameSeconds(kFew, false));
}

const Ratio kCityLight("city light: own cost in a frame of 1,000 day-lit sprites and 1,000 fogged meshes / 500 each",
                       2.2, &OwnCostOfTwiceAsMany);

}  // namespace
}  // namespace motte::bench
