/*
 * Renders canvases to a small display and checks the pixels that come out, then asks a text
 * component how much of a string it would show. The two drawing tests build objects, call
 * DrawFrame and compare single pixels, or crop a text's box out of the frame and measure the ink
 * in it. The last test draws nothing and goes by sizes alone. Areas count from the bottom left, so
 * expected coordinates can be worked out from the areas that are passed in.
 */
#include "CanvasKit.h"
#include "host/canvas/CanvasGroup.h"
#include "host/canvas/CanvasText.h"
#include "host/render/Sprite.h"
#include "host/text/Font.h"
#include "support/Pixels.h"

namespace motte::test {
namespace {

// Copies out a part whose own (0, 0) is (left, bottom) of the image, so bounds measured in it are
// relative to that corner. There is no clamping: the area has to lie within the image.
Image Crop(const Image& image, int left, int bottom, int width, int height) {
  Image part(width, height, Pixel::Of(kBlack));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) part.at(x, y) = image.at(left + x, bottom + y);
  }
  return part;
}

// Puts the text on a new child object. Alignment, colour and wrapping stay at the component's
// defaults, so a test that depends on them sets them itself.
Handle<CanvasText> AddText(Component& parent, Rect area, std::string text, int size) {
  const Handle<CanvasText> label = AddRect(parent, area, "Text")->sceneObject().AddComponent<CanvasText>();
  label->text = std::move(text);
  label->fontSize = size;
  return label;
}

TEST(CanvasDrawingTest, CanvasesAreDrawnOverTheSceneInSortOrderWithTheirGroupsAlpha) {
  MakePixelCamera(200, 120);
  const auto sceneMaterial = Material::Create("Unlit/Texture");
  sceneMaterial->SetMainTexture(SolidTexture(kBlue));
  AddQuad(sceneMaterial, {40, 0, 0}, {-30, -30, 60, 60});

  // Enabled first, but drawn last.
  const Handle<Canvas> top = MakeCanvas(1);
  AddImage(*top, {10, 10, 60, 40}, kGreen, "Green");
  const Handle<Canvas> bottom = MakeCanvas(0);
  AddImage(*bottom, {40, 20, 60, 40}, kWhite, "White");

  // Half of red over the scene's blue, and beside it a quarter more of red where a second group halves it again.
  const Handle<RectTransform> faded = AddRect(*top, {120, 20, 60, 60}, "Faded");
  faded->sceneObject().AddComponent<CanvasGroup>()->alpha = 0.5F;
  AddImage(*faded, {0, 0, 60, 60}, kRed);
  const Handle<CanvasImage> fainter = AddImage(*faded, {30, 0, 30, 30}, kRed);
  fainter->sceneObject().AddComponent<CanvasGroup>()->alpha = 0.5F;

  // A sprite's region of a texture: the left half, which is yellow.
  Image picture(8, 4, Pixel::Of(kMagenta));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) picture.at(x, y) = Pixel::Of({1, 1, 0, 1});
  }
  const auto texture = New<Texture>(picture);
  // Point filtering keeps the magenta half from blending into the yellow at the sprite's right
  // edge when 4 texels are stretched over 40 pixels.
  texture->filter = TextureFilter::Point;
  AddImage(*top, {150, 90, 40, 20}, kWhite)->sprite = New<Sprite>(texture, Rect{0, 0, 4, 4});

  const Handle<CanvasText> title = AddText(*top, {0, 80, 140, 40}, "Canvas 城堡", 24);
  title->alignment = TextAnchor::MiddleCenter;

  const Image frame = DrawFrame();
  // Green and white overlap from x 40 to 70 and y 20 to 50. This pixel is in the overlap and shows
  // the higher sorting order; the next two are in one image each.
  EXPECT_THAT(frame.at(50, 35), IsColor(kGreen));
  EXPECT_THAT(frame.at(90, 25), IsColor(kWhite));
  EXPECT_THAT(frame.at(25, 15), IsColor(kGreen));
  EXPECT_THAT(frame.at(125, 50), IsColor(Color{0.5F, 0, 0.5F, 1}));
  EXPECT_THAT(frame.at(170, 10), IsColor(kBlack));
  // Here both reds lie over black. The first leaves 0.5, and the second has alpha 0.5 × 0.5 =
  // 0.25, which gives 0.25 + 0.75 × 0.5 = 0.625.
  EXPECT_THAT(frame.at(175, 30), IsColor(Color{0.625F, 0, 0, 1}));
  EXPECT_THAT(frame.at(170, 100), IsColor(Color{1, 1, 0, 1}));
  const Rect ink = InkBounds(Crop(frame, 0, 80, 140, 40));
  EXPECT_NEAR(ink.center().x, 70, 3);
  EXPECT_NEAR(ink.width, Font::Default()->Width("Canvas 城堡", 24), 4);

  // An invisible group draws nothing, and a disabled canvas nothing at all.
  top->sceneObject().AddComponent<CanvasGroup>()->alpha = 0;
  bottom->SetEnabled(false);
  RunFrames();
  const Image bare = Screen::ReadPixels();
  EXPECT_THAT(bare.at(50, 35), IsColor(kBlack));
  EXPECT_THAT(bare.at(140, 60), IsColor(kBlue));
}

