#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motte::standin {

/// A stand-in for the resource server and the report server, on the loopback interface only. It answers GET and HEAD
/// with the files of a folder, ranges included, and accepts every POST. It records all requests, and can be told to
/// misbehave. Any thread may call it. Paths start with "/" and carry no query.
class ResourceServer {
 public:
  struct Options {
    /// Without one, every GET is answered with 404.
    std::string folder;
    /// 0 takes a free one.
    int port = 0;
    /// Speaks HTTPS, with a certificate that nobody has signed.
    bool untrustedTls = false;
  };

  enum class Fault {
    WrongBytes,    ///< The right length, but every byte changed.
    ShortBody,     ///< States the whole length, and hangs up after half of it.
    NoLength,      ///< Sends the whole body without stating its length.
    Stall,         ///< Says nothing until `Behave` is called.
    StallInBody,   ///< Sends half of the body, and the rest when `Behave` is called.
    IgnoreRanges,  ///< Answers a range request with 200 and the whole file.
    NotFound,      ///< 404.
    ServerError,   ///< 500.
    NoContent,     ///< 204.
  };

  struct Request {
    std::string method;
    /// Percent-decoded.
    std::string path;
    /// As it was sent, without the "?".
    std::string query;
    /// "HTTP/1.1"
    std::string version;
    std::string contentType;
    /// "bytes=40-"
    std::string range;
    std::string body;
  };

  /// As a path, it stands for all that have no rule of their own.
  static constexpr std::string_view kEveryPath = "*";

  /// Listens from now until it is destroyed. Throws `Error` when the port cannot be had.
  explicit ResourceServer(Options options);
  ~ResourceServer();

  int port() const;
  /// "http://127.0.0.1:" and the port, followed by `path`.
  std::string url(std::string_view path = {}) const;

  // A path has one rule at a time.
  /// For the path's next `times` requests.
  void Misbehave(std::string_view path, Fault fault, int times = INT_MAX);
  void Redirect(std::string_view path, std::string location);
  /// Forgets every rule, and lets the stalled answers go on.
  void Behave();

  /// In the order of arrival. A request is recorded before it is answered.
  std::vector<Request> requests(std::string_view path = kEveryPath) const;

 private:
  class Service;

  std::unique_ptr<Service> _service;
};

}  // namespace motte::standin
