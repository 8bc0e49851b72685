#pragma once

#include "host/core/Asset.h"
#include "host/core/OrderedMap.h"
#include "host/core/Value.h"

namespace motte::inline host {

/// Which bundles need which. It lists them by their server names: "4f1c_9a8b.assetbundles".
class BundleManifest final : public Asset {
 public:
  /// Its asset name and its path in the bundle that holds it.
  static constexpr std::string_view kAssetName = "assetbundlemanifest", kPath = "All.bundlelist";

  /// Throws `Error` for a text that `Encode` did not write.
  static Ref<BundleManifest> Decode(std::string_view text);
  std::string Encode() const;

  void Add(std::string_view bundle, std::vector<std::string> directDependencies);
  /// Direct and indirect ones, each once and never the bundle itself. Empty for a bundle that is not listed.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  void OnUnload() override { _dependencies.clear(); }

  OrderedMap<std::string, std::vector<std::string>> _dependencies;
};

}  // namespace motte::inline host
