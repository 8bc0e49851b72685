/*
 * Makes a uniquely named folder and deletes it with its contents, ignoring errors then.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

#include "host/core/Error.h"

namespace motte::test {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "motte-XXXXXX") {
  // mkdtemp writes the unique name over the X's, within `_path` itself.
  if (!mkdtemp(_path.data())) throw Error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace motte::test
