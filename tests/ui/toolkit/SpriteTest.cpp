/*
 * Sprites, textures and labels are drawn into an image, and the tests check it by counting pixels
 * of a colour or taking the bounds of what was drawn. A small sheet of known colours is cut into
 * the named pieces of an atlas, so that each expected count follows from the piece's size and the
 * scale it is drawn at. Further tests change a texture, material or replacement behind a widget
 * and draw again, to see that the change reaches widgets that were set up earlier.
 */
#include "host/assets/BuiltinResources.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/render/Material.h"
#include "support/Pixels.h"
#include "support/UIScene.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

namespace motte::test {
namespace {

/// 16 by 16. The top left quarter is green inside a red border of 2; the rest is blue.
Ref<Texture> Sheet() {
  // Image rows count from the bottom, so adding 8 to y paints the upper half.
  Image image(16, 16, Pixel::Of(kBlue));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) image.at(x, 8 + y) = Pixel::Of(x >= 2 && x < 6 && y >= 2 && y < 6 ? kGreen : kRed);
  }
  const auto texture = New<Texture>(image);
  // Point filtering keeps the colours from blending at their edges, without which the exact pixel
  // counts below would not hold.
  texture->filter = TextureFilter::Point;
  return texture;
}

// Piece positions count from the top left corner of the sheet, unlike image rows. "frame" at 0, 0
// is therefore the bordered quarter, and "blue" at 8, 8 is the bottom right one.
Ref<UISpriteData> Piece(std::string name, int x, int y, int width, int border = 0) {
  const auto piece = New<UISpriteData>();
  piece->name = std::move(name);
  piece->x = x;
  piece->y = y;
  piece->width = width;
  piece->height = 8;
  piece->borderLeft = piece->borderRight = piece->borderTop = piece->borderBottom = border;
  return piece;
}

// The atlas knows its pieces but has no texture yet; a test or the fixture supplies one.
Ref<UIAtlas> EmptyAtlas() {
  const auto atlas = New<UIAtlas>();
  atlas->SetSpriteList({Piece("frame", 0, 0, 8, 2), Piece("blue", 8, 8, 8), Piece("row", 0, 0, 16)});
  return atlas;
}

Ref<Material> MaterialOf(Ref<Texture> texture) {
  const auto material = Material::Create("UI/Widget");
  material->SetMainTexture(std::move(texture));
  return material;
}

class SpriteTest : public Test, public UIScene {
 protected:
  SpriteTest() { atlas->SetTexture(Sheet()); }

  // Without an atlas of its own the sprite takes the fixture's. At the default position its 80 by
  // 80 pixels span 60 to 140 in the image, which the bounds below build on.
  Handle<UISprite> AddSprite(std::string name, Ref<UIAtlas> from = {}, Vector2 position = {}) {
    const auto sprite = Add<UISprite>(position);
    sprite->SetAtlas(from ? from : atlas);
    sprite->SetSpriteName(std::move(name));
    sprite->SetDimensions(80, 80);
    return sprite;
  }

  Ref<UIAtlas> atlas = EmptyAtlas();
};

// Stretched plainly, the 4 green pixels of 8 become 40 of 80. Sliced, the border stays 2 wide and
// green fills 80 - 4 = 76 each way. At a width of 2 there is no room for both side borders of 2,
// yet red still covers exactly 2 by 80.
TEST_F(SpriteTest, ASlicedSpriteKeepsItsBorder) {
  const auto sprite = AddSprite("frame");
  EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 40 * 40);
  sprite->SetStyle(UISprite::Style::Sliced);
  const Image image = DrawFrame();
  EXPECT_EQ(CountPixels(image, kGreen), 76 * 76);
  EXPECT_EQ(CountPixels(image, kRed), 80 * 80 - 76 * 76);
  sprite->SetWidth(2);
  EXPECT_EQ(CountPixels(DrawFrame(), kRed), 2 * 80);
}

TEST_F(SpriteTest, AFilledSpriteShowsItsPart) {
  using enum UISprite::FillDirection;
  const auto sprite = AddSprite("blue");
  sprite->SetStyle(UISprite::Style::Filled);
  // A quarter of 80 is a strip of 20, from the left or bottom, or from the right when inverted.
  // For the radial fill a quarter turn is one whole quadrant, at the top right or, inverted, at
  // the top left.
  sprite->SetFillAmout(0.25F);
  for (const auto& [direction, invert, ink] : {std::tuple(Horizontal, false, Rect{60, 60, 20, 80}),
                                               {Horizontal, true, {120, 60, 20, 80}},
                                               {Vertical, false, {60, 60, 80, 20}},
                                               {Radial360, false, {100, 100, 40, 40}},
                                               {Radial360, true, {60, 100, 40, 40}}}) {
    sprite->SetFillDirection(direction);
    sprite->SetInvert(invert);
    EXPECT_EQ(InkBounds(DrawFrame()), ink);
  }
  // 0.625 of 6400 pixels is 4000. Two and a half quadrants are filled, and the cut along a
  // diagonal makes the count inexact, hence the tolerance.
  sprite->SetFillAmount(0.625F);
  EXPECT_NEAR(CountPixels(DrawFrame(), kBlue), 4000, 25);
}

