#pragma once

#include "host/core/Callback.h"

namespace motte {

/// Gets the loaded object, or none, and the caller's parameter.
using AssetCallback = Callback<void(const Value& asset, const Value& parm)>;

/// Gives the asset to the callback, if there is one, and to the caller.
inline Value Answer(const AssetCallback& action, Value asset, const Value& parm) {
  action(asset, parm);
  return asset;
}

/// A request for an asset that cannot be answered yet.
struct AssetFetch {
  /// The asset's name in its bundle.
  std::string name;
  AssetCallback action;
  Value parm;
  /// Wants all the bundle's objects, as one array.
  bool isABPackage = false;
};

}  // namespace motte
