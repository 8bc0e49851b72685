#pragma once

#include <string>
#include <string_view>

namespace motte {

/// The folders and paths of the resource layout.
struct PathData {
  // Under the persistent root. The first three are in the app package and on the resource server too.
  static constexpr std::string_view URL_COMPRESS_ASSET = "AB";
  static constexpr std::string_view URL_UNCOMPRESS_ASSET = "ABAsset";
  static constexpr std::string_view URL_CUSTOM_ASSET = "CustomDatas";
  static constexpr std::string_view URL_DYNAMIC_DOWN_ASSET = "DynamicDown";
  static constexpr std::string_view URL_CSDLL_ASSET = "CSDll";
  /// The marker that asks the next start for a repair.
  static constexpr std::string_view URL_FIXGAME_FILE = "FixGame.txt";
  /// The bundle that holds the manifest.
  static constexpr std::string_view MAIN_FEAST_NAME = "ABAsset";
  static constexpr std::string_view kBundleExtension = ".assetbundles";
  static constexpr std::string_view kSceneExtension = ".scene";
  static constexpr std::string_view kTemplateExtension = ".prefab";

  // The resource root of the bundle, built-in-resources and editor modes.
  static constexpr std::string_view URL_RESOURCES = "Assets/ResourcesData";
  static constexpr std::string_view PC_URL_RESOURCES = URL_RESOURCES;
  static constexpr std::string_view EDITOR_URL_RESROUCES = URL_RESOURCES;

  // Folder markers; see `TypeAB`.
  static constexpr std::string_view AB_A_FLODER_LUA_PATH = "ResourcesData/LuaScript";
  static constexpr std::string_view AB_F_FLODER_GAME_DATA_PATH = "ResourcesData/GameData";
  static constexpr std::string_view AB_O_FLODER_GAME_BASE_DATA = "ResourcesData/GameData/basedb_F/basedata/";

  /// There is nothing to prepare: derived paths are worked out when they are read.
  static void Init() {}
  /// The file name of a bundle that the manifest lists: "4f1c.assetbundles" of "4f1c_9a8b.assetbundles".
  static std::string GetBundleName(std::string_view mainfestPath);
  static std::string ReplaceWin(std::string_view path) { return std::string(path); }

  /// The path behind the resource root, with "/" for "\". A path that begins with "/" replaces the root.
  static std::string Rooted(std::string_view path);
  /// Like `Rooted`, but a path that holds the root already does not get it again.
  static std::string Prefixed(std::string_view path);
  /// A file of the bundle folder, relative to a storage root: "ABAsset/Version.txt".
  static std::string InBundleFolder(std::string_view fileName);

  /// The folder of the application's content.
  static std::string dataFolder();
  static std::string projectFolder();
  static std::string builtinStorage();

  // The rest is for content tools.
  static constexpr std::string_view URL_MUL_COMPRESS_ASSET = "MulABAsset";
  static constexpr std::string_view URL_PACKAGE_MUL_COMPRESS_ASSET = "MulAB";
  static constexpr std::string_view URL_DYNAMIC_ASSET = "DynamicAssets";
  static constexpr std::string_view URL_DYNAMIC_CUSTOM_ASSET = "DynamicCustomAssets";
  static constexpr std::string_view URL_LUA_AB_ASSET = "LuaAsset";
  static constexpr std::string_view URL_RESOURCES_LIB = "Assets/ResourcesLib";
  static constexpr std::string_view CUSTOM_ASSET_PATH = "Assets/CustomDatas";
  static constexpr std::string_view SHADER_LIST_PATH = "Assets/ResourcesLib/Shader";
  static constexpr std::string_view TOOLKIT_SHADER_LIST_PATH = "Assets/ResourcesLib/Resources/Shaders";
  static constexpr std::string_view SHADER_GO_PATH = "Assets/ResourcesData/Shader";
  static constexpr std::string_view SHADER_FILE_PATH = "ResourcesLib/Shader";

  static std::string RELEASE_CUSTOM_ASSET_PATH() { return builtinStorage() + "/CustomDatas"; }
  static std::string WIN_RELEASE_PACKAGE_LUA_PATH() { return builtinStorage() + "/LuaScript"; }
  static std::string WIN_RELEASE_PACKAGE_GAMEDATA_PATH() { return builtinStorage() + "/GameData"; }
  static std::string WIN_RELEASE_PACKAGE_AUDIO_PATH() { return builtinStorage() + "/Audio"; }

  static std::string AUDIO_SRC_PATH() { return dataFolder() + "/Audio"; }
  static std::string RESOURCE_UISOURCE_PATH() { return dataFolder() + "/ResourcesLib/UI/UISource"; }
  static std::string RESOURCE_INFO_PATH() { return dataFolder() + "/ResourcesLib/Resources"; }
  static std::string RESOURCES_DEV_PATH() { return dataFolder() + "/ResourcesData"; }
  static std::string DEV_LUA_PATH() { return dataFolder() + "/Script/LuaScript"; }
  static std::string RELEASE_LUA_PATH() { return dataFolder() + "/ResourcesData/LuaScript"; }
  static std::string WIN_GAME_DATA_PATH_WIN() { return dataFolder() + "/Resources/GameData"; }
  static std::string WIN_RELEASE_LUA_PATH() { return dataFolder() + "/Resources/LuaScript"; }

  static std::string PACKAGE_PATH_PC() { return projectFolder() + "/Packages/PC"; }
  static std::string PACKAGE_PATH_ANDROID() { return projectFolder() + "/Packages/Android"; }
  static std::string PACKAGE_PATH_IOS() { return projectFolder() + "/Packages/IOS"; }
  static std::string RELEASE_PACKAGE_PATH_PC() { return PACKAGE_PATH_PC() + "/Release"; }
  static std::string RELEASE_PACKAGE_PATH_ANDROID() { return PACKAGE_PATH_ANDROID() + "/Release"; }
  static std::string RELEASE_PACKAGE_PATH_IOS() { return PACKAGE_PATH_IOS() + "/Release"; }
  static std::string STREAMING_BACKUP_PATH_PC() { return PACKAGE_PATH_PC() + "/Streaming"; }
  static std::string STREAMING_BACKUP_PATH_ANDROID() { return PACKAGE_PATH_ANDROID() + "/Streaming"; }
  static std::string STREAMING_BACKUP_PATH_IOS() { return PACKAGE_PATH_IOS() + "/Streaming"; }
  static std::string CHOSE_EXPORT_PATH() { return projectFolder() + "/Packages/tempCachePath"; }
};

}  // namespace motte
