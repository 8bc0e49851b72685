/*
 * Moves requests through a chain of lists, where leaving one list and entering the next marks each
 * stage. `DownAsset` starts a request or lets it wait; a received body goes to the write worker,
 * and the worker's answer files the request as complete, starts the next one and reports. A failed
 * download or write goes to `_errorList` instead. `isEnd` is read from these lists, so they must
 * be up to date before a callback is called.
 */
#include "resources/downloads/DownQueuest.h"

#include <fmt/format.h>

#include <list>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "lib/control/GameControl.h"
#include "lib/logging/LogManager.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"

namespace motte {
namespace {

constexpr std::string_view kScriptBundle = "Assets/ResourcesData/LuaScript";

}  // namespace

void DownQueuest::Destroy() {
  for (const auto& [url, request] : std::exchange(_downList, {})) request->Destroy();
  for (Requests* requests : {&_waitList, &_decompressList, &_completeList, &_errorList}) requests->clear();
  _writeOwner = New<Object>();
}

void DownQueuest::OnStartDownAssets(std::string_view ip, std::vector<Ref<ResVO>> list, CompleteFunc completeFunc,
                                    ProgressFunc progressFunc, ErrorFunc errorFunc) {
  // The count and the callbacks are set before any file is added, since `DownAsset` may report at
  // once.
  allResTime = static_cast<int>(list.size());
  _completeFunc = std::move(completeFunc);
  _progressFunc = std::move(progressFunc);
  _errorFunc = std::move(errorFunc);

  // With nothing to fetch, the end is reported here with a count of 0, and an `Error` from that
  // callback is only logged.
  if (list.empty()) {
    try {
      _completeFunc(New<ResCompleteVO>(true, 0), nullptr);
    } catch (const Error& failure) {
      LogManager::instance().LogWarning("exception:" + failure.message());
    }
  }
  std::list<Ref<ResVO>> ordered(list.begin(), list.end());
  // A list's sort is stable, so only the manifest moves: A, manifest, B becomes A, B, manifest.
  ordered.sort([](const Ref<ResVO>& a, const Ref<ResVO>& b) { return SortHandler(*a, *b) < 0; });
  for (const Ref<ResVO>& record : ordered) DownAsset(fmt::format("{}{}", ip, record->serverPath()), record);
}

void DownQueuest::DownAsset(std::string_view url, Ref<ResVO> record) {
  url = Text::Trim(url);
  if (url.empty()) return ReportComplete(nullptr);
  // The reference is copied, because the callback may call `Destroy`, which empties the list that
  // `done` points into.
  if (const Ref<DownRequest>* done = _completeList.Find(url)) return ReportComplete(Ref(*done));
  if (_downList.contains(url) || _waitList.contains(url)) return;

  const auto request = New<DownRequest>();
  request->requestURL = url;
  request->fileSize = record->size;
  request->resVO = std::move(record);
  request->completeFunction = {this, &DownQueuest::RequestComplete};
  request->errorFunction = {this, &DownQueuest::RequestError};
  request->processFunction = {this, &DownQueuest::RequestProgress};
  if (hasRoom()) return Start(request);
  _waitList[url] = request;
}

void DownQueuest::CheckStartDown() {
  // The key is copied, because `Take` removes the entry that owns it and still needs it while
  // doing so.
  if (hasRoom() && !_waitList.empty()) Start(Take(_waitList, std::string(_waitList.begin()->first)));
}

int DownQueuest::SortHandler(const ResVO& a, const ResVO& b) {
  if (a.name == PathData::MAIN_FEAST_NAME) return 1;
  return b.name == PathData::MAIN_FEAST_NAME ? -1 : 0;
}

bool DownQueuest::isEnd() const {
  return _downList.empty() && _waitList.empty() && _decompressList.empty() && _errorList.empty();
}

void DownQueuest::RequestComplete(DownRequest& request) {
  Trace("动态加载成功", request);
  // Filed under the guid name, since the worker's answer is looked up by file name and not by
  // address.
  _decompressList[request.resVO->guidName] = &request;
  _downList.Remove(request.requestURL);
  // The body is moved out, so that the request does not hold on to the bytes while it stays in
  // `_completeList`.
  DecompressionAndWriteFileUtil::instance().AddDecompressFile(
      request.TakeModel(), *request.resVO, true,
      {_writeOwner.get(), std::bind_front(&DownQueuest::DecompressCallBack, this)},
      {_writeOwner.get(), std::bind_front(&DownQueuest::DecompressErrorBack, this)}, request.resVO->isZip,
      isDynamicRes);
}

void DownQueuest::RequestError(DownRequest& request, const RequestErorr& error) {
  _errorList[request.requestURL] = &request;
  _downList.Remove(request.requestURL);
  _errorFunc(request, error);
}

void DownQueuest::DecompressCallBack(const std::string& fileName, const Ref<ResVO>& /*record*/) {
  const Ref<DownRequest> request = Take(_decompressList, fileName);
  if (!request) return;
  Trace("动态资源解压成功", *request);
  _completeList[request->requestURL] = request;
  CheckStartDown();
  // The request has left `_decompressList` by now, so the report of the last file can find `isEnd`
  // true.
  ReportComplete(request);
}

void DownQueuest::DecompressErrorBack(const std::string& fileName, const Ref<ResVO>& record) {
  // A script bundle that fails here does not reach `_errorFunc`: a repair is asked for, then the
  // game restarts.
  if (record->name == kScriptBundle) {
    GameControl::repairAtNextStart();
    GameControl::restart();
  } else if (const Ref<DownRequest> request = Take(_decompressList, fileName)) {
    RequestError(*request, RequestErorr("", "解压出现错误"));
  }
}

// An unknown key gives null, which the callers check for; the empty entry that the lookup makes is
// removed again.
Ref<DownRequest> DownQueuest::Take(Requests& requests, const std::string& key) {
  Ref<DownRequest> request = std::move(requests[key]);
  requests.Remove(key);
  return request;
}

void DownQueuest::Start(const Ref<DownRequest>& request) {
  _downList[request->requestURL] = request;
  request->StartLoad();
  Trace("动态开始加载", *request);
}

void DownQueuest::ReportComplete(const Ref<DownRequest>& request) const {
  _completeFunc(New<ResCompleteVO>(isEnd(), allResTime), request);
}

void DownQueuest::Trace(std::string_view stage, const DownRequest& request) const {
  if (!isDynamicRes) return;
  LogManager::DebugLog(fmt::format("{} 资源：name:{},url:{}", stage, request.resVO->name, request.requestURL));
}

}  // namespace motte
