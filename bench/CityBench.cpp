#include <algorithm>
#include <array>

#include "Ratio.h"
#include "host/anim/Animator.h"
#include "host/core/Random.h"
#include "host/render/Camera.h"
#include "host/render/Drawing.h"
#include "host/render/FramePainter.h"
#include "host/render/Material.h"
#include "host/render/MeshHolder.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/gl/Gpu.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Scenes.h"
#include "worldmap/city/actors/CityNpcMoveTaskList.h"
#include "worldmap/city/light/GlobalObjectFogController.h"
#include "worldmap/city/light/LightColorController.h"
#include "worldmap/city/light/LightColorSetter.h"
#include "worldmap/city/light/ObjectFogController.h"

namespace motte::bench {
namespace {

constexpr double kStep = 1.0 / 30;
constexpr int kFrames = 60, kRounds = 5;

/// How many of each kind a city has.
struct Census {
  int walkers, litSprites, foggedMeshes;

  Census Twice() const { return {walkers * 2, litSprites * 2, foggedMeshes * 2}; }
};
constexpr Census kCity{200, 500, 500};

/// An animator with a walk and two idle actions, reached from any state by their triggers.
Ref<AnimatorController> WalkerController() {
  using Controller = AnimatorController;
  const auto controller = New<Controller>();
  controller->states.push_back({.name = "still"});
  for (const char* trigger : {"playWalk", "idle1", "idle2"}) {
    Controller::Transition toIt{.to = static_cast<int>(controller->states.size()), .duration = 0};
    toIt.conditions.push_back({.parameter = static_cast<int>(controller->parameters.size())});
    controller->transitions.push_back(toIt);
    controller->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0});
    controller->states.push_back({.name = trigger});
  }
  return controller;
}

/// A city seen by a still orthographic camera: townspeople with animators, sprites
/// under one day-light controller, and meshes of the height-fog shader, every other one taken over by the scene's fog.
/// With `drawn`, every frame is drawn as into a window; without, as in a headless run, so that a frame costs what its
/// objects do.
class City {
 public:
  City(Census census, bool drawn) {
    Scenes::DestroyAll();
    Random::InitState(3);
    Screen::SetDisplaySize(1280, 720);
    FramePainter::instance().present = nullptr;
    if (drawn) FramePainter::instance().present = [](RenderTexture*) {};
    const auto eye = SceneObject::Create("Main Camera");
    eye->tag = "MainCamera";
    const auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 20;
    camera->transform().SetPosition({10, 10, -50});

    const auto sprite = New<Sprite>(New<Texture>(Image(4, 4, Pixel{255, 255, 255, 255})), Rect{0, 0, 4, 4});
    const Ref<AnimatorController> controller = WalkerController();
    for (int index = 0; index < census.walkers; ++index) AddWalker(index, sprite, controller);

    const auto town = SceneObject::Create("Town");
    _daylight = town->AddComponent<LightColorController>();
    _daylight->lightGradientList = {Gradient({0.2F, 0.2F, 0.4F, 1}, kWhite)};
    for (int index = 0; index < census.litSprites; ++index) {
      const auto house = SceneObject::Create("House", town->transform());
      house->transform().SetPosition(PlaceOf(index));
      house->AddComponent<SpriteRenderer>()->sprite = sprite;
      _components.emplace_back(house->AddComponent<LightColorSetter>());
    }

    const auto mesh = New<Mesh>();
    mesh->SetQuad({-0.5F, -0.5F, 1, 1});
    const auto material = Material::Create("City/HeightFog");
    for (int index = 0; index < census.foggedMeshes; ++index) {
      const auto tree = SceneObject::Create("Tree");
      tree->SetActive(false);
      tree->transform().SetPosition(PlaceOf(index + 7));
      tree->AddComponent<MeshHolder>()->sharedMesh = mesh;
      tree->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
      const auto fog = tree->AddComponent<ObjectFogController>();
      fog->overridedFromGlobalController = index % 2 == 0;
      _components.emplace_back(fog);
      tree->SetActive(true);
    }
    _sceneFog = SceneObject::Create("Scene fog")->AddComponent<GlobalObjectFogController>();
    for (int frame = 0; frame < 3; ++frame) Frame(false);
  }

  /// With `changes`, the time of day moves on, as over a day.
  void Frame(bool changes) {
    if (changes && _daylight) _daylight->time = static_cast<float>(++_frame % 1000) / 1000;
    FrameLoop::Step(kStep);
    Gpu::Finish();
  }

  /// The townspeople stand where they are.
  void StopWalkers() {
    for (CityNpcMoveTaskList* walker : Walkers()) walker->Stop();
  }

