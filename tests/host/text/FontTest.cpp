/*
 * Checks the measuring, rasterising and drawing of text, using glyph metrics, the pixels of the
 * font's atlas and the pixels of a drawn frame. The fixture draws a label on a small screen and
 * captures the log. Tests that depend on the state of the default font, which lasts as long as the
 * process, run in a child process and report through its exit code.
 */
#include <unistd.h>

#include "host/core/Settings.h"
#include "host/text/Font.h"
#include "host/text/OverlayLabel.h"
#include "support/Pixels.h"

namespace motte::test {
namespace {

/// The glyph's alpha values in the atlas.
std::vector<uint8_t> CoverageOf(const Glyph& glyph, const Image& atlas) {
  // The uv is a fraction of the atlas, so multiplying by its size gives the pixel of the glyph's
  // lower left corner, and rounding removes the float error. The atlas may change size or place
  // between two calls, so pass an image read after the glyph was fetched.
  const int left = RoundToInt(glyph.uv.x * atlas.width()), bottom = RoundToInt(glyph.uv.y * atlas.height());
  std::vector<uint8_t> coverage;
  for (int y = 0; y < glyph.area.height; ++y) {
    for (int x = 0; x < glyph.area.width; ++x) coverage.push_back(atlas.at(left + x, bottom + y).a);
  }
  return coverage;
}

class FontTest : public Test {
 protected:
  // The label lives only until this returns, after the frame is drawn, so the next frame shows no
  // text.
  static Image Draw(std::string_view text, OverlayStyle style = {.fontSize = 40}) {
    Screen::SetDisplaySize(240, 100);
    const auto label = New<OverlayLabel>();
    label->Show({0, 0, 240, 100}, text, style);
    return DrawFrame();
  }

  LogCapture log;
};

TEST_F(FontTest, ChineseAndLatinAreMeasured) {
  Font& font = *Font::Default();
  // A Chinese character advances by the full font size, so two at 20 take 40. A carriage return
  // and a zero-width space add nothing, and a size beyond kMaxSize is held to it.
  EXPECT_EQ(font.Width("城堡", 20), 40);
  EXPECT_LT(font.Width("iii", 20), font.Width("WWW", 20) / 2);
  EXPECT_GT(font.Width("W", 60, FontStyle::Bold), font.Width("W", 60));
  EXPECT_EQ(font.Width("a\r\u200B", 20), font.Width("a", 20));
  EXPECT_LT(font.GetGlyph('g', 20).area.y, 0);
  EXPECT_EQ(font.GetGlyph(' ', 20).area, Rect{});
  EXPECT_EQ(font.Advance(U'城', INT32_MAX), Font::kMaxSize);
  EXPECT_NEAR(font.Metrics(100).lineHeight, 117, 20);
}

TEST_F(FontTest, GlyphsAreDrawnUpright) {
  // This character is a single level stroke, so its ink is wide and flat; turned by a quarter it
  // would fail both checks.
  const Rect stroke = InkBounds(Draw("一"));
  EXPECT_GT(stroke.width, 30);
  EXPECT_LT(stroke.height, 6);

  const Image letter = Draw("L", {40, kRed});
  const Rect ink = InkBounds(letter);
  const int right = RoundToInt(ink.xMax()) - 3;
  // Rows count upwards: the foot of the L fills the lower right, while the upper right stays
  // empty. An upside-down glyph would swap the two.
  EXPECT_THAT(letter.at(right, RoundToInt(ink.y) + 1), IsColor(kRed));
  EXPECT_THAT(letter.at(right, RoundToInt(ink.yMax()) - 2), IsColor(kBlack));
}

TEST_F(FontTest, OverlayTextIsAlignedAndGoesWithItsLabel) {
  const Rect ink = InkBounds(Draw("FPS:30\n城堡 Keep", {32, kWhite, OverlayAlignment::UpperRight}));
  EXPECT_NEAR(ink.xMax(), 240, 3);
  EXPECT_NEAR(ink.yMax(), 94, 4);
  EXPECT_NEAR(ink.width, Font::Default()->Width("城堡 Keep", 32), 4);
  EXPECT_GT(ink.height, 60);
  RunFrames();
  EXPECT_EQ(InkBounds(Screen::ReadPixels()), Rect{});
}

TEST_F(FontTest, AFullAtlasStartsAnewAndAPreparedTextStaysWhole) {
  // How full the default font's atlas is depends on what was drawn before in the process, so the test has a
  // process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Expectations that fail in the child don't reach the parent, so HasFailure turns them into exit
  // code 1. Prepare may start the atlas anew, but fetching its glyphs afterwards must not, and the
  // A must keep the same coverage as before.
  EXPECT_EXIT(
      {
        Font& font = *Font::Default();
        const Glyph first = font.GetGlyph('A', 500);
        const auto expected = CoverageOf(first, font.texture()->ReadPixels());
        const int firstVersion = font.atlasVersion();

        font.Prepare("A城堡世界地图", 500);
        const int version = font.atlasVersion();
        EXPECT_GT(version, firstVersion);
        for (const char32_t each : std::u32string(U"城堡世界地图")) font.GetGlyph(each, 500);
        const Glyph again = font.GetGlyph('A', 500);
        EXPECT_EQ(font.atlasVersion(), version);
        const Image atlas = font.texture()->ReadPixels();
        EXPECT_TRUE(CoverageOf(again, atlas) == expected);
        const Vector2 solid = font.solidUv() * static_cast<float>(atlas.width());
        EXPECT_THAT(atlas.at(TruncateToInt(solid.x), TruncateToInt(solid.y)), IsColor(kWhite));

        for (char32_t each = U'一'; font.atlasVersion() < firstVersion + 3; ++each) font.GetGlyph(each, 500);
        EXPECT_EQ(font.texture()->width(), 4096);
        _exit(HasFailure() ? 1 : 0);
      },
      ExitedWithCode(0), "");
}

TEST_F(FontTest, AMissingOrBrokenFontIsLoggedOnceAndDrawsBoxes) {
  // The default font is looked for once a process, so the missing one is tried in a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Settings::Set("defaultFont", "nowhere.ttf");
        const bool boxed = InkBounds(Draw("城")).size() == (Vector2{20, 30});
        _exit(boxed && log.Count("nowhere.ttf") == 1 && !HasFailure() ? 0 : 1);
      },
      ExitedWithCode(0), "");

  // The same broken font is opened twice but logged once, and the second one still gives boxes, 20
  // by 30 at size 40.
  Font::FromBytes("torn.ttf", "");
  EXPECT_EQ(Font::FromBytes("torn.ttf", "")->GetGlyph('a', 40).area.size(), (Vector2{20, 30}));
  EXPECT_EQ(log.Count("torn.ttf"), 1);
}

}  // namespace
}  // namespace motte::test
