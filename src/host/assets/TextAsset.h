#pragma once

#include "host/core/Asset.h"
#include "host/core/Value.h"

namespace motte::inline host {

/// A file that is handed over as it is: a script, a table, any bytes.
class TextAsset final : public Asset {
 public:
  explicit TextAsset(Bytes bytes = {}) : _bytes(std::move(bytes)) {}

  const Bytes& bytes() const { return _bytes; }
  /// The bytes as valid UTF-8, without a byte-order mark.
  std::string text() const;

 private:
  void OnUnload() override { Bytes().swap(_bytes); }

  Bytes _bytes;
};

}  // namespace motte::inline host
