#pragma once

#include "resources/bundles/ABAsset.h"

namespace motte {

/// The registry of bundle records, by local path. Frame by frame it opens the bundles on its ready list and answers
/// the fetches of those on its back-list. Main thread only.
class ABAdapter : public Object {
 public:
  /// How many bundles one frame opens synchronously.
  static constexpr int MAX_START_AB_ONE_FRAME = 999;

  /// Forgets every record, without releasing it.
  void Init();
  /// Opens what waits, then answers one bundle: the first of the back-list, once it and its dependencies are open.
  void Update();

  void AddReadyStartAb(std::string_view abPath) { _readyStartABAsync.Add(abPath, {}); }
  void removeReadyStartAb(std::string_view abPath) { _readyStartABAsync.Remove(abPath); }
  bool isReadyStartAb(std::string_view abPath) const { return _readyStartABAsync.contains(abPath); }
  /// Puts a bundle on the back-list.
  void AddLoadAsset(std::string_view assetPath);

  /// The local path under which the bundle is registered, or would be. One that was opened from the app package keeps
  /// that path until it is released, even when an update has installed a newer file.
  std::string LocalPathOf(ResVO& resVO) const;
  bool HasAB(std::string_view path) const { return _abAssets.contains(path); }
  Ref<ABAsset> GetAB(std::string_view path) const;
  void AddAB(std::string_view allUrl, Ref<ABAsset> aba) { _abAssets[allUrl] = std::move(aba); }
  /// Forgets the record, without releasing it.
  void DestroyAB(std::string_view abPath) { _abAssets.Remove(abPath); }
  /// For a new request: takes back a release of the bundle, and adds a user. Nothing when it is not registered.
  Ref<ABAsset> Claim(std::string_view path, std::string_view user) const;
  /// How many records are not open yet.
  int GetLoadingCount() const;

  // By resource path.
  /// Takes a file that is a bundle of its own off the back-list. It goes on loading, and its fetches wait for the next
  /// request.
  void StopLoadAsset(std::string_view path);
  void DestroyAsset(std::string_view path);
  /// Releases every record, and unloads every bundle that is still open.
  void DestroyAll();

  /// Whether bundles are opened at once, or one a frame in the background.
  bool isSyncLoadAB = true;

 private:
  void OpenReadyBundles();
  void PollUnwatchedOpenings();
  void AnswerFirstBundle();
  /// Gives the record, or the first of its dependencies that is not open, a chance to get there.
  bool IsReadyToAnswer(ABAsset& record) const;

  PathSet _readyStartABAsync;
  OrderedMap<std::string, Ref<ABAsset>> _abAssets;
  PathSet _backListAsset;
  /// The records with an asynchronous opening under way.
  std::vector<Ref<ABAsset>> _opening;
};

}  // namespace motte
