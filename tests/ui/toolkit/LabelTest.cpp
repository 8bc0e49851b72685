/*
 * Checks label text in two ways: by the layout a label reports (wrapped text, size, carets, links)
 * and by the pixels of a drawn frame. The fixture makes labels whose Han characters are 20 wide
 * and 20 high, so expected sizes can be worked out by hand. The middle of the picture is pixel
 * (100, 100), and its rows count upwards, so the lowest ink has the smallest y.
 */
#include "host/core/Text.h"
#include "host/text/Font.h"
#include "support/Pixels.h"
#include "support/UIScene.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/text/UIText.h"

namespace motte::test {
namespace {

using enum UILabel::Overflow;

class LabelTest : public Test, public UIScene {
 protected:
  /// At size 20, where a Han character is 20 wide.
  Handle<UILabel> AddLabel(std::string text, UILabel::Overflow overflow = ResizeFreely, int width = 0, int height = 0) {
    const auto label = Add<UILabel>();
    label->SetOverflowMethod(overflow);
    // A size of 0 suits ResizeFreely, where the label takes its size from the text; the other
    // modes need at least a width.
    label->SetDimensions(width, height);
    label->SetText(std::move(text));
    return label;
  }
};

/// The red channel of the smallest block that holds all ink.
std::vector<int> InkOf(const Image& image) {
  // Cropping to the ink drops the position, so the same glyph drawn at two places gives equal
  // lists.
  const Rect ink = InkBounds(image);
  std::vector<int> values;
  for (int y = 0; y < static_cast<int>(ink.height); ++y) {
    for (int x = 0; x < static_cast<int>(ink.width); ++x) {
      values.push_back(image.at(static_cast<int>(ink.x) + x, static_cast<int>(ink.y) + y).r);
    }
  }
  return values;
}

// Allows two levels of difference in a channel. Pointwise also wants lists of equal length, so the
// size of the ink gets no such leeway.
MATCHER(IsAboutEqual, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) <= 2; }

TEST(UITextTest, OnlyCodesAreStripped) {
  EXPECT_EQ(UIText::StripCodes("[b][ff0000]a[-][/b][url={\"k\":1}]b[/url][sub]c[-]"), "abc");
  // Brackets around a code do not protect it: in "[[u]a]" the inner [u] goes and "[a]" stays. Five
  // digits are no colour, nor are the eight on the next line, so a date survives.
  EXPECT_EQ(UIText::StripCodes("[x] [12345] [#C1] [] [[u]a] ["), "[x] [12345] [#C1] [] [a] [");
  EXPECT_EQ(UIText::StripCodes("see you on [20261226]"), "see you on [20261226]");
  for (const char* plain : {"", "[x] [12345] [#C1] [] [", "[[[a]]", "[u\n]"})
    EXPECT_FALSE(UIText::HasCodes(plain)) << plain;
  for (const char* coded : {"[-]", "a [[u]", "[x][url=\n]", "[[ff0000]"}) EXPECT_TRUE(UIText::HasCodes(coded)) << coded;
  // A half becomes 127.5, rounded up to 128, which is 80 in hexadecimal; alpha is not written.
  EXPECT_EQ(UIText::EncodeColor({1, 0.5F, 0, 1}), "FF8000");
}

TEST_F(LabelTest, DrawsChineseAndLatinInsideItsRectangle) {
  for (const char* text : {"城堡中文", "Keeping"}) {
    const auto label = AddLabel(text);
    const Rect ink = InkBounds(DrawFrame());
    EXPECT_NEAR(ink.width, label->width(), 4);
    EXPECT_NEAR(ink.height, 20, 3);
    EXPECT_LE(Distance(ink.center(), {100, 100}), 3);
    label->sceneObject().DestroyNow();
  }
}

TEST_F(LabelTest, GlyphsFallOnWholePixelsAtAnyScaleAndPlace) {
  const auto inner = Add<UIPanel>();
  const auto label = AddLabel("国");
  label->transform().SetParent(inner->transform());
  label->SetFontSize(30);
  const std::vector<int> reference = InkOf(DrawFrame());

  // The places are fractions and the odd screen width puts the middle between two pixels, so a
  // match with the reference needs snapping to whole pixels.
  inner->transform().SetLocalPosition({0.3F, 7.6F, 0});
  label->transform().SetLocalPosition({-3.4F, 0.5F, 0});
  Screen::SetResolution(201, 200);
  // Each pair comes out at 30 pixels, for example 69 * 200 / 460, so the reference stays valid.
  for (const auto& [designHeight, fontSize] : {std::pair(200, 30), {100, 15}, {140, 21}, {460, 69}}) {
    root->manualHeight = designHeight;
    label->SetFontSize(fontSize);
    EXPECT_THAT(InkOf(DrawFrame()), Pointwise(IsAboutEqual(), reference)) << designHeight;
  }
}

TEST_F(LabelTest, WrapsBetweenWordsAndBetweenHanCharacters) {
  // 65 holds three Han characters of 20 but not four. The full stop may not begin a line, so it
  // pulls the character before it down; a word too long for a line is split.
  const auto label = AddLabel("", ResizeHeight, 65);
  for (const auto& [text, lines] : {std::pair("one two three", "one \ntwo \nthree"),
                                    {"一二三四五", "一二三\n四五"},
                                    {"一二三。四", "一二\n三。四"},
                                    {"mmmmm", "mmm\nmm"},
                                    {"[00ff00]a\n\nb[-]\n", "a\n\nb\n"},
                                    {"", ""}}) {
    label->SetText(text);
    EXPECT_EQ(label->processedText(), lines);
    EXPECT_EQ(label->height(), 20 * (std::ranges::count(std::string_view(lines), '\n') + 1));
  }
  // Narrower than one character: each line still takes one, so the wrapping gets to the end.
  label->SetText("一二");
  label->SetWidth(1);
  EXPECT_EQ(label->processedText(), "一\n二");
}

TEST_F(LabelTest, EachOverflowModeGivesWayDifferently) {
  const auto label = AddLabel("一二三四五六七八", ShrinkContent, 60, 45);
  // At 15, four characters fit in 60 and three lines in 45, enough for eight. At 16 it would be
  // three by two, so 15 is the largest size that fits.
  EXPECT_EQ(label->finalFontSize(), 15);
  label->SetOverflowMethod(ClampContent);
  EXPECT_EQ(label->processedText(), "一二三\n四五六");
  label->SetOverflowEllipsis(true);
  EXPECT_EQ(label->processedText(), "一二三\n四五...");
  label->SetOverflowMethod(ResizeHeight);
  label->SetSpacingY(5);
  // Three lines with two gaps: 3 * 20 + 2 * 5 = 70. The free width further down is 8 * 20 + 7 * 2
  // = 174.
  EXPECT_EQ(label->localSize(), (Vector2{60, 70}));
  label->SetMaxLineCount(1);
  EXPECT_EQ(label->height(), 20);
  label->SetOverflowMethod(ResizeFreely);
  label->SetSpacingX(2);
  EXPECT_EQ(label->localSize(), (Vector2{174, 20}));
}

TEST_F(LabelTest, ColoursNestAndEffectsLieBehind) {
  // Each [-] returns to the colour before: green, red, then the label's yellow. Codes are tinted
  // by the label's colour, which would turn blue black; [c] switches the tint off.
  const auto label = AddLabel("[ff0000]■[00ff00]■[-]■[-]■[c][0000ff]■");
  label->SetColor({1, 1, 0, 1});
  Image image = DrawFrame();
  const int step = label->width() / 5;
  int x = 100 - 2 * step;
  for (const Color color : {kRed, kGreen, kRed, Color{1, 1, 0}, kBlue}) {
    EXPECT_THAT(image.at(std::exchange(x, x + step), 100), IsColor(color));
  }

  const Rect plain = InkBounds(image);
  label->SetEffectColor(kWhite);
  label->SetEffectDistance({2, 3});
  label->SetEffectStyle(UILabel::Effect::Shadow);
  // The shadow falls to the right and down, so the ink grows on two sides; the outline below grows
  // it on all four.
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{plain.x, plain.y - 3, plain.width + 2, plain.height + 3}));
  label->SetEffectStyle(UILabel::Effect::Outline8);
  image = DrawFrame();
  EXPECT_EQ(InkBounds(image), (Rect{plain.x - 2, plain.y - 3, plain.width + 4, plain.height + 6}));
  EXPECT_THAT(image.at(100, 100), IsColor(kRed));
}

