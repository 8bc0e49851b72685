/*
 * Gives the widget a collider and a click handler at the first frame. A click then joins the
 * localized title and content, and hands the text and the clicked object to the scripts' public
 * manager in a new table.
 */
#include "ui/scripted/LuaToolTips.h"

#include "host/physics/BoxCollider.h"
#include "lib/script/LuaRuntime.h"
#include "resources/localization/XLocalizationManager.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

void LuaToolTips::OnFirstFrame() {
  const Handle<UIWidget> widget = GetComponent<UIWidget>();
  // Without a widget there is no size for the collider, and the object gets no click handler.
  if (!widget) return;
  _boxCollider = sceneObject().GetOrAddComponent<BoxCollider>();
  // The size is taken once, here, with no depth.
  _boxCollider->SetSize({static_cast<float>(widget->width()), static_cast<float>(widget->height()), 0});
  UIEventListener::Get(sceneObject()).onClick = {this, &LuaToolTips::ClickHandler};
}

void LuaToolTips::ClickHandler(Handle<SceneObject> clicked) {
  XLocalizationManager& texts = XLocalizationManager::instance();
  if (_titleValue.empty()) _titleValue = texts.GetValue(titleFile, titleKey).value_or("");
  if (_contentValue.empty()) _contentValue = texts.GetValue(contentFile, contentKey).value_or("");
  if (_targetValue.empty()) _targetValue = _titleValue + "\n" + _contentValue;

  const Ref<LuaTable> manager = LuaRuntime::GetLuaGamePublicManager();
  // Without the manager no tip opens, but the texts stay cached for the next click.
  if (!manager) return;
  const Ref<LuaTable> tip = LuaRuntime::CreatLuaTable();
  tip->Set("desc", _targetValue);
  tip->Set("parent", clicked);
  manager->CallMethod("OpenCommonToolTip", tip);
}

}  // namespace motte
