/*
 * Fetches the Android expansion file when the package lacks its built-in resources. `DoObb` works
 * out the paths and starts a chain of routines: one reads the download address, the next the
 * expected digest, and then a worker downloads into a temporary file, resuming what is there. Only
 * a file with the right digest is moved to its final name. The outcome is left in `loadSuccess`,
 * `loadFail` and the error text, while `exitGame` both asks the work to end and marks it as ended.
 * `NeedLoadObb` has to come before `DoObb`, which runs its routines on the component stored there.
 */
#include "resources/install/ObbHttpManager.h"

#include <fmt/format.h>

#include "host/assets/BuiltinResources.h"
#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/core/Log.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"
#include "host/device/DeviceInfo.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/http/HttpStream.h"
#include "host/http/WebRequest.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"
#include "lib/convert/JsonText.h"
#include "platform/bridges/AndroidBright.h"
#include "resources/paths/PersistentFileUtil.h"

namespace motte {
namespace {

// Goes into the file name when there is no Android bridge to ask, as in
// "main.12.<identifier>.obb".
constexpr int kFallbackVersionCode = 12;
constexpr int kMaxSizeQueries = 21;
// The HTTP status of an answer that honours the requested range.
constexpr int kPartialContent = 206;
constexpr std::string_view kConfigFailed = "Failed to acquire server json config. Please try again.";
constexpr std::string_view kStopped = "结束加载------------";

/// With a query that no cache has seen.
std::string Uncached(std::string_view url) { return fmt::format("{}?{}", url, Clock::Now().ticks); }

HttpRequest RequestFor(const std::string& url, HttpRequest::Method method, int64_t rangeFrom = 0) {
  return {.url = url,
          .method = method,
          .rangeFrom = rangeFrom,
          .responseTimeout = ObbHttpManager::TimeOutWait,
          .readTimeout = ObbHttpManager::ReadWriteTimeOut};
}

std::string LoadFailedText(std::string_view reason) {
  return fmt::format("Failed to load. Please try again. {}{}", reason.empty() ? "" : "Error info: ", reason);
}

/// The empty text when the list does not name the file.
std::string HashOf(const Value& digests, std::string_view name) {
  const ArrayList* list = digests.As<ArrayList>();
  if (!list) return {};
  // Entries that are not tables are skipped, and the first one with the name wins.
  for (const Value& entry : list->items) {
    const Hashtable* row = entry.As<Hashtable>();
    if (row && row->Get("name") == name) return row->Get("hash").ToString();
  }
  return {};
}

}  // namespace

// Keeps the component that will run the routines and shows the download window if the scene has
// one. The result is false in either case.
bool ObbHttpManager::NeedLoadObb(Handle<Component> mono) {
  gameStart = mono;
  const Handle<SceneObject> root = SceneObject::Find("UI Root");
  if (const Handle<Transform> content = root ? root->transform().Find("ObbContent") : nullptr) {
    obbWinObject = content->sceneObject();
    obbWinObject->SetActive(true);
  }
  return false;
}

void ObbHttpManager::CloseObbDown() {
  // The exchange empties the handle, so a second call finds no window to destroy.
  if (const Handle<SceneObject> window = std::exchange(obbWinObject, nullptr)) {
    window->SetActive(false);
    window->Destroy();
  }
  gameStart = nullptr;
}

// Only asks for the end and does not wait. The routines and the copying loop look at `exitGame`,
// while the worker's requests also get the stop token.
void ObbHttpManager::StopObb() {
  exitGame = true;
  _worker.RequestStop();
}

bool ObbHttpManager::DoObb() {
  StopObb();
  // The flags are reset only after the worker has ended. Otherwise it could miss the stop, or set
  // an outcome that belongs to the previous run.
  _worker.Join();
  exitGame = loadSuccess = loadFail = false;
  _getFileTime = 0;
  {
    const std::lock_guard lock(_errorLock);
    _errorString.clear();
  }

  const std::string identifier = DeviceInfo::appIdentifier();
  const int versionCode = AndroidBright::instance ? AndroidBright::instance->getVersionCode() : kFallbackVersionCode;
  // Turns a folder ending in "data/com.example.app/files" into one ending in
  // "obb/com.example.app".
  const std::string folder = Text::Replace(PersistentFileUtil::PERSISTENT_ASSETS_PATH(),
                                           fmt::format("data/{}/files", identifier), "obb/" + identifier);
  Files::MakeFolder(folder);
  obbName = fmt::format("main.{}.{}.obb", versionCode, identifier);
  obbRealPath = Path::Join(folder, obbName);
  // A separate name keeps a partial download from being taken for the finished file.
  obbTempPath = obbRealPath + ".temp";

  // With this text built in there is nothing to download, which counts as success. The result
  // tells whether a download was begun.
  if (BuiltinResources::LoadText("VersionTime")) {
    Log::Info("resources 资源 完整 不需要做任何处理");
    loadSuccess = true;
    return false;
  }
  Log::Info("resources 资源 不完整 需要重新下载obb文件");
  gameStart->StartRoutine(GetConfig(Uncached(Settings::Text("obb.configAddress") + "/server.json")));
  return true;
}

// Takes the address by value because the routine outlives the call, and a reference to the
// caller's temporary would dangle after the first wait.
Routine ObbHttpManager::GetConfig(std::string url) {
  const auto request = WebRequest::Get(std::move(url));
  while (!request->isDone()) co_await Wait::NextFrame();
  const std::optional<Value> cdn = ReadConfig(*request, "cdn");
  if (!cdn) co_return;
  obbCdn = cdn->ToString();
  // The names are appended without a separator, so the configured address has to end with its own
  // slash.
  co_await GetObbConfig(Uncached(obbCdn + "obb.json"));
}

Routine ObbHttpManager::GetObbConfig(std::string url) {
  const auto request = WebRequest::Get(std::move(url));
  while (!request->isDone()) co_await Wait::NextFrame();
  const std::optional<Value> digests = ReadConfig(*request, "md5");
  if (!digests) co_return;

  // Comes before `fileMd5` changes, since a worker reads that in `LoadComplete`.
  _worker.Stop();
  fileMd5 = HashOf(*digests, obbName);
  if (fileMd5.empty()) {
    LoadError("Failed to acquire MD5 info json config. Please try again.");
    Log::Error("obb目标文件的md5获取失败 请检查 是否配置错误: obbName:" + obbName);
  } else {
    StartDown(Uncached(obbCdn + obbName), obbTempPath);
  }
}

// Gives nothing after a stop, silently, or after a failure, which it has then recorded through
// `LoadError`. A failed request becomes an empty value and so takes the same path as an answer
// that is no JSON object.
std::optional<Value> ObbHttpManager::ReadConfig(const WebRequest& request, std::string_view member) {
  if (exitGame) return std::nullopt;
  const Value config = request.failed() ? Value() : JsonText::Read(request.text());
  if (const Hashtable* table = config.As<Hashtable>()) return table->Get(member);
  LoadError(std::string(kConfigFailed));
  Log::Info("www获取obb的配置文件失败:" + (request.failed() ? request.error() : "The answer is no JSON object"));
  return std::nullopt;
}

void ObbHttpManager::StartDown(std::string url, std::string path) {
  _worker.Start("expansion file", [this, url = std::move(url), path = std::move(path)](const std::stop_token& stop) {
    DowLoadFile(url, path, stop);
    // Forgets the failures once the download has ended. `DowLoadFile` holds a reference to this
    // entry, so it must not be erased earlier.
    _tryNumDic.erase(url);
  });
}

void ObbHttpManager::DowLoadFile(const std::string& url, const std::string& savepath, const std::stop_token& stop) {
  if (!LearnSize(url, stop)) return;
  for (int& failures = _tryNumDic[url];; ++failures) {
    std::string reason;
    try {
      if (FetchRest(url, savepath, stop)) return LoadComplete();
    } catch (const Error& failure) {
      reason = failure.message();
    }
    if (exitGame || stop.stop_requested()) return Log::Info(kStopped);
    // The count starts at 0 and is tested before it grows: a `MaxTryTime` of 3 would allow five
    // attempts. An answer that ends too early counts like an exception, but has no reason to show.
    if (failures > MaxTryTime) return LoadError(LoadFailedText(reason));
  }
}

// Asks until the size is known, with 0 standing for unknown. The twenty-first query without an
// answer records an error; a stop gives false without one.
bool ObbHttpManager::LearnSize(const std::string& url, const std::stop_token& stop) {
  while (size == 0) {
    std::string reason;
    size = GetFileContentLength(url, reason, stop);
    if (size > 0) break;
    if (exitGame || stop.stop_requested()) {
      Log::Info(kStopped);
      return false;
    }
    Log::Info("重新进行文件长度获取");
    if (++_getFileTime >= kMaxSizeQueries) {
      LoadError("Unable to acquire file info. Please try again." + reason);
      return false;
    }
  }
  _getFileTime = 0;
  return true;
}

int64_t ObbHttpManager::GetFileContentLength(const std::string& url, std::string& errorString,
                                             const std::stop_token& stop) {
  Log::Info("获取文件大小");
  try {
    // A length that is not positive becomes 0, which makes `LearnSize` ask again.
    return std::max<int64_t>(HttpStream(RequestFor(url, HttpRequest::Method::Head), stop).contentLength(), 0);
  } catch (const Error& failure) {
    errorString = MessageAndTrace(failure);
    Log::Info("获取文件大小失败" + errorString);
    return 0;
  }
}

bool ObbHttpManager::FetchRest(const std::string& url, const std::string& savepath, const std::stop_token& stop) {
  int64_t offset = Files::Size(savepath).value_or(0);
  // Complete by length only; `LoadComplete` still checks the digest.
  if (offset == size) return true;
  // A longer file is no beginning of this one, and the server would refuse the range for ever.
  if (offset > size) offset = 0;

  Log::Info("开始执行下载了---");
  HttpStream answer(RequestFor(url, HttpRequest::Method::Get, offset), stop);
  // Another status means that the answer starts at the first byte. The old beginning is then
  // removed, because the writer appends.
  if (answer.status() != kPartialContent) offset = 0;
  if (offset == 0) Files::Remove(savepath);
  // The length of a partial answer covers the rest only: with 400 bytes on disk and 600 to come,
  // the total is 1000.
  const int64_t total = answer.contentLength() > 0 ? offset + answer.contentLength() : size.load();

  FileWriter file(savepath, FileWriter::Mode::Append);
  const int64_t startOffset = offset, startTime = Clock::UtcNow().ticks;
  std::array<char, bytebuff> buffer;
  while (true) {
    progress = static_cast<float>(offset) / static_cast<float>(total);
    const size_t count = offset < total && !exitGame ? answer.Read(buffer) : 0;
    if (count == 0) break;
    file.Write({buffer.data(), count});
    offset += static_cast<int64_t>(count);
    // At least one second, which avoids a division by zero at the start. Only bytes of this
    // attempt count: 5 MiB in 2 seconds gives 2560.
    const int64_t seconds = std::max<int64_t>((Clock::UtcNow().ticks - startTime) / DateTime::kTicksPerSecond, 1);
    speed = static_cast<int>((offset - startOffset) / 1024 / seconds);
  }
  // Also reached when the loop ends early, so that the next attempt can go on from the bytes
  // written so far.
  file.Commit();
  return offset == total;
}

void ObbHttpManager::LoadComplete() {
  try {
    if (!PersistentFileUtil::HasMD5(obbTempPath, fileMd5)) {
      // Left in place, a wrong file of full length would make `FetchRest` report success at once,
      // and each new attempt would fail here again.
      Files::Remove(obbTempPath);
      Log::Info("下载失败 弹出提示");
      return LoadError("MD5 doesn't match. Please try again.");
    }
    Files::Move(obbTempPath, obbRealPath);
  } catch (const Error& failure) {
    Log::Warning(MessageAndTrace(failure));
    return LoadError(LoadFailedText(failure.message()));
  }
  Log::Info("下载成功 弹出提示");
  // Set before `exitGame`, so that the outcome is there when the work is marked as ended.
  loadSuccess = true;
  exitGame = true;
}

// Stores the text before raising `loadFail`, so that whoever sees the flag can fetch the reason.
void ObbHttpManager::LoadError(std::string message) {
  const std::lock_guard lock(_errorLock);
  _errorString = std::move(message);
  loadFail = true;
  exitGame = true;
}

// Gives a copy made under the lock, since the worker may replace the text meanwhile.
std::string ObbHttpManager::errorString() const {
  const std::lock_guard lock(_errorLock);
  return _errorString;
}

}  // namespace motte
