#pragma once

namespace motte {

struct CommandRegister {
  /// Where the framework registers commands of its own, once at every start. So far all of them are the scripts'.
  static void Register() {}
};

}  // namespace motte
