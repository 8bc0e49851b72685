#include "resources/install/StreamingAssetsCopyUtil.h"

#include <algorithm>

#include "host/core/Text.h"
#include "platform/bridges/AndroidBright.h"

namespace motte {

bool StreamingAssetsCopyUtil::FileIsInStreamingAssets(std::string_view filePath) {
  if (!_androidAssetsList && AndroidBright::instance)
    _androidAssetsList = AndroidBright::instance->GetAllFileFromAssets();
  return _androidAssetsList && std::ranges::any_of(*_androidAssetsList, [&](const std::string& entry) {
           return Text::Contains(filePath, entry);
         });
}

}  // namespace motte
