/*
 * The download window is driven by setting the fields of `ObbHttpManager` by hand and running an
 * exact number of frames between checks, since the texts are refreshed only at intervals.
 */
#include "host/device/Device.h"
#include "platform/PlatformManager.h"
#include "resources/install/ObbHttpManager.h"
#include "support/Frames.h"
#include "support/Testing.h"
#include "support/UIScene.h"
#include "ui/toolkit/controls/UIProgressBar.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/windows/ObbDownWin.h"

namespace motte::test {
namespace {

TEST(ObbDownWinTest, ShowsTheDownloadUntilItIsClosed) {
  const UIScene ui;
  PlatformManager::instance().InitPlatformInfo();
  const Handle<ObbDownWin> window = ui.Add<ObbDownWin>({}, {}, "ObbContent");
  for (Handle<UILabel>* label : {&window->DescLabel1, &window->DescLabel2, &window->DescLabel3, &window->DescLabel4}) {
    *label = ui.Add<UILabel>({}, window);
  }
  window->ProgressBar = ui.Add<UIProgressBar>({}, window);
  window->sceneObject().SetActive(false);

  ObbHttpManager& obb = ObbHttpManager::instance();
  EXPECT_FALSE(obb.NeedLoadObb(ui.root));
  RunFrames(1);
  EXPECT_EQ(window->DescLabel4->text(), "Downloading resources. Please wait.");
  EXPECT_EQ(window->DescLabel3->text(), "");

  // The size is 72.75 MB, shown as 72. Progress is cut to 50% before it is used, so 36 MB are done
  // and half the size remains: 3725 seconds at 10 kb/s, or 01:02:05.
  obb.size = 2 * 3725 * 1024 * 10;
  obb.progress = 0.509F;
  obb.speed = 10;
  // With the frame above, 29 frames still show the old text; the 30th refreshes it.
  RunFrames(28);
  EXPECT_EQ(window->DescLabel1->text(), "0%(0kb/s)");
  RunFrames(1);
  EXPECT_EQ(window->DescLabel1->text(), "50%(10kb/s)");
  EXPECT_EQ(window->DescLabel3->text(), "36MB / 72MB     (Time remaining: 01:02:05)");
  EXPECT_EQ(window->ProgressBar->value(), 0.5F);

  // Success drops the remaining time, requests a restart and is cleared again.
  obb.exitGame = obb.loadSuccess = true;
  RunFrames(1);
  EXPECT_EQ(window->DescLabel3->text(), "36MB / 72MB");
  EXPECT_TRUE(Device::isRestartRequested());
  EXPECT_FALSE(obb.loadSuccess);

  obb.CloseObbDown();
  RunFrames(1);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace motte::test
