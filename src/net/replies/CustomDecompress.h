#pragma once

#include <map>
#include <utility>

#include "host/core/List.h"

namespace motte {

/// Where a command's replies hold an embedded text, and where the marker that says whether that text is compressed:
/// by module and command. The command modules set them, and `SocketJsonVO` follows them. Main thread only.
class CustomDecompress {
 public:
  /// The steps into a decoded body: keys of hash tables and indices of lists.
  using FieldPath = List<Value>;

  static void Set(int moduleId, int cmd, Ref<FieldPath> marks, Ref<FieldPath> parms) {
    _parms[{moduleId, cmd}] = std::move(parms);
    _marks[{moduleId, cmd}] = std::move(marks);
  }
  // Empty when nothing was set.
  static Ref<FieldPath> Parms(int moduleId, int cmd) { return Find(_parms, moduleId, cmd); }
  static Ref<FieldPath> Marks(int moduleId, int cmd) { return Find(_marks, moduleId, cmd); }

 private:
  using PathTable = std::map<std::pair<int, int>, Ref<FieldPath>>;

  static Ref<FieldPath> Find(const PathTable& table, int moduleId, int cmd) {
    const auto found = table.find({moduleId, cmd});
    return found == table.end() ? nullptr : found->second;
  }

  static inline PathTable _parms;
  static inline PathTable _marks;
};

}  // namespace motte
