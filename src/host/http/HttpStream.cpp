/*
 * Turns a transfer that runs by events into blocking reads. The constructor drives it until the
 * answer's head is there, and each `Read` drives it further only when no received bytes are left
 * to hand out. All waiting happens in `RunUntil`, which also watches the time-out and the stop
 * request.
 */
#include "host/http/HttpStream.h"

#include "host/core/Error.h"
#include "host/http/HttpTransfer.h"

namespace motte::inline host {

/// The transfer only moves while the reader waits for it, so a slow reader slows the server down.
class HttpStream::Reader {
 public:
  Reader(HttpRequest request, std::stop_token stop) : _transfer(_driver, std::move(request)), _stop(std::move(stop)) {
    RunUntil([this] { return _transfer.hasAnswer(); });
    // A failure after the head has arrived is not thrown here but left to `Read`, which first
    // hands out the bytes that came.
    if (!_transfer.hasAnswer()) ThrowIfAny(_transfer.networkError());
    ThrowIfAny(_transfer.httpError());
  }

  const HttpTransfer& transfer() const { return _transfer; }

  size_t Read(std::span<char> buffer) {
    std::string& body = _transfer.body;
    // The body is emptied only once all of it is handed out. With 700 bytes received and a buffer
    // of 300, three reads give 300, 300 and 100 without touching the network.
    if (_taken == body.size()) {
      body.clear();
      _taken = 0;
    }
    RunUntil([&] { return !body.empty(); });
    if (body.empty() && !_transfer.isCutShort()) ThrowIfAny(_transfer.networkError());

    const size_t count = body.copy(buffer.data(), buffer.size(), _taken);
    _taken += count;
    return count;
  }

 private:
  static void ThrowIfAny(std::string error) {
    if (!error.empty()) throw Error(std::move(error));
  }

  void ThrowIfStopped() const {
    if (_stop.stop_requested()) throw Error(std::string(HttpTransfer::kAborted));
  }

  /// Also returns when the transfer is over.
  template <class Condition>
  void RunUntil(Condition isReady) {
    ThrowIfStopped();
    if (isReady()) return;

    // A stop may be requested on another thread while this one sleeps in `Await`; the wake-up ends
    // that sleep at once.
    const std::stop_callback wake(_stop, [this] { curl_multi_wakeup(_driver.get()); });
    // Time that the reader spent elsewhere between two reads must not count as the server's
    // silence.
    _transfer.RestartTimeout();
    for (HttpTransfer::Advance(_driver); !isReady() && !_transfer.isOver(); HttpTransfer::Advance(_driver)) {
      if (_transfer.timeLeft().count() == 0) throw Error(_transfer.timeoutError());
      HttpTransfer::Await(_driver, _transfer.timeLeft());
      ThrowIfStopped();
    }
  }

  // Declared before the transfer, whose constructor needs it and whose destructor still takes its
  // handle out of it.
  HttpDriver _driver = MakeHttpDriver();
  HttpTransfer _transfer;
  std::stop_token _stop;
  /// How much of the transfer's body has been handed out.
  size_t _taken = 0;
};

HttpStream::HttpStream(HttpRequest request, std::stop_token stop)
    : _reader(std::make_unique<Reader>(std::move(request), std::move(stop))) {}

HttpStream::~HttpStream() = default;

int HttpStream::status() const { return _reader->transfer().status(); }

int64_t HttpStream::contentLength() const { return _reader->transfer().contentLength(); }

size_t HttpStream::Read(std::span<char> buffer) { return _reader->Read(buffer); }

}  // namespace motte::inline host
