/*
 * Publishes the static interface of `AssetManager` to the type registry, so that code which goes
 * by names can reach it. One chained expression holds it all, and each entry ties a published name
 * to a member. The strings are separate from the C++ names: renaming a member here leaves the
 * published name as it was, while changing a string breaks whoever looks it up.
 */
#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/core/Describe.h"
#include "host/scene/Component.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/loading/AssetManager.h"
#include "resources/versions/ResVO.h"

namespace motte {

// Only fills in the `types` it is given. It reads no field and calls no method of `AssetManager`,
// since it passes on nothing but their addresses.
void DescribeResourcesLoading(Types& types) {
  using Assets = AssetManager;
  // The order in the chain matters: `Defaults` belongs to the method just before it and gives
  // values for its last parameters, so a new method must not be put between the two. `abAdapter`
  // is given a getter and no setter, unlike the other two properties. `GetAssetBundleFromSystem`
  // goes through a lambda because the C++ method takes a plain pointer, while callers by name hand
  // over a `Ref`.
  types.Class<Assets>("GameFrameWork.AssetManager")
      .Constructor<>()
      .StaticField("gameStartMono", &Assets::gameStartMono)
      .StaticField("replace_assetbundleName", &Assets::replace_assetbundleName)
      .StaticField("package_version", &Assets::package_version)
      .StaticProperty("streamingAssets", &Assets::streamingAssets, &Assets::SetStreamingAssets)
      .StaticProperty("abAdapter", &Assets::abAdapter)
      .StaticProperty("isSyncLoadAB", &Assets::isSyncLoadAB, &Assets::SetIsSyncLoadAB)
      .StaticMethod("Update", &Assets::Update)
      .StaticMethod("DestroyAll", &Assets::DestroyAll)
      .StaticMethod("LoadAllManifest", &Assets::LoadAllManifest)
      .StaticMethod("GetManifest", &Assets::GetManifest)
      .StaticMethod("GetAllDependencies", &Assets::GetAllDependencies)
      .StaticMethod("LoadAsset", &Assets::LoadAsset)
      .Defaults(nullptr)
      .StaticMethod("LoadAssetBackground", &Assets::LoadAssetBackground)
      .Defaults(nullptr, false, 0)
      .StaticMethod("LoadAssets", &Assets::LoadAssets)
      .Defaults(nullptr, nullptr)
      .StaticMethod("LoadSpritesAsset", &Assets::LoadSpritesAsset)
      .Defaults(nullptr)
      .StaticMethod("LoadMeshesAsset", &Assets::LoadMeshesAsset)
      .Defaults(nullptr)
      .StaticMethod("StopLoadAsset", &Assets::StopLoadAsset)
      .StaticMethod("LoadAssetSync", &Assets::LoadAssetSync)
      .StaticMethod("LoadTextFileStringSync", &Assets::LoadTextFileStringSync)
      .StaticMethod("LoadTextFileByteSync", &Assets::LoadTextFileByteSync)
      .StaticMethod("HasAsset", &Assets::HasAsset)
      .StaticMethod("HasAssetsInNotAB", &Assets::HasAssetsInNotAB)
      .StaticMethod("CheckResExists", &Assets::CheckResExists)
      .StaticMethod("CheckPathNeedDown", &Assets::CheckPathNeedDown)
      .StaticMethod("DownLoadAsset", &Assets::DownLoadAsset)
      .StaticMethod("DestroyAsset", &Assets::DestroyAsset)
      .StaticMethod("ClearAsset", &Assets::ClearAsset)
      .StaticMethod("AddCustomLoadDependencies", &Assets::AddCustomLoadDependencies)
      .StaticMethod("HasAB", &Assets::HasAB)
      .StaticMethod("GetAB", &Assets::GetAB)
      .StaticMethod("GetAssetsByPath", &Assets::GetAssetsByPath)
      .StaticMethod("GetAssetBundleLoadingCount", &Assets::GetAssetBundleLoadingCount)
      .StaticMethod("AssetBundle_LoadFromFile", &Assets::AssetBundle_LoadFromFile)
      .StaticMethod("AssetBundle_LoadFromFileAsync", &Assets::AssetBundle_LoadFromFileAsync)
      .StaticMethod("GetAssetBundleFromSystem",
                    [](const Ref<ResVO>& resVO) { return Assets::GetAssetBundleFromSystem(resVO.get()); })
      .StaticMethod("DoAliasPath", &Assets::DoAliasPath)
      .StaticMethod("InitAliasVersion", &Assets::InitAliasVersion)
      .StaticMethod("GetMD5WithString", &Assets::GetMD5WithString);
}

}  // namespace motte
