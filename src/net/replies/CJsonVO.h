#pragma once

#include <optional>

#include "host/core/Value.h"

namespace motte {

class SocketByte;

/// The body of one reply: filled on the receive thread, decoded on the main thread.
class CJsonVO : public Object {
 public:
  /// The room that a first buffer has, so that it can serve any ordinary body later.
  static constexpr int kBufferSize = 102400;
  static constexpr char signByte = '{';
  static constexpr char signByte1 = '[';

  CJsonVO(int dest, int cmd, int byteLength = 0, bool isPool = true)
      : dest(dest), cmd(cmd), byteLength(byteLength), isPool(isPool) {}

  void Init(int newDest, int newCmd, int newByteLength);
  /// Reads the next `contentSize` bytes of `data`.
  void SetBytes(SocketByte& data, int contentSize);
  /// Replaces the bytes by what they inflate to; the record no longer goes back to its pool.
  void Inflate();
  int GetByteLength() const { return byteLength; }
  void Dispose() { bytes.reset(); }

  /// Sets `value`: JSON becomes a script table; other text a boolean, an int32 or a double if it reads as one.
  void DoHandler();
  static bool CheckIsJson(std::string_view bytes, int byteLength);

  int dest;
  int cmd;
  Value value;
  std::optional<Bytes> bytes;
  int byteLength;
  bool isPool;
};

}  // namespace motte
