#pragma once

#include "host/core/Signal.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/RenderTexture.h"

namespace motte::inline host {

/// Drawing that no camera does. Whatever draws throws `Error` when there is no usable graphics device. Main thread
/// only.
class Drawing {
 public:
  /// What has been sent to the graphics device since the start. `meshUploads` are meshes that sent anything, and
  /// `bufferUploads` and `uploadedBytes` what they sent: one a buffer of vertex values or indices, whole or in part.
  /// `copies` are those of pictures between targets, such as the screen's into the window when the window scales it.
  /// An instanced draw is one draw call; `instanceUploads` are its sends of what its instances differ in.
  /// `drawCallsOfLastFrame` are those of the latest frame that was drawn, the cameras' and the overlay's.
  struct Counts {
    int64_t frames = 0, drawCalls = 0, meshUploads = 0, bufferUploads = 0, uploadedBytes = 0, textureUploads = 0,
            copies = 0, instanceUploads = 0, drawCallsOfLastFrame = 0;
  };

  /// Stretches `source` over `destination`. With a material, it goes through that material as "_MainTex": through one
  /// pass, or with -1 through all of them. Throws `Error` for a pass that does not exist.
  static void CopyImage(Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = -1);

  /// Raised in each drawn frame, after the last camera.
  static Signal<>& overlay();
  /// For listeners of `overlay`: draws a mesh whose vertices are screen points.
  static void DrawOverlay(Mesh& mesh, const Material& material);

  /// Draws the scene as it stands, and waits until the device has done so. The context stays current.
  static void DrawFrameNow();
  /// Draws the scene as it stands if a headless run has left the latest frame out.
  static void CatchUp();
  static const Counts& counts();
  /// Those of the latest frame that was drawn; an instanced draw is one.
  static int64_t drawCalls() { return counts().drawCallsOfLastFrame; }
  /// Since the start; what a frame cost is the difference across it.
  static int64_t drawCallsSinceStart() { return counts().drawCalls; }
  /// Buffers of vertex values or indices sent to the device since the start, whole or in part.
  static int64_t bufferUploads() { return counts().bufferUploads; }
  /// What those buffers held, in bytes.
  static int64_t uploadedBytes() { return counts().uploadedBytes; }
};

}  // namespace motte::inline host
