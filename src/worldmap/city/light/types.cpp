/*
 * Describes the fog and day-light components to the `Types` registry under fixed name strings.
 * `DescribeWorldmapCityLight` is the entry point and hands the same registry to one helper for
 * each group. Fields shared by both fog classes are described once, on their common parent.
 * Members that the classes work out for themselves, such as a setter's gradient or the last pushed
 * time, are left out.
 */
#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/render/SpriteRenderer.h"
#include "worldmap/city/light/GlobalObjectFogController.h"
#include "worldmap/city/light/LightColorController.h"
#include "worldmap/city/light/LightColorSetter.h"
#include "worldmap/city/light/MaterialColorSetter.h"
#include "worldmap/city/light/ObjectFogController.h"

namespace motte {
namespace {

// Kept apart from `DescribeFog` so that the long list of shared settings stands alone. A new field
// in `FogSettings` needs a line here to be reachable by name, and one in `WriteTo` to reach the
// shader.
void DescribeFogSettings(Types& types) {
  using T = FogSettings;
  types.Class<FogSettings, Component>("FogSettings")
      .Unlisted()
      .Field("mainColor", &T::mainColor, kScriptStored)
      .Field("fogSimulationSpace", &T::fogSimulationSpace, kScriptStored)
      .Field("fogColor", &T::fogColor, kScriptStored)
      .Field("fogMinimalHeight", &T::fogMinimalHeight, kScriptStored)
      .Field("fogMaximalHeight", &T::fogMaximalHeight, kScriptStored)
      .Field("fogFalloff", &T::fogFalloff, kScriptStored)
      .Field("combineWithStandardFog", &T::combineWithStandardFog, kScriptStored)
      .Field("overrideStandardFogColor", &T::overrideStandardFogColor, kScriptStored)
      .Field("useFogAnimation", &T::useFogAnimation, kScriptStored)
      .Field("fogWaveSpeedX", &T::fogWaveSpeedX, kScriptStored)
      .Field("fogWaveSpeedZ", &T::fogWaveSpeedZ, kScriptStored)
      .Field("fogWaveAmplitudeX", &T::fogWaveAmplitudeX, kScriptStored)
      .Field("fogWaveAmplitudeZ", &T::fogWaveAmplitudeZ, kScriptStored)
      .Field("fogWaveFreqX", &T::fogWaveFreqX, kScriptStored)
      .Field("fogWaveFreqZ", &T::fogWaveFreqZ, kScriptStored);
}

void DescribeFog(Types& types) {
  // The names are tied to the enumerators and not to their numbers.
  types.Enum<FogSpace>("FogSpace", {{"Local", FogSpace::Local}, {"World", FogSpace::World}});

  // The parent comes before the two classes that name it as their base.
  DescribeFogSettings(types);

  // `Apply` has no entry, so what can be called by name is `Update`, which respects the scene-wide
  // override.
  types.Class<ObjectFogController, FogSettings>("ObjectFogController")
      .Method("Update", &ObjectFogController::Update)
      .Field("renderer", &ObjectFogController::renderer, kScriptStored)
      .Field("mpb", &ObjectFogController::mpb, kScriptStored)
      .Field("overridedFromGlobalController", &ObjectFogController::overridedFromGlobalController, kScriptStored);

  // `RemoveFogController` takes its handle by const reference, while `AddFogController` takes it
  // by value; the lambda gives both the same by-value form.
  types.Class<GlobalObjectFogController, FogSettings>("GlobalObjectFogController")
      .StaticMethod("Exists", &GlobalObjectFogController::Exists)
      .StaticMethod("AddFogController", &GlobalObjectFogController::AddFogController)
      .StaticMethod("RemoveFogController",
                    [](Handle<ObjectFogController> each) { GlobalObjectFogController::RemoveFogController(each); })
      .StaticField("instance", &GlobalObjectFogController::instance)
      .Field("controllers", &GlobalObjectFogController::controllers, kScriptStored)
      .Field("cam", &GlobalObjectFogController::cam, kScriptStored);
}

void DescribeDayLight(Types& types) {
  // The pointer is to a virtual method, so a call through it reaches the override of the actual
  // setter, be it for a sprite or a material.
  types.Class<ColorSetterInterface, Component>("ColorSetterInterface")
      .Method("SetColor", &ColorSetterInterface::SetColor);

  // `setters` is a property whose getter returns the vector by value: changing the result
  // registers nothing, and `RegisterSetter` and `ClearRegister` remain the way to alter the list.
  // `Push` and `Advance` have no entries; a change of `time` or `rate` made by name is noticed by
  // the comparison in the next late frame.
  types.Class<LightColorController, Component>("LightColorController")
      .Method("RegisterSetter", &LightColorController::RegisterSetter)
      .Method("ClearRegister",
              [](LightColorController& self, Handle<ColorSetterInterface> setter) { self.ClearRegister(setter); })
      .Field("rate", &LightColorController::rate, kScriptStored)
      .Field("downValue", &LightColorController::downValue, kScriptStored)
      .Field("fadeTime", &LightColorController::fadeTime, kScriptStored)
      .Field("playFade", &LightColorController::playFade, kScriptStored)
      .Field("time", &LightColorController::time, kScriptStored)
      .Field("lightGradientList", &LightColorController::lightGradientList, kStored)
      .Property("setters", [](const LightColorController& self) { return self.setters; });

  // The sprite renderer, controller and gradient are found on the first frame, so the index is the
  // one field described.
  types.Class<LightColorSetter, ColorSetterInterface>("LightColorSetter")
      .Field("gradientIndex", &LightColorSetter::gradientIndex, kStored);

  // `material` is described as well because the setter never looks one up: it has to be supplied,
  // or `SetColor` does nothing.
  types.Class<MaterialColorSetter, ColorSetterInterface>("MaterialColorSetter")
      .Field("gradientIndex", &MaterialColorSetter::gradientIndex, kStored)
      .Field("material", &MaterialColorSetter::material, kStored);
}

}  // namespace

void DescribeWorldmapCityLight(Types& types) {
  // Neither helper uses a type that the other describes.
  DescribeDayLight(types);
  DescribeFog(types);
}

}  // namespace motte
