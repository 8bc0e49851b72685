/*
 * Drives the installation of the packaged archive as a state machine that `OnFrame` advances on
 * the main thread. `DoDecompress` compares the archive's table with the record on the disk and, if
 * a bundle is missing, `Begin` sets up the copying. Copy answers and decoded parts come back
 * through two queues, and each one taken starts the next part that waits. When the last part is
 * in, the version files are written and the callback runs. Errors set a negative state, which a
 * later frame turns into the alert.
 */
#include "resources/install/DecompressPackage.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/assets/BuiltinResources.h"
#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/files/Files.h"
#include "host/scene/Clock.h"
#include "lib/control/GameControl.h"
#include "lib/convert/JsonText.h"
#include "lib/logging/LogManager.h"
#include "lib/timers/vp_Timer.h"
#include "lib/util/PredefineUtil.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/install/PackageDecompress.h"
#include "resources/install/StreamingAssetsCopyUtil.h"
#include "resources/paths/PathData.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/reporting/BigDataType.h"
#include "resources/update/ResUpdate.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

/// The loading window's progress types.
constexpr int kCopyStage = 6, kDecodeStage = 7;
constexpr float kDecodeStageStart = 0.01F;
/// In seconds.
constexpr float kStartDelay = 0.3F;
constexpr int kTriesPerPart = 3;

const DecompressPackageFileManager& Table() { return DecompressPackageFileManager::instance(); }

// Copying and decoding each ask for their own list, because taking parts from the front uses it
// up.
std::deque<DecompressPackageBigInfo> CompressedParts() {
  const std::vector<DecompressPackageBigInfo> parts = Table().GetPackageStreamingList();
  return {parts.begin(), parts.end()};
}

std::string InBundleFolder(std::string_view name) {
  return PersistentFileUtil::GetPersistentFilePath(PathData::InBundleFolder(name));
}

/// Unlike `PersistentFileUtil::WriteTextFile`, it passes a failure on, with its reason.
void WriteRecord(std::string_view name, std::string_view text) {
  Files::Write(InBundleFolder(name), Text::WithByteOrderMark(text));
}

void WarnAtOnce(std::initializer_list<std::string> warnings) {
  for (const std::string& warning : warnings) LogManager::instance().LogWarning(warning);
  LogManager::instance().WriteLog(true);
}

}  // namespace

void DecompressPackage::DoDecompress(Action callBack) {
  _callBack = std::move(callBack);
  if (PredefineUtil::IS_RESOURCES()) return AllDoComplete();
  if (_state != STATE_NONE) return;

  // An `Error` from the table or from `Begin` becomes a state, which `OnFrame` then shows. The
  // completion stands outside the block, so that an `Error` thrown by the callback is not taken
  // for a broken archive.
  try {
    DecompressPackageFileManager::instance().InitFileInfo();
    if (GetNeedDecompressPackage(Table().data())) return Begin();
  } catch (const Error& failure) {
    UpLoadErrorMessage(failure.message());
    _state = STATE_COPY_STREAMING_ERROR;
    return;
  }
  AllDoComplete();
}

void DecompressPackage::Begin() {
  _copyList = CompressedParts();
  // This also keeps `_packageCount` above zero, as the progress sums divide by it.
  if (_copyList.empty()) throw Error("The archive's table lists bundles, but no part");
  _packageCount = static_cast<int>(_copyList.size());
  // All parts share this budget. With 4 parts it is 12: eleven failed copies are retried and the
  // twelfth ends the run, even if all of them were of one part.
  _tryMaxCount = kTriesPerPart * _packageCount;
  DelAllCopyFile();
  StreamingAssetsCopyUtil::queue().Clear();
  // Must be set before the first worker starts, since the workers read it.
  _versionDic = GameVersion::GetResourceByVersionTxt();
  _state = STATE_COPY_STREAMING_BEGIN;
  if (!CheckFreeSpace()) return;

  UpLoadInfo("DecompressStart", 0, BigDataType::DECOMPRESS_START);
  _startTime = Clock::UtcNow().ticks;
  // On unscaled time, since a repair may have been asked for while the game's time stood still.
  vp_Timer::In(kStartDelay, Action(this, &DecompressPackage::StartPackage).Named("StartPackage"), Ref<TimerHandle>(),
               true);
}

void DecompressPackage::OnFrame() {
  // A worker queues its reasons before it sets an error, so in this order they are out before the alert.
  const State state = _state;
  ReportQueuedErrors();
  if (!_awaitedCopies.empty() || state == STATE_LZMA_BEGIN) MainThread::NoteWaiting();
  try {
    Advance(state);
  } catch (const Error& failure) {
    NoteDiskFull(failure.message());
    UpLoadErrorMessage(MessageAndTrace(failure));
    // Only the copying state maps to the copy error. A failure while decoding or while writing the
    // version files counts as a decompression error.
    _state = state == STATE_COPY_STREAMING_BEGIN ? STATE_COPY_STREAMING_ERROR : STATE_DECOMPRESS_ERROR;
    return;
  }

  // These branches go by the state at the start of the frame, so a state that `Advance` has just
  // set is handled in the next one. The decoding bar looks at the current state instead, and is no
  // longer drawn once the last part is in or a worker has set an error.
  if (state == STATE_LZMA_END) {
    Finish();
  } else if (state < STATE_NONE) {
    ShowFailure(state);
  } else if (_state == STATE_LZMA_BEGIN) {
    float done = kDecodeStageStart;
    // Finished jobs stay in the list and keep their share. With 4 parts, one done and one half
    // done, the bar stands at 0.01 + 0.25 + 0.125 = 0.385.
    for (const Job& job : _lzmaNowList) done += job.progress.progress() / static_cast<float>(_packageCount);
    ShowProgress(kDecodeStage, done, false);
  }
}

