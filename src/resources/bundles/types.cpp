/*
 * Registers the bundle classes, with the members that are reachable by name, in the type registry.
 * The names are plain strings, so renaming a C++ member does not change them.
 */
#include "host/core/Describe.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/CommonAssetManager.h"
#include "resources/bundles/ExtendAssetMono.h"

namespace motte {

void DescribeResourcesBundles(Types& types) {
  using Common = CommonAssetManager;
  // `Defaults` applies to `LoadCommonAsset`, the entry before it: a member pointer does not carry
  // C++ default arguments, so the default of `parm` is stated again.
  types.Class<Common>("GameFrameWork.CommonAssetManager")
      .Constructor<>()
      .StaticField("defaultAliveTime", &Common::defaultAliveTime)
      .StaticMethod("InitGameCommonAssets",
                    [](const Ref<List<std::string>>& paths) { Common::InitGameCommonAssets(paths->items); })
      .StaticMethod("SetAssetAliveTime", &Common::SetAssetAliveTime)
      .StaticMethod("IsCommonAsset", &Common::IsCommonAsset)
      .StaticMethod("LoadCommonAsset", &Common::LoadCommonAsset)
      .Defaults(nullptr)
      .StaticMethod("CheckAssetDestroy", &Common::CheckAssetDestroy)
      .StaticMethod("AbAssetLoad", &Common::AbAssetLoad)
      .StaticMethod("SetABAssetFree", &Common::SetABAssetFree)
      .StaticMethod("DestroyAll", &Common::DestroyAll);

  // Registered without members, these two can be passed along, as to `AbAssetLoad`, but offer
  // nothing to call here.
  types.Class<ABAsset>("GameFrameWork.ABAsset").Unlisted();
  types.Class<ABAdapter>("GameFrameWork.ABAdapter").Unlisted();

  types.Class<ExtendAssetMono, Component>("ExtendAssetMono")
      .Unlisted()
      .Field("assetList", &ExtendAssetMono::assetList, kStored)
      .Field("shaderList", &ExtendAssetMono::shaderList, kStored);
}

}  // namespace motte