// The piece is stretched to 5 pixels a column, so x = 138 falls in the last one. That column is
// blue until the flip brings the red border there.
TEST_F(SpriteTest, FlipsAndGreys) {
  const auto sprite = AddSprite("row");
  sprite->SetFlip(UISprite::Flip::Horizontally);
  EXPECT_THAT(DrawFrame().at(138, 62), IsColor(kRed));
  // This colour is a signal, not a tint: multiplying would leave red nearly black, but the sprite
  // turns grey and pure red reads 0.21 in each channel.
  sprite->SetColor({2 / 255.0F, 0, 0, 1});
  EXPECT_THAT(DrawFrame().at(138, 62), IsColor(Color{0.21F, 0.21F, 0.21F}));
}

TEST_F(SpriteTest, OnlyAChangeOfPaintSplitsADrawCall) {
  // The sprites get depths 0, 2, 4 and 6 and share one atlas, so they form one draw call and the
  // box above them a second. At depth 3 the box stands between them and splits the sprites into
  // two runs.
  for (int i = 0; i < 4; ++i) AddSprite(i % 2 ? "blue" : "frame")->SetDepth(i * 2);
  const auto box = AddBox(kRed, {0, 0, 10, 10}, 10);
  RunFrames();
  EXPECT_EQ(panel->drawCallCount(), 2);
  box->SetDepth(3);
  RunFrames();
  EXPECT_EQ(panel->drawCallCount(), 3);
}

// Both sprites ask for the same missing name, but the log gets one entry. Magenta marks the gap on
// screen.
TEST_F(SpriteTest, AMissingSpriteIsLoggedOnceAndShown) {
  const LogCapture log;
  AddSprite("nothing");
  AddSprite("nothing");
  EXPECT_GT(CountPixels(DrawFrame(), kMagenta), 0);
  EXPECT_EQ(log.Count("\"nothing\""), 1);
}

// Two atlases wait for the same material path, and each has to be redrawn when it arrives, not
// just the first. Until then nothing is drawn. Sprites 80 wide at -50 and 50 do not overlap, so
// their pixels add up to 2 * 80 * 80.
TEST_F(SpriteTest, EveryAtlasWhoseMaterialArrivesIsRedrawn) {
  const std::array atlases{EmptyAtlas(), EmptyAtlas()};
  for (size_t i = 0; i < atlases.size(); ++i) {
    atlases[i]->SetMaterialPath("Shared.mat");
    atlases[i]->materialTextureWidth = atlases[i]->materialTextureHeight = 16;
    AddSprite("blue", atlases[i], {i == 0 ? -50.0F : 50.0F, 0});
  }
  EXPECT_EQ(InkBounds(DrawFrame()), Rect{});

  const auto low = SolidTexture(kGreen, 8, 8);
  // A material that arrives under a path the atlas no longer asks for is ignored.
  atlases[0]->LoadMaterialCallBack(MaterialOf(low), "Outdated.mat");
  EXPECT_FALSE(atlases[0]->CheckMaterial());
  for (const Ref<UIAtlas>& each : atlases) each->LoadMaterialCallBack(MaterialOf(low), "Shared.mat");
  RunFrames();
  EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 2 * 80 * 80);
  EXPECT_TRUE(UIAtlas::atlasLoadCompleteMap().empty());

  atlases[0]->lowMaterialPath = "Shared.mat";
  EXPECT_TRUE(atlases[0]->CheckIsLowScale());
  // The atlas was declared as 16 by 16: the 8 by 8 texture gives 0 and the full-size sheet -1. The
  // fixture's `atlas`, which was given no material path or declared size, gives -2.
  EXPECT_EQ(atlases[0]->CheckTextureLowScale(low), 0);
  EXPECT_EQ(atlases[0]->CheckTextureLowScale(Sheet()), -1);
  EXPECT_EQ(atlas->CheckTextureLowScale(low), -2);
}

TEST_F(SpriteTest, AReplacedAtlasStandsForItsReplacement) {
  const auto proxy = New<UIAtlas>();
  proxy->SetReplacement(atlas);
  AddSprite("blue", proxy);
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(kBlue));
  // The texture is changed on the target, not on the proxy the sprite holds, and the sprite must
  // still pick it up. Pointing the target back at the proxy would close a loop and is refused.
  atlas->SetTexture(SolidTexture(kRed));
  EXPECT_THAT(DrawFrame().at(100, 100), IsColor(kRed));
  EXPECT_THAT([&] { atlas->SetReplacement(proxy); }, FailsWith("itself"));
}

