/*
 * Copies one set of fog settings into a block of shader values, one shader property for each
 * field. The caller picks both sides, which is how the scene-wide settings can be written into a
 * single object's block.
 */
#include "worldmap/city/light/FogSettings.h"

#include "host/render/ShaderValues.h"

namespace motte {
namespace {

float Switch(bool on) { return on ? 1.0F : 0.0F; }

}  // namespace

void FogSettings::WriteTo(ShaderValues& values) const {
  // Function-local statics are built on the first call and kept, so a write made every frame for
  // many objects does not build the properties again.
  static const ShaderProperty kColor("_Color"), kSpace("_FogRelativeWorldOrLocal"), kFogColor("_FogColor"),
      kMin("_FogMin"), kMax("_FogMax"), kFalloff("_FogFalloff"), kStandard("_STANDARD_FOG"),
      kOverride("_OVERRIDE_FOG_COLOR"), kAnimation("_ANIMATION"), kSpeedX("_FogWaveSpeedX"), kSpeedZ("_FogWaveSpeedZ"),
      kAmplitudeX("_FogWaveAmplitudeX"), kAmplitudeZ("_FogWaveAmplitudeZ"), kFreqX("_FogWaveFreqX"),
      kFreqZ("_FogWaveFreqZ");
  values.SetColor(kColor, mainColor);
  // The shader receives the enumerator's number, 0 for Local and 1 for World, so renumbering
  // `FogSpace` changes what is sent.
  values.SetFloat(kSpace, static_cast<float>(fogSimulationSpace));
  values.SetColor(kFogColor, fogColor);
  values.SetFloat(kMin, fogMinimalHeight);
  values.SetFloat(kMax, fogMaximalHeight);
  values.SetFloat(kFalloff, fogFalloff);
  values.SetFloat(kStandard, Switch(combineWithStandardFog));
  values.SetFloat(kOverride, Switch(overrideStandardFogColor));
  values.SetFloat(kAnimation, Switch(useFogAnimation));
  values.SetFloat(kSpeedX, fogWaveSpeedX);
  values.SetFloat(kSpeedZ, fogWaveSpeedZ);
  values.SetFloat(kAmplitudeX, fogWaveAmplitudeX);
  values.SetFloat(kAmplitudeZ, fogWaveAmplitudeZ);
  values.SetFloat(kFreqX, fogWaveFreqX);
  values.SetFloat(kFreqZ, fogWaveFreqZ);
}

}  // namespace motte