  /// The townspeople set off again, each with three seconds of walking before it stops for a rest.
  void Rewalk() {
    for (CityNpcMoveTaskList* walker : Walkers()) {
      walker->Pause();
      walker->Play();
    }
  }

  /// Destroys every other walker, day-light setter and fog object, so that the city keeps half of them on the same
  /// objects.
  void HalveComponents() {
    std::vector<Handle<Component>> kept;
    for (size_t index = 0; index < _components.size(); ++index) {
      if (index % 2 == 0) {
        kept.push_back(_components[index]);
      } else {
        _components[index]->DestroyNow();
      }
    }
    _components = std::move(kept);
  }

  /// Leaves the objects without any of the city's components.
  void DropComponents() {
    for (const Handle<Component>& component : _components) component->DestroyNow();
    _components.clear();
    _daylight->DestroyNow();
    _sceneFog->DestroyNow();
  }

 private:
  std::vector<CityNpcMoveTaskList*> Walkers() const {
    std::vector<CityNpcMoveTaskList*> walkers;
    for (const Handle<Component>& component : _components) {
      if (auto* walker = dynamic_cast<CityNpcMoveTaskList*>(component.get())) walkers.push_back(walker);
    }
    return walkers;
  }

  static Vector3 PlaceOf(int index) { return {static_cast<float>(index % 40), static_cast<float>(index / 40 % 20), 0}; }

  void AddWalker(int index, const Ref<Sprite>& sprite, const Ref<AnimatorController>& controller) {
    const Handle<SceneObject> person = SceneObject::Create("Walker");
    const Handle<SceneObject> body = SceneObject::Create("Body", person->transform());
    body->AddComponent<SpriteRenderer>()->sprite = sprite;
    const Handle<Animator> animator = body->AddComponent<Animator>();
    animator->SetController(controller);
    const Vector3 start = PlaceOf(index);
    person->transform().SetPosition(start);
    person->SetActive(false);
    const auto walker = person->AddComponent<CityNpcMoveTaskList>();
    walker->m_Animator = animator;
    walker->m_ActionList = "idle1;idle2";
    const float side = 2 + static_cast<float>(index % 7);
    const Vector3 corners[]{start, start + Vector3{side, 0, 0}, start + Vector3{side, side, 0},
                            start + Vector3{0, side, 0}};
    for (int leg = 0; leg < 4; ++leg) {
      const auto item = New<MoveTaskItem>();
      item->fromPos = corners[leg];
      item->toPos = corners[(leg + 1) % 4];
      item->rotation = Quaternion::Euler({0, 0, 90.0F * static_cast<float>(leg)});
      item->speed = 1 + static_cast<float>(index % 3);
      walker->m_MyItemList.push_back(item);
    }
    person->SetActive(true);
    walker->Play();
    _components.emplace_back(walker);
  }

  Handle<LightColorController> _daylight;
  Handle<GlobalObjectFogController> _sceneFog;
  /// The walkers, setters and fog objects, in the order they were made.
  std::vector<Handle<Component>> _components;
  int _frame = 0;
};

/// What the components of a city add to its frame, with all of them over with half of them, each over the same
/// objects without any. The same city loses its components in halves, so that its objects stand where they stood.
double OwnCostGrowth() {
  std::array<double, 3> best{1e9, 1e9, 1e9};
  for (int round = 0; round < kRounds; ++round) {
    City city(kCity.Twice(), /*drawn=*/false);
    // Each time is taken within the walkers' three seconds on their feet.
    const auto time = [&](double& seconds) {
      city.Rewalk();
      seconds = std::min(seconds, SecondsOf([&] {
                           for (int frame = 0; frame < kFrames; ++frame) city.Frame(true);
                         }));
    };
    time(best[0]);
    city.HalveComponents();
    time(best[1]);
    city.DropComponents();
    time(best[2]);
  }
  return (best[0] - best[2]) / (best[1] - best[2]);
}

const Ratio kCityComponents(
    "a city frame of 400 walkers, 1,000 day-light setters and 1,000 fogged objects, over the same frame without "
    "them: their own cost / that of half as many",
    2.2, OwnCostGrowth);

const Ratio kCityAtRest(
    "buffers sent in that city frame while the camera stands still, the walkers stand and the time of day holds", 0,
    [] {
      City city(kCity, /*drawn=*/true);
      city.StopWalkers();
      city.Frame(false);
      const int64_t before = Drawing::bufferUploads();
      city.Frame(false);
      return static_cast<double>(Drawing::bufferUploads() - before);
    });

}  // namespace
}  // namespace motte::bench
