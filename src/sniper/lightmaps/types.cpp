/*
 * Registers the light-map data types and their fields, from the single renderer's entry up to the
 * asset that holds the sets. A `LightMapDataObj` lists `LightMapInfo` sets, and each set refers to
 * `RendererInfo` objects.
 */
#include "host/core/Describe.h"
#include "sniper/lightmaps/LightMapDataObj.h"

namespace motte {

void DescribeSniperLightmaps(Types& types) {
  // An object built with no arguments starts from the initialisers in the class, so its index is
  // -1 and its scale and offset are 1, 1, 0, 0.
  types.Class<RendererInfo>("Vantrel_Core.RendererInfo")
      .Constructor<>()
      .Field("renderer", &RendererInfo::renderer, kScriptStored)
      .Field("LightmapIndex", &RendererInfo::LightmapIndex, kScriptStored)
      .Field("LightmapOffsetScale", &RendererInfo::LightmapOffsetScale, kScriptStored);

  using I = LightMapInfo;
  // Each string repeats its member's name, and a member added to the class needs its own line here
  // to be registered.
  types.Class<LightMapInfo>("Vantrel_Core.LightMapInfo")
      .Constructor<>()
      .Field("Title", &I::Title, kScriptStored)
      .Field("Skybox", &I::Skybox, kScriptStored)
      .Field("Mode", &I::Mode, kScriptStored)
      .Field("Probes", &I::Probes, kScriptStored)
      .Field("AmbientColor", &I::AmbientColor, kScriptStored)
      .Field("AmbientMode", &I::AmbientMode, kScriptStored)
      .Field("SkyColor", &I::SkyColor, kScriptStored)
      .Field("EquatorColor", &I::EquatorColor, kScriptStored)
      .Field("GroundColor", &I::GroundColor, kScriptStored)
      .Field("UseFog", &I::UseFog, kScriptStored)
      .Field("FogColor", &I::FogColor, kScriptStored)
      .Field("FogMode", &I::FogMode, kScriptStored)
      .Field("FogDensity", &I::FogDensity, kScriptStored)
      .Field("LinearFogStartDistance", &I::LinearFogStartDistance, kScriptStored)
      .Field("LinearFogEndDistance", &I::LinearFogEndDistance, kScriptStored)
      .Field("ReflectionIntensity", &I::ReflectionIntensity, kScriptStored)
      .Field("ReflectionBounces", &I::ReflectionBounces, kScriptStored)
      .Field("LightmapsColor", &I::LightmapsColor, kScriptStored)
      .Field("LightmapsDir", &I::LightmapsDir, kScriptStored)
      .Field("ShadowMask", &I::ShadowMask, kScriptStored)
      .Field("TerrainRendererInfo", &I::TerrainRendererInfo, kScriptStored)
      .Field("RendererInfos", &I::RendererInfos, kScriptStored)
      .Field("GoShowList", &I::GoShowList, kScriptStored);

  // `Asset` is named as the base here, unlike the two types above, which are registered without
  // one.
  types.Class<LightMapDataObj, Asset>("Vantrel_Core.LightMapDataObj")
      .Constructor<>()
      .Field("CityName", &LightMapDataObj::CityName, kScriptStored)
      .Field("Infos", &LightMapDataObj::Infos, kScriptStored);
}

}  // namespace motte
