/*
 * Serves the files of a folder over HTTP or HTTPS on the loopback interface, and spoils the
 * answers for chosen paths. The public methods pass everything to `Service`, whose workers record
 * each request and look up its rule in `Receive`. `AnswerByRule` then settles it with a status or
 * a redirect, or else a GET goes on to `ServeFile` and `SendBody`, which apply the faults that
 * concern ranges and bodies. Rules, records and the era are shared under `_lock`, and stalled
 * workers wait on `_released` until `Behave` or the end.
 */
#include "servers/ResourceServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <optional>

#include "host/core/Error.h"
#include "host/core/OrderedMap.h"
#include "host/core/Thread.h"
#include "host/files/FileReader.h"
#include "host/files/Files.h"
#include "host/files/Path.h"

namespace motte::standin {
namespace {

using Fault = ResourceServer::Fault;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBytesType = "application/octet-stream";
/// A stalled answer holds its worker, so there are more of them than a client opens connections.
constexpr size_t kWorkerCount = 32;
constexpr int64_t kPieceSize = 256 * 1024;

std::unique_ptr<httplib::Server> MakeUntrustedTlsServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
  // The certificate names itself as its issuer and is signed with its own key, so a client that
  // checks it against its known authorities refuses it. It is valid for 24 hours from now.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24L * 60 * 60);
  X509_set_pubkey(certificate.get(), key.get());
  // Signed last, because the signature covers the fields set above. Ed25519 does its own hashing
  // and wants no digest here.
  X509_sign(certificate.get(), key.get(), nullptr);
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// The status of a fault that is nothing but a status.
std::optional<int> StatusOf(std::optional<Fault> fault) {
  if (fault == Fault::NotFound) return 404;
  if (fault == Fault::ServerError) return 500;
  if (fault == Fault::NoContent) return 204;
  return std::nullopt;
}

/// The first and the last byte that a range asks for; -1 stands for a side left open.
std::pair<int64_t, int64_t> Resolve(httplib::Range range, int64_t size) {
  // Of 2,000 bytes, the last 500 are (-1, 500) and give 1500 to 1999; asking for more than there
  // are starts at 0.
  if (range.first < 0) return {std::max<int64_t>(0, size - range.second), size - 1};
  // (500, -1) gives 500 to 1999. A start of 3000 gives 3000 to 1999, and the caller takes a first
  // beyond the last as a range that cannot be met.
  return {range.first, range.second < 0 ? size - 1 : std::min<int64_t>(range.second, size - 1)};
}

}  // namespace

class ResourceServer::Service {
 public:
  // With neither a fault nor a location, the rule leaves the answer as it is.
  struct Rule {
    std::optional<Fault> fault;
    std::string location;
    int times = INT_MAX;
  };

  explicit Service(Options options)
      : _options(std::move(options)),
        _server(_options.untrustedTls ? MakeUntrustedTlsServer() : std::make_unique<httplib::Server>()) {
    Configure();
    // Bound on this thread, so that a failure reaches the caller and the port is known before the
    // constructor returns. The granted port replaces the 0, and `url` builds on it.
    if (_options.port == 0) {
      _options.port = _server->bind_to_any_port(kLoopback);
    } else if (!_server->bind_to_port(kLoopback, _options.port)) {
      throw Error(fmt::format("The resource server cannot listen on port {}", _options.port));
    }
    if (_options.port < 0) throw Error("The resource server finds no free port");

    _listener.Start("resource server", [this](const std::stop_token& stop) {
      // Runs `End` on the thread that asks for the stop, since this one is busy in the call below.
      const std::stop_callback end(stop, [this] { End(); });
      _server->listen_after_bind();
    });
    // A server can only be stopped once it runs.
    while (!_server->is_running() && _listener.isRunning()) std::this_thread::yield();
  }

  const Options& options() const { return _options; }

  void SetRule(std::string_view path, Rule rule) {
    const std::lock_guard lock(_lock);
    // Replaces the path's earlier rule as a whole, so a fault and a redirect do not add up.
    _rules[std::string(path)] = std::move(rule);
  }

