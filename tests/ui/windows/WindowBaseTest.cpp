/*
 * Windows are handed to `WinsManager` as ready-made objects, so these tests cover closing, events
 * and panel depths without loading a prefab. The fixture advances the manager at the start of each
 * frame, and the delayed close depends on that.
 */
#include "host/scene/FrameLoop.h"
#include "lib/events/EventManager.h"
#include "lib/util/TimeUtil.h"
#include "support/FreshWorld.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UITree.h"
#include "ui/windows/WinsManager.h"

namespace motte::test {
namespace {

/// Notes the close parameters that reach the end of its delayed close.
class DelayedWindow : public Windows {
 public:
  void DelayRemoveComplete(const Value& closeParam) override { completed.push_back(closeParam.AsText()); }

  std::vector<std::string> completed;
};

class WindowBaseTest : public Test {
 protected:
  WindowBaseTest() {
    // What the boot component does in every frame.
    FreshWorld::EachFrame(FrameLoop::Stage::Begin, [] {
      // The time is set before the update, so that whatever the manager runs sees the time of the
      // same frame.
      TimeUtil::unscaledTime = static_cast<float>(Clock::unscaledTime());
      WinsManager::instance().Update();
    });
  }

  Handle<DelayedWindow> Open(const std::string& key) const {
    const Handle<SceneObject> object = SceneObject::Create(key);
    const auto window = object->AddComponent<DelayedWindow>();
    window->delayClose = 0.5F;
    wins.RealyOpenWin(object, key, layer, {}, {});
    return window;
  }

  WinsManager& wins = WinsManager::instance();
  Handle<SceneObject> layer = SceneObject::Create("Layer");
};

// The close is due after 0.5 seconds: not yet at 0.4, but done at 0.7. `isAlive` is false from
// then on, yet the closed window is kept and can be opened again by its name. Reopening two frames
// into the second close cancels it, so "second" is never noted.
TEST_F(WindowBaseTest, ADelayedCloseEndsUnlessTheWindowOpensAgainFirst) {
  const auto window = Open("UI/Delayed.prefab");
  wins.CloseWin(window->winName, false, "first");
  RunSeconds(0.4);
  EXPECT_THAT(window->completed, IsEmpty());
  EXPECT_TRUE(window->isAlive());
  RunSeconds(0.3);
  EXPECT_THAT(window->completed, ElementsAre("first"));
  EXPECT_FALSE(window->isAlive());

  wins.RealyOpenWin(window->winName, layer, {}, {}, {});
  wins.CloseWin(window->winName, false, "second");
  RunFrames(2);
  wins.RealyOpenWin(window->winName, layer, {}, {}, {});
  RunSeconds(1);
  EXPECT_THAT(window->completed, ElementsAre("first"));
}

TEST_F(WindowBaseTest, TheOpenEventReachesOnlyTheHandlersOfThatWindow) {
  std::vector<std::string> heard;
  const auto a = Open("UI/A.prefab");
  // One handler is bound to the object of window A and one to an empty value. The empty value does
  // not stand for every window: opening B reaches neither handler, and reopening A reaches only
  // its own.
  for (const auto& [instance, name] : {std::pair{Value(&a->sceneObject()), "A"}, {Value(), "any"}}) {
    EventManager::instance().AddHandler(
        "WindowsOpenWins", [&heard, name](auto&&...) { heard.emplace_back(name); }, instance);
  }
  Open("UI/B.prefab");
  wins.RealyOpenWin(a->winName, layer, {}, {}, {});
  EXPECT_THAT(heard, ElementsAre("A"));
}

TEST_F(WindowBaseTest, PanelsKeepTheirOrderInTheWindowsBand) {
  const UIScene scene;
  for (const bool hasRootPanel : {false, true}) {
    const Handle<SceneObject> object = UITree::AddChild(scene.root->sceneObject(), "Window");
    const Handle<UIPanel> rootPanel = hasRootPanel ? object->AddComponent<UIPanel>() : nullptr;
    std::vector<Handle<UIPanel>> panels;
    for (const int depth : {5, 1, 3}) {
      panels.push_back(UITree::AddChild(*object, "Child")->AddComponent<UIPanel>());
      panels.back()->SetDepth(depth);
    }
    const auto window = object->AddComponent<Windows>();
    // Child panels are ranked by their old depths 1, 3 and 5 and spread in steps of 10, giving
    // 7010, 7020 and 7030. The base of 7000 belongs to the root panel, and the children start at
    // 7010 even where there is none.
    window->SortWin(7000);
    EXPECT_THAT(std::vector({panels[0]->depth(), panels[1]->depth(), panels[2]->depth()}),
                ElementsAre(7030, 7010, 7020))
        << hasRootPanel;
    if (rootPanel) {
      EXPECT_EQ(rootPanel->depth(), 7000);
    }
    EXPECT_EQ(window->winDepth, 7000);
  }
}

}  // namespace
}  // namespace motte::test
