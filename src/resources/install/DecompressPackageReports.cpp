// The part of `DecompressPackage` that speaks to the player and to the report server.

#include <fmt/format.h>

#include <algorithm>

#include "host/core/Log.h"
#include "host/core/Text.h"
#include "host/device/DeviceInfo.h"
#include "host/render/Display.h"
#include "lib/control/GameControl.h"
#include "lib/events/EventManager.h"
#include "lib/events/GameEventType.h"
#include "platform/bridges/AndroidFrameWorkManager.h"
#include "resources/install/DecompressPackage.h"
#include "resources/localization/XLocalizationManager.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

constexpr int64_t kMegabyte = 1 << 20;
// The limit itself is enough: `CheckFreeSpace` refuses only when fewer than 262,144,000 bytes are
// free.
constexpr int64_t kLeastFreeSpace = 250 * kMegabyte;
constexpr std::string_view kNoSpaceParam = "SDCardNotEnough";

// Ties a failed state to the alert shown for it. `clickParam` travels with the alert and comes
// back to `ClickAlertBtn`, which recognises the alert by it.
struct Failure {
  DecompressPackage::State state;
  std::string_view textKey, clickParam;
  /// For a run without a player.
  std::string_view reason;
};

// `ShowFailure` dereferences the row it finds without a test, so a state passed to it must have a
// row here. The `clickParam` of a new row is accepted by `ClickAlertBtn` without further change.
constexpr Failure kFailures[] = {
    {DecompressPackage::STATE_COPY_STREAMING_ERROR, "loading6", "streaming",
     "The archive cannot be copied out of the package"},
    {DecompressPackage::STATE_LZMA_ERROR, "loading7", "lzma", "The archive cannot be decoded"},
    {DecompressPackage::STATE_DECOMPRESS_ERROR, "loading8", "decompress", "The archive's bundles cannot be installed"},
};

Ref<Hashtable> DeviceBeacon(int64_t freeBytes) {
  constexpr int kMemoryStep = 512;
  // Rounds up to a whole step: 3000 gives (3000 + 511) / 512 = 6 steps, which is 3072, while 512
  // stays 512.
  const int memory = (DeviceInfo::memorySize() + kMemoryStep - 1) / kMemoryStep * kMemoryStep;
  auto beacon = Hashtable::Of({{"model", DeviceInfo::model()},
                               {"deviceName", DeviceInfo::name()},
                               {"cpu", DeviceInfo::processorType()},
                               {"cpuCount", DeviceInfo::processorCount()},
                               {"cpuFrequency", DeviceInfo::processorFrequency()},
                               {"system", DeviceInfo::operatingSystem()},
                               {"gpu", Display::deviceVersion()},
                               {"memory", static_cast<float>(memory)},
                               {"AvailableSize", freeBytes}});
  // The presence of the key is the signal, since its value is the same each time.
  if (freeBytes < kLeastFreeSpace) beacon->Add("lowSDCardUse", 0);
  return beacon;
}

}  // namespace

// Space decides first: with 700 MB free the answer is 2, however many processors there are. From
// 900 MB on the processors count, but within 2 to 4, so one processor still gives 2 and eight give
// 4.
int DecompressPackage::ThreadCountFor(int64_t freeBytes, int processorCount) {
  if (freeBytes < 600 * kMegabyte) return 1;
  if (freeBytes < 900 * kMegabyte) return 2;
  return std::clamp(processorCount, 2, 4);
}

bool DecompressPackage::CheckFreeSpace() {
  const Handle<AndroidFrameWorkManager> device = AndroidFrameWorkManager::instance;
  const int64_t freeBytes = device ? device->getSDAvailableSize() : DeviceInfo::freeSpace();
  Log::Info(fmt::format("可用的内存空间：{}", freeBytes));
  // Sent before the limit is tested, so that a device with too little space is reported as well.
  UpLoadInfo(*DeviceBeacon(freeBytes), BigDataType::DEVICE_INFO);
  // `ShowDecodeTip` reads this count later, so this check has to run before the tip is shown.
  _maxThread = ThreadCountFor(freeBytes, DeviceInfo::processorCount());
  if (freeBytes >= kLeastFreeSpace) return true;

  const std::string needed = fmt::format("{}MB", kLeastFreeSpace / kMegabyte);
  CallAlertWindow(Text::Replace(GetLanguageText("loading4"), "[&0&]", needed), std::nullopt, kNoSpaceParam);
  UpLoadInfo("unenough", freeBytes, BigDataType::DECOMPRESS_INFO);
  GameControl::reportStartFailure(
      fmt::format("Installing needs {} of free space, and there are {}MB", needed, freeBytes / kMegabyte));
  return false;
}

