#include <cstdlib>

#include "host/render/ShaderSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto source = motte::ShaderSource::Parse({reinterpret_cast<const char*>(data), size});
  // A text gives either passes or a reason.
  if (source.passes.empty() == source.error.empty()) std::abort();
  return 0;
}
