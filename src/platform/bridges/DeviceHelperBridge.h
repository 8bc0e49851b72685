#pragma once

#include "host/core/Callback.h"
#include "host/scene/Component.h"

namespace motte::inline host {
class DeviceObject;
}

namespace motte {

/// The calls into the device helper class, which both Android bridges offer. Without `customframe` they do nothing
/// and give 0 or the empty text.
class DeviceHelperBridge : public Component {
 public:
  /// Gets a package's size in bytes.
  using GetPkgSizeDelegate = Callback<void(int64_t size)>;

  void Vibrate(int64_t milliseconds = 1000) const;
  void Vibrate(const std::vector<int64_t>& patternArr, int repeat = 1) const;
  /// The free storage, in bytes.
  int64_t getSDAvailableSize() const;
  std::string getLanguage() const;
  /// The answer comes in a later frame. A new request replaces one that is pending.
  void getPkgSize(GetPkgSizeDelegate delegate, std::string_view pack);
  /// The device's answer, in decimal. Any other text is ignored.
  void getPkgSizeBack(std::string_view value) const;

  Ref<DeviceObject> playerClass;
  Ref<DeviceObject> currentActivity;
  Ref<DeviceObject> customframe;
  GetPkgSizeDelegate pkgDelegate;

 protected:
  /// Fills `playerClass` and `currentActivity`.
  void FindActivity();
};

}  // namespace motte
