#pragma once

#include <string>
#include <vector>

#include "host/core/Object.h"
#include "host/scene/Component.h"
#include "worldmap/city/actors/MoveTaskItem.h"

namespace motte::inline host {
class Animator;
}  // namespace motte::inline host

namespace motte {

/// A townsperson who walks a fixed route of legs, over and over, on unscaled time. After 3 s of walking it stops for
/// 5 to 8 s on a random one of its idle actions, then walks on from where it stood. It waits until `Play()`.
///
/// Its animator has the trigger "playWalk" and one trigger for each idle action.
class CityNpcMoveTaskList : public Component {
 public:
  /// Walks on: the animator's walk plays.
  void Play();
  /// Stands for 5 to 8 s on a random idle action. Without idle actions the animation is left as it is.
  void Pause();
  /// Back to the start of the first leg, standing until the next `Play()`.
  void Stop();

  /// Its object is the one that turns.
  Handle<Animator> m_Animator;
  /// The idle actions' trigger names, separated by ";".
  std::string m_ActionList;
  std::vector<Ref<MoveTaskItem>> m_MyItemList;
  /// `m_ActionList` split up when the walker is made.
  std::vector<std::string> actKeyList;

 private:
  /// In seconds of walking before a pause.
  static constexpr float kWalkBeforePause = 3;

  void OnCreate() override;
  void OnFrame() override;
  void Walk(float deltaTime);

  int _currTaskIndex = 0;
  /// In units, along the leg.
  float _currDistVal = 0;
  /// In seconds since the last pause.
  float _walkTime = 0;
  /// "stop", "play" or "pause".
  std::string _currStatus = "stop";
  /// In seconds.
  float _pauseTime = 0;
};

}  // namespace motte
