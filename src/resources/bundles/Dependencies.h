#pragma once

#include <string_view>
#include <vector>

#include "host/core/Ref.h"

namespace motte {

class ResVO;

/// The records of all the bundles that the manifest says a bundle needs, by that bundle's server name. One that no
/// version list has is logged and left out.
std::vector<Ref<ResVO>> DependenciesOf(std::string_view wwwPath);

}  // namespace motte
