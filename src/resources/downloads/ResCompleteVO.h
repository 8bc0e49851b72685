#pragma once

#include "host/core/Object.h"

namespace motte {

/// Where a download queue stands after a file has been installed.
class ResCompleteVO : public Object {
 public:
  ResCompleteVO(bool end, int all) : allRes(all), isEnd(end) {}

  /// How many files the queue was started with.
  int allRes;
  bool isEnd;
};

}  // namespace motte
