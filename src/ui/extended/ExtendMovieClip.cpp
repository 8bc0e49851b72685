/*
 * Plays atlases as one long animation. `OnCreate` reads the loop tags and shows the first frame;
 * after that each fixed step adds to the time count, and `EndFrame` moves on by one sprite or
 * hands over to `EndAtlas`. Each jump goes through `ShowFrame`, which restarts the count.
 */
#include "ui/extended/ExtendMovieClip.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/scene/Clock.h"

namespace motte {

void ExtendMovieClip::OnCreate() {
  for (int index = 0; atlasLoopTagList && index < atlasLoopTagList->Count(); ++index) {
    const std::string& tag = atlasLoopTagList->items[index];
    const std::vector<std::string> ends = Text::Split(tag, ",");
    const std::optional<int> from = NumberText::ParseInt32(ends.front());
    // A tag "2,0" sends the clip from the end of atlas 2 back to atlas 0. A missing or unreadable
    // number throws, as does a second tag for the same atlas.
    const std::optional<int> to = ends.size() > 1 ? NumberText::ParseInt32(ends[1]) : std::nullopt;
    if (!from || !to) throw Error(fmt::format("The loop tag \"{}\" is not \"from,to\"", tag));
    if (!_atlasLoopDataMap.emplace(*from, *to).second) throw Error(fmt::format("Atlas {} has two loop tags", *from));
  }
  if (HasAtlas(0)) ShowFrame(0, 0);
}

void ExtendMovieClip::AddFrameEvent(int atlasIndex, int frameIndex, Action callBack) {
  _frameEventCallBackMap[{atlasIndex, frameIndex}] = std::move(callBack);
}

void ExtendMovieClip::GoTo(int atlasIndex, int frameIndex, bool play) {
  const Ref<UIAtlas> atlas = HasAtlas(atlasIndex) ? atlasList->items[atlasIndex] : nullptr;
  if (!atlas || frameIndex < 0 || frameIndex >= std::ssize(atlas->spriteList())) return;
  ShowFrame(atlasIndex, frameIndex);
  isPlaying = play;
}

void ExtendMovieClip::ShowFrame(int atlasIndex, int frameIndex) {
  _curAtlasIndex = atlasIndex;
  _curFrameIndex = frameIndex;
  _frameTimeCount = 0;
  const Ref<UIAtlas> atlas = HasAtlas(atlasIndex) ? atlasList->items[atlasIndex] : nullptr;
  if (!atlas) return;
  _curSpriteNameList = atlas->GetListOfSprites();
  if (!srcSprite || frameIndex >= std::ssize(_curSpriteNameList)) return;
  srcSprite->SetAtlas(atlas);
  srcSprite->SetSpriteName(_curSpriteNameList[frameIndex]);
}

void ExtendMovieClip::OnFixedStep() {
  if (!isPlaying || !HasAtlas(0) || !srcSprite || _curSpriteNameList.empty()) return;
  _frameTimeCount += Clock::fixedDeltaTime();
  // One step can end several frames: a count of 0.13 with a frame time of 0.06 ends two and keeps
  // 0.01.
  while (_frameTimeCount >= frameTime && EndFrame()) {
  }
}

bool ExtendMovieClip::EndFrame() {
  if (const auto event = _frameEventCallBackMap.find({_curAtlasIndex, _curFrameIndex});
      event != _frameEventCallBackMap.end()) {
    event->second();
    // A callback that went to a frame has restarted the count, and that frame gets its full time.
    if (_frameTimeCount == 0 || !srcSprite) return false;
  }

  // The remainder carries over, so that the pace holds on average. Without a positive frame time
  // nothing is kept, and the return value below ends the step after one frame.
  _frameTimeCount = frameTime > 0 ? _frameTimeCount - frameTime : 0;
  if (_curFrameIndex + 1 >= std::ssize(_curSpriteNameList)) {
    EndAtlas();
    return false;
  }
  srcSprite->SetSpriteName(_curSpriteNameList[++_curFrameIndex]);
  return frameTime > 0;
}

void ExtendMovieClip::EndAtlas() {
  const auto loop = _atlasLoopDataMap.find(_curAtlasIndex);
  // A loop tag wins over the next atlas, so with "1,0" atlas 2 is reached only by a jump. A tag
  // whose target does not exist is passed over.
  if (loop != _atlasLoopDataMap.end() && HasAtlas(loop->second)) {
    ShowFrame(loop->second, 0);
  } else if (HasAtlas(_curAtlasIndex + 1)) {
    ShowFrame(_curAtlasIndex + 1, 0);
  } else if (ReachEnd(*srcSprite)) {
    ShowFrame(0, 0);
  }
}

}  // namespace motte
