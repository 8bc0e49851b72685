/*
 * Installs resource files on a worker thread and brings the outcomes back to the main thread. A
 * request becomes a job in a queue plus one wake-up token, and the thread does one piece of work
 * for each token. Finished jobs and warnings return through two more queues, which `OnFrame`
 * empties. Files from the app package first pass through a coroutine that reads them one at a time
 * and then queues them like the others. The count of jobs under way is changed on the main thread
 * only, so it needs no lock.
 */
#include "resources/downloads/DecompressionAndWriteFileUtil.h"

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "lib/util/PredefineUtil.h"
#include "platform/PlatformManager.h"
#include "resources/compression/LZCompresser.h"
#include "resources/paths/PersistentFileUtil.h"
#include "resources/update/ResUpdate.h"

namespace motte {
namespace {

constexpr double kIdleLifetime = 300;
constexpr float kPackageReadGap = 0.01F;
/// What `PlatformManager::CheckAssetHasLoad` answers.
constexpr int kFileMissing = -1, kFileRead = 1;

// Runs wherever `WorkOnce` runs. `Install` comes here only after the file is written, so a failed
// write leaves no record behind.
void EnterInInstalledList(const ResVO& resVO, bool writesVersion) {
  ResUpdate& installed = ResUpdate::instance();
  installed.AddRecord(resVO);
  if (writesVersion) installed.SaveVersionFile(true);
}

}  // namespace

// The reference is good only until the worker is destroyed, which `OnFrame` also does after
// idling, so fetch it anew instead of keeping it.
DecompressionAndWriteFileUtil& DecompressionAndWriteFileUtil::instance() {
  CreatUtilObj();
  return *_instance;
}

void DecompressionAndWriteFileUtil::CreatUtilObj() {
  if (_instance) return;
  isNeedToDestory = false;
  const Handle<SceneObject> object = SceneObject::Create("ResCompress");
  object->KeepAcrossLoads();
  _instance = object->AddComponent<DecompressionAndWriteFileUtil>();
}

void DecompressionAndWriteFileUtil::DestoryUtilObj() {
  if (!_instance) return;
  _instance->StopDecompressionThread();
  // The static handle is emptied before the object goes, so `OnDestroy` no longer finds itself
  // there and leaves the handle alone.
  std::exchange(_instance, nullptr)->sceneObject().Destroy();
}

// Finishes the queued work on the calling thread, one `WorkOnce` for each token left, and then
// starts a new thread. The callbacks do not run here but in the next `OnFrame`. Jobs still in
// `_wwwList` have no token yet, so they are not waited for.
void DecompressionAndWriteFileUtil::Drain() {
  if (!_instance || !_instance->_thread.isRunning()) return;
  DecompressionAndWriteFileUtil& worker = *_instance;
  // The thread has to end first, or two threads would install files at the same time and this
  // could return while the other was still writing.
  worker._thread.Stop();
  while (worker._wakeUps.TryPop()) worker.WorkOnce();
  worker.StartThread();
}

void DecompressionAndWriteFileUtil::AddDecompressFile(Bytes srcData, ResVO& resVO, bool isWriteVersionNow,
                                                      FileCallback completeback, FileCallback errorback, bool isZip,
                                                      bool isDynamicRes) {
  FileHandleVO job = CreateFileVO(resVO, isWriteVersionNow, std::move(completeback), std::move(errorback));
  job.srcData = std::move(srcData);
  // This replaces the value from `CreateFileVO`: the caller's flag can turn decoding on for a
  // bundle, but not for a custom asset.
  job.isZip = !resVO.isCustomAsset && (isZip || resVO.isZip);
  job.isDynamicRes = isDynamicRes;
  Queue(std::move(job));
}

void DecompressionAndWriteFileUtil::CopyDecompressFile(std::string persistentFilePath, ResVO& resVO,
                                                       bool isWriteVersionNow, bool isDynamicRes,
                                                       FileCallback completeBack, FileCallback errorBack) {
  FileHandleVO job = CreateFileVO(resVO, isWriteVersionNow, std::move(completeBack), std::move(errorBack));
  job.persistentFilePath = std::move(persistentFilePath);
  job.isZip = !resVO.isCustomAsset && resVO.isZip;
  job.isDynamicRes = isDynamicRes;
  Queue(std::move(job));
}

void DecompressionAndWriteFileUtil::AddDecompressFile(ResVO& resVO, bool isWriteVersionNow, FileCallback completeBack,
                                                      FileCallback errorBack) {
  _wwwList.push_back(CreateFileVO(resVO, isWriteVersionNow, std::move(completeBack), std::move(errorBack)));
  // Only the job that finds the list empty starts the coroutine. `WWWFile` keeps an entry in the
  // list until its read is over, so later jobs are picked up by the one that is running.
  if (_wwwList.size() == 1) StartRoutine(WWWFile());
}

void DecompressionAndWriteFileUtil::AddDecompressFile(std::string_view resourceFilePath, std::string fileName,
                                                      Ref<ResVO> resVO, bool isWriteVersionNow,
                                                      FileCallback completeback) {
  std::optional<Bytes> bytes = BuiltinResources::LoadBytes(resourceFilePath);
  if (!bytes) throw Error(fmt::format("There is no built-in text {}", resourceFilePath));
  Queue({.srcData = std::move(*bytes),
         .srcFileName = std::move(fileName),
         .resVO = std::move(resVO),
         .isWriteVersionNow = isWriteVersionNow,
         .fileCompleteBack = std::move(completeback)});
}

void DecompressionAndWriteFileUtil::AddCustomDecompressFile(Bytes srcData, std::string filePath, std::string fileName,
                                                            FileCallback completeback) {
  FileHandleVO job{
      .srcData = std::move(srcData), .srcFileName = std::move(fileName), .fileCompleteBack = std::move(completeback)};
  if (!filePath.empty()) job.saveFilePath = std::move(filePath);
  Queue(std::move(job));
}

void DecompressionAndWriteFileUtil::AddVersionSave(std::string versionString) {
  _saveVersionList.Push(std::move(versionString));
  Wake();
}

void DecompressionAndWriteFileUtil::AddResVOAndWriteFile(ResVO& resVO) {
  _resVOList.Push(&resVO);
  Wake();
}

FileHandleVO DecompressionAndWriteFileUtil::CreateFileVO(ResVO& resVO, bool isWriteVersionNow,
                                                         FileCallback completeBack, FileCallback errorBack) {
  FileHandleVO job{.srcFileName = resVO.guidName,
                   .resVO = &resVO,
                   .isZip = resVO.isZip,
                   .isWriteVersionNow = isWriteVersionNow,
                   .streamingFilePath = resVO.isCustomAsset ? resVO.name : resVO.pathGuid(),
                   .fileErrorBack = std::move(errorBack),
                   .fileCompleteBack = std::move(completeBack)};
  // A custom asset goes by its file name alone, without the default folder that other jobs keep.
  if (resVO.isCustomAsset) job.saveFilePath.clear();
  return job;
}

void DecompressionAndWriteFileUtil::OnFrame() {
  if (hasWork()) {
    _lastWorkTime = Clock::realTime();
    MainThread::NoteWaiting();
  }
  // The thread queues a job's warning before the job, so none is missed or comes late.
  const std::deque<FileHandleVO> finished = _callBackList.TakeAll();
  for (const std::string& warning : _logList.TakeAll()) LogManager::instance().LogWarning(warning);
  for (const FileHandleVO& job : finished) {
    // Taken off before the callback runs, so that `hasWork` no longer counts this job whatever the
    // callback does.
    --_jobsUnderWay;
    LogFailureOf([&] { (job.isDecompressOk ? job.fileCompleteBack : job.fileErrorBack)(job.srcFileName, job.resVO); });
  }
  // The comparison keeps a worker that is no longer the current one from destroying its successor.
  if (Clock::realTime() - _lastWorkTime > kIdleLifetime && _instance.get() == this) DestoryUtilObj();
}

void DecompressionAndWriteFileUtil::OnDestroy() {
  // The thread's function works on this object's queues, so it must have ended before the object
  // goes.
  StopDecompressionThread();
  if (_instance.get() == this) _instance = nullptr;
}

void DecompressionAndWriteFileUtil::StartThread() {
  // Without this a new worker would seem idle since time 0, and once the clock is past 300 seconds
  // a frame without work would destroy it.
  _lastWorkTime = Clock::realTime();
  _thread.Start("write worker", [this](const std::stop_token& stop) {
    while (_wakeUps.WaitPop(stop)) WorkOnce();
  });
}

// A dynamic job must have a record, since it is looked up here. One that an update has overtaken
// is refused before it reaches the thread, and its error callback still comes through `OnFrame`.
void DecompressionAndWriteFileUtil::Queue(FileHandleVO job) {
  if (job.isDynamicRes && ResUpdate::IsSuperseded(*job.resVO)) {
    _logList.Push(fmt::format("{} is not installed: an update replaced it during its download", job.resVO->name));
    return Refuse(std::move(job));
  }
  ++_jobsUnderWay;
  // The job goes in before its token. The other way round, the thread could spend the token on
  // empty queues and leave the job lying until something else woke it.
  _decompressionList.Push(std::move(job));
  Wake();
}

void DecompressionAndWriteFileUtil::Refuse(FileHandleVO job) {
  job.isDecompressOk = false;
  // Counted although the thread never sees it, because `OnFrame` takes one off for each job in
  // `_callBackList`.
  ++_jobsUnderWay;
  _callBackList.Push(std::move(job));
}

void DecompressionAndWriteFileUtil::Wake() {
  _lastWorkTime = Clock::realTime();
  _wakeUps.Push({});
}

// Each part covers what the others miss: the count knows jobs with a callback to come, `_wwwList`
// those not yet read from the package, and the tokens the version texts and bare records, which
// have no callback.
bool DecompressionAndWriteFileUtil::hasWork() const {
  return _jobsUnderWay > 0 || !_wwwList.empty() || !_wakeUps.empty();
}

Routine DecompressionAndWriteFileUtil::WWWFile() {
  const PlatformManager& device = PlatformManager::instance();
  while (true) {
    const std::string path = _wwwList.front().streamingFilePath, name = _wwwList.front().resVO->name;
    device.StartReadAssetFile(path);
    int state = 0;
    while ((state = device.CheckAssetHasLoad(path)) != kFileRead && state != kFileMissing) co_await Wait::NextFrame();
    // A missing file is only logged at this point; whether bytes arrive below decides if the job
    // is queued or refused.
    if (state == kFileMissing) {
      LogManager::instance().LogError(fmt::format("StreamingAsset不存在，文件地址：{}  资源路径：{}", path, name));
    }

    FileHandleVO& job = _wwwList.front();
    if (std::optional<Bytes> bytes = device.GetAssetByte(path)) {
      job.srcData = std::move(*bytes);
      Queue(std::move(job));
    } else {
      LogManager::instance().LogError(
          fmt::format("Andorid Copy 加载asset的byte资源不存在 请检查： URL：{}, Path：{}", path, name));
      Refuse(std::move(job));
    }
    _wwwList.pop_front();
    if (_wwwList.empty()) break;
    co_await Wait::RealSeconds(kPackageReadGap);
  }
}

// A token stands for one piece of work, not for a certain one. If a file and then a version text
// are queued while the thread is busy, the first token writes the text and the second installs the
// file. Bare records come last.
void DecompressionAndWriteFileUtil::WorkOnce() {
  if (const std::optional<std::string> text = _saveVersionList.TryPop()) {
    ResUpdate::instance().WriteVersionText(*text);
  } else if (std::optional<FileHandleVO> job = _decompressionList.TryPop()) {
    // `Attempt` turns an exception into false, so the job still reaches `_callBackList` and gets
    // its error callback.
    job->isDecompressOk = Attempt([&] { return Install(*job); });
    _callBackList.Push(std::move(*job));
  } else if (const std::optional<Ref<ResVO>> resVO = _resVOList.TryPop()) {
    Attempt([&record = **resVO] {
      EnterInInstalledList(record, record.writeVersionNow);
      if (record.isUpdateCurVersioConfig) ResUpdate::instance().UpdateCurVersioConfig();
      return true;
    });
  }
}

// Decodes, checks, writes and records, in that order. Each failure returns or throws before the
// next step, so a bad file is neither written nor listed.
bool DecompressionAndWriteFileUtil::Install(FileHandleVO& job) {
  Bytes received = job.persistentFilePath.empty() ? std::move(job.srcData) : Files::Read(job.persistentFilePath);
  LZCompresser::Content decoded;
  if (job.isZip) {
    // No record or a negative size gives 0; cast directly, a size of -1 would become a huge
    // `size_t`.
    decoded = LZCompresser::Decompress(received, job.resVO ? static_cast<size_t>(std::max(job.resVO->size, 0)) : 0);
    // Only the content is needed from here on.
    Bytes().swap(received);
  }
  // Only a view, so `decoded` and `received` must stay untouched until the file is written.
  const std::string_view content = job.isZip ? decoded.bytes() : received;

  if (job.resVO && !PredefineUtil::IS_RESOURCES()) {
    // The digest is taken after decoding, so the record's md5 has to be that of the decoded
    // content.
    if (const std::string md5 = Md5::Of(content); md5 != job.resVO->md5) {
      _logList.Push(
          fmt::format("写入文件md5异常:{},下载文件的md5：{},版本文件的md5：{}", job.srcFileName, md5, job.resVO->md5));
      return false;
    }
  }
  if (!PersistentFileUtil::WriteFile(Path::Join(job.saveFilePath, job.srcFileName), content)) {
    _logList.Push("写入文件异常 出现了错误 " + job.srcFileName);
    return false;
  }
  // Dynamic resources are written but not entered in the list.
  if (job.resVO && !job.isDynamicRes) EnterInInstalledList(*job.resVO, job.isWriteVersionNow);
  return true;
}

bool DecompressionAndWriteFileUtil::Attempt(const std::function<bool()>& work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    _logList.Push(fmt::format("DecompressionAndWriteFileUtil:{}，堆栈：{}", failure.what(), TraceOf(failure)));
    return false;
  }
}

}  // namespace motte
