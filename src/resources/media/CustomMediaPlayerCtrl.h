#pragma once

#include "host/media/video/VideoPlayer.h"

namespace motte {

/// Lets the scripts set the callbacks of the video player that its object has when this is created. Each replaces the
/// one before. Without a player nothing happens.
class CustomMediaPlayerCtrl : public Component {
 public:
  void SetOnResize(Action callback) const { Set(&VideoPlayer::onResize, std::move(callback)); }
  void SetOnReady(Action callback) const { Set(&VideoPlayer::onReady, std::move(callback)); }
  void SetOnEnd(Action callback) const { Set(&VideoPlayer::onEnd, std::move(callback)); }
  void SetOnVideoError(VideoPlayer::ErrorCallback callback) const { Set(&VideoPlayer::onError, std::move(callback)); }
  void SetOnVideoFirstFrameReady(Action callback) const { Set(&VideoPlayer::onFirstFrame, std::move(callback)); }

 private:
  void OnCreate() override;
  void OnDestroy() override { _player = {}; }

  template <class Function>
  void Set(Function VideoPlayer::* slot, Function callback) const {
    if (_player) (*_player).*slot = std::move(callback);
  }

  Handle<VideoPlayer> _player;
};

}  // namespace motte
