#pragma once

#include "sniper/lightmaps/LightMapInfo.h"

namespace motte {

/// The light-map sets of one scene, authored as an `.asset`.
class LightMapDataObj final : public Asset {
 public:
  std::string CityName;
  std::vector<Ref<LightMapInfo>> Infos;
};

}  // namespace motte
