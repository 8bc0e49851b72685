/*
 * Reads a bundle's file on a thread of its own and opens the bundle on the caller's thread, the
 * first time `bundle` runs.
 */
#include "host/assets/BundleRequest.h"

#include "host/scene/Clock.h"

namespace motte::inline host {

BundleRequest::BundleRequest(std::string path, int64_t offset)
    : _path(std::move(path)), _startFrame(Clock::frameCount()) {
  // A `packaged_task` can only be moved; the shared pointer lets the lambda that holds it be
  // copied.
  const auto read =
      std::make_shared<std::packaged_task<BundleFile()>>([this, offset] { return BundleFile::Read(_path, offset); });
  _file = read->get_future();
  _reader.Start("bundle reader", [read](const std::stop_token&) { (*read)(); });
}

bool BundleRequest::isDone() {
  if (Clock::frameCount() > _startFrame && (Clock::isStepped() || !_reader.isRunning())) bundle();
  return !_file.valid();
}

Ref<Bundle> BundleRequest::bundle() {
  if (_file.valid()) {
    _reader.Join();
    // `get` rethrows what the read threw and leaves `_file` invalid, which `isDone` takes for
    // finished.
    _bundle = Bundle::OpenOrLog(_path, [this] { return _file.get(); });
  }
  return _bundle.get();
}

}  // namespace motte::inline host
