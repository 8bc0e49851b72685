/*
 * Hands jobs to a download thread and brings them back through two queues. `AddData` fills
 * `_dataQueue`, `ThreadHandler` downloads each job that is not removed and puts it in
 * `_callBackQueue`, whether it worked or not, and `Update` calls its callback. The removed names
 * are used on both sides, so they are touched under `_removeLock`.
 */
#include "resources/downloads/DynamicDownManager.h"

#include "host/core/Digest.h"
#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/http/HttpStream.h"
#include "lib/storage/DirectoryUtil.h"
#include "resources/paths/PersistentFileUtil.h"

namespace motte {
namespace {

using namespace std::chrono_literals;

constexpr auto kResponseTimeout = 5000ms, kReadTimeout = 2000ms;
/// After each job, and at low speed after each read.
constexpr auto kPause = 2000ms;
constexpr auto kRetryDelay = 200ms;
constexpr int kMostRetries = 3;

}  // namespace

DynamicDownManager::DynamicDownManager() {
  // A failure is only logged, so old files that cannot be deleted do not keep the manager from
  // being made.
  try {
    Files::MakeFolder(PersistentFileUtil::DYNAMIC_DOWN_PATH());
    DirectoryUtil::DeleteFileOrFolder(PersistentFileUtil::DYNAMIC_DOWN_PATH(), {});
  } catch (const Error& failure) {
    Log::Info("DynamicDownManager" + MessageAndTrace(failure));
  }
}

void DynamicDownManager::AddData(std::string url, Ref<ResVO> resVO, DyanamicDownVO::Complete complete,
                                 DyanamicDownVO::Progress progress, DyanamicDownVO::Failure erorr) {
  DyanamicDownVO job(std::move(url), std::move(resVO));
  job.complete = std::move(complete);
  job.progress = std::move(progress);
  job.error = std::move(erorr);
  // Counted before the push, because the thread may finish with the job at once, and the count
  // would drop below zero.
  ++_unfinishedCount;
  _dataQueue.Push(std::move(job));
  CheckLoad();
}

void DynamicDownManager::RemoveData(const Ref<ResVO>& resVO, bool isRemove) {
  if (!resVO || resVO->name.empty()) return;
  // The thread looks at these names once for each job, before its download, so a job already under
  // way is not affected.
  const std::lock_guard lock(_removeLock);
  if (isRemove) {
    _removeDict[resVO->name] = resVO;
  } else {
    _removeDict.erase(resVO->name);
  }
}

void DynamicDownManager::Update() {
  if (_unfinishedCount > 0) MainThread::NoteWaiting();
  const std::optional<DyanamicDownVO> job = _callBackQueue.TryPop();
  if (!job) return;
  if (!job->isError) return job->complete(job->resVO, job->GetFileName());
  job->requestError.SendBeacon(job->resVO.get(), job->url);
  job->error(job->resVO, job->requestError);
}

void DynamicDownManager::CheckLoad() {
  if (_thread.isRunning()) return;
  _thread.Start("downloads", [this](const std::stop_token& stop) { ThreadHandler(stop); });
}

void DynamicDownManager::StopThread() {
  // The thread goes first: while running, it could still push a finished job or lower the count
  // after they were reset.
  _thread.Stop();
  _dataQueue.Clear();
  _callBackQueue.Clear();
  _unfinishedCount = 0;
  const std::lock_guard lock(_removeLock);
  _removeDict.clear();
}

void DynamicDownManager::ThreadHandler(const std::stop_token& stop) {
  while (std::optional<DyanamicDownVO> job = _dataQueue.WaitPop(stop)) {
    if (!IsRemoved(*job->resVO)) {
      DownloadWithRetries(*job, stop);
      // `Download` also returns without an error when it is stopped halfway, so the job must not
      // pass for a finished one.
      if (stop.stop_requested()) return;
      _callBackQueue.Push(std::move(*job));
    }
    --_unfinishedCount;
    Thread::Sleep(stop, kPause);
  }
}

bool DynamicDownManager::IsRemoved(const ResVO& resVO) {
  const std::lock_guard lock(_removeLock);
  return _removeDict.contains(resVO.name);
}

void DynamicDownManager::DownloadWithRetries(DyanamicDownVO& job, const std::stop_token& stop) {
  do {
    try {
      return Download(job, stop);
    } catch (const Error& failure) {
      // The first three failures raise `errorCount` from 0 to 3 and lead to another try; the
      // fourth finds 3 and fails the job.
      if (job.errorCount == kMostRetries) return job.DoError("", MessageAndTrace(failure, "\n"));
      ++job.errorCount;
    }
  } while (Thread::Sleep(stop, kRetryDelay));
}

void DynamicDownManager::Download(const DyanamicDownVO& job, const std::stop_token& stop) {
  HttpStream body({.url = job.url, .responseTimeout = kResponseTimeout, .readTimeout = kReadTimeout}, stop);
  FileWriter file(job.GetFileName());
  Md5 digest;
  int64_t received = 0;
  while (const size_t count = body.Read(_readBytes)) {
    file.Write({_readBytes.data(), count});
    digest.Add({_readBytes.data(), count});
    received += static_cast<int64_t>(count);
    // Leaves as soon as the announced length is there, without another read that might have to
    // wait for the server.
    if (received >= body.contentLength()) break;
    if (lowSpeed && !Thread::Sleep(stop, kPause)) return;
  }

  if (received != body.contentLength()) throw Error("文件大小下载不一致");
  // A compressed bundle is checked by the write worker, once it is decoded.
  const bool isFinalContent = job.resVO->isCustomAsset || !job.resVO->isZip;
  if (isFinalContent && digest.Finish() != job.resVO->md5) throw Error("MD5校验不一致");
  // Reached only when the length and any digest check fit; a stop or an error leaves earlier, with
  // nothing committed.
  file.Commit(FileWriter::Flush::Later);
}

}  // namespace motte