TEST_F(LabelTest, ALinkIsUnderlinedAndFoundUnderThePointer) {
  const auto label = AddLabel("一[u][url=go]二三[/url][/u]四");
  label->SetPivot(UIWidget::Pivot::TopLeft);
  const Image image = DrawFrame();
  // The underline is the lowest ink. It runs under the two linked characters, pixels 120 to 159,
  // and no further.
  const int rule = static_cast<int>(InkBounds(image).y);
  for (int x = 120; x < 160; ++x) EXPECT_THAT(image.at(x, rule), IsColor(kWhite)) << x;
  EXPECT_THAT(image.at(119, rule), IsColor(kBlack));

  const auto urlAt = [&](float x, float y) {
    return label->GetUrlAtPosition(label->transform().TransformPoint({x, y}));
  };
  EXPECT_EQ(urlAt(21, -10), "go");
  EXPECT_EQ(urlAt(19, -10), std::nullopt);
  EXPECT_EQ(urlAt(61, -10), std::nullopt);
  EXPECT_EQ(urlAt(30, -25), std::nullopt);
}

TEST_F(LabelTest, CaretsAndOffsetsAgree) {
  const auto label = AddLabel("一二三\n四\n", ResizeHeight, 45);
  label->SetPivot(UIWidget::Pivot::TopLeft);
  // Offsets count bytes, three for a Han character. At 45 two characters fit on a line, so offset
  // 6 is a wrap and belongs to the start of the next line. Offset 14 follows the last newline, on
  // an empty fourth line.
  for (const auto& [offset, foot] :
       {std::pair(0U, Vector2{0, -20}), {3U, {20, -20}}, {6U, {0, -40}}, {9U, {20, -40}}, {14U, {0, -80}}}) {
    const Rect caret = label->CaretRect(offset);
    EXPECT_THAT((Vector2{caret.x, caret.y}), IsNear(foot));
    EXPECT_EQ(label->CaretOffsetAt(caret.center()), offset);
  }
}

TEST_F(LabelTest, EarlierTextSurvivesAFullGlyphAtlas) {
  AddLabel("Keep");
  const std::vector<int> before = InkOf(DrawFrame());
  const auto offScreen = AddLabel("");
  offScreen->transform().SetLocalPosition({5000, 0, 0});
  offScreen->SetFontSize(400);
  const int version = Font::Default()->atlasVersion();
  // Large new glyphs are added until the atlas version changes; the assertion bounds the loop. The
  // first label's text is not set again, so it must pick up its new glyph places by itself.
  for (char32_t c = U'一'; Font::Default()->atlasVersion() == version; ++c) {
    ASSERT_LT(c, U'一' + 5000);
    std::string text;
    Text::AppendCodePoint(text, c);
    offScreen->SetText(text);
    RunFrames();
  }
  // Reads the frame in which the atlas changed, without drawing another, so a picture that is
  // wrong for one frame would be noticed.
  EXPECT_EQ(InkOf(Screen::ReadPixels()), before);
}

}  // namespace
}  // namespace motte::test
