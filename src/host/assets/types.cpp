/*
 * Describes the asset classes to the type registry, tying each name in a string to a C++ member.
 * The strings are separate from the C++ names, so renaming a member here does not rename what
 * callers by name use.
 */
#include "host/assets/AssetKind.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/assets/TextAsset.h"
#include "host/core/Describe.h"

namespace motte::inline host {

void DescribeHostAssets(Types& types) {
  // Registered for the base class `Asset`, not for one concrete kind.
  AssetKind::AddDescribed(".asset", typeid(Asset));

  types.Class<TextAsset, Asset>("Host.TextAsset")
      .Property("text", &TextAsset::text)
      .Property("bytes", &TextAsset::bytes);

  // `ReleaseUnusedAssets` is a static of `Bundle` but is described here, so by name it is found
  // under this class.
  types.Class<BuiltinResources>("Host.BuiltinResources")
      .StaticMethod("Load", &BuiltinResources::Load)
      .StaticMethod("LoadAll", &BuiltinResources::LoadAll)
      .StaticMethod("ReleaseUnusedAssets", &Bundle::ReleaseUnusedAssets);

  types.Class<Bundle>("Host.Bundle")
      .Property("name", &Bundle::name)
      .Property("isSceneBundle", &Bundle::isSceneBundle)
      .Method("Load", &Bundle::Load)
      .Method("LoadAll", &Bundle::LoadAll)
      .Method("Unload", &Bundle::Unload);

  types.Class<BundleRequest>("Host.BundleRequest")
      .Unlisted()
      .Property("isDone", &BundleRequest::isDone)
      .Property("progress", &BundleRequest::progress)
      .Property("bundle", &BundleRequest::bundle);

  types.Class<BundleManifest, Asset>("Host.BundleManifest")
      .Unlisted()
      .Method("GetAllDependencies", &BundleManifest::GetAllDependencies);
}

}  // namespace motte::inline host
