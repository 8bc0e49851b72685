#include "host/core/Describe.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "worldmap/city/light/GlobalObjectFogController.h"
#include "worldmap/city/light/ObjectFogController.h"

namespace motte {
namespace {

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
  types.Enum<FogSpace>("FogSpace", {{"Local", FogSpace::Local}, {"World", FogSpace::World}});

  DescribeFogSettings(types);

  types.Class<ObjectFogController, FogSettings>("ObjectFogController")
      .Method("Update", &ObjectFogController::Update)
      .Field("renderer", &ObjectFogController::renderer, kScriptStored)
      .Field("mpb", &ObjectFogController::mpb, kScriptStored)
      .Field("overridedFromGlobalController", &ObjectFogController::overridedFromGlobalController, kScriptStored);

  types.Class<GlobalObjectFogController, FogSettings>("GlobalObjectFogController")
      .StaticMethod("Exists", &GlobalObjectFogController::Exists)
      .StaticMethod("AddFogController", &GlobalObjectFogController::AddFogController)
      .StaticMethod("RemoveFogController",
                    [](Handle<ObjectFogController> each) { GlobalObjectFogController::RemoveFogController(each); })
      .StaticField("instance", &GlobalObjectFogController::instance)
      .Field("controllers", &GlobalObjectFogController::controllers, kScriptStored)
      .Field("cam", &GlobalObjectFogController::cam, kScriptStored);
}

}  // namespace

void DescribeWorldmapCityLight(Types& types) { DescribeFog(types); }

}  // namespace motte
