/*
 * Registers PlatformManager under text names, with its constructor, its shared instance and the
 * members that can be reached by those names. The kind of entry decides how a name is used: a
 * Method is called with arguments, a Property is read like a variable although a function supplies
 * the value, and a Field stands for the stored member itself.
 */
#include "host/core/Describe.h"
#include "platform/PlatformManager.h"

namespace motte {

// The delegate alias keeps the two GetPkgSize signatures below short. Overload selects by
// parameter types, so these lists have to follow any change to the declarations in
// PlatformManager.
void DescribePlatform(Types& types) {
  using SizeDelegate = PlatformManager::GetPkgSizeDelegate;

  // Some names look like methods but are properties: getHardWareUniqueCode is read without a call.
  // The two GetPkgSize entries share a name and differ in their argument count, one taking just
  // the delegate and the other a text as well. Of the properties here only curMaxScreenSize has a
  // setter, SetCurMaxScreenSize. The entry _curMaxScreenSize names the member behind it directly,
  // so access through that name goes past both the getter and the setter.
  types.Class<PlatformManager>("PlatformManager")
      .Constructor<>()
      .StaticProperty("instance", &PlatformManager::instance)
      .Method("InitPlatformInfo", &PlatformManager::InitPlatformInfo)
      .Method("Init", &PlatformManager::Init)
      .Method("InitNotchScreen", &PlatformManager::InitNotchScreen)
      .Method("GetPlatformId", &PlatformManager::GetPlatformId)
      .Method("GetPlatformAliasId", &PlatformManager::GetPlatformAliasId)
      .Method("GetExtraSymbol", &PlatformManager::GetExtraSymbol)
      .Method("GetPlatformIdForDll", &PlatformManager::GetPlatformIdForDll)
      .Property("loginType", &PlatformManager::loginType)
      .Property("loginTypeName", &PlatformManager::loginTypeName)
      .Method("GetIsAB", &PlatformManager::GetIsAB)
      .Method("GetIsIphoneX", &PlatformManager::GetIsIphoneX)
      .Method("IsLowIphone", &PlatformManager::IsLowIphone)
      .Method("IsSupportIphone", &PlatformManager::IsSupportIphone)
      .Method("RiddleOpen", &PlatformManager::RiddleOpen)
      .Method("GotoCustom", &PlatformManager::GotoCustom)
      .Method("SetScreenResolution", &PlatformManager::SetScreenResolution)
      .Method("GetAndroidVersionCode", &PlatformManager::GetAndroidVersionCode)
      .Method("GetVersionCode", &PlatformManager::GetVersionCode)
      .Method("GetIosVersionCode", &PlatformManager::GetIosVersionCode)
      .Method("GetAppPackageVersion", &PlatformManager::GetAppPackageVersion)
      .Method("GetAppPackageName", &PlatformManager::GetAppPackageName)
      .Property("getHardWareUniqueCode", &PlatformManager::getHardWareUniqueCode)
      .Method("GetAdId", &PlatformManager::GetAdId)
      .Method("Vibrate", &PlatformManager::Vibrate)
      .Method("getSDAvailableSize", &PlatformManager::getSDAvailableSize)
      .Method("getLanguage", &PlatformManager::getLanguage)
      .Method("SetTextToClipboard", &PlatformManager::SetTextToClipboard)
      .Method("GetLanguageAndCountry", &PlatformManager::GetLanguageAndCountry)
      .Method("CustomCallFunction", &PlatformManager::CustomCallFunction)
      .Method("StartReadAssetFile", &PlatformManager::StartReadAssetFile)
      .Method("CheckAssetHasLoad", &PlatformManager::CheckAssetHasLoad)
      .Method("GetAssetByte", &PlatformManager::GetAssetByte)
      .Method("ClearOneAssetByte", &PlatformManager::ClearOneAssetByte)
      .Method("ClearAllAssetByte", &PlatformManager::ClearAllAssetByte)
      .Method("RotateScreen", &PlatformManager::RotateScreen)
      .Property("screenWidth", &PlatformManager::screenWidth)
      .Property("screenHeight", &PlatformManager::screenHeight)
      .Method("GetPkgSize", Overload<SizeDelegate>(&PlatformManager::GetPkgSize))
      .Method("GetPkgSize", Overload<SizeDelegate, std::string_view>(&PlatformManager::GetPkgSize))
      .Property("curMaxScreenSize", &PlatformManager::curMaxScreenSize, &PlatformManager::SetCurMaxScreenSize)
      .Field("_curMaxScreenSize", &PlatformManager::_curMaxScreenSize)
      .Field("isReversalScreen", &PlatformManager::isReversalScreen);
}

}  // namespace motte
