/*
 * Checks the end of the intro video on a window put together by hand: a video error starts a fade,
 * and when that is over the player and its texture go and the start is announced by an event.
 */
#include "app/boot/GameStartProgress.h"
#include "host/core/Type.h"
#include "host/media/video/VideoPlayer.h"
#include "lib/events/EventManager.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/toolkit/tweens/UITweenPlayer.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {
namespace {

TEST(IntroVideo, ItFadesOutAndIsRemovedBeforeTheStartGoesOn) {
  const UIScene ui;
  const auto image = ui.AddBox(kWhite, {0, 0, 10, 10});
  const auto texture = New<RenderTexture>(4, 4);
  image->SetMainTexture(texture);
  const auto fader = image->sceneObject().AddComponent<UITweenPlayer>();
  // Added disabled and last, so finding `components().back()` enabled later proves that the fade
  // switched it on.
  image->sceneObject().AddComponent(Types::instance().Get("UITweenAlpha"))->SetEnabled(false);
  const auto player = SceneObject::Create()->AddComponent<VideoPlayer>();
  // Inactive, since the window's own start needs a booted game.
  const auto holder = SceneObject::Create();
  holder->SetActive(false);
  const auto window = holder->AddComponent<GameStartProgress>();
  // Sets the window's fields by their registered names, as a loaded scene would.
  auto assign = [self = Value(window)](std::string_view field, const Value& value) mutable {
    self.type()->Find(field)->Set(self, value);
  };
  assign("_mpc", player);
  assign("_videoImage", image);
  assign("_myTexture", texture);
  assign("_playTween", fader);
  int starts = 0;
  EventManager::instance().AddHandler("INIT_GAME_START_PROGRESS",
                                      [&](const Value&, std::string_view, const Values&) { ++starts; });

  window->OnVideoError();
  // The fade must still run after 0.4 seconds and be over after 0.6.
  RunSeconds(0.4);
  EXPECT_TRUE(image->sceneObject().components().back()->enabled());
  EXPECT_EQ(starts, 0);
  RunSeconds(0.2);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(player);
  EXPECT_FALSE(image->mainTexture());
  EXPECT_TRUE(texture->isDestroyed());

  // With the video already gone, the call still sends the event, so the start cannot get stuck.
  window->RemoveVideo();
  EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace motte::test