  void Behave() {
    const std::lock_guard lock(_lock);
    _rules.clear();
    // Ends the stalls that began before, while a stall set up afterwards waits on the new number.
    // The records of requests stay.
    ++_era;
    _released.notify_all();
  }

  std::vector<Request> requests(std::string_view path) const {
    const std::lock_guard lock(_lock);
    std::vector<Request> matches;
    std::ranges::copy_if(_requests, std::back_inserter(matches),
                         [&](const Request& request) { return path == kEveryPath || request.path == path; });
    return matches;
  }

 private:
  /// What one request is to suffer.
  struct Treatment {
    Rule rule;
    /// A stall lasts while this is the current one.
    int era;
  };

  void Configure() {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    // An idle connection would hold up the end, and the library's default would share a port with other servers.
    _server->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // The library would cut ranges and take forms apart itself, unless it finds no trace of them in the request.
    _server->Get("[\\s\\S]*", [this](const httplib::Request& request, httplib::Response& response) {
      const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
      const Treatment treatment = Receive(RecordOf(request));
      if (!AnswerByRule(treatment, response)) ServeFile(request.path, ranges, treatment, response);
    });
    _server->Post("[\\s\\S]*", [this](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& readBody) {
      // Recorded before the next step takes the content type away.
      Request record = RecordOf(request);
      const_cast<httplib::Request&>(request).headers.erase("Content-Type");
      readBody([&](const char* bytes, size_t count) {
        record.body.append(bytes, count);
        return true;
      });
      // The body has been read by now, so the record holds it even when the rule spoils the
      // answer.
      if (!AnswerByRule(Receive(std::move(record)), response)) response.set_content("ok", "text/plain");
    });
  }

  void End() {
    {
      // Changed under the lock, so that a worker about to wait cannot miss the wake-up. Stalled
      // workers have to return, because the server waits for its workers when it stops.
      const std::lock_guard lock(_lock);
      _isEnding = true;
    }
    _released.notify_all();
    _server->stop();
  }

  static Request RecordOf(const httplib::Request& request) {
    // A target of "/a?v=2" gives the query "v=2".
    const size_t mark = request.target.find('?');
    return {.method = request.method,
            .path = request.path,
            .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
            .version = request.version,
            .contentType = request.get_header_value("Content-Type"),
            .range = request.get_header_value("Range")};
  }

  Treatment Receive(Request request) {
    const std::lock_guard lock(_lock);
    _requests.push_back(std::move(request));
    // The path's own rule goes before the one for every path. Once its times are used up, the
    // general rule applies again.
    for (const std::string_view path : {std::string_view(_requests.back().path), kEveryPath}) {
      const auto found = _rules.find(path);
      if (found == _rules.end() || found->second.times <= 0) continue;
      // Counted down under the lock, so two requests at once cannot both use up the last time. The
      // treatment gets a copy, which later changes to the rules do not touch.
      --found->second.times;
      return {found->second, _era};
    }
    return {{}, _era};
  }

  void Stall(const Treatment& treatment) {
    std::unique_lock lock(_lock);
    // Returns at once when `Behave` was called since the request came in, as the era has moved on.
    _released.wait(lock, [&] { return _isEnding || _era != treatment.era; });
  }

  /// False when the rule leaves the answer to be given.
  bool AnswerByRule(const Treatment& treatment, httplib::Response& response) {
    const Rule& rule = treatment.rule;
    if (rule.fault == Fault::Stall) Stall(treatment);
    if (!rule.location.empty()) response.set_redirect(rule.location);
    if (const std::optional<int> status = StatusOf(rule.fault)) response.status = *status;
    // The library starts with a status of -1, so a positive one means that the rule has answered.
    // After a stall alone there is none, and the file is served as usual.
    return response.status > 0;
  }

