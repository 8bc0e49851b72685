#pragma once

#include <list>
#include <set>

#include "host/core/Callback.h"
#include "host/core/Error.h"
#include "host/core/SyncQueue.h"
#include "host/core/Thread.h"
#include "host/scene/Component.h"
#include "resources/install/LzmaProgress.h"
#include "resources/versions/Serialization.h"

namespace motte::inline host {
class FileReader;
class Hashtable;
}  // namespace motte::inline host

namespace motte {

class ResMap;
class ResVO;

/// Installs the first-run archive: it copies the compressed parts out of the app package, decodes them on worker
/// threads, splits them into bundle files, and writes the version files. A failure ends in an alert whose one button
/// quits. "VersionTime.txt" is written last, so a run that is cut short anywhere is repeated by the next start.
class DecompressPackage : public Component {
 public:
  using LzmaProgress = motte::LzmaProgress;

  /// Nothing leaves an error state.
  enum State {
    STATE_NONE = -1,
    STATE_COPY_STREAMING_BEGIN = 0,
    STATE_COPY_STREAMING_END = 1,
    STATE_LZMA_BEGIN = 2,
    STATE_LZMA_END = 3,
    STATE_COPY_STREAMING_ERROR = -11,
    STATE_LZMA_ERROR = -21,
    STATE_DECOMPRESS_ERROR = -31,
  };

  static constexpr std::string_view LZMA_NAME = DecompressPackageBigInfo::kCompressedStem;
  static constexpr std::string_view PACKAGE_NAME = DecompressPackageBigInfo::kDecodedStem;
  /// The record of the extracted bundles, in the bundle folder.
  static constexpr std::string_view PACKAGE_VERSION = "PackageVersion.txt";

  static inline Handle<DecompressPackage> instance;

  /// Calls back when the archive is installed: at once if it already is. While an extraction runs, it only replaces
  /// the callback.
  void DoDecompress(Action callBack);
  /// Whether the record lacks one of these bundles.
  bool GetNeedDecompressPackage(const DecompressPackageFileManager::Bundles& data);
  /// Deletes the decoded parts that an interrupted run has left.
  static void DelAllCopyFile();
  /// How many parts are decoded at once. Each takes room on the disk three times over.
  static int ThreadCountFor(int64_t freeBytes, int processorCount);

  State state() const { return _state; }
  /// Whether any step has found the disk full.
  bool diskFull() const { return _diskFull; }

  /// The button reads "loading5" unless a text is given.
  void CallAlertWindow(std::string content, const std::optional<std::string>& btnContent, std::string_view clickParam);
  static void ClickAlertBtn(const Value& param);
  static std::string GetLanguageText(std::string_view key);
  /// The device's language code. Japanese counts as English.
  static std::string GetCurrentLanguage();
  /// A built-in text. A missing one is logged.
  static std::optional<Bytes> LoadLanguageFunction(std::string_view path);

  // Beacons. `gameInfoUpType` is a `BigDataType` code.
  static void UpLoadInfo(Hashtable& map, std::string_view gameInfoUpType);
  static void UpLoadInfo(std::string_view key, int64_t value, std::string_view gameInfoUpType);
  /// Any thread may call it. The text is logged and reported in one of the next frames.
  void UpLoadErrorMessage(std::string message) { _errorQueue.Push(std::move(message)); }
  static void UploadErrorMessageInMainThread(std::string_view message);

  /// In upper case. The empty text, and an error report, when the file cannot be read.
  std::string GetFileMd5(const std::string& path);
  /// Of what is left to read.
  static std::string GetFileMd5(FileReader& fileStream);

 private:
  using Part = DecompressPackageBigInfo;

  /// One part's decoding and splitting. Only its worker writes it.
  struct Job {
    /// The compressed part's row, and the decoded part's.
    Part data, packageInfo;
    /// Where the two are on the disk, and the folder that gets the bundles.
    std::string inFile, outPath, outNewFilePath;
    LzmaProgress progress;
    int tryCount = 0;
    /// Why the bundles, once split, could not be made safe. The worker sets it after posting its result.
    std::optional<Error> flushFailure;
    Thread worker;
  };

  /// A part whose bundles are all written.
  struct Result {
    Job* job;
    std::vector<Ref<ResVO>> resVOList;
  };

  class Splitter;

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void OnDestroy() override;

  void Begin();
  void Advance(State state);
  void Finish();
  void AllDoComplete() const;

  // Copying.
  void StartPackage() { LoadPackage(2); }
  void LoadPackage(int threadCount = 1);
  void ReLoadPackge(const std::string& fileName, const std::string& targetFileName);
  void TakeCopyResult(std::string_view json);

  // Decoding: DecompressPackageWorkers.cpp. `LzmaPackage` starts a worker, which runs the other three.
  void LzmaPackage();
  void DecompressLZMAFile(Job& job, const std::stop_token& stop);
  /// Gives the decoded length.
  static int64_t Decode(Job& job, const std::stop_token& stop);
  /// False when the split failed or was stopped.
  bool DecompressOneFile(Job& job, const std::stop_token& stop);
  void TakeDecodeResult(const Result& result);

  // The records on the disk.
  void InitPackageVersion();
  void AddResVO(const ResVO& resVO);
  /// Throws `Error` when a file cannot be written.
  void WritePackageVersionTxt();

  // Telling the player and the report server: DecompressPackageReports.cpp.
  /// Sends the device beacon. False, after an alert, when there is too little room.
  bool CheckFreeSpace();
  void ShowFailure(State state);
  void ReportQueuedErrors();
  static void ShowProgress(int progressType, const Value& progressNum, bool isPreReady);
  static void ShowTip(std::string_view tip);
  void ShowDecodeTip() const;
  /// Whether the text tells of a full disk, which is then remembered. Any thread may call it.
  bool NoteDiskFull(std::string_view errorText);

  Action _callBack;
  /// The workers only ever set an error.
  std::atomic<State> _state = STATE_NONE;
  /// The failed copies of all parts.
  int _tryCount = 0;
  int _packageCount = 0;
  int _tryMaxCount = 0;
  int _maxThread = 4;
  /// In clock ticks.
  int64_t _startTime = 0;
  std::atomic<bool> _diskFull = false;
  bool _diskFullReported = false;

  /// The parts whose copy has not started, and those whose copy has.
  std::deque<Part> _copyList, _copyNowList;
  /// The names of the parts whose copy has started and is not verified yet.
  std::set<std::string> _awaitedCopies;
  int _hasCopyCount = 0;

  /// The parts that wait for a worker.
  std::deque<Part> _lzmaList;
  int _hasLzmaCount = 0;
  /// The packaged bundles, which give the file names. The workers read it.
  Ref<ResMap> _versionDic;
  /// The extracted bundles, by bundle path.
  OrderedMap<std::string, GameVersionABVO> _packageDict;

  SyncQueue<Result> _lzmaQueue;
  SyncQueue<std::string> _errorQueue;
  /// Every job that was started. It comes last, so that the workers end before anything that they use.
  std::list<Job> _lzmaNowList;
};

}  // namespace motte
