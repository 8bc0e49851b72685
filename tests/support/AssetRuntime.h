#pragma once

#include "host/core/Value.h"

namespace motte {
class ResVO;
}

namespace motte::test {

/// Does for the open package what the start-up does for asset loading, without the first-run extraction: the storage
/// roots, the device, the version lists, the asset pack, the manifest, and a component that steps `AssetManager`.
/// Bundles are opened synchronously. Call it again after `AssetManager::DestroyAll` for a restart.
void StartAssetLoading();

/// The record of the bundle that holds a path below the resource root.
Ref<ResVO> BundleOf(std::string_view path);

}  // namespace motte::test
