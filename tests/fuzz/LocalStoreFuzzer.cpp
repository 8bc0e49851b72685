#include "host/core/Error.h"
#include "host/core/Hashtable.h"
#include "lib/storage/Nrbf.h"

namespace {

void ReadOrRefuse(std::string_view bytes) {
  try {
    motte::Nrbf::Read(bytes);
  } catch (const motte::Error&) {
    // A refusal is a sound answer.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace motte;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ReadOrRefuse(input);

  // Again in place of a sound file's end record, where the header is past and a class is known.
  static const Bytes sound = Nrbf::Write(Hashtable::Of({{"key", 1}}));
  ReadOrRefuse(sound.substr(0, sound.size() - 1).append(input));
  return 0;
}
