/*
 * Builds a key from module and result, and looks its text up in the localization table.
 */
#include "net/replies/ErrorCodeManager.h"

#include <fmt/format.h>

#include "resources/localization/XLocalizationManager.h"

namespace motte {

std::optional<std::string> ErrorCodeManager::GetErrorCodeTxt(int dest, int selfDest, int result) const {
  const int moduleId = dest > 0 ? dest : selfDest;
  // Result 5 of module 1999 gives "-1_5", but of module 2000 "2000_5".
  const bool isShared = moduleId < 2000 && result > -10000 && result < 10000;
  const std::string key = fmt::format("{}_{}", isShared ? -1 : moduleId, result);
  return XLocalizationManager::instance().GetValue("ErrorCode.txt", key);
}

}  // namespace motte
