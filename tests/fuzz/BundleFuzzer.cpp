#include "cli/DescribeAll.h"
#include "host/assets/Bundle.h"
#include "host/assets/Envelope.h"
#include "host/core/Error.h"
#include "host/scene/FrameLoop.h"

namespace {

using namespace motte;

void LoadEverything(const std::function<BundleFile()>& decode) {
  try {
    Bundle::Open(decode())->LoadAll();
  } catch (const Error&) {
    // A refusal is a sound answer.
  }
  Bundle::UnloadAll(true);
  // Destroyed templates are freed at the end of a frame.
  FrameLoop::Step(0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argumentCount*/, char*** /*arguments*/) {
  DescribeAll();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  LoadEverything([&] { return BundleFile::Decode(input); });
  // With a true checksum in front, the input reaches the index and the files behind it.
  LoadEverything([&] { return BundleFile::Decode(Envelope::Seal(BundleFile::kSignature, input)); });
  for (const char* path : {"a.prefab", "a.mat", "a.gltf"}) {
    LoadEverything([&] { return BundleFile{"single", {{"a", path, input}}}; });
  }
  return 0;
}
