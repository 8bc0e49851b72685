#pragma once

#include <optional>
#include <string>

namespace motte {

class ResVO;

/// Why a download failed.
struct RequestErorr {
  /// Without `wE`, the transport failed but gave no text.
  explicit RequestErorr(std::optional<std::string> wE = "", std::string oE = {})
      : wwwError(std::move(wE).value_or("ErrorNull")), otherErorr(std::move(oE)) {}

  const std::string& error() const { return wwwError.empty() ? otherErorr : wwwError; }

  // These three are for the main thread.
  /// Counts one more failure in the local store, and gives the number of those before it.
  static int SetOverTimeCount();
  /// Reports the failure of an on-demand download to the report server.
  void SendBeacon(const ResVO* resVO, const std::string& url) const;
  /// What scripts and the log are told of an on-demand download.
  std::string DescribeOnDemand(const ResVO* resVO, const std::string& url) const;

  /// The transport's text.
  std::string wwwError;
  /// What went wrong otherwise.
  std::string otherErorr;
  /// The transfer was given up because nothing came.
  bool isOverTime = false;
};

}  // namespace motte
