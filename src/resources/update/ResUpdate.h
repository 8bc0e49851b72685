#pragma once

#include <unordered_set>

#include "host/core/Callback.h"
#include "host/scene/Routine.h"
#include "resources/versions/ResText.h"
#include "resources/versions/ResVO.h"

namespace motte {

/// Keeps the installed version list, in memory and as "Version.txt", and works out and commits the difference to the
/// server's. The write worker calls the members that concern the installed list; the rest is for the main thread.
class ResUpdate : public Object {
 public:
  using Records = std::vector<Ref<ResVO>>;
  using TimeReceiver = Callback<void(const std::string& time)>;
  using ListReceiver = Callback<void(const Records& downloadList)>;

  static ResUpdate& instance() { return Singleton<ResUpdate>(); }

  /// Starts over with an empty installed list, and forgets the last full check.
  void Init();
  /// Takes the list from a "Version.txt". Throws `Error` for an unusable one.
  void InitPersistentVersionData(std::string_view text) { _resText.SetData(text); }
  void AddResVO(const ResVO& record) { _resText.AddResVO(record); }
  void AddNotABResVO(const ResVO& record) { _resText.AddNotABResVO(record); }
  /// Whichever of those two fits the record.
  void AddRecord(const ResVO& record) { record.isCustomAsset ? AddNotABResVO(record) : AddResVO(record); }

  /// Writes the list now, or has the write worker do it, which only the main thread may ask. False when the write
  /// fails.
  bool SaveVersionFile(bool isRightNow);
  /// Writes that text as "Version.txt". False when it fails.
  bool WriteVersionText(std::string_view text);
  /// Makes the installed list the version model's current one.
  void UpdateCurVersioConfig();

  /// Whether a server of that version time has an update: it is newer than the install, or it has gone back to the
  /// install's own time while an update to a later one was left unfinished.
  static bool IsWanted(std::string_view serverTime);
  /// Whether the record is of an edition of its file that an update has replaced.
  static bool IsSuperseded(const ResVO& record);

  // The two fetches of a full check. A failure raises "GAME_UPDATE_ERROR" in place of the answer.
  /// Without an address, the answer is the empty text, at once.
  void GetServerVersionTime(std::string url, TimeReceiver completeFunc);
  /// Fetches the list of the server's version time, and works out the difference. Before any fetch of that time, the
  /// answer is empty, at once.
  void GetServerVersion(std::string path, ListReceiver back);

  /// Fills the download and delete lists from the version model's current and server lists. On-demand files are never
  /// downloaded: an outdated one is deleted at once, and its new row is entered. Throws `Error` when the disk fails.
  void CheckHotUpdateRes();
  /// Adds what the server no longer lists to the delete list.
  void ResetDeleteFile();

  // These throw `Error` when the server's version time has had no full check, and when a write fails.
  /// Call it before the first download or deletion. It notes on the disk which files are about to change.
  void HotUpdateStart() const;
  /// Deletes, writes "Version.txt", and only then marks the install with the server's time. Also throws when a file is
  /// still missing.
  void HotUpdateEnd();

 private:
  Routine WWWVersionTime();
  Routine WWWServerVersion();
  /// Throws `Error` for a text that is no list to update to.
  void TakeServerList(std::string_view text, std::string time);

  void RequireFullCheck() const;
  /// Also brings the record's row up to date. False when an outdated file stays.
  bool Discard(const ResVO& record);

  Records _resList, _delList;
  /// The installed paths of the files that the server's version cannot do without.
  std::unordered_set<std::string> _keptFiles;
  /// The server time that the three above were made for.
  std::optional<std::string> _checkedTime;

  ResText _resText;
  /// Held from rendering the list to having written it, so that an older text never replaces a newer one.
  std::recursive_mutex _saveLock;

  std::string _serverVersionTimeUrl;
  TimeReceiver _completeServerVersion;
  std::string _serverVersionPath;
  ListReceiver _serverVersionPathBack;
};

}  // namespace motte
