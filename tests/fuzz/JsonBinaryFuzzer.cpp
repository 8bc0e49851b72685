#include <cstdlib>

#include "host/core/Error.h"
#include "lib/json/JSON.h"
#include "lib/util/BinaryInput.h"

// Any bytes are read or refused, and whatever was read keeps its binary form when it is saved and loaded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace motte;
  Ref<JSONNode> tree;
  try {
    BinaryInput in({reinterpret_cast<const char*>(data), size});
    tree = JSONNode::Deserialize(in);
  } catch (const Error&) {
    return 0;
  }
  const std::string saved = tree->SaveToBase64();
  if (JSONNode::LoadFromBase64(saved)->SaveToBase64() != saved) std::abort();
  return 0;
}
