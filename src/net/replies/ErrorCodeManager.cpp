#include "net/replies/ErrorCodeManager.h"

#include <fmt/format.h>

namespace motte {

std::string ErrorCodeManager::GetErrorCodeTxt(int dest, int selfDest, int result) const {
  return KeyOf(dest, selfDest, result);
}

std::string ErrorCodeManager::KeyOf(int dest, int selfDest, int result) {
  const int moduleId = dest > 0 ? dest : selfDest;
  const bool isShared = moduleId < 2000 && result > -10000 && result < 10000;
  return fmt::format("{}_{}", isShared ? -1 : moduleId, result);
}

}  // namespace motte
