#include "host/render/DynamicResolution.h"
#include "host/render/Screen.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(DynamicResolutionTest, ScalesTheRenderResolutionWithinItsBounds) {
  Screen::SetResolution(800, 600);
  struct Case {
    float width, height;
    int expectedWidth, expectedHeight;
  };
  for (const Case& test : std::initializer_list<Case>{
           {0.75F, 0.5F, 600, 300},  // scales from the full size, not from the last scaled one
           {0.75F, 0.75F, 600, 450},
           {3, 2, 800, 600},     // never above the full size
           {0.1F, 0, 400, 300},  // nor below the minimum of one half
           {std::nanf(""), 0.6F, 800, 360},
       }) {
    SCOPED_TRACE(testing::Message() << test.width << " x " << test.height);
    DynamicResolution::ScaleResolution(test.width, test.height);
    EXPECT_EQ(Screen::width(), test.expectedWidth);
    EXPECT_EQ(Screen::height(), test.expectedHeight);
    EXPECT_FLOAT_EQ(DynamicResolution::widthScaleFactor(), test.expectedWidth / 800.0F);
  }

  DynamicResolution::SetMinimumScale(0.8F);  // takes effect at once
  EXPECT_EQ(Screen::height(), 480);
  DynamicResolution::ResetResolution();
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 600);
  EXPECT_EQ(Screen::ReadPixels().width(), 800);

  // A resolution chosen while scaled becomes the full size.
  DynamicResolution::ScaleResolution(0.8F, 0.8F);
  Screen::SetResolution(500, 500);
  DynamicResolution::ScaleResolution(0.8F, 1);
  EXPECT_EQ(Screen::width(), 400);
  EXPECT_EQ(Screen::height(), 500);
  DynamicResolution::ResetResolution();
  EXPECT_EQ(Screen::width(), 500);
}

}  // namespace
}  // namespace motte::test
