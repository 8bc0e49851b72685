#pragma once

#include <mutex>

#include "host/core/Value.h"
#include "resources/versions/ResMap.h"

namespace motte::inline host {
class Hashtable;
}

namespace motte {

/// The version model: the packaged, current and server version times, each with its lists of bundles and loose files.
/// Any thread may read the times and call `InitCurVersionVO`; the rest is for the main thread.
class GameVersion : public Object {
 public:
  static constexpr std::string_view VERSION_TIME_NAME = "VersionTime.txt";
  static constexpr std::string_view VERSION_NAME = "Version.txt";

  /// The two lists of one version.
  struct Lists {
    Ref<ResMap> bundles = New<ResMap>();
    Ref<ResMap> looseFiles = New<ResMap>();
  };

  static GameVersion& instance() { return Singleton<GameVersion>(); }

  /// The current time that the first set-up of this process found.
  std::string oldVersionTime() const { return Read(_oldVersionTime); }
  void SetOldVersionTime(std::string time) { Write(_oldVersionTime, std::move(time)); }
  /// As the last full check got it.
  std::string serverVersionTime() const { return Read(_serverVersionTime); }
  void SetServerVersionTime(std::string time) { Write(_serverVersionTime, std::move(time)); }
  /// Of what is installed. A hot update does not change it before the next start.
  std::string curVersionTime() const { return Read(_curVersionTime); }
  void SetCurVersionTime(std::string time) { Write(_curVersionTime, std::move(time)); }
  /// Of the app package.
  std::string resVersionTime() const { return Read(_resVersionTime); }
  void SetResVersionTime(std::string time) { Write(_resVersionTime, std::move(time)); }

  /// "a.b.c" as a * 100000000 + b * 10000 + c, wrapping in 32 bits: the number is in server file names. A text that is
  /// no version time is logged and gives 0.
  static int vesionForNum(std::string_view text);
  bool isNeedServerDown() const { return GetNeedServerDown(serverVersionTime()); }
  /// Whether that time is newer than the current one. False when either is empty.
  bool GetNeedServerDown(std::string_view nowVersionTime) const;

  /// The set-up of every start. It decides whether this is a new install, wipes the installed resources if so, and
  /// builds the packaged and the current lists. An unusable installed list starts the repair.
  void InitGameVersionConfig(bool isEditor = false);
  /// What the last set-up found.
  bool IsNewApp() const { return _isNewApp; }
  static bool IsExistVersionTimeInPersistent();
  static bool IsExistVersionInPersistent();

  /// Nothing for the empty text, and for an unusable one, which is logged.
  static std::optional<Serialization> ConvertGameVersionString(std::string_view text);
  // New records. A list with a missing row is logged and gives none at all.
  static Ref<ResMap> ConvertResVO(const std::optional<Serialization>& list);
  static Ref<ResMap> ConvertNotABResVO(const std::optional<Serialization>& list);
  /// False when the text is no usable version list.
  bool InitServerVersionVO(std::string_view text);
  void InitCurVersionVO(std::string_view text);

  // These read the app package afresh.
  std::string GetResourceVersion();
  int GetResourceVersionTime() { return vesionForNum(GetResourceVersion()); }
  static Ref<ResMap> GetResourceByVersionTxt();

  /// Makes the bundle current, and enters it in the installed list.
  void AddDeCompressPackageResVO(ResVO& record);
  /// Whether a key of the table is not the path of a current bundle.
  bool GetNeedDecompressPackage(const Hashtable* table) const;
  /// The packaged bundles that are not current, and whose path holds the fragment.
  std::vector<Ref<ResVO>> GetNeedCompressResVOByName(std::string_view fragment) const;
  /// The current bundles, then the current loose files.
  std::vector<Ref<ResVO>> GetAllVerionInfo() const;
  /// An alert's button: "checkDll" restarts the application.
  static void GameStartAlertShow(const Value& param);

  Lists current() const { return Read(_current); }
  const Lists& packaged() const { return _packaged; }
  const Lists& server() const { return _server; }

  // By resource path; nothing, or the empty text, when it is not listed.
  Ref<ResVO> GetCurResVO(std::string_view path) const { return current().bundles->Find(path); }
  Ref<ResVO> GetCurNotABResVO(std::string_view path) const { return current().looseFiles->Find(path); }
  Ref<ResVO> GetStreamResVO(std::string_view path) const { return _packaged.bundles->Find(path); }
  Ref<ResVO> GetStreamNotABResVO(std::string_view path) const { return _packaged.looseFiles->Find(path); }
  Ref<ResVO> GetServerResVO(std::string_view path) const { return _server.bundles->Find(path); }
  Ref<ResVO> GetServerNotABResVO(std::string_view path) const { return _server.looseFiles->Find(path); }
  std::string GetGameResVOGuidName(std::string_view path) const;
  std::string GetCurResVOWWWPath(std::string_view path) const;
  Ref<ResVO> GetStreamResVOByWWWPath(std::string_view name) const { return _packaged.bundles->FindByServerName(name); }

  // These search the current bundles, then the packaged ones.
  Ref<ResVO> GetResVOByResourcePath(std::string_view path) const { return FindBundle(&ResMap::Find, path); }
  Ref<ResVO> GetGameResVOByGuid(std::string_view guid) const { return FindBundle(&ResMap::FindByGuid, guid); }
  Ref<ResVO> GetGameResVOBywwwPath(std::string_view name) const { return FindBundle(&ResMap::FindByServerName, name); }
  std::string GetGuidName(std::string_view path) const;
  std::string GetWWWPath(std::string_view path) const;
  /// The bundle that holds an asset, by the asset's whole resource path. Nothing when no bundle file is listed for it.
  Ref<ResVO> GetBundleOfAsset(std::string_view assetPath) const;

  Ref<ListBase> GetCurResVOKeys() const { return current().bundles->Keys(); }
  Ref<ListBase> GetCurNotABResVOKeys() const { return current().looseFiles->Keys(); }
  Ref<ListBase> GetServerResVOKeys() const { return _server.bundles->Keys(); }
  Ref<ListBase> GetServerNotABResVOKeys() const { return _server.looseFiles->Keys(); }
  std::vector<Ref<ResVO>> GetResNotABVOList() const { return _packaged.looseFiles->records(); }
  std::vector<Ref<ResVO>> GetCurNotABVOList() const { return current().looseFiles->records(); }
  std::vector<Ref<ResVO>> GetServerNotABVOList() const { return _server.looseFiles->records(); }

 private:
  template <class T>
  T Read(const T& shared) const {
    const std::lock_guard lock(_lock);
    return shared;
  }
  template <class T>
  void Write(T& shared, T value) {
    const std::lock_guard lock(_lock);
    std::swap(shared, value);
  }

  static Lists ListsOf(const std::optional<Serialization>& list);
  Ref<ResVO> FindBundle(Ref<ResVO> (ResMap::*find)(std::string_view) const, std::string_view key) const;

  /// Also reads the version times.
  bool DetectNewInstall();
  void WipeInstall();
  void AdoptInstalledList(const std::string& text);
  /// Makes current what needs no installing.
  void AdoptPackagedList(const std::optional<Serialization>& list);

  /// Guards the times and `_current`.
  mutable std::mutex _lock;
  std::string _oldVersionTime, _serverVersionTime, _curVersionTime, _resVersionTime;
  Lists _current, _packaged, _server;
  bool _isNewApp = false;
};

}  // namespace motte
