#pragma once

#include "host/core/Value.h"

namespace motte {

/// A JSON body as hash tables and lists, with the embedded text that `CommandBase::SetCustomDecompress` names for its
/// command decoded in place. The connection does not route its replies through this.
class SocketJsonVO : public Object {
 public:
  /// Decodes at once. Throws `Error` for broken JSON, and for a compressed field that does not inflate.
  SocketJsonVO(int dest, int cmd, std::string jsonStr) : dest(dest), cmd(cmd), jsonStr(std::move(jsonStr)) {
    DoHandler();
  }

  void DoHandler();

  int dest;
  int cmd;
  std::string jsonStr;
  Value value;
};

}  // namespace motte
