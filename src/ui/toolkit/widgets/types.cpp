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
      .Property("width", &UIWidget::width, &UIWidget::SetWidth, kScript | kStored)
      .Property("height", &UIWidget::height, &UIWidget::SetHeight, kScript | kStored)
      .Method("SetDimensions", &UIWidget::SetDimensions)
      .Property("localSize", &UIWidget::localSize)
      .Property("pivot", &UIWidget::pivot, &UIWidget::SetPivot, kScript | kStored)
      .Property("pivotOffset", &UIWidget::pivotOffset)
      .Property("color", &UIWidget::color, &UIWidget::SetColor, kScript | kStored)
      .Property("alpha", &UIWidget::alpha, &UIWidget::SetAlpha, kScript | kStored)
      .Property("depth", &UIWidget::depth, &UIWidget::SetDepth, kScript | kStored)
      .Property("drawRegion", &UIWidget::drawRegion, &UIWidget::SetDrawRegion, kScript | kStored)
      .Property("drawingDimensions", &UIWidget::drawingDimensions)
      .Property("panel", &UIWidget::panel)
      .Property("isVisible", &UIWidget::isVisible)
      .Method("MakePixelPerfect", &UIWidget::MakePixelPerfect)
      .Method("MarkAsChanged", &UIWidget::MarkAsChanged)
      .Method("ResizeCollider", &UIWidget::ResizeCollider)
      .Field("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider, kScript | kStored);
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
      .Property("type", &UIBasicSprite::style, &UIBasicSprite::SetStyle, kScript | kStored)
      .Property("flip", &UIBasicSprite::flip, &UIBasicSprite::SetFlip, kScript | kStored)
      .Property("fillDirection", &UIBasicSprite::fillDirection, &UIBasicSprite::SetFillDirection, kScript | kStored)
      .Property("fillAmount", &UIBasicSprite::fillAmount, &UIBasicSprite::SetFillAmount, kScript | kStored)
      .Property("invert", &UIBasicSprite::invert, &UIBasicSprite::SetInvert, kScript | kStored);

  types.Class<UISprite, UIBasicSprite>("UISprite")
      .Property("atlas", &UISprite::atlas, &UISprite::SetAtlas, kScript | kStored)
      .Property("spriteName", &UISprite::spriteName, &UISprite::SetSpriteName, kScript | kStored)
      .Method("GetSprite", &UISprite::GetSprite)
      .Method("SetFillAmout", &UISprite::SetFillAmout)
      .Method("CheckWebUIHandler", &UISprite::CheckWebUIHandler);

  types.Class<UITexture, UIBasicSprite>("UITexture")
      .Property("mainTexture", &UITexture::mainTexture, &UITexture::SetMainTexture, kScript | kStored)
      .Property("material", &UITexture::material, &UITexture::SetMaterial, kScript | kStored)
      .Property("uvRect", &UITexture::uvRect, &UITexture::SetUvRect, kScript | kStored)
      .Property("border", &UITexture::border, &UITexture::SetBorder, kScript | kStored);

  types.Class<UISpriteData>("UISpriteData")
      .Constructor<>()
      .Field("name", &UISpriteData::name, kScript | kStored)
      .Field("x", &UISpriteData::x, kScript | kStored)
      .Field("y", &UISpriteData::y, kScript | kStored)
      .Field("width", &UISpriteData::width, kScript | kStored)
      .Field("height", &UISpriteData::height, kScript | kStored)
      .Field("borderLeft", &UISpriteData::borderLeft, kScript | kStored)
      .Field("borderRight", &UISpriteData::borderRight, kScript | kStored)
      .Field("borderTop", &UISpriteData::borderTop, kScript | kStored)
      .Field("borderBottom", &UISpriteData::borderBottom, kScript | kStored);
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
      .Property("spriteList", &UIAtlas::spriteList, &UIAtlas::SetSpriteList, kScript | kStored)
      .Method("GetSprite", &UIAtlas::GetSprite)
      .Method("GetListOfSprites", &UIAtlas::GetListOfSprites)
      .Property("replacement", &UIAtlas::replacement, &UIAtlas::SetReplacement, kScript | kStored)
      .Property("texture", &UIAtlas::texture, &UIAtlas::SetTexture, kScript | kStored)
      .Field("material", &UIAtlas::_material, kStored)
      .Property("spriteMaterial", &UIAtlas::spriteMaterial, &UIAtlas::SetSpriteMaterial)
      .Method("GetMaterialByEditor", &UIAtlas::GetMaterialByEditor)
      .Method("MarkAsChangedByUI", &UIAtlas::MarkAsChangedByUI)
      .Method("RefreshMaterial", &UIAtlas::RefreshMaterial)
      .Method("CheckMaterial", &UIAtlas::CheckMaterial)
      .Method("CheckIsLowScale", &UIAtlas::CheckIsLowScale)
      .Method("CheckTextureLowScale", &UIAtlas::CheckTextureLowScale)
      .Property("materialPath", &UIAtlas::materialPath, &UIAtlas::SetMaterialPath, kScript | kStored)
      .Field("assetsPath", &UIAtlas::assetsPath, kScript | kStored)
      .Field("lowMaterialPath", &UIAtlas::lowMaterialPath, kScript | kStored)
      .Field("showMaterialPath", &UIAtlas::showMaterialPath)
      .Field("materialTextureWidth", &UIAtlas::materialTextureWidth, kScript | kStored)
      .Field("materialTextureHeight", &UIAtlas::materialTextureHeight, kScript | kStored)
      .Field("lowScale", &UIAtlas::lowScale, kScript | kStored);
  AssetKind::AddDescribed(".atlas", typeid(UIAtlas));
}

}  // namespace motte
