#include "host/assets/AssetKind.h"
#include "host/core/Describe.h"
#include "host/core/Hashtable.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/widgets/UIMaths.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UITree.h"

namespace motte {
namespace {

constexpr unsigned kBoth = kScript | kStored;

void DescribeWidget(Types& types) {
  using enum UIWidget::Pivot;
  types.Enum<UIWidget::Pivot>("UIWidget.Pivot", {{"TopLeft", TopLeft},
                                                 {"Top", Top},
                                                 {"TopRight", TopRight},
                                                 {"Left", Left},
                                                 {"Center", Center},
                                                 {"Right", Right},
                                                 {"BottomLeft", BottomLeft},
                                                 {"Bottom", Bottom},
                                                 {"BottomRight", BottomRight}});
  types.Class<UIWidget, UIRect>("UIWidget")
      .Property("width", &UIWidget::width, &UIWidget::SetWidth, kBoth)
      .Property("height", &UIWidget::height, &UIWidget::SetHeight, kBoth)
      .Method("SetDimensions", &UIWidget::SetDimensions)
      .Property("localSize", &UIWidget::localSize)
      .Property("pivot", &UIWidget::pivot, &UIWidget::SetPivot, kBoth)
      .Property("pivotOffset", &UIWidget::pivotOffset)
      .Property("color", &UIWidget::color, &UIWidget::SetColor, kBoth)
      .Property("alpha", &UIWidget::alpha, &UIWidget::SetAlpha, kBoth)
      .Property("depth", &UIWidget::depth, &UIWidget::SetDepth, kBoth)
      .Property("drawRegion", &UIWidget::drawRegion, &UIWidget::SetDrawRegion, kBoth)
      .Property("drawingDimensions", &UIWidget::drawingDimensions)
      .Property("panel", &UIWidget::panel)
      .Property("isVisible", &UIWidget::isVisible)
      .Method("MakePixelPerfect", &UIWidget::MakePixelPerfect)
      .Method("MarkAsChanged", &UIWidget::MarkAsChanged)
      .Method("ResizeCollider", &UIWidget::ResizeCollider)
      .Field("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider, kBoth);
}

void DescribePictures(Types& types) {
  using enum UIBasicSprite::Style;
  using enum UIBasicSprite::FillDirection;
  using enum UIBasicSprite::Flip;
  types.Enum<UIBasicSprite::Style>("UIBasicSprite.Type", {{"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled}});
  types.Enum<UIBasicSprite::FillDirection>(
      "UIBasicSprite.FillDirection", {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial360", Radial360}});
  types.Enum<UIBasicSprite::Flip>(
      "UIBasicSprite.Flip",
      {{"Nothing", Nothing}, {"Horizontally", Horizontally}, {"Vertically", Vertically}, {"Both", Both}});
  types.Class<UIBasicSprite, UIWidget>("UIBasicSprite")
      .Property("type", &UIBasicSprite::style, &UIBasicSprite::SetStyle, kBoth)
      .Property("flip", &UIBasicSprite::flip, &UIBasicSprite::SetFlip, kBoth)
      .Property("fillDirection", &UIBasicSprite::fillDirection, &UIBasicSprite::SetFillDirection, kBoth)
      .Property("fillAmount", &UIBasicSprite::fillAmount, &UIBasicSprite::SetFillAmount, kBoth)
      .Property("invert", &UIBasicSprite::invert, &UIBasicSprite::SetInvert, kBoth);

  types.Class<UISprite, UIBasicSprite>("UISprite")
      .Property("atlas", &UISprite::atlas, &UISprite::SetAtlas, kBoth)
      .Property("spriteName", &UISprite::spriteName, &UISprite::SetSpriteName, kBoth)
      .Method("GetSprite", &UISprite::GetSprite)
      .Method("SetFillAmout", &UISprite::SetFillAmout)
      .Method("CheckWebUIHandler", &UISprite::CheckWebUIHandler);

  types.Class<UITexture, UIBasicSprite>("UITexture")
      .Property("mainTexture", &UITexture::mainTexture, &UITexture::SetMainTexture, kBoth)
      .Property("material", &UITexture::material, &UITexture::SetMaterial, kBoth)
      .Property("uvRect", &UITexture::uvRect, &UITexture::SetUvRect, kBoth)
      .Property("border", &UITexture::border, &UITexture::SetBorder, kBoth);

  types.Class<UISpriteData>("UISpriteData")
      .Constructor<>()
      .Field("name", &UISpriteData::name, kBoth)
      .Field("x", &UISpriteData::x, kBoth)
      .Field("y", &UISpriteData::y, kBoth)
      .Field("width", &UISpriteData::width, kBoth)
      .Field("height", &UISpriteData::height, kBoth)
      .Field("borderLeft", &UISpriteData::borderLeft, kBoth)
      .Field("borderRight", &UISpriteData::borderRight, kBoth)
      .Field("borderTop", &UISpriteData::borderTop, kBoth)
      .Field("borderBottom", &UISpriteData::borderBottom, kBoth);
}

void DescribeHelpers(Types& types) {
  types.Class<UIMaths>("UIMaths")
      .StaticMethod("WidgetBounds",
                    [](const Transform& relativeTo, const Transform& content, bool includeInactive) {
                      return UIMaths::WidgetBounds(relativeTo, content,
                                                   includeInactive ? Inactive::Include : Inactive::Skip);
                    })
      .Defaults(false)
      .StaticMethod("ConstrainRect", &UIMaths::ConstrainRect)
      .StaticMethod("SpringLerp", &UIMaths::SpringLerp<float>)
      .StaticMethod("SpringLerp", &UIMaths::SpringLerp<Vector2>)
      .StaticMethod("SpringLerp", &UIMaths::SpringLerp<Vector3>)
      .StaticMethod("WrapAngle", &UIMaths::WrapAngle);

  types.Class<UITree>("UITree")
      .StaticProperty("uiLayer", &UITree::uiLayer)
      .StaticMethod("FindCameraForLayer", &UITree::FindCameraForLayer)
      .StaticMethod("AddChild", &UITree::AddChild)
      .StaticMethod("AddCopy", &UITree::AddCopy)
      .StaticMethod("SetLayer", &UITree::SetLayer)
      .StaticMethod("PathOf", &UITree::PathOf)
      .StaticMethod("NextDepth", &UITree::NextDepth);
}

/// A copy, with the first atlas of each path.
Ref<Hashtable> LoadedAtlases() {
  const auto table = New<Hashtable>();
  for (const auto& [path, atlases] : UIAtlas::atlasLoadCompleteMap()) table->Set(path, atlases.front());
  return table;
}

}  // namespace

void DescribeUiToolkitWidgets(Types& types) {
  DescribeWidget(types);
  DescribePictures(types);
  DescribeHelpers(types);

  types.Class<UIAtlas, Asset>("UIAtlas")
      .Constructor<>()
      .StaticProperty("atlasLoadCompleteMap", &LoadedAtlases)
      .Property("spriteList", &UIAtlas::spriteList, &UIAtlas::SetSpriteList, kBoth)
      .Method("GetSprite", &UIAtlas::GetSprite)
      .Method("GetListOfSprites", &UIAtlas::GetListOfSprites)
      .Property("replacement", &UIAtlas::replacement, &UIAtlas::SetReplacement, kBoth)
      .Property("texture", &UIAtlas::texture, &UIAtlas::SetTexture, kBoth)
      .Field("material", &UIAtlas::_material, kStored)
      .Property("spriteMaterial", &UIAtlas::spriteMaterial, &UIAtlas::SetSpriteMaterial)
      .Method("GetMaterialByEditor", &UIAtlas::GetMaterialByEditor)
      .Method("MarkAsChangedByUI", &UIAtlas::MarkAsChangedByUI)
      .Method("RefreshMaterial", &UIAtlas::RefreshMaterial)
      .Method("CheckMaterial", &UIAtlas::CheckMaterial)
      .Method("CheckIsLowScale", &UIAtlas::CheckIsLowScale)
      .Method("CheckTextureLowScale", &UIAtlas::CheckTextureLowScale)
      .Property("materialPath", &UIAtlas::materialPath, &UIAtlas::SetMaterialPath, kBoth)
      .Field("assetsPath", &UIAtlas::assetsPath, kBoth)
      .Field("lowMaterialPath", &UIAtlas::lowMaterialPath, kBoth)
      .Field("showMaterialPath", &UIAtlas::showMaterialPath)
      .Field("materialTextureWidth", &UIAtlas::materialTextureWidth, kBoth)
      .Field("materialTextureHeight", &UIAtlas::materialTextureHeight, kBoth)
      .Field("lowScale", &UIAtlas::lowScale, kBoth);
  AssetKind::AddDescribed(".atlas", typeid(UIAtlas));
}

}  // namespace motte
