/*
 * Fills a log record and formats it in two ways, one for storing and one for reporting.
 */
#include "lib/logging/LogVO.h"

#include <fmt/format.h>

namespace motte {

void LogVO::Init(std::string verson, std::string time, std::string logType, std::string message) {
  version = std::move(verson);
  Init(std::move(time), std::move(logType), std::move(message));
}

void LogVO::Init(std::string time, std::string logType, std::string message) {
  this->time = std::move(time);
  this->logType = std::move(logType);
  this->message = std::move(message);
}

// `LocalRecordPattern` in the log manager reads this form back, so its labels, comma and
// full-width colon must stay in step with it.
std::string LogVO::toLocalString() const {
  return fmt::format("version:{}   time:{},{}：{}", installedVersionTime(), time, logType, message);
}

std::string LogVO::toString() const {
  return fmt::format("version:{},{}:{}", installedVersionTime(), logType, message);
}

}  // namespace motte
