/*
 * Shows the single alert box and reacts to its buttons. The static calls pass through Show, which
 * packs the texts, callback and parameter into a table and opens the window on the TIPS layer.
 * OpenWins unpacks that table into the labels and buttons, and OnClick later takes the callback
 * from it.
 */
#include "ui/windows/GameAlert.h"

#include "host/assets/BuiltinResources.h"
#include "resources/localization/XLocalizationManager.h"
#include "ui/toolkit/events/UIEventListener.h"
#include "ui/toolkit/layout/UIGrid.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/windows/LayerManager.h"
#include "ui/windows/WinsManager.h"

namespace motte {
namespace {

constexpr int kOneButton = 1, kTwoButtons = 2;

std::string TextOf(const Value& value) { return value.isText() ? value.AsText() : ""; }

}  // namespace

void GameAlert::CallAlertWindow(std::string_view content, std::string_view btnContent, const ClickAction& clickAlertBtn,
                                const Value& clickParam) {
  Show(kOneButton, content, btnContent, clickAlertBtn, clickParam);
}

void GameAlert::CallAlertWindowTwo(std::string_view content, std::string_view btnContent,
                                   const ClickAction& clickAlertBtn, const Value& clickParam) {
  Show(kTwoButtons, content, btnContent, clickAlertBtn, clickParam);
}

void GameAlert::Show(int type, std::string_view content, std::string_view btnContent, const ClickAction& action,
                     const Value& clickParam) {
  WinsManager& windows = WinsManager::instance();
  // Without its window, the cached object is gone, or about to be.
  if (!windows.HasInstance(kKey)) {
    _alertWindows = SceneObject::Instantiate(*BuiltinResources::LoadTemplate("UI/Alert/GameAlert"));
  }
  // The keys must match those that OpenWins and OnClick read.
  const auto data = Hashtable::Of({{"content", content},
                                   {"btnContent", btnContent},
                                   {"action", ToValue(action)},
                                   {"clickParam", clickParam},
                                   {"type", type}});
  windows.RealyOpenWin(_alertWindows, std::string(kKey), LayerManager::instance().TIPS, data, {});
}

void GameAlert::DestoryAlertWindow() {
  // Forgets the cached object before closing. The second button's handler closes the window
  // without touching this handle.
  _alertWindows = nullptr;
  WinsManager::instance().CloseWin(std::string(kKey), true);
}

void GameAlert::OnFirstFrame() {
  Windows::OnFirstFrame();
  // Set once, since closing does not depend on what the alert shows; the main button is bound anew
  // in OpenWins.
  UIEventListener::Get(Btn1->sceneObject()).onClick = [](Handle<SceneObject>) {
    WinsManager::instance().CloseWin(std::string(kKey));
  };
}

void GameAlert::OpenWins(const Value& obj, const Value& openParam) {
  Windows::OpenWins(obj, openParam);
  // The reference keeps the table alive after this call, because OnClick reads "action" from it
  // later.
  _data = &FromValue<Hashtable>(obj);
  _clickParam = _data->Get("clickParam");
  UIEventListener::Get(Btn->sceneObject()).onClick = {this, &GameAlert::OnClick};
  TxtContent->SetText(TextOf(_data->Get("content")));
  ButtonLabel->SetText(TextOf(_data->Get("btnContent")));

  // Any type other than kOneButton shows the second button.
  const bool canCancel = _data->Get("type").AsInt32() != kOneButton;
  Btn1->sceneObject().SetActive(canCancel);
  if (canCancel) ButtonLabel1->SetText(XLocalizationManager::instance().GetResourcesLanguage("loading10"));
  // Comes after the second button is switched on or off, so the grid is laid out for the buttons
  // now in use.
  Grid->Reposition();
}

void GameAlert::OnClick(Handle<SceneObject> /*button*/) const {
  // Local copies of callback and parameter, since the callback may open another alert, which
  // replaces _data and _clickParam while it is still running.
  const ClickAction action = Ref(_data->Get("action").As<Callable>());
  action(Value(_clickParam));
}

}  // namespace motte
