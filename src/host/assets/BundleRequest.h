#pragma once

#include <future>

#include "host/assets/Bundle.h"
#include "host/core/Thread.h"

namespace motte::inline host {

/// A bundle whose file is being read on another thread. The bundle opens when the request is found done; a request that
/// is dropped before that opens nothing. Main thread only.
class BundleRequest final : public Object {
 public:
  BundleRequest(std::string path, int64_t offset);

  /// False in the frame that made the request. Under a stepped clock it is true from the next frame on, so that such
  /// runs repeat exactly.
  bool isDone();
  /// 0 until it is done, then 1.
  float progress() { return isDone() ? 1 : 0; }
  /// Waits for the file if it must. Empty when `Bundle::Open` would be, and once the bundle has been unloaded.
  Ref<Bundle> bundle();

 private:
  const std::string _path;
  const int64_t _startFrame;
  Handle<Bundle> _bundle;
  /// Not valid once the request is finished.
  std::future<BundleFile> _file;
  Thread _reader;
};

}  // namespace motte::inline host