  void ServeFile(const std::string& path, const httplib::Ranges& ranges, const Treatment& treatment,
                 httplib::Response& response) {
    const std::string fullPath = Path::Join(_options.folder, path);
    if (_options.folder.empty() || !Path::StaysInside(path) || !Files::IsFile(fullPath)) {
      response.status = 404;
      return;
    }
    // Shared, because the library asks for the pieces after this method has returned.
    const auto file = std::make_shared<FileReader>(fullPath);
    // A request for several ranges gets the whole file, just like one for none.
    if (ranges.size() != 1 || treatment.rule.fault == Fault::IgnoreRanges) {
      return SendBody(file, 0, file->size(), treatment, response);
    }

    const auto [first, last] = Resolve(ranges.front(), file->size());
    response.status = first <= last ? 206 : 416;
    if (first > last) return;
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, file->size()));
    SendBody(file, first, last - first + 1, treatment, response);
  }

  void SendBody(const std::shared_ptr<FileReader>& file, int64_t start, int64_t length, const Treatment& treatment,
                httplib::Response& response) {
    // An empty body has no middle, so the faults in bodies do not apply to it.
    if (length == 0) return response.set_content("", kBytesType);

    const std::optional<Fault> fault = treatment.rule.fault;
    // Captures copies, as it outlives this call. The library calls it again with the count sent so
    // far until the body is complete or it returns false.
    const auto sendPiece = [=, this](size_t alreadySent, httplib::DataSink& sink) {
      const auto sent = static_cast<int64_t>(alreadySent);
      const int64_t half = length / 2;
      if (sent == half && fault == Fault::ShortBody) return false;
      if (sent == half && fault == Fault::StallInBody) Stall(treatment);

      // No piece crosses the middle, or the checks above could miss it. 1,000,000 bytes go out as
      // 262,144 and 237,856, which make half, and then the same again.
      std::string piece = file->ReadAt(start + sent, std::min(kPieceSize, (sent < half ? half : length) - sent));
      // Flips each bit but keeps the length, so only a look at the content shows the damage.
      if (fault == Fault::WrongBytes) std::ranges::transform(piece, piece.begin(), std::bit_not<char>());
      if (!sink.write(piece.data(), piece.size())) return false;
      // A chunked body ends only when told to; with a known length the library counts for itself.
      if (fault == Fault::NoLength && sent + std::ssize(piece) == length) sink.done();
      return true;
    };
    if (fault == Fault::NoLength) return response.set_chunked_content_provider(kBytesType, sendPiece);
    response.set_content_provider(
        static_cast<size_t>(length), kBytesType,
        [sendPiece](size_t sent, size_t, httplib::DataSink& sink) { return sendPiece(sent, sink); });
  }

  Options _options;
  std::unique_ptr<httplib::Server> _server;

  mutable std::mutex _lock;
  std::condition_variable _released;
  TextMap<Rule> _rules;
  std::vector<Request> _requests;
  /// Counts the calls of `Behave`.
  int _era = 0;
  bool _isEnding = false;

  /// Last, so that it is joined before the rest goes.
  Thread _listener;
};

ResourceServer::ResourceServer(Options options) : _service(std::make_unique<Service>(std::move(options))) {}

// Defined here, where `Service` is a complete type, as its unique_ptr needs to delete it.
ResourceServer::~ResourceServer() = default;

int ResourceServer::port() const { return _service->options().port; }

std::string ResourceServer::url(std::string_view path) const {
  return fmt::format("{}://{}:{}{}", _service->options().untrustedTls ? "https" : "http", kLoopback, port(), path);
}

void ResourceServer::Misbehave(std::string_view path, Fault fault, int times) {
  _service->SetRule(path, {.fault = fault, .times = times});
}

// Has no count, so it lasts until another rule for the path or `Behave` replaces it.
void ResourceServer::Redirect(std::string_view path, std::string location) {
  _service->SetRule(path, {.location = std::move(location)});
}

void ResourceServer::Behave() { _service->Behave(); }

std::vector<ResourceServer::Request> ResourceServer::requests(std::string_view path) const {
  return _service->requests(path);
}

}  // namespace motte::standin
