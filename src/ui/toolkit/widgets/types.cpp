/*
 * Registers the widget, picture and atlas classes with the Types registry under string names.
 * DescribeUiToolkitWidgets is the entry point: it runs the three helpers, then adds UIAtlas itself
 * and ties the .atlas extension to that type. In the chains, a Property with two members pairs a
 * getter with a setter, a Property with one has no setter, and a Field names the data member
 * directly. The string is the public name and may differ from the C++ member beside it, as "type"
 * and style do.
 */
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
  // The names are paired with enumerators by hand, so a new Pivot value stays unknown under this
  // name until it gets a row here.
  types.Enum<UIWidget::Pivot>("UIWidget.Pivot", {{"TopLeft", TopLeft},
                                                 {"Top", Top},
                                                 {"TopRight", TopRight},
                                                 {"Left", Left},
                                                 {"Center", Center},
                                                 {"Right", Right},
                                                 {"BottomLeft", BottomLeft},
                                                 {"Bottom", Bottom},
                                                 {"BottomRight", BottomRight}});
  // Entries with a setter go through UIWidget's own setters, so an assignment by name runs the
  // same code as a C++ call. localSize, pivotOffset, drawingDimensions, panel and isVisible have a
  // getter alone and offer no way to assign them. autoResizeBoxCollider is a Field, so writing it
  // runs no setter.
  types.Class<UIWidget, UIRect>("UIWidget")
      .Property("width", &UIWidget::width, &UIWidget::SetWidth, kScriptStored)
      .Property("height", &UIWidget::height, &UIWidget::SetHeight, kScriptStored)
      .Method("SetDimensions", &UIWidget::SetDimensions)
      .Property("localSize", &UIWidget::localSize)
      .Property("pivot", &UIWidget::pivot, &UIWidget::SetPivot, kScriptStored)
      .Property("pivotOffset", &UIWidget::pivotOffset)
      .Property("color", &UIWidget::color, &UIWidget::SetColor, kScriptStored)
      .Property("alpha", &UIWidget::alpha, &UIWidget::SetAlpha, kScriptStored)
      .Property("depth", &UIWidget::depth, &UIWidget::SetDepth, kScriptStored)
      .Property("drawRegion", &UIWidget::drawRegion, &UIWidget::SetDrawRegion, kScriptStored)
      .Property("drawingDimensions", &UIWidget::drawingDimensions)
      .Property("panel", &UIWidget::panel)
      .Property("isVisible", &UIWidget::isVisible)
      .Method("MakePixelPerfect", &UIWidget::MakePixelPerfect)
      .Method("MarkAsChanged", &UIWidget::MarkAsChanged)
      .Method("ResizeCollider", &UIWidget::ResizeCollider)
      .Field("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider, kScriptStored);
}

void DescribePictures(Types& types) {
  using enum UIBasicSprite::Style;
  using enum UIBasicSprite::FillDirection;
  using enum UIBasicSprite::Flip;
  // The C++ enum Style is published as UIBasicSprite.Type, matching the "type" property below. The
  // three enums imported into this function must not share an enumerator name, or the using
  // declarations would clash; Horizontal and Horizontally are distinct, so they can stand
  // together.
  types.Enum<UIBasicSprite::Style>("UIBasicSprite.Type", {{"Simple", Simple}, {"Sliced", Sliced}, {"Filled", Filled}});
  types.Enum<UIBasicSprite::FillDirection>(
      "UIBasicSprite.FillDirection", {{"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial360", Radial360}});
  types.Enum<UIBasicSprite::Flip>(
      "UIBasicSprite.Flip",
      {{"Nothing", Nothing}, {"Horizontally", Horizontally}, {"Vertically", Vertically}, {"Both", Both}});
  // These entries sit on the common base, so UISprite and UITexture below name it as their base
  // and list just what they add.
  types.Class<UIBasicSprite, UIWidget>("UIBasicSprite")
      .Property("type", &UIBasicSprite::style, &UIBasicSprite::SetStyle, kScriptStored)
      .Property("flip", &UIBasicSprite::flip, &UIBasicSprite::SetFlip, kScriptStored)
      .Property("fillDirection", &UIBasicSprite::fillDirection, &UIBasicSprite::SetFillDirection, kScriptStored)
      .Property("fillAmount", &UIBasicSprite::fillAmount, &UIBasicSprite::SetFillAmount, kScriptStored)
      .Property("invert", &UIBasicSprite::invert, &UIBasicSprite::SetInvert, kScriptStored);

  types.Class<UISprite, UIBasicSprite>("UISprite")
      .Property("atlas", &UISprite::atlas, &UISprite::SetAtlas, kScriptStored)
      .Property("spriteName", &UISprite::spriteName, &UISprite::SetSpriteName, kScriptStored)
      .Method("GetSprite", &UISprite::GetSprite)
      .Method("SetFillAmout", &UISprite::SetFillAmout)
      .Method("CheckWebUIHandler", &UISprite::CheckWebUIHandler);

  types.Class<UITexture, UIBasicSprite>("UITexture")
      .Property("mainTexture", &UITexture::mainTexture, &UITexture::SetMainTexture, kScriptStored)
      .Property("material", &UITexture::material, &UITexture::SetMaterial, kScriptStored)
      .Property("uvRect", &UITexture::uvRect, &UITexture::SetUvRect, kScriptStored)
      .Property("border", &UITexture::border, &UITexture::SetBorder, kScriptStored);

  // Names no base class, unlike the widgets above. The parameterless constructor lets a caller
  // make an empty entry and fill it field by field; such a write changes the number or name alone
  // and runs no setter.
  types.Class<UISpriteData>("UISpriteData")
      .Constructor<>()
      .Field("name", &UISpriteData::name, kScriptStored)
      .Field("x", &UISpriteData::x, kScriptStored)
      .Field("y", &UISpriteData::y, kScriptStored)
      .Field("width", &UISpriteData::width, kScriptStored)
      .Field("height", &UISpriteData::height, kScriptStored)
      .Field("borderLeft", &UISpriteData::borderLeft, kScriptStored)
      .Field("borderRight", &UISpriteData::borderRight, kScriptStored)
      .Field("borderTop", &UISpriteData::borderTop, kScriptStored)
      .Field("borderBottom", &UISpriteData::borderBottom, kScriptStored);
}

