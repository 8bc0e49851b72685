#include "host/core/Describe.h"
#include "host/files/Path.h"

namespace motte::inline host {
namespace {

/// Stands for the `Path` functions in scripts.
struct ScriptPath {};

}  // namespace

void DescribeHostFiles(Types& types) {
  types.Class<ScriptPath>("Host.Path")
      .StaticMethod("Join", &Path::Join)
      .StaticMethod("Folder", &Path::Folder)
      .StaticMethod("FileName", &Path::FileName)
      .StaticMethod("Stem", &Path::Stem)
      .StaticMethod("Extension", &Path::Extension);
}

}  // namespace motte::inline host
