#pragma once

#include <string>
#include <vector>

#include "host/render/LightProbes.h"
#include "host/render/Material.h"
#include "host/render/SceneLighting.h"
#include "host/render/SceneLightmaps.h"
#include "sniper/lightmaps/RendererInfo.h"

namespace motte {

/// One light-map set of a scene: its baked maps and the lighting that goes with them. `ExtendFunction.SetLightMapData`
/// installs the colour maps, the shadow masks and the mode; the rest is for the scripts that switch the sets.
class LightMapInfo : public Object {
 public:
  std::string Title;
  Ref<Material> Skybox;
  LightmapsMode Mode = LightmapsMode::NonDirectional;
  Ref<LightProbes> Probes;
  Color AmbientColor = kBlack;
  host::AmbientMode AmbientMode = host::AmbientMode::Skybox;
  Color SkyColor = kBlack, EquatorColor = kBlack, GroundColor = kBlack;
  bool UseFog = false;
  Color FogColor = kBlack;
  host::FogMode FogMode = host::FogMode::Linear;
  float FogDensity = 0;
  /// In world units from the camera.
  float LinearFogStartDistance = 0;
  float LinearFogEndDistance = 300;
  float ReflectionIntensity = 0;
  int ReflectionBounces = 0;
  /// Entry i of the set is colour map i, direction map i and shadow mask i.
  std::vector<Ref<Texture>> LightmapsColor, LightmapsDir, ShadowMask;
  Ref<RendererInfo> TerrainRendererInfo = New<RendererInfo>();
  std::vector<Ref<RendererInfo>> RendererInfos;
  /// Names of the objects that show under this set.
  std::vector<std::string> GoShowList;
};

}  // namespace motte
