/*
 * Builds the desktop's device objects by attaching host functions and lambdas to method names.
 * What the methods remember lives in their captures, so a new set of objects starts afresh, apart
 * from the stored device id and the shared `PackagedFiles`. The player class leads to an activity,
 * which hands out a view and a clipboard. The clip and rectangle classes make small objects that
 * the caller passes back to those two: the clipboard reads a clip's "text", and the view redefines
 * a rectangle's "height".
 */
#include "host/device/DesktopClasses.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <random>

#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/device/Clipboard.h"
#include "host/device/Device.h"
#include "host/device/DeviceInfo.h"
#include "host/device/PackagedFiles.h"
#include "host/files/Preferences.h"
#include "host/render/Screen.h"
#include "host/scene/FrameLoop.h"

namespace motte::inline host {
namespace {

/// Random, and kept for later runs.
std::string LoadOrMakeDeviceId() {
  constexpr std::string_view kKey = "DeviceId";
  std::string id = Preferences::Text(kKey);
  // An empty stored text counts as no id, so a new one is made and saved before it is returned.
  if (id.empty()) {
    std::random_device random;
    // Each 32-bit number is padded to eight hex digits, 0x2a becoming "0000002a", so the id has 32
    // characters whatever the numbers are.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    Preferences::Set(kKey, id);
  }
  return id;
}

/// The helper serves both bridge objects and cannot tell which of them asked.
void AnswerPackageSize(std::string_view package) {
  // The configured identifier and the default package both mean this application. For another name
  // the answer is 0, and the package folder is not walked.
  const bool isOurs = package == DeviceInfo::appIdentifier() || package == Device::kDefaultPackage;
  const std::string size = std::to_string(isOurs ? PackagedFiles::PackageSize() : 0);
  for (const std::string_view receiver : {Device::kBridgeObject, Device::kHelperObject}) {
    Device::SendMessage(receiver, "getPkgSizeBack", size);
  }
}

/// For what a desktop does not have: there is nothing to prepare, hide, open or shake.
void DefineIdle(DeviceObject& object, std::initializer_list<std::string_view> methods) {
  // An empty body still counts as a method: `Invoke` would throw for a name that is not defined.
  // `Call<R>` turns the missing answer into `R()`.
  for (const std::string_view method : methods) object.Define(method, [] {});
}

void DefinePackagedFiles(DeviceObject& app) {
  using Name = const std::string&;
  // The lambdas below hold this by reference, so the instance has to outlive the object that they
  // are defined on.
  PackagedFiles& files = PackagedFiles::instance();
  // The paths are relative to the folder and arrive as one text, such as "a.txt|sub/b.txt".
  app.Define("GetAllFileFromAssets", [](Name folder) { return Text::Join(PackagedFiles::List(folder), "|"); })
      .Define("WriteFileByFileStream", [&files](Name name, Name target) { files.StartCopy(name, target); })
      .Define("GetWriteFileProgess", [&files](Name name) { return files.ProgressOfCopy(name); })
      .Define("StartReadAssetFile", [&files](Name name) { files.StartRead(name); })
      .Define("CheckAssetHasLoad", [&files](Name name) { return files.StateOfRead(name); })
      .Define("GetAssetByte", [&files](Name name) { return files.BytesOf(name); })
      .Define("ClearOneAssetByte", [&files](Name name) { files.DropRead(name); })
      .Define("ClearAllAssetByte", [&files] { files.DropAllReads(); });
}

Ref<DeviceObject> MakeApp() {
  auto app = New<DeviceObject>(std::string(Device::kAppClass));
  DefineIdle(*app, {"Init", "InitOpenUDID", "hideBottomUIMenu", "HideSplash", "OpenAlbum"});
  DefinePackagedFiles(*app);
  app->Define("GetOpenUDID",
              [id = std::string()]() mutable {
                // Looked up on the first call and then kept in the closure, so that making the
                // object neither reads nor writes the preferences.
                if (id.empty()) id = LoadOrMakeDeviceId();
                return id;
              })
      .Define("GetVersionCode", DeviceInfo::appVersionCode)
      .Define("getParentPackageName", DeviceInfo::appIdentifier)
      .Define("GetLanguageAndCountry", DeviceInfo::locale)
      .Define("GetMemoryThreshold",
              [] {
                // Callers tell the two apart by position: the total comes first, then what is
                // available, both in megabytes.
                return std::vector{static_cast<float>(DeviceInfo::memorySize()),
                                   static_cast<float>(DeviceInfo::availableMemory())};
              })
      .Define("GetPssInfo",
              [] {
                const DeviceInfo::ProcessMemory memory = DeviceInfo::processMemory();
                // The heap comes first, then the total, in kilobytes, unlike the megabytes of
                // "GetMemoryThreshold".
                return std::vector{memory.heap, memory.total};
              })
      .Define("GetNotchHeight", [] { return 0; })
      .Define("GetTextViewHeight", [] { return 0; })
      .Define("Exit", [] { FrameLoop::Quit(); })
      .Define("DoRestart", Device::RequestRestart);
  return app;
}

/// A desktop has no actuator: a vibration is logged, and the last one is kept for "lastVibration" and
/// "lastVibrationRepeat". One of milliseconds alone is kept as the pattern {0, milliseconds}.
void DefineVibration(DeviceObject& helper) {
  struct Last {
    std::vector<int64_t> pattern;
    // -1 stands for a vibration without a repeat, and is also the answer before the first
    // vibration.
    int repeat = -1;
  };
  // The three methods share this one record, which lives as long as one of them holds it.
  const auto last = std::make_shared<Last>();
  helper
      .Define("Vibrate",
              [last](const Value& timing, const Value& repeat) {
                // A number 50 with no repeat is kept as {0, 50} and -1. A list {0, 100, 50, 100}
                // with repeat 0 is kept as it is, with 0.
                last->pattern = timing.isNumber() ? std::vector<int64_t>{0, FromValue<int64_t>(timing)}
                                                  : FromValue<std::vector<int64_t>>(timing);
                last->repeat = repeat.isNone() ? -1 : FromValue<int>(repeat);
                Log::Info(fmt::format("Vibrate [{}], repeat {}", fmt::join(last->pattern, ", "), last->repeat));
              })
      .Define("lastVibration", [last] { return last->pattern; })
      .Define("lastVibrationRepeat", [last] { return last->repeat; });
}

Ref<DeviceObject> MakeHelper() {
  auto helper = New<DeviceObject>(std::string(Device::kHelperClass));
  DefineIdle(*helper, {"init"});
  DefineVibration(*helper);
  helper->Define("getSDAvailableSize", DeviceInfo::freeSpace)
      .Define("getLanguage", DeviceInfo::languageCode)
      .Define("getPkgSize", AnswerPackageSize);
  return helper;
}

Ref<DeviceObject> MakePlayer() {
  const auto clipboard = New<DeviceObject>("clipboard");
  // The clip is one made by "newPlainText". Its text is fetched during this call, so the clip need
  // not be kept afterwards.
  clipboard->Define("setPrimaryClip",
                    [](const DeviceObject& clip) { Clipboard::SetText(clip.Call<std::string>("text")); });

  // No keyboard ever covers a part of the window. Callers take what is missing from the first height for one, so a
  // window that has shrunk still answers with that.
  const auto view = New<DeviceObject>("view");
  // The first height is taken when the classes are made, not at the first question. With 1080
  // then, a window of 900 still answers 1080, so a caller finds 1080 - 1080 = 0 covered; a window
  // of 1200 answers 1200.
  view->Define("getWindowVisibleDisplayFrame", [firstHeight = Screen::displayHeight()](DeviceObject& rect) {
    // Replaces the rectangle's own "height". The number is worked out now and stored, so a later
    // resize shows only after the view is asked again.
    rect.Define("height", [height = std::max(firstHeight, Screen::displayHeight())] { return height; });
  });

  const auto activity = New<DeviceObject>("activity");
  activity->Define("playerView", [view] { return view; });
  activity->Define("getSystemService", [clipboard](std::string_view name) {
    // The one service is found by the object's own name, "clipboard". Another name gets a null
    // reference, which the caller has to expect.
    return name == clipboard->name() ? clipboard : Ref<DeviceObject>();
  });

  auto player = New<DeviceObject>(std::string(Device::kPlayerClass));
  player->Define("currentActivity", [activity] { return activity; });
  return player;
}

Ref<DeviceObject> MakeClipClass() {
  auto clipClass = New<DeviceObject>(std::string(Device::kClipClass));
  // The label is accepted for the caller's sake and dropped. The text is copied into the clip,
  // because the argument is a reference that need not outlast the call.
  clipClass->Define("newPlainText", [](const Value& /*label*/, const std::string& text) {
    auto clip = New<DeviceObject>("clip");
    clip->Define("text", [text] { return text; });
    return clip;
  });
  return clipClass;
}

Ref<DeviceObject> MakeRectClass() {
  auto rectClass = New<DeviceObject>(std::string(Device::kRectClass));
  rectClass->Define("new", [] {
    auto rect = New<DeviceObject>("rectangle");
    // Holds until a view's "getWindowVisibleDisplayFrame" puts its own answer in place.
    rect->Define("height", [] { return 0; });
    return rect;
  });
  return rectClass;
}

}  // namespace

std::vector<Ref<DeviceObject>> MakeDesktopClasses() {
  // `Device::FindClass` searches by name, so the order carries no meaning. The SDK's class is left
  // out, and a search for it gives null.
  return {MakeApp(), MakeHelper(), MakePlayer(), MakeClipClass(), MakeRectClass()};
}

}  // namespace motte::inline host