void DescribeHelpers(Types& types) {
  // SpringLerp is a template, and a template has no address until its type is chosen, so it is
  // registered once per value type under one name. Another type needs another line here.
  types.Class<UIMaths>("UIMaths")
      .StaticMethod("WidgetBounds",
                    [](const Transform& relativeTo, const Transform& content, bool includeInactive) {
                      // Callers by name pass a plain bool, which is turned into the Inactive enum
                      // here. The default of false below belongs to this last parameter, so a call
                      // with two arguments skips inactive objects.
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
  // A new table is built on every read of atlasLoadCompleteMap, so adding or removing keys in it
  // leaves UIAtlas's own map as it was, and a table kept from earlier does not show atlases loaded
  // since.
  const auto table = New<Hashtable>();
  // front() requires a non-empty list, so a path must not stay in the map once its last atlas is
  // gone.
  for (const auto& [path, atlases] : UIAtlas::atlasLoadCompleteMap()) table->Set(path, atlases.front());
  return table;
}

}  // namespace

void DescribeUiToolkitWidgets(Types& types) {
  // Widgets go first because UIBasicSprite names UIWidget as its base; this way the base is
  // described before the classes derived from it.
  DescribeWidget(types);
  DescribePictures(types);
  DescribeHelpers(types);

  // The atlas's material can be reached in two ways: "material" is the raw _material field, with
  // the flag kStored, while "spriteMaterial" goes through a getter and setter and carries no
  // storage flag. Likewise showMaterialPath has no flag, unlike the path fields beside it. Keep
  // these differences when adding entries.
  types.Class<UIAtlas, Asset>("UIAtlas")
      .Constructor<>()
      .StaticProperty("atlasLoadCompleteMap", &LoadedAtlases)
      .Property("spriteList", &UIAtlas::spriteList, &UIAtlas::SetSpriteList, kScriptStored)
      .Method("GetSprite", &UIAtlas::GetSprite)
      .Method("GetListOfSprites", &UIAtlas::GetListOfSprites)
      .Property("replacement", &UIAtlas::replacement, &UIAtlas::SetReplacement, kScriptStored)
      .Property("texture", &UIAtlas::texture, &UIAtlas::SetTexture, kScriptStored)
      .Field("material", &UIAtlas::_material, kStored)
      .Property("spriteMaterial", &UIAtlas::spriteMaterial, &UIAtlas::SetSpriteMaterial)
      .Method("GetMaterialByEditor", &UIAtlas::GetMaterialByEditor)
      .Method("MarkAsChangedByUI", &UIAtlas::MarkAsChangedByUI)
      .Method("RefreshMaterial", &UIAtlas::RefreshMaterial)
      .Method("CheckMaterial", &UIAtlas::CheckMaterial)
      .Method("CheckIsLowScale", &UIAtlas::CheckIsLowScale)
      .Method("CheckTextureLowScale", &UIAtlas::CheckTextureLowScale)
      .Property("materialPath", &UIAtlas::materialPath, &UIAtlas::SetMaterialPath, kScriptStored)
      .Field("assetsPath", &UIAtlas::assetsPath, kScriptStored)
      .Field("lowMaterialPath", &UIAtlas::lowMaterialPath, kScriptStored)
      .Field("showMaterialPath", &UIAtlas::showMaterialPath)
      .Field("materialTextureWidth", &UIAtlas::materialTextureWidth, kScriptStored)
      .Field("materialTextureHeight", &UIAtlas::materialTextureHeight, kScriptStored)
      .Field("lowScale", &UIAtlas::lowScale, kScriptStored);
  // Runs after the Class chain, so UIAtlas is already described when the extension is linked to
  // its type.
  AssetKind::AddDescribed(".atlas", typeid(UIAtlas));
}

}  // namespace motte
