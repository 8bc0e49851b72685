#pragma once

#include <deque>

#include "host/scene/Scenes.h"

namespace motte::inline host {

/// Loads scene files by their names without folder and extension, from the open bundles or else from the built-in
/// resources. `Scenes::entered` tells when one has arrived. Main thread only.
class SceneLoader {
 public:
  static constexpr std::string_view kExtension = ".scene";

  /// Enters the scene at the start of the next frame, after those asked for earlier. Throws `Error` when there is no
  /// such scene; a failure to read it is logged then.
  static void Load(std::string_view name, SceneMode mode);
  /// Enters it before returning, and throws `Error` for any failure. For the first scene of a run.
  static void LoadNow(std::string_view name, SceneMode mode);
  /// Destroys the scene's objects at the end of the frame, or drops its load if it has not been entered yet.
  static void Unload(std::string_view name);
  /// Drops every load that has not been entered yet.
  static void CancelPending();

 private:
  struct Request;

  static Request Prepare(std::string_view name, SceneMode mode);
  static std::deque<Request>& pending();
  static void EnterPending();
};

}  // namespace motte::inline host
