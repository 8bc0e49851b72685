#pragma once

#include <array>

#include "host/core/Maths.h"
#include "host/core/Ref.h"

namespace motte::inline host {

class Material;

/// Where the light that falls from all around comes from.
enum class AmbientMode {
  /// The skybox's colours above, at and below the horizon, or the three colours while there is no skybox.
  Skybox = 0,
  /// `ambientSkyColor` from above, `ambientEquatorColor` from the side and `ambientGroundColor` from below.
  Trilight = 1,
  /// `ambientSkyColor` from everywhere.
  Flat = 2,
};

/// How the fog thickens with the distance d from the camera; what is left of a surface's own colour is given.
enum class FogMode {
  /// 1 up to `fogStartDistance`, 0 from `fogEndDistance`, straight in between.
  Linear = 1,
  /// e^(-density × d).
  Exponential = 2,
  /// e^(-(density × d)²).
  ExponentialSquared = 3,
};

/// The scene's light from all around, its skybox and its fog. Each frame that is drawn gives them to the shaders as
/// globals: "_AmbientSky", "_AmbientEquator" and "_AmbientGround" (colours), "_SceneFogColor" and "_SceneFogParams"
/// (x the fog mode, 0 without fog; y the density; z and w the start and end distances); and, for each camera as it
/// draws, "_CameraPosition" in the world. builtin/Shaders/Ambient.glsl and SceneFog.glsl read them. Main thread only.
class SceneLighting {
 public:
  static inline AmbientMode ambientMode = AmbientMode::Flat;
  static inline Color ambientSkyColor{0.45F, 0.45F, 0.45F, 1};
  static inline Color ambientEquatorColor{0.45F, 0.45F, 0.45F, 1};
  static inline Color ambientGroundColor{0.45F, 0.45F, 0.45F, 1};
  /// Its main texture is a panorama, latitude up its height from the bottom; its main colour tints it.
  static inline Ref<Material> skybox;
  static inline bool fog = false;
  static inline Color fogColor{0.5F, 0.5F, 0.5F, 1};
  static inline FogMode fogMode = FogMode::Linear;
  static inline float fogDensity = 0.01F;
  /// In world units from the camera.
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 300;

  /// The ambient light from above, from the side and from below, as the shaders get it now.
  static std::array<Color, 3> AmbientColors();
  /// Writes the globals.
  static void Apply();
  /// Back to a flat grey of 0.45, no skybox and no fog.
  static void Reset();
};

}  // namespace motte::inline host
