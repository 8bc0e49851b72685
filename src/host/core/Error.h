#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace motte::inline host {

/// The one exception that Motte throws. It is caught at each component hook, thread top and script boundary.
class Error : public std::exception {
 public:
  /// The trace names the place that threw.
  explicit Error(std::string message, std::source_location where = std::source_location::current());
  Error(std::string message, std::string trace);

  const std::string& message() const { return _message; }
  const std::string& trace() const { return _trace; }
  const char* what() const noexcept override { return _message.c_str(); }

 private:
  std::string _message;
  std::string _trace;
};

/// The trace of an `Error`; empty for any other exception.
std::string TraceOf(const std::exception& failure);
/// For a log line: the message, the separator and the trace.
std::string MessageAndTrace(const std::exception& failure, std::string_view separator = ",");

}  // namespace motte::inline host