TEST(CanvasDrawingTest, AScaledCanvasDrawsWrappedTextAtItsPixelsAndTurnedImages) {
  Screen::SetDisplaySize(320, 240);
  const Handle<Canvas> canvas = MakeCanvas();
  const Handle<CanvasScaler> scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // The display is twice the reference both ways, so the scale is 2 however width and height are
  // weighted.
  scaler->referenceResolution = {160, 120};

  // Two lines in the lower right corner of a box of 100 by 60 units, which is 200 by 120 pixels.
  AddImage(*canvas, {10, 10, 100, 60}, {0.2F, 0.2F, 0.2F, 1}, "Box");
  const Handle<CanvasText> text = AddText(*canvas, {10, 10, 100, 60}, "Wind 3 m/s 风速", 16);
  text->alignment = TextAnchor::LowerRight;
  text->color = kGreen;
  const Handle<CanvasImage> turned = AddImage(*canvas, {130, 80, 20, 20}, kRed, "Turned");
  turned->rectTransform().SetPivot({0.5F, 0.5F});
  // The pivot moves from the corner to the middle, so the position moves by half the size, from
  // 130 to 140 and from 80 to 90, to leave the square where it was.
  turned->rectTransform().SetAnchoredPosition({140, 90});
  turned->transform().SetLocalEulerAngles({0, 0, 45});

  const Image frame = DrawFrame();
  const Rect ink = InkBounds(Crop(frame, 20, 20, 200, 120), {0.2F, 0.2F, 0.2F, 1});
  EXPECT_NEAR(ink.xMax(), 200, 3);
  EXPECT_NEAR(ink.y, 0, 10);
  // One line is about 32 pixels high, 16 units at scale 2, so ink above 40 shows that the text has
  // wrapped.
  EXPECT_GT(ink.height, 40);
  EXPECT_LT(ink.width, 200);
  // The diamond's corners lie on its axes, 20 × √2 pixels from its middle.
  EXPECT_THAT(frame.at(280, 180 + 26), IsColor(kRed));
  EXPECT_THAT(frame.at(280 + 26, 180), IsColor(kRed));
  // Inside the unturned square, which reaches 20 pixels each way, but outside the diamond, since
  // 18 + 18 is more than 28.3.
  EXPECT_THAT(frame.at(280 + 18, 180 + 18), IsColor(kBlack));
}

TEST(CanvasTextTest, VisibleCharactersAreThoseOfTheLinesThatFit) {
  Screen::SetDisplaySize(400, 400);
  const Handle<Canvas> canvas = MakeCanvas();
  // Han characters are as wide as the size, so five fit in a line of 100.
  const Handle<CanvasText> text = AddText(*canvas, {0, 0, 100, 30}, "", 20);
  struct Case {
    Vector2 size;
    std::string text;
    HorizontalWrapMode wrap;
    VerticalWrapMode truncate;
    int visible;
  };
  constexpr auto Wrap = HorizontalWrapMode::Wrap, Overflow = HorizontalWrapMode::Overflow;
  constexpr auto Truncate = VerticalWrapMode::Truncate;
  // A line is a little over 20 high, so heights of 30, 50 and 70 hold one, two and three lines. A
  // width of 60 holds three characters: two lines show 6 of the 8. The line break counts as a
  // character too, hence 3 for the first line of two.
  const Case cases[] = {
      {{100, 30}, "城堡城堡城堡城堡", Wrap, Truncate, 5},
      {{100, 50}, "城堡城堡城堡城堡", Wrap, Truncate, 8},
      {{100, 30}, "城堡城堡城堡城堡", Overflow, Truncate, 8},
      {{100, 30}, "城堡城堡城堡城堡", Wrap, VerticalWrapMode::Overflow, 8},
      {{60, 50}, "城堡城堡城堡城堡", Wrap, Truncate, 6},
      {{60, 70}, "城堡城堡城堡城堡", Wrap, Truncate, 8},
      {{100, 30}, "城堡\n城堡城堡", Wrap, Truncate, 3},
      {{100, 30}, "", Wrap, Truncate, 0},
  };
  for (const Case& each : cases) {
    text->rectTransform().SetSizeDelta(each.size);
    text->horizontalOverflow = each.wrap;
    text->verticalOverflow = each.truncate;
    EXPECT_EQ(text->CountVisibleCharacters(each.text), each.visible)
        << each.text << " in " << each.size.x << "x" << each.size.y;
  }
  text->text = "城堡城堡城堡城堡";
  text->horizontalOverflow = Wrap;
  // Eight characters of 20 each: the preferred width ignores wrapping, while the height below is
  // that of the wrapped lines, though the box is only 30 high.
  EXPECT_NEAR(text->preferredWidth(), 160, 1e-3F);
  // Two lines.
  EXPECT_GT(text->preferredHeight(), 40);
  EXPECT_LT(text->preferredHeight(), 50);
}

}  // namespace
}  // namespace motte::test
