/*
 * Builds errors that keep the message apart from the trace, and reads both back from a standard
 * exception of any kind.
 */
#include "host/core/Error.h"

#include <fmt/format.h>

namespace motte::inline host {
namespace {

std::string PlaceText(const std::source_location& where) {
  const std::string_view path = where.file_name();
  // A path without a slash stays whole, since `npos + 1` wraps round to 0.
  return fmt::format("  at {} ({}:{})", where.function_name(), path.substr(path.rfind('/') + 1), where.line());
}

}  // namespace

Error::Error(std::string message, std::source_location where) : Error(std::move(message), PlaceText(where)) {}

Error::Error(std::string message, std::string trace) : _message(std::move(message)), _trace(std::move(trace)) {}

std::string TraceOf(const std::exception& failure) {
  // The pointer form of the cast gives null for other exceptions; the reference form would throw.
  const auto* error = dynamic_cast<const Error*>(&failure);
  return error ? error->trace() : std::string();
}

std::string MessageAndTrace(const std::exception& failure, std::string_view separator) {
  return fmt::format("{}{}{}", failure.what(), separator, TraceOf(failure));
}

}  // namespace motte::inline host
