/*
 * Registers the extended widgets and animators with the host's type descriptions, under string
 * names. `DescribeUiExtended` is the entry point and calls `DescribeAnimators` at its end. Base
 * classes are described ahead of the classes that name them as their base. The strings stand apart
 * from the C++ identifiers, so renaming a member in C++ leaves its described name as it was.
 */
#include "host/core/Describe.h"
#include "ui/extended/ExtendButton.h"
#include "ui/extended/ExtendLabel.h"
#include "ui/extended/ExtendMovieClip.h"
#include "ui/extended/ExtendTextureMovieClip.h"
#include "ui/extended/SpriteAnimator.h"

namespace motte {
namespace {

void DescribeAnimators(Types& types) {
  // The four switches are described once here, and both clip classes below name this class as
  // their base.
  types.Class<MovieClip, Component>("GameFrameWork.MovieClip")
      .Unlisted()
      .Field("frameTime", &MovieClip::frameTime, kScriptStored)
      .Field("isHidePlayEnd", &MovieClip::isHidePlayEnd, kScriptStored)
      .Field("isPlaying", &MovieClip::isPlaying, kScriptStored)
      .Field("isEndStop", &MovieClip::isEndStop, kScriptStored);

  types.Class<ExtendMovieClip, MovieClip>("GameFrameWork.ExtendMovieClip")
      .Field("srcSprite", &ExtendMovieClip::srcSprite, kScriptStored)
      .Field("atlasList", &ExtendMovieClip::atlasList, kScriptStored)
      .Field("atlasLoopTagList", &ExtendMovieClip::atlasLoopTagList, kScriptStored)
      .Method("AddFrameEvent", &ExtendMovieClip::AddFrameEvent)
      .Method("GoToAndPlay", &ExtendMovieClip::GoToAndPlay)
      .Method("GoToAndStop", &ExtendMovieClip::GoToAndStop);

  // `GoToAndPlay` takes a single index here, whereas the atlas clip's method of that name takes an
  // atlas and a frame.
  types.Class<ExtendTextureMovieClip, MovieClip>("GameFrameWork.ExtendTextureMovieClip")
      .Field("srcTexture", &ExtendTextureMovieClip::srcTexture, kScriptStored)
      .Field("textureList", &ExtendTextureMovieClip::textureList, kScriptStored)
      .Method("GoToAndPlay", &ExtendTextureMovieClip::GoToAndPlay);

  // Not a `MovieClip`: its `frameTime` is a member of its own, with a default of 0.1 instead of
  // 0.06. Its fields also carry `kStored`, where those of the clips carry `kScriptStored`.
  types.Class<SpriteAnimator, Component>("GameFrameWork.SpriteAnimator")
      .Unlisted()
      .Field("sprites", &SpriteAnimator::sprites, kStored)
      .Field("playAnimation", &SpriteAnimator::playAnimation, kStored)
      .Field("frameTime", &SpriteAnimator::frameTime, kStored);
}

}  // namespace

void DescribeUiExtended(Types& types) {
  types.Class<BaseUI, Component>("GameFrameWork.BaseUI");

  using GrayLv = ExtendButton::GrayLv;
  // The enumerators count from 0 to 3, and `SetButtonEnable` calculates with those numbers, so
  // changing their order changes the greys.
  types.Enum<GrayLv>(
      "GameFrameWork.GrayLv",
      {{"Level0", GrayLv::Level0}, {"Level1", GrayLv::Level1}, {"Level2", GrayLv::Level2}, {"Level3", GrayLv::Level3}});
  // The press callback is the one static member, and its flags differ from those of the fields
  // after it.
  types.Class<ExtendButton, BaseUI>("GameFrameWork.ExtendButton")
      .StaticField("onPublicPressEvent", &ExtendButton::onPublicPressEvent, kScript | kWriteOnly)
      .Field("isEnablePublicEvent", &ExtendButton::isEnablePublicEvent, kScriptStored)
      .Field("publicEventType", &ExtendButton::publicEventType, kScriptStored)
      .Field("grayLv", &ExtendButton::grayLv, kScriptStored)
      .Method("SetButtonEnable", &ExtendButton::SetButtonEnable)
      .Method("SetColor", &ExtendButton::SetColor);

  types.Class<ExtendLabel, BaseUI>("GameFrameWork.ExtendLabel")
      .Unlisted()
      .Field("defaultColor", &ExtendLabel::defaultColor, kScriptStored)
      .Method("SetText", &ExtendLabel::SetText)
      .Method("ChangeFileAndKey", &ExtendLabel::ChangeFileAndKey)
      .Method("ChangeKey", &ExtendLabel::ChangeKey)
      .Method("SetTextByParms", &ExtendLabel::SetTextByParms);

  DescribeAnimators(types);
}

}  // namespace motte
