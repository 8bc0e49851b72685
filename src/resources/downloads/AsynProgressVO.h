#pragma once

#include "host/core/Object.h"

namespace motte {

/// How far a job of several files has got, as scripts are told.
class AsynProgressVO : public Object {
 public:
  int allAsynNum = 0;
  int curCompleteAsynNum = 0;
  /// Of the file in hand, from 0 to 1.
  float curAsynCompleteProgress = 0;
  /// What that progress is out of.
  float curAsynTotalProgress = 0;
};

}  // namespace motte
