/*
 * Simulated pointer and wheel input drives a vertical scroll view, and the tests read back where
 * its content comes to rest. The fixture builds a clipped panel, a scroll view on it and ten
 * clickable items, then runs frames so that these are set up before input arrives. Listeners
 * append to the shared `story`, which lets a test compare which callbacks ran and in what order.
 * Positions are read at once through `Scrolled` or, after glides and springs have ended, through
 * `AtRest`.
 */
#include <fmt/format.h>

#include "support/InteractiveUI.h"
#include "support/Script.h"
#include "ui/toolkit/controls/UIPanelSpring.h"
#include "ui/toolkit/controls/UIScrollBar.h"
#include "ui/toolkit/controls/UIScrollCenter.h"
#include "ui/toolkit/controls/UIScrollDragger.h"
#include "ui/toolkit/controls/UIScrollView.h"
#include "ui/toolkit/events/UIEventListener.h"

namespace motte::test {
namespace {

/// A window of 200 x 200 on a column of ten items, each 100 high.
class UIScrollViewTest : public Test, protected InteractiveUI {
 protected:
  UIScrollViewTest() {
    view->movement = UIScrollView::Movement::Vertical;
    for (int index = 0; index < 10; ++index) {
      // Item n is centred at 50 - 100 * n, so item 0 spans 0 to 100 and touches the top edge of
      // the window. The column is 1000 high in a window of 200, which leaves positions from 0 to
      // 800.
      SceneObject& item = AddTarget({0, 50 - 100 * static_cast<float>(index), 200, 100}, 0, content);
      item.name = std::to_string(index);
      item.AddComponent<UIScrollDragger>();
      UIEventListener::Get(item).onClick = [this](Handle<SceneObject> self) { story += "click" + self->name + " "; };
    }
    RunFrames();
  }

  // The view moves its content by its own position and shifts the clip by the opposite amount, so
  // that the window stays put on screen. Each reading checks that the two still cancel out. The
  // value grows as the content moves up.
  float Scrolled() const {
    EXPECT_NEAR(clip->clipOffset().y, -view->transform().localPosition().y, 0.01F);
    return view->transform().localPosition().y;
  }
  float AtRest() const {
    RunSeconds(3);
    return Scrolled();
  }
  static auto Near(float units) { return FloatNear(units, 0.1F); }

