/*
 * Installs a light-map set by pairing colour map i with shadow mask i, then applies the mode
 * passed in, not the set's own `Mode`.
 */
#include <fmt/format.h>

#include "host/core/Error.h"
#include "sniper/helpers/ExtendFunction.h"
#include "sniper/lightmaps/LightMapInfo.h"

namespace motte {

void ExtendFunction::SetLightMapData(const Ref<LightMapInfo>& info, LightmapsMode mode) {
  if (!info || info->LightmapsColor.empty()) return;
  const std::vector<Ref<Texture>>& colours = info->LightmapsColor;
  // The loop below reads one mask per colour map: 3 colours with 2 masks throw before anything is
  // installed, while a fourth mask would go unused.
  if (info->ShadowMask.size() < colours.size()) {
    throw Error(fmt::format("The light-map set \"{}\" has {} colour maps but only {} shadow masks", info->Title,
                            colours.size(), info->ShadowMask.size()));
  }
  std::vector<Ref<LightmapData>> entries;
  entries.reserve(colours.size());
  for (size_t index = 0; index < colours.size(); ++index) {
    entries.push_back(New<LightmapData>());
    entries.back()->lightmapColor = colours[index];
    entries.back()->shadowMask = info->ShadowMask[index];
  }
  SceneLightmaps::SetData(std::move(entries));
  SceneLightmaps::SetLightmapsMode(mode);
}

}  // namespace motte
