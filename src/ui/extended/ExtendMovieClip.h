#pragma once

#include <map>

#include "host/core/Callback.h"
#include "host/core/List.h"
#include "ui/extended/MovieClip.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {

/// Shows the sprites of a row of atlases one after the other. Indices count from 0.
class ExtendMovieClip : public MovieClip {
 public:
  /// The callback runs whenever that frame ends. It replaces the frame's earlier one.
  void AddFrameEvent(int atlasIndex, int frameIndex, Action callBack);
  // These do nothing when there is no such frame.
  void GoToAndPlay(int atlasIndex, int frameIndex) { GoTo(atlasIndex, frameIndex, true); }
  void GoToAndStop(int atlasIndex, int frameIndex) { GoTo(atlasIndex, frameIndex, false); }

  Handle<UISprite> srcSprite;
  Ref<List<Ref<UIAtlas>>> atlasList = New<List<Ref<UIAtlas>>>();
  /// Each is "from,to": atlas `to` follows atlas `from`. They are read when the component is created.
  Ref<List<std::string>> atlasLoopTagList = New<List<std::string>>();

 protected:
  void OnCreate() override;
  void OnDestroy() override { _frameEventCallBackMap.clear(); }

 private:
  void OnFixedStep() override;
  bool HasAtlas(int index) const { return atlasList && index >= 0 && index < atlasList->Count(); }
  void GoTo(int atlasIndex, int frameIndex, bool play);
  void ShowFrame(int atlasIndex, int frameIndex);
  /// False when the step ends with it.
  bool EndFrame();
  void EndAtlas();

  std::map<int, int> _atlasLoopDataMap;
  /// By atlas and frame.
  std::map<std::pair<int, int>, Action> _frameEventCallBackMap;
  int _curAtlasIndex = 0;
  std::vector<std::string> _curSpriteNameList;
};

}  // namespace motte
