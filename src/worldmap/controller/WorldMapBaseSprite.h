#pragma once

#include <vector>

#include "host/core/Callback.h"
#include "worldmap/quads/WorldMapBaseQuad.h"

namespace motte::inline host {
class SpriteRenderer;
}  // namespace motte::inline host

namespace motte {

/// Animates a sprite renderer of the map through sprites of `WorldMapController.AllSpites`, on scaled time and only
/// while the renderer is seen. A name that is not loaded leaves the sprite shown before.
class WorldMapBaseSprite : public WorldMapBaseQuad {
 public:
  /// Starts over with these names: one is a still sprite, several an animation, none shows nothing.
  void ChangeSprite(const std::vector<std::string>& names);
  /// Shows the next frame once its time has come. Frames that were missed are skipped, and the time left over is kept.
  void UpdateHandler() override;
  /// Stops, and forgets the callback and its parameter.
  void Clear();

  Handle<SpriteRenderer> spriteRenderer;
  /// Keys of `WorldMapController.AllSpites`.
  std::vector<std::string> spriteNames;
  /// Where the animation stands. One out of range starts the names over.
  int frameIndex = 0;
  /// Seconds a frame is shown.
  float frameTime = 0.1F;
  /// Seconds since the frame was shown.
  float waitTime = 0;
  bool isAnimation = false;
  /// After this many rounds through the names `callBack` runs, and the count starts over; below 0, never.
  int targetLoop = -1;
  int curLoop = 0;
  Callback<void(const Value& param)> callBack;
  Value callBackParam;
  /// Sets `stopPlay` once `callBack` has run, which therefore sees the animation still playing.
  bool autoStop = false;
  /// Holds the animation on its frame.
  bool stopPlay = false;

 protected:
  void OnDestroy() override { Clear(); }

 private:
  void StopAnimation();
  /// Nothing for a name that is not loaded, or an index out of range.
  void Show(int index) const;
};

}  // namespace motte
