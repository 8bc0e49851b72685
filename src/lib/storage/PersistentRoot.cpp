/*
 * Keeps one movable folder path in a singleton and builds the paths below it.
 */
#include "lib/storage/PersistentRoot.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"

namespace motte {
namespace {

struct Root {
  std::string path = Roots::persistent;
};

}  // namespace

// This is a reference, so assigning to it moves the root for later calls, while paths built
// earlier keep the old one.
std::string& PersistentRoot::path() { return Singleton<Root>().path; }

std::string PersistentRoot::Of(std::string_view relative) {
  if (Path::StaysInside(relative)) return fmt::format("{}/{}", path(), relative);
  const std::string refusal = fmt::format("The path \"{}\" leaves persistent storage", relative);
  Log::Warning(refusal);
  throw Error(refusal);
}

}  // namespace motte
