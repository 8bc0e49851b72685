/*
 * Walks a figure round a looped list of legs, with its state kept as a string. `OnFrame()` either
 * counts a pause down and calls `Play()`, or hands over to `Walk()`, which calls `Pause()` once
 * enough walking time has gathered. The leg index and the distance along that leg survive a pause,
 * so only `Stop()` sends the figure back to the start of the route.
 */
#include "worldmap/city/actors/CityNpcMoveTaskList.h"

#include "host/anim/Animator.h"
#include "host/core/Random.h"
#include "host/core/Text.h"
#include "host/scene/Clock.h"
#include "host/scene/SceneObject.h"

namespace motte {

void CityNpcMoveTaskList::OnCreate() {
  if (m_ActionList.empty()) return;
  actKeyList.clear();
  for (std::string& key : Text::Split(m_ActionList, ";")) {
    // A stray separator names no action.
    if (!key.empty()) actKeyList.push_back(std::move(key));
  }
}

void CityNpcMoveTaskList::Play() {
  _currStatus = "play";
  if (m_Animator) m_Animator->SetTrigger("playWalk");
  _pauseTime = 0;
}

void CityNpcMoveTaskList::Pause() {
  _currStatus = "pause";
  if (!actKeyList.empty() && m_Animator) {
    m_Animator->SetTrigger(actKeyList[static_cast<size_t>(Random::Range(0, static_cast<int>(actKeyList.size())))]);
  }
  _pauseTime = Random::Range(5.0F, 8.0F);
  // Cleared here so that the walk after the pause gets its full time again.
  _walkTime = 0;
}

void CityNpcMoveTaskList::Stop() {
  _currTaskIndex = 0;
  _currDistVal = 0;
  _currStatus = "stop";
}

void CityNpcMoveTaskList::OnFrame() {
  if (m_MyItemList.empty()) return;
  // `Walk()` steps past the last leg without wrapping; the wrap happens here on the next frame.
  // With 3 legs, index 3 becomes 0. It also covers a list that has become shorter.
  if (_currTaskIndex < 0 || static_cast<size_t>(_currTaskIndex) >= m_MyItemList.size()) _currTaskIndex = 0;
  const float deltaTime = Clock::unscaledDeltaTime();
  if (_currStatus == "pause") {
    _pauseTime -= deltaTime;
    if (_pauseTime <= 0) Play();
  } else if (_currStatus == "play") {
    Walk(deltaTime);
  }
}

void CityNpcMoveTaskList::Walk(float deltaTime) {
  const Ref<MoveTaskItem> leg = m_MyItemList[static_cast<size_t>(_currTaskIndex)];
  if (!leg) return;
  _currDistVal += deltaTime * leg->speed;
  _walkTime += deltaTime;
  const float length = Distance(leg->fromPos, leg->toPos);
  // A leg of no length is passed as soon as any way is walked, and stood on while none is.
  float share = length > 0 ? _currDistVal / length : 0;
  // The overshoot is dropped: on a leg of 2 units, a distance of 2.1 puts the figure exactly on
  // the leg's end, and the next leg starts from 0.
  if (_currDistVal > length) {
    ++_currTaskIndex;
    _currDistVal = 0;
    share = 1;
  }
  transform().SetPosition(Lerp(leg->fromPos, leg->toPos, share));
  if (m_Animator) m_Animator->transform().SetRotation(leg->rotation);
  if (_walkTime <= kWalkBeforePause) return;
  if (actKeyList.empty()) {
    // With no idle action to stand on, it walks on.
    _walkTime = 0;
  } else {
    Pause();
  }
}

}  // namespace motte
