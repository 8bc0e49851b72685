/*
 * Forwards helper calls by method name to the device object in `customframe`. A package size takes
 * two steps: getPkgSize keeps the delegate and sends the request, and getPkgSizeBack parses the
 * answer and hands it to that delegate.
 */
#include "platform/bridges/DeviceHelperBridge.h"

#include "host/core/Text.h"
#include "host/device/Device.h"

namespace motte {

void DeviceHelperBridge::Vibrate(int64_t milliseconds) const { CallIfPresent(customframe, "Vibrate", milliseconds); }

void DeviceHelperBridge::Vibrate(const std::vector<int64_t>& patternArr, int repeat) const {
  CallIfPresent(customframe, "Vibrate", patternArr, repeat);
}

int64_t DeviceHelperBridge::getSDAvailableSize() const { return CallOr(int64_t{0}, customframe, "getSDAvailableSize"); }

std::string DeviceHelperBridge::getLanguage() const { return CallOr(std::string(), customframe, "getLanguage"); }

void DeviceHelperBridge::getPkgSize(GetPkgSizeDelegate delegate, std::string_view pack) {
  if (!customframe) return;
  // Stored before the call goes out, so that the delegate is in place however soon the answer
  // arrives.
  pkgDelegate = std::move(delegate);
  customframe->Call("getPkgSize", pack);
}

void DeviceHelperBridge::getPkgSizeBack(std::string_view value) const {
  if (const std::optional<int64_t> size = NumberText::ParseInt64(value)) pkgDelegate(*size);
}

void DeviceHelperBridge::FindActivity() {
  playerClass = Device::FindClass(Device::kPlayerClass);
  // Asked of the class found just above, so the order matters; without a class the reference stays
  // empty.
  currentActivity = CallOr(Ref<DeviceObject>(), playerClass, "currentActivity");
}

}  // namespace motte
