#pragma once

#include <string>

#include "host/core/Object.h"
#include "lib/control/Hook.h"

namespace motte {

/// One error record. Its texts name the version that is installed when they are made, not `version`.
class LogVO : public Object {
 public:
  void Init(std::string verson, std::string time, std::string logType, std::string message);
  void Init(std::string time, std::string logType, std::string message);

  /// The form that the ring keeps.
  std::string toLocalString() const;
  /// The form that is reported.
  std::string toString() const;

  /// The time of the installed version, as the resources know it; they connect it at start-up. Any thread may call it.
  static inline Hook<std::string()> installedVersionTime;

  std::string version;
  std::string time;
  std::string logType = "NORMAL";
  std::string message;
  /// The stored text that the record was read from.
  std::string oriMessage;
};

}  // namespace motte
