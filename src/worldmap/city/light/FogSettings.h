#pragma once

#include "host/core/Maths.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class ShaderValues;
}  // namespace motte::inline host

namespace motte {

/// Whether the fog's heights are measured in the object's own space or in the world.
enum class FogSpace { Local = 0, World = 1 };

/// The height-fog settings that a fogged object and the scene-wide fog share. Every field has zeros here: the
/// scene-wide fog gives itself its own defaults, and a fogged object takes its values from its scene.
class FogSettings : public Component {
 public:
  /// Writes the fifteen shader values of the settings; the switches as 1 or 0.
  void WriteTo(ShaderValues& values) const;

  Color mainColor{0, 0, 0, 0};
  FogSpace fogSimulationSpace = FogSpace::Local;
  Color fogColor{0, 0, 0, 0};
  float fogMinimalHeight = 0;
  float fogMaximalHeight = 0;
  float fogFalloff = 0;
  bool combineWithStandardFog = false;
  bool overrideStandardFogColor = false;
  bool useFogAnimation = false;
  float fogWaveSpeedX = 0;
  float fogWaveSpeedZ = 0;
  float fogWaveAmplitudeX = 0;
  float fogWaveAmplitudeZ = 0;
  float fogWaveFreqX = 0;
  float fogWaveFreqZ = 0;
};

}  // namespace motte
