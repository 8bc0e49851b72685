#pragma once

#include "host/core/Object.h"

namespace motte {

/// Why a download failed, as scripts are told.
class AsynErrorVO : public Object {
 public:
  explicit AsynErrorVO(std::string message = {}) : msg(std::move(message)) {}

  std::string msg;
};

}  // namespace motte