void DecompressPackage::Advance(State state) {
  if (state == STATE_COPY_STREAMING_BEGIN) {
    // At most one answer is taken per frame, and the bar is left alone in that frame.
    if (const auto result = StreamingAssetsCopyUtil::queue().TryPop()) return TakeCopyResult(*result);
    float done = 0;
    for (const Part& part : _copyNowList) {
      done += StreamingAssetsCopyUtil::GetCopyFileProgress(part.fileName) / static_cast<float>(_packageCount);
    }
    ShowProgress(kCopyStage, done, false);
    ShowTip(GetLanguageText("loading1") + std::to_string(_hasCopyCount));
  } else if (state == STATE_COPY_STREAMING_END) {
    _state = STATE_LZMA_BEGIN;
    ShowDecodeTip();
    _tryCount = 0;
    _lzmaList = CompressedParts();
    // Starts the first batch only. After that, `TakeDecodeResult` starts one part for each that
    // ends, so the number of busy workers does not grow.
    for (int i = 0; i < _maxThread && !_lzmaList.empty(); ++i) LzmaPackage();
  } else if (state == STATE_LZMA_BEGIN) {
    if (const auto result = _lzmaQueue.TryPop()) TakeDecodeResult(*result);
  } else if (state == STATE_LZMA_END) {
    ShowProgress(kDecodeStage, kDecodeStageStart, true);
    ShowTip(" ");
    WritePackageVersionTxt();
  }
}

void DecompressPackage::Finish() {
  Destroy();
  AllDoComplete();
  const int64_t seconds = (Clock::UtcNow().ticks - _startTime) / DateTime::kTicksPerSecond;
  UpLoadInfo("DecompressFinish", seconds, BigDataType::DECOMPRESS_END);
}

void DecompressPackage::AllDoComplete() const {
  _callBack();
  GameControl::closeAlert();
}

void DecompressPackage::OnDestroy() {
  // All workers are asked to stop before the first job is destroyed, so that they wind down
  // together and not one after another.
  for (Job& job : _lzmaNowList) job.worker.RequestStop();
  _lzmaNowList.clear();
}

// The first call starts two copies, and each verified copy then starts one more, so no more than
// two are under way. A retry keeps its part's place.
void DecompressPackage::LoadPackage(int threadCount) {
  for (int i = 0; i < threadCount && !_copyList.empty(); ++i) {
    const std::string& name = _copyNowList.emplace_back(std::move(_copyList.front())).fileName;
    _copyList.pop_front();
    _awaitedCopies.insert(name);
    StreamingAssetsCopyUtil::CopyFile(name, PersistentFileUtil::GetPersistentFilePath(name));
  }
}

void DecompressPackage::ReLoadPackge(const std::string& fileName, const std::string& targetFileName) {
  if (_tryCount < _tryMaxCount) {
    StreamingAssetsCopyUtil::CopyFile(fileName, targetFileName);
  } else {
    _state = STATE_COPY_STREAMING_ERROR;
  }
}

void DecompressPackage::TakeCopyResult(std::string_view json) {
  const Value parsed = JsonText::Read(json);
  const Hashtable* result = parsed.As<Hashtable>();
  if (!result) throw Error(fmt::format("The device answered a copy with \"{}\"", json));
  const std::string name = result->Get("fileName").ToString();
  // A copy that was started before a soft restart may still answer.
  if (!_awaitedCopies.contains(name)) return;

  const std::string message = result->Get("errorMessage").ToString(), stack = result->Get("errorStack").ToString();
  const bool isDiskFull = NoteDiskFull(message + stack);
  const std::string target = PersistentFileUtil::GetPersistentFilePath(name);
  // A missing file counts as 0 bytes long, and so fails the comparison with the table's length.
  const int64_t actual = Files::Size(target).value_or(0);
  // The search cannot miss: `LoadPackage` puts a part into `_copyNowList` together with its
  // awaited name, and nothing here takes it out again.
  const int64_t expected = std::ranges::find(_copyNowList, name, &Part::fileName)->length;

  // The right length is not enough. If the device reports a message or a stack, the copy counts as
  // failed too.
  if (actual != expected || !message.empty() || !stack.empty()) {
    ++_tryCount;
    Files::Remove(target);
    if (!isDiskFull) {
      UpLoadErrorMessage(fmt::format(
          "StreamingCopy 长度 比对不一致 进行尝试 第: {}次重试 目标的length是：{},库的length：{}错误信息{},堆栈 {}",
          _tryCount, actual, expected, message, stack));
    }
    return ReLoadPackge(name, target);
  }

  LogManager::instance().LogNormal("SteamingAsset拷贝成功：" + name);
  // From here on, a second answer for this part is ignored, so it cannot be counted twice.
  _awaitedCopies.erase(name);
  if (++_hasCopyCount < _packageCount) return LoadPackage();
  ShowProgress(kCopyStage, 1, false);
  ShowProgress(kDecodeStage, 0, true);
  ShowDecodeTip();
  _state = STATE_COPY_STREAMING_END;
}

