/*
 * Copies packaged files out of the app and reports each outcome as a JSON text in one shared
 * queue. With the Android bridge a copy is only requested; its result comes back as an event,
 * whose handler puts the text into the queue. Without the bridge a failure goes into the queue at
 * once. The plain-folder copy instead does its work on the calling thread, keeps its progress in a
 * map under a lock, and hands a table to its callback. `EditorCopyComplete` turns such a table
 * into the same JSON.
 */
#include "resources/install/StreamingAssetsCopyUtil.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "lib/convert/JsonText.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "lib/logging/LogManager.h"
#include "platform/bridges/AndroidBright.h"

namespace motte {
namespace {

constexpr std::string_view kResultEvent = GameEventType::WRITE_FILE_FROM_STEAMINGASSEET;

Ref<Hashtable> CopyResult(std::string_view fileName, std::string_view target, std::string_view message = {},
                          std::string_view stack = {}) {
  return Hashtable::Of(
      {{"fileName", fileName}, {"targetFileName", target}, {"errorMessage", message}, {"errorStack", stack}});
}

}  // namespace

// The local type gives this queue a singleton of its own, apart from any other singleton of a
// plain `SyncQueue<std::string>`.
SyncQueue<std::string>& StreamingAssetsCopyUtil::queue() {
  struct Results : SyncQueue<std::string> {};
  return Singleton<Results>();
}

void StreamingAssetsCopyUtil::CopyFile(std::string_view fileName, std::string_view targetFileName) {
  EventManager& events = EventManager::instance();
  const EventHandler handler = &WriteFileFromStreamingAssetCall;
  // The first copy registers the handler, before the request goes out, and later copies find it
  // there.
  if (!events.IsRegister(kResultEvent, handler)) events.AddHandler(kResultEvent, handler);

  if (AndroidBright::instance && AndroidBright::instance->androidCall) {
    AndroidBright::instance->CopyFileByStreamingAsset(fileName, targetFileName, -1);
  } else {
    EditorCopyComplete(CopyResult(fileName, targetFileName, "The device cannot copy packaged files"));
  }
}

float StreamingAssetsCopyUtil::GetCopyFileProgress(std::string_view fileName) {
  return AndroidBright::instance ? AndroidBright::instance->GetCopyFileProgress(fileName) : -1;
}

void StreamingAssetsCopyUtil::WriteFileFromStreamingAssetCall(const Value& /*pSelf*/, std::string_view eventType,
                                                              const Values& args) {
  // Only the second argument is used, as the result's JSON text; an event with fewer arguments is
  // dropped.
  if (eventType == kResultEvent && args.size() >= 2) queue().Push(args[1].ToString());
}

bool StreamingAssetsCopyUtil::FileIsInStreamingAssets(std::string_view filePath) {
  if (!_androidAssetsList) {
    // The list stays unset here, so a later call can still fetch it once the bridge exists.
    if (!AndroidBright::instance) return false;
    std::map<size_t, Names> byLength;
    for (const std::string& name : AndroidBright::instance->GetAllFileFromAssets()) byLength[name.size()].insert(name);
    _androidAssetsList = std::move(byLength);
  }
  // For each name length, the tail of an ever shorter head is looked up. With the name "ui.ab",
  // the path "res/ui.ab" matches at once, and "res/ui.ab.tmp" after four characters are cut off.
  // An empty path matches nothing.
  for (const auto& [length, names] : *_androidAssetsList) {
    // From the end, where a packaged file's own path has its name.
    for (std::string_view head = filePath; !head.empty() && head.size() >= length; head.remove_suffix(1)) {
      if (names.contains(head.substr(head.size() - length))) return true;
    }
  }
  return false;
}

void StreamingAssetsCopyUtil::EditorAndIOSCopyFile(const Hashtable& obj) {
  const std::string fileName = obj.Get("fileName").ToString(), target = obj.Get("targetFileName").ToString();
  Ref<Hashtable> result = CopyResult(fileName, target);
  try {
    // The source is opened first, so when that throws, the old target is still in place.
    FileReader reader(obj.Get("oriFile").ToString());
    Files::Remove(target);
    FileWriter writer(target);
    SetProgress(fileName, 0);
    std::vector<char> buffer(size_t{1} << 20);
    size_t done = 0;
    // An empty file never enters the loop, so nothing is divided by a size of 0 and its progress
    // stays 0.
    while (const size_t count = reader.Read(buffer)) {
      writer.Write({buffer.data(), count});
      done += count;
      SetProgress(fileName, static_cast<float>(done) / static_cast<float>(reader.size()));
    }
    writer.Commit();
  } catch (const Error& failure) {
    LogManager::instance().LogWarning("文件流拷贝文件错误：" + MessageAndTrace(failure));
    result = CopyResult(fileName, target, failure.message(), failure.trace());
  }
  // Called outside the `try`, when reader and writer are already gone, so an error thrown by the
  // callback is not taken for a failed copy.
  FromValue<CallBackDelegate>(obj.Get("callBack"))(result);
}

float StreamingAssetsCopyUtil::GetEditorAndIOSCopyProgress(std::string_view fileName) {
  const std::lock_guard lock(_progressLock);
  const auto found = _progressMap.find(fileName);
  return found == _progressMap.end() ? -1 : found->second;
}

// Entries are not erased, so a finished or failed copy keeps its last value until the same name is
// copied again.
void StreamingAssetsCopyUtil::SetProgress(const std::string& fileName, float progress) {
  const std::lock_guard lock(_progressLock);
  _progressMap[fileName] = progress;
}

void StreamingAssetsCopyUtil::EditorCopyComplete(const Value& obj) { queue().Push(JsonText::Write(obj)); }

}  // namespace motte
