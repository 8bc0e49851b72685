#pragma once

#include <functional>

#include "net/wire/SocketByte.h"

namespace motte {

class Response;

/// Cuts the received byte stream into replies. Its time and memory follow the bytes that have arrived, whatever their
/// length fields claim. For one thread at a time.
class ReplyParser {
 public:
  /// The most that a frame's length field may say.
  static constexpr int kMaxFrameLength = 64 << 20;

  using Sink = std::function<void(Ref<Response>)>;

  /// Takes the first `count` bytes, hands every reply that they complete to `sink`, and keeps the rest for the next
  /// call. Throws `Error` for bytes that are no reply; the parser is then empty.
  void Parse(std::string_view bytes, int count, const Sink& sink);
  /// Forgets an incomplete frame.
  void Reset();

  // Of the last header that the last `Parse` read; 0 when it read none.
  int lastDest() const { return _lastDest; }
  int lastCmd() const { return _lastCmd; }

 private:
  void Append(std::string_view bytes, int count);
  /// Moves the next frame, from behind its length field, into `_frame`. False when it is not all there yet.
  bool CutFrame();
  void SkipPastMagic();
  Ref<Response> ReadFrame();

  SocketByte _received;
  SocketByte _frame;
  int _lastDest = 0;
  int _lastCmd = 0;
};

}  // namespace motte
