#pragma once

#include <string>

#include "host/core/Ref.h"

namespace motte {

class ResVO;

/// One file among several that are compressed together.
struct CompressData {
  int byteLen = 0;
  std::string path;
  int index = 0;
  Ref<ResVO> resVO;
};

}  // namespace motte
