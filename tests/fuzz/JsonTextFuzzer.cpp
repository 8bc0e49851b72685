#include <cstdlib>

#include "host/core/Error.h"
#include "lib/json/JSON.h"

// Any text is read or refused, and whatever was read can be written in a form that can be read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace motte;
  Ref<JSONNode> tree;
  try {
    tree = JSON::Parse({reinterpret_cast<const char*>(data), size});
  } catch (const Error&) {
    return 0;
  }
  if (tree && JSON::Parse(tree->ToString())->kind() != tree->kind()) std::abort();
  return 0;
}