TEST_F(SpriteTest, ALongChainOfReplacementsDoesNotOverflowTheStack) {
  const auto first = New<UIAtlas>();
  Ref<UIAtlas> last = first;
  // The loop step moves `last` to the atlas just added, so the real atlas ends up behind 200,000
  // links. Code that recursed once for each link would run out of stack.
  for (int i = 0; i < 200000; ++i, last = last->replacement()) last->SetReplacement(New<UIAtlas>());
  last->SetReplacement(atlas);
  AddSprite("blue", first);
  EXPECT_GT(CountPixels(DrawFrame(), kBlue), 0);
}

TEST_F(SpriteTest, ATextureWidgetFollowsItsMaterial) {
  const auto material = MaterialOf(Sheet());
  const auto widget = AddBox(kWhite, {0, 0, 1, 1}, 0, AddClip({0, 0, 4, 4}));
  widget->SetMaterial(material);
  // These coordinates select the top left quarter of the 16 by 16 sheet, which makes the
  // pixel-perfect size 8 by 8. The clip of 4 by 4 then shows only its green middle, 16 pixels. The
  // later texture is set on the material alone.
  widget->SetUvRect({0, 0.5F, 0.5F, 0.5F});
  widget->MakePixelPerfect();
  EXPECT_EQ(widget->localSize(), (Vector2{8, 8}));
  EXPECT_EQ(CountPixels(DrawFrame(), kGreen), 16);
  material->SetMainTexture(SolidTexture(kBlue));
  EXPECT_EQ(CountPixels(DrawFrame(), kBlue), 16);
}

TEST_F(SpriteTest, AHandWrittenTemplateIsDrawn) {
  const std::string folder = Roots::package + "/resources/";
  Files::Write(folder + "Sheet.png", Image(16, 16, Pixel::Of(kBlue)).EncodePng());
  Files::Write(folder + "Common.atlas",
               R"({"texture": "Sheet.png", "spriteList": [{"name": "A", "x": 4, "y": 4, "width": 8, "height": 8}]})");
  Files::Write(folder + "Tiles.font", R"({"atlas": "Common.atlas", "defaultSize": 8})");
  Files::Write(folder + "Box.prefab", R"({
    "components": [{"class": "UIPanel", "depth": 1, "clipping": "SoftClip", "baseClipRegion": [0, 0, 100, 60],
                    "clipSoftness": [0, 0]}],
    "children": [
      {"name": "Back", "components": [{"class": "UITexture", "color": "#ff0000", "height": 500,
        "leftAnchor": {"target": "/", "absolute": 10}, "rightAnchor": {"target": "/"}}]},
      {"name": "Icon", "components": [{"class": "UISprite", "atlas": "Common.atlas", "spriteName": "A",
        "type": "Sliced", "pivot": "TopRight", "width": 10, "height": 10}]},
      {"name": "Text", "components": [{"class": "UILabel", "text": "AA", "font": "Tiles.font", "fontSize": 4,
        "pivot": "BottomLeft", "overflowMethod": "ResizeFreely"}]}
    ]})");
  SceneObject::Instantiate(*BuiltinResources::LoadTemplate("Box"), root->transform());
  // The panel clips to 100 by 60, from 50 to 150 across. The left anchor moves "Back" in by 10,
  // leaving 60 to 150, and its height of 500 is cut to 60.
  const Image image = DrawFrame();
  EXPECT_EQ(InkBounds(image), (Rect{60, 70, 90, 60}));
  // The icon gives 10 * 10 blue pixels. The two letters, 8 by 8 at size 8, shrink to 4 by 4 at
  // size 4 and give 8 * 4. Their pivots put icon and text on opposite sides of the centre, so
  // neither covers the other.
  EXPECT_EQ(CountPixels(image, kBlue), 10 * 10 + 8 * 4);
}

TEST_F(SpriteTest, AFontCanTakeItsGlyphsFromAnAtlas) {
  const auto font = New<UIFont>();
  font->atlas = atlas;
  // A glyph is the sprite named by the prefix followed by the character, so "e" finds "blue". At
  // twice the default size each is 16 by 16, and three make 48 by 16.
  font->spritePrefix = "blu";
  font->defaultSize = 8;
  const auto label = Add<UILabel>();
  label->SetFont(font);
  label->SetFontSize(16);
  label->SetText("eee");
  EXPECT_EQ(InkBounds(DrawFrame()), (Rect{76, 92, 48, 16}));
  atlas->SetTexture(SolidTexture(kRed));
  EXPECT_EQ(CountPixels(DrawFrame(), kRed), 48 * 16);

  const LogCapture log;
  // The letter x leads to "blux", which is not in the atlas. It is reported once although it
  // occurs twice, and the spaces are not reported at all.
  label->SetText("e x x");
  RunFrames();
  EXPECT_EQ(log.Count("is missing"), 1);
  EXPECT_EQ(log.Count("\"blux\""), 1);
}

}  // namespace
}  // namespace motte::test