  // The initialisers of `view` and `content` use `clip`, so it has to stay declared before them.
  Handle<UIPanel> clip = AddClip({0, 0, 200, 200});
  Handle<UIScrollView> view = clip->sceneObject().AddComponent<UIScrollView>();
  Handle<Transform> content = UITree::AddChild(clip->sceneObject(), "Content")->transform();
  std::string story;
};

TEST_F(UIScrollViewTest, TheContentFollowsADragWhichIsNoClick) {
  // The 30 units sideways are ignored by vertical movement; the upward 70 - (-80) gives 150.
  Drag({0, -80}, {30, 70});
  EXPECT_THAT(AtRest(), Near(150));
  EXPECT_EQ(view->transform().localPosition().x, 0);
  // Even a drag of 12 units is no click. The click after it lands on item 2, whose centre was at
  // -150 and has moved up by about 160.
  Drag({0, 0}, {0, 12});
  Click({0, 0});
  EXPECT_EQ(story, "click2 ");
}

TEST_F(UIScrollViewTest, AFlingGlidesOnUntilItIsCaughtOrSpent) {
  Fling({0, -50}, {0, 30});
  RunFrames(2);
  const float caught = Scrolled();
  // The drag alone accounts for 80, so anything past 100 was gained by gliding. The click that
  // follows stops the glide where it is.
  EXPECT_GT(caught, 100);
  Click({0, 0});
  EXPECT_THAT(AtRest(), Near(caught));

  Fling({0, -50}, {0, 30});
  // 640 units a second, over a dampening of 4.
  EXPECT_NEAR(AtRest(), caught + 80 + 160, 20);
  // Without a drag effect nothing glides after release, so the view rests at exactly the 80 units
  // dragged from the top.
  view->dragEffect = UIScrollView::DragEffect::None;
  view->ResetPosition();
  Fling({0, -50}, {0, 30});
  EXPECT_THAT(AtRest(), Near(80));
}

TEST_F(UIScrollViewTest, ItsEndsGiveAndSpringBackOrHold) {
  // Pulling 80 units past the top moves the content by half of that, hence -40, until the release
  // lets it spring back to 0.
  Pull({0, 50}, {0, -30});
  EXPECT_THAT(Scrolled(), Near(-40));
  Release({0, -30});
  EXPECT_THAT(AtRest(), Near(0));
  // Undisturbed, this momentum would carry the content 9000 / 4 = 2250 units, far past the end at
  // 800.
  view->GetmMomentum = {0, 9000, 0};
  EXPECT_THAT(AtRest(), Near(800));

  // With this effect the end does not give: a further 100 units leave the position at 800 at once,
  // without a spring.
  view->dragEffect = UIScrollView::DragEffect::Momentum;
  Fling({0, -50}, {0, 50});
  EXPECT_THAT(Scrolled(), Near(800));
}

// One item of 100 is left in a window of 200. It rests 5 below the top edge, clear of the soft
// border, and `disableDragIfFits` then stops even a held drag from moving it. The loop relies on
// `DestroyNow` lowering `childCount` immediately.
TEST_F(UIScrollViewTest, ContentThatFitsRestsAtTheTopInsideTheSoftBorder) {
  while (content->childCount() > 1) content->GetChild(1).sceneObject().DestroyNow();
  clip->clipSoftness = {0, 5};
  Fling({0, 50}, {0, -50});
  EXPECT_THAT(AtRest(), Near(-5));
  view->disableDragIfFits = true;
  Pull({0, 50}, {0, -50});
  EXPECT_THAT(Scrolled(), Near(-5));
}

TEST_F(UIScrollViewTest, TheWheelScrollsWithinTheEnds) {
  MoveTo({0, 0});
  // A wheel amount of -2 scrolls down by 120, or 60 a unit. The later 9 units up would lead to
  // -420 but stop at 0.
  Input::Deliver({.kind = InputEvent::Kind::Wheel, .amount = -2});
  EXPECT_THAT(AtRest(), Near(120));
  Input::Deliver({.kind = InputEvent::Kind::Wheel, .amount = 9});
  EXPECT_THAT(AtRest(), Near(0));
}

// Assigning a script function replaces the script function before it, so `error` is never called,
// while the native listener stays attached. The handlers get `parmSelf` as their argument. They
// add a name only if it differs from the last one, since `onMomentumMove` can fire in many frames.
TEST_F(UIScrollViewTest, NotificationsCarryParmSelfAndScriptsDisplaceNoComponent) {
  view->onDragStarted.Add([this](const Value&) { story += "native "; });
  Script script;
  script.Set("view", view);
  script.Run(R"(
    heard = {}
    view.parmSelf = heard
    view.onDragStarted = error
    for _, name in ipairs{"onDragStarted", "onDragFinished", "onMomentumMove", "onStoppedMoving"} do
      view[name] = function(self) if self[#self] ~= name then self[#self + 1] = name end end
    end
  )");
  Drag({0, -50}, {0, 50});
  AtRest();
  EXPECT_EQ(script.Run("return table.concat(heard, ' ')"),
            "onDragStarted onDragFinished onMomentumMove onStoppedMoving");
  EXPECT_EQ(story, "native ");
}

// The drag reports its 100 units when it finishes. The first momentum step then clears the
// momentum and starts a spring to 300, and `onStoppedMoving` has to wait for that spring, not for
// the glide it replaced.
TEST_F(UIScrollViewTest, AListenerMayTradeTheMomentumForASpring) {
  view->onDragFinished.Add([&](const Value&) { story += fmt::format("{} ", UICamera::currentTouch()->totalDelta.y); });
  view->onMomentumMove.Add([&](const Value&) {
    view->GetmMomentum = {};
    UIPanelSpring::Begin(view->sceneObject(), {0, 300, 0}, 8);
  });
  view->onStoppedMoving.Add([&](const Value&) { story += fmt::format("{} ", Scrolled()); });
  Fling({0, -50}, {0, 50});
  AtRest();
  EXPECT_EQ(story, "100 300 ");
}

// The drag is held on item 0 when that item is switched off. The drag ends without a release, and
// the content now starts at item 1, whose top edge lies 100 lower, so it rests at 100.
TEST_F(UIScrollViewTest, ADragEndsWhenItsItemGoes) {
  Pull({0, 50}, {0, -30});
  content->GetChild(0).sceneObject().SetActive(false);
  EXPECT_FALSE(view->isDragging());
  EXPECT_THAT(AtRest(), Near(100));
}

TEST_F(UIScrollViewTest, AScrollBarShowsAndSetsThePosition) {
  const auto bar = AddTarget({150, 0, 20, 200}).AddComponent<UIScrollBar>();
  bar->foregroundWidget = AddBox(kWhite, {0, 0, 20, 200}, 1, bar);
  bar->fillDirection = UIProgressBar::FillDirection::TopToBottom;
  // The view was already running without a bar, so a new one is made that has its bar before its
  // first frame.
  view->DestroyNow();
  view = clip->sceneObject().AddComponent<UIScrollView>();
  view->movement = UIScrollView::Movement::Vertical;
  view->verticalScrollBar = bar;
  RunFrames();
  // The window shows 200 of 1000 units, so the thumb covers the top fifth of the bar.
  EXPECT_THAT(bar->foregroundWidget->drawRegion(), IsNear(Vector4{0, 0.8F, 1, 1}));

  // The thumb can travel 200 - 40 = 160 units. Dragging it down by 80 is half of that, and half of
  // 800 is 400.
  Drag({150, 90}, {150, 10});
  EXPECT_THAT(Scrolled(), Near(400));
  view->SetDragAmount(0, 0.25F);
  EXPECT_NEAR(bar->value(), 0.25F, 1e-3F);
}

TEST_F(UIScrollViewTest, TheNearestItemIsCentredOrTheNextPageTurned) {
  const auto center = content->sceneObject().AddComponent<UIScrollCenter>();
  center->onCenter = [this](Handle<SceneObject> item) { story += item->name + " "; };
  center->CenterOn(content->GetChild(3));
  EXPECT_THAT(AtRest(), Near(250));
  // From 250, a fling of 40 reaches 290, where item 3 is still nearest. The fling of 60 reaches
  // 310, which is nearer to item 4 at 350.
  Fling({0, 0}, {0, 40});
  EXPECT_THAT(AtRest(), Near(250));
  Fling({0, 0}, {0, 60});
  EXPECT_THAT(AtRest(), Near(350));
  // Moving back 40 from 350 would leave item 4 nearest, but it exceeds the threshold of 30 and so
  // turns to the item before. `onCenter` reports only a change, which is why the return to item 3
  // after the first fling is absent from the story.
  center->nextPageThreshold = 30;
  Fling({0, 0}, {0, -40});
  EXPECT_THAT(AtRest(), Near(250));
  EXPECT_EQ(story, "3 4 3 ");
}

}  // namespace
}  // namespace motte::test