void DecompressPackage::TakeDecodeResult(const Result& result) {
  for (const Ref<ResVO>& record : result.resVOList) AddResVO(*record);
  LogManager::instance().LogNormal("lzma解压成功：" + result.job->data.fileName);
  ++_hasLzmaCount;
  // With 6 parts and 4 workers, the first two results start parts 5 and 6, the next three start
  // nothing, and the sixth ends the stage.
  if (!_lzmaList.empty()) {
    LzmaPackage();
  } else if (_hasLzmaCount >= _packageCount) {
    _state = STATE_LZMA_END;
  }
}

void DecompressPackage::DelAllCopyFile() {
  try {
    // Goes through every possible index and not through the table, so that parts left by an
    // archive with more parts go as well.
    for (int index = 0; index < Part::kMaxCount; ++index) {
      Files::Remove(PersistentFileUtil::GetPersistentFilePath(Part::DecodedName(index)));
    }
  } catch (const Error& failure) {
    Log::Info("DecompressPackage.DelAllCopyFile" + MessageAndTrace(failure));
  }
}

bool DecompressPackage::GetNeedDecompressPackage(const DecompressPackageFileManager::Bundles& data) {
  if (data.empty()) return false;
  InitPackageVersion();
  // Only the paths are compared. A single bundle that the record lacks brings on a full
  // extraction.
  return !std::all_of(data.begin(), data.end(),
                      [this](const auto& entry) { return _packageDict.contains(entry.first); });
}

void DecompressPackage::InitPackageVersion() {
  // Each early return below leaves the dictionary empty, so a missing or unreadable record makes
  // all bundles count as not extracted.
  _packageDict.clear();
  const std::string path = PathData::InBundleFolder(PACKAGE_VERSION);
  if (PredefineUtil::IS_RESOURCES() || !PersistentFileUtil::IsExistFile(path)) return;

  PackageDecompress record({});
  try {
    const std::string text = PersistentFileUtil::ReadFile(path);
    if (!text.empty()) record = PackageDecompress::FromJson(text);
  } catch (const Error& failure) {
    const std::string caption = "InitPackageVersion.JsonUtility() json数据解析错误 请检查 ：";
    return WarnAtOnce({caption + failure.message(), caption + failure.trace()});
  }

  // One null row discards the whole record, and the rows are dereferenced below without a further
  // check.
  if (!std::ranges::all_of(record.data, [](const auto& row) { return row.has_value(); })) {
    return WarnAtOnce(
        {"InitPackageVersion.ConvertResVO() json数据解析错误 上传有问题的Json字符串：" + record.ToJson()});
  }
  for (const auto& row : record.data) _packageDict[row->pathName] = *row;
}

void DecompressPackage::AddResVO(const ResVO& resVO) {
  _packageDict[resVO.name] = {.pathName = resVO.name, .guidName = resVO.guidName};
}

void DecompressPackage::WritePackageVersionTxt() {
  GameVersion& versions = GameVersion::instance();
  const std::optional<std::string> list = BuiltinResources::LoadText("Version");
  // Checked before any file is touched, so that a missing list leaves the old records as they
  // were.
  if (!list) throw Error("The package holds no version list");
  Serialization::ABRows rows;
  // Besides the bundles extracted now, the dictionary holds the rows read from the earlier record,
  // unless a new row has replaced them.
  for (const auto& [path, row] : _packageDict) rows.emplace_back(row);

  // The record vouches for the bundles, so they must be safe on the disk first.
  for (Job& job : _lzmaNowList) {
    // The worker may set `flushFailure` after its result has been taken, so the field can be read
    // only once the thread has ended.
    job.worker.Join();
    if (job.flushFailure) throw *job.flushFailure;
  }
  // No earlier save of the list may land after this one.
  DecompressionAndWriteFileUtil::Drain();
  // The time vouches for the other two files, so it is absent while they change.
  Files::Remove(InBundleFolder(GameVersion::VERSION_TIME_NAME));
  WriteRecord(PACKAGE_VERSION, PackageDecompress(std::move(rows)).ToJson());
  WriteRecord(GameVersion::VERSION_NAME, *list);
  WriteRecord(GameVersion::VERSION_TIME_NAME, versions.resVersionTime());

  // The versions in memory follow only after all three files are written. If a write throws, they
  // stay as they were and `OnFrame` ends the run with an error.
  versions.SetCurVersionTime(versions.resVersionTime());
  versions.InitCurVersionVO(*list);
  ResUpdate::instance().Init();
  ResUpdate::instance().InitPersistentVersionData(*list);
}

}  // namespace motte
