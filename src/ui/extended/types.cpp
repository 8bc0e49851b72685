#include "host/core/Describe.h"
#include "ui/extended/ExtendButton.h"
#include "ui/extended/ExtendLabel.h"
#include "ui/extended/ExtendMovieClip.h"
#include "ui/extended/ExtendTextureMovieClip.h"
#include "ui/extended/SpriteAnimator.h"

namespace motte {
namespace {

void DescribeAnimators(Types& types) {
  types.Class<MovieClip, Component>("GameFrameWork.MovieClip")
      .Unlisted()
      .Field("frameTime", &MovieClip::frameTime, kScript | kStored)
      .Field("isHidePlayEnd", &MovieClip::isHidePlayEnd, kScript | kStored)
      .Field("isPlaying", &MovieClip::isPlaying, kScript | kStored)
      .Field("isEndStop", &MovieClip::isEndStop, kScript | kStored);

  types.Class<ExtendMovieClip, MovieClip>("GameFrameWork.ExtendMovieClip")
      .Field("srcSprite", &ExtendMovieClip::srcSprite, kScript | kStored)
      .Field("atlasList", &ExtendMovieClip::atlasList, kScript | kStored)
      .Field("atlasLoopTagList", &ExtendMovieClip::atlasLoopTagList, kScript | kStored)
      .Method("AddFrameEvent", &ExtendMovieClip::AddFrameEvent)
      .Method("GoToAndPlay", &ExtendMovieClip::GoToAndPlay)
      .Method("GoToAndStop", &ExtendMovieClip::GoToAndStop);

  types.Class<ExtendTextureMovieClip, MovieClip>("GameFrameWork.ExtendTextureMovieClip")
      .Field("srcTexture", &ExtendTextureMovieClip::srcTexture, kScript | kStored)
      .Field("textureList", &ExtendTextureMovieClip::textureList, kScript | kStored)
      .Method("GoToAndPlay", &ExtendTextureMovieClip::GoToAndPlay);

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
  types.Enum<GrayLv>(
      "GameFrameWork.GrayLv",
      {{"Level0", GrayLv::Level0}, {"Level1", GrayLv::Level1}, {"Level2", GrayLv::Level2}, {"Level3", GrayLv::Level3}});
  types.Class<ExtendButton, BaseUI>("GameFrameWork.ExtendButton")
      .StaticField("onPublicPressEvent", &ExtendButton::onPublicPressEvent, kScript | kWriteOnly)
      .Field("isEnablePublicEvent", &ExtendButton::isEnablePublicEvent, kScript | kStored)
      .Field("publicEventType", &ExtendButton::publicEventType, kScript | kStored)
      .Field("grayLv", &ExtendButton::grayLv, kScript | kStored)
      .Method("SetButtonEnable", &ExtendButton::SetButtonEnable)
      .Method("SetColor", &ExtendButton::SetColor);

  types.Class<ExtendLabel, BaseUI>("GameFrameWork.ExtendLabel")
      .Unlisted()
      .Field("defaultColor", &ExtendLabel::defaultColor, kScript | kStored)
      .Method("SetText", &ExtendLabel::SetText)
      .Method("ChangeFileAndKey", &ExtendLabel::ChangeFileAndKey)
      .Method("ChangeKey", &ExtendLabel::ChangeKey)
      .Method("SetTextByParms", &ExtendLabel::SetTextByParms);

  DescribeAnimators(types);
}

}  // namespace motte