void DecompressPackage::ShowFailure(State state) {
  const Failure& failure = *std::ranges::find(kFailures, state, &Failure::state);
  GameControl::reportStartFailure(fmt::format("{}{}", failure.reason, _diskFull ? ": Disk full" : ""));
  CallAlertWindow(GetLanguageText(failure.textKey), std::nullopt, failure.clickParam);
}

// Shows an alert whose button leads to `ClickAlertBtn` with `clickParam`. Without `btnContent` the
// button gets the text "loading5". Once a full disk has been noted, the hint about it is added to
// whatever alert comes next.
void DecompressPackage::CallAlertWindow(std::string content, const std::optional<std::string>& btnContent,
                                        std::string_view clickParam) {
  if (_diskFull) {
    content += GetLanguageText("loading13");
    // `std::exchange` sets the mark and gives its old value, so several alerts about a full disk
    // make only one report.
    if (!std::exchange(_diskFullReported, true)) {
      UpLoadInfo(*Hashtable::Of({{"disFull", true}}), BigDataType::DECOMPRESS_INFO);
    }
  }
  GameControl::alert(content, btnContent ? *btnContent : GetLanguageText("loading5"), &ClickAlertBtn, clickParam);
}

// Quits the game, but only for a param that one of this class's alerts carries. With another param
// neither the alert nor the game is touched.
void DecompressPackage::ClickAlertBtn(const Value& param) {
  const auto isItsParam = [&](const Failure& failure) { return param == failure.clickParam; };
  if (param != kNoSpaceParam && std::ranges::none_of(kFailures, isItsParam)) return;
  GameControl::closeAlert();
  GameControl::quit();
}

// Recognises a full disk by the words in the error text. The flag is only raised here: a later
// text without those words leaves it set, while the return value speaks of the given text alone.
bool DecompressPackage::NoteDiskFull(std::string_view errorText) {
  const bool isFull = Text::Contains(errorText, "Disk full");
  if (isFull) _diskFull = true;
  return isFull;
}

void DecompressPackage::ShowProgress(int progressType, const Value& progressNum, bool isPreReady) {
  EventManager::instance().SendEvent(GameEventType::UPDATE_GAME_START_PROGRESS, {},
                                     {progressType, progressNum, 1.0F, isPreReady});
}

void DecompressPackage::ShowTip(std::string_view tip) {
  EventManager::instance().SendEvent(GameEventType::UPDATE_GAME_START_PROGRESS_TIPS, {}, {tip});
}

void DecompressPackage::ShowDecodeTip() const {
  ShowTip(GetLanguageText("loading2") + (_maxThread == 1 ? "," + GetLanguageText("loading12") : ""));
}

std::string DecompressPackage::GetLanguageText(std::string_view key) {
  return XLocalizationManager::instance().GetResourcesLanguage(key);
}

// Only callers of this function get "en" in place of "ja". `GetLanguageText` asks the localization
// manager directly and is not affected.
std::string DecompressPackage::GetCurrentLanguage() {
  const std::string code = XLocalizationManager::GetCurrentLanguage();
  return code == "ja" ? "en" : code;
}

std::optional<Bytes> DecompressPackage::LoadLanguageFunction(std::string_view path) {
  return XLocalizationManager::ReadStartUpTable(path);
}

// Writes into the caller's table: an entry named "type" is overwritten, so that key cannot carry
// data.
void DecompressPackage::UpLoadInfo(Hashtable& map, std::string_view gameInfoUpType) {
  map.Set("type", gameInfoUpType);
  BigDataManager::instance().Send(map);
}

void DecompressPackage::UpLoadInfo(std::string_view key, int64_t value, std::string_view gameInfoUpType) {
  UpLoadInfo(*Hashtable::Of({{key, value}}), gameInfoUpType);
}

// Takes a limited number of errors per call and sends them as one report. With 25 waiting, three
// calls take 10, 10 and 5. An empty queue sends nothing.
void DecompressPackage::ReportQueuedErrors() {
  constexpr int kErrorsPerFrame = 10;
  std::string joined;
  for (int i = 0; i < kErrorsPerFrame; ++i) {
    const std::optional<std::string> message = _errorQueue.TryPop();
    if (!message) break;
    joined.append(*message).append("\n");
  }
  if (!joined.empty()) UploadErrorMessageInMainThread(joined);
}

void DecompressPackage::UploadErrorMessageInMainThread(std::string_view message) {
  Log::Info(message);
  const std::string error = fmt::format("version:{},ERROR:{}", GameVersion::instance().curVersionTime(), message);
  UpLoadInfo(*Hashtable::Of({{"error", error}}), BigDataType::DECOMPRESS_INFO);
}

}  // namespace motte
