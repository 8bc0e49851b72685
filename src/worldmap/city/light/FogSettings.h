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

  /// The colour of the object itself, as "_Color".
  Color mainColor{0, 0, 0, 0};
  /// Whose heights the fog is measured by, as "_FogRelativeWorldOrLocal".
  FogSpace fogSimulationSpace = FogSpace::Local;
  /// As "_FogColor".
  Color fogColor{0, 0, 0, 0};
  /// The height from which down the fog is whole, as "_FogMin".
  float fogMinimalHeight = 0;
  /// The height from which up there is no fog, as "_FogMax".
  float fogMaximalHeight = 0;
  /// The power to which the share of the way down is raised, as "_FogFalloff".
  float fogFalloff = 0;
  /// A distance fog on top of the height fog, as "_STANDARD_FOG".
  bool combineWithStandardFog = false;
  /// The distance fog takes `fogColor`, as "_OVERRIDE_FOG_COLOR".
  bool overrideStandardFogColor = false;
  /// The fog's top waves along x and z, as "_ANIMATION".
  bool useFogAnimation = false;
  /// How fast the waves along x run, in radians a second, as "_FogWaveSpeedX".
  float fogWaveSpeedX = 0;
  /// How fast the waves along z run, in radians a second, as "_FogWaveSpeedZ".
  float fogWaveSpeedZ = 0;
  /// How high the waves along x are, in units of height, as "_FogWaveAmplitudeX".
  float fogWaveAmplitudeX = 0;
  /// How high the waves along z are, in units of height, as "_FogWaveAmplitudeZ".
  float fogWaveAmplitudeZ = 0;
  /// How close the waves along x are, in radians a unit, as "_FogWaveFreqX".
  float fogWaveFreqX = 0;
  /// How close the waves along z are, in radians a unit, as "_FogWaveFreqZ".
  float fogWaveFreqZ = 0;
};

}  // namespace motte
