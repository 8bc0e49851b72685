/*
 * Describes the window classes to the type registry, giving each the names under which its
 * methods, fields and properties are reached. DescribeUiWindows is the entry point: it describes
 * the two managers first, then the window base and the classes built on it. Most entries point
 * straight at C++ members. Methods that take or return lists of windows go through small lambdas,
 * which turn script values into key vectors and window vectors into an ArrayList.
 */
#include "host/core/Describe.h"
#include "host/script/LuaTable.h"
#include "ui/toolkit/controls/UIProgressBar.h"
#include "ui/toolkit/layout/UIGrid.h"
#include "ui/toolkit/panels/UIPanel.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/GameConfirmWindows.h"
#include "ui/windows/HUDWindow.h"
#include "ui/windows/LayerManager.h"
#include "ui/windows/ObbDownWin.h"
#include "ui/windows/WinDisposeManager.h"
#include "ui/windows/WinsManager.h"

namespace motte {
namespace {

using Layer = WinsManager::Layer;

/// Scripts name windows with a sequence of keys, with an `ArrayList` of them, or with nil.
WinsManager::Keys KeysOf(const Value& keys) {
  // Stays empty for nil. For the layer queries and CloseWinType that means no exceptions, so every
  // window of the layer is meant; CheckHasViewShow then gives false.
  WinsManager::Keys texts;
  if (const auto* table = keys.As<LuaTable>()) {
    // Lua sequences count from 1, so the last index is included: a table of two keys is read at 1
    // and 2.
    for (int index = 1; index <= table->length(); ++index) texts.push_back(table->Get(index).AsText());
  } else if (!keys.isNone()) {
    // Whatever is neither a Lua table nor nil is taken as a list, which counts from 0.
    const ListBase& list = FromValue<ListBase>(keys);
    for (int index = 0; index < list.Count(); ++index) texts.push_back(list.Get(index).AsText());
  }
  return texts;
}

// Builds a new list at each call from a vector that is itself a copy, so a script can change the
// result without touching the manager's table.
Ref<ArrayList> ListOf(const WinsManager::WindowList& windows) {
  return ArrayList::Of({windows.begin(), windows.end()});
}

void DescribeManagers(Types& types) {
  using Key = const std::string&;
  using Any = const Value&;
  // The strings are the names scripts use, so renaming a C++ member must leave its string alone.
  // Defaults belongs to the method just before it and fills that method's last parameters. The
  // values are repeated here because default arguments are not part of a member pointer's type:
  // OpenWin has three, for data, back and openParam. RealyOpenWin has two forms under one name,
  // and Overload picks each by its signature, since the plain member pointer would be ambiguous.
  // They differ from the first argument on: a key or a ready object.
  types.Class<WinsManager>("GameFrameWork.WinsManager")
      .StaticProperty("instance", &WinsManager::instance)
      .Field("closeCamera", &WinsManager::closeCamera)
      .Method("Update", &WinsManager::Update)
      .Method("CheckCamera", &WinsManager::CheckCamera)
      .Method("OpenWin", &WinsManager::OpenWin)
      .Defaults(nullptr, nullptr, nullptr)
      .Method("RealyOpenWin", Overload<Key, Layer, Any, const WindowCallback&, Any>(&WinsManager::RealyOpenWin))
      .Defaults(nullptr, nullptr, nullptr)
      .Method("RealyOpenWin", Overload<Handle<SceneObject>, Key, Layer, Any, Any>(&WinsManager::RealyOpenWin))
      .Defaults(nullptr, nullptr)
      .Method("CloseWin", &WinsManager::CloseWin)
      .Defaults(false, nullptr)
      .Method("RealyCloseWin", &WinsManager::RealyCloseWin)
      .Defaults(false, nullptr)
      .Method("ShowWin", &WinsManager::ShowWin)
      .Defaults(nullptr)
      .Method("HideWin", &WinsManager::HideWin)
      .Defaults(nullptr)
      .Method("CloseWinType", [](WinsManager& self, Layer layer,
                                 Any extraArray) { return ListOf(self.CloseWinType(layer, KeysOf(extraArray))); })
      .Defaults(nullptr)
      .Method("GetWindowsByLayer",
              [](WinsManager& self, Layer layer, Any extraArray, bool onlyOpening) {
                // The list may hold closed windows as well, unless onlyOpening is true.
                return ListOf(self.GetWindowsByLayer(layer, KeysOf(extraArray), onlyOpening));
              })
      .Defaults(nullptr, false)
      .Method("HasWinOpenInLayer", [](WinsManager& self, Layer layer,
                                      Any exceptList) { return self.HasWinOpenInLayer(layer, KeysOf(exceptList)); })
      .Defaults(nullptr)
      .Method("CheckDispose", &WinsManager::CheckDispose)
      .Defaults(false)
      .Method("WinIsTopInLayer", &WinsManager::WinIsTopInLayer)
      .Method("GetWin", &WinsManager::GetWin)
      .Method("HasInstance", &WinsManager::HasInstance)
      .Method("isWindowShowing", &WinsManager::isWindowShowing)
      .Method("KillWin", &WinsManager::KillWin)
      .Method("KillAllWin", &WinsManager::KillAllWin)
      .Method("updateAllWin", &WinsManager::updateAllWin)
      .Method("UpdateOneWins", &WinsManager::UpdateOneWins)
      .Method("CheckHasViewShow", [](WinsManager& self, Any keys) { return self.CheckHasViewShow(KeysOf(keys)); });

  // The layer roots are described as fields, and scripts pass them back as the layer argument of
  // the manager's methods. A new layer needs a line here before scripts can reach it by name.
  types.Class<LayerManager>("GameFrameWork.LayerManager")
      .StaticProperty("instance", &LayerManager::instance)
      .Method("init", &LayerManager::init)
      .Method("GetDepth", &LayerManager::GetDepth)
      .Field("LAYER_POOL", &LayerManager::LAYER_POOL)
      .Field("HUD", &LayerManager::HUD)
      .Field("SCENE", &LayerManager::SCENE)
      .Field("MENU", &LayerManager::MENU)
      .Field("UI", &LayerManager::UI)
      .Field("TOP_UI", &LayerManager::TOP_UI)
      .Field("EFFECT", &LayerManager::EFFECT)
      .Field("GUIDE", &LayerManager::GUIDE)
      .Field("LOADING", &LayerManager::LOADING)
      .Field("TIPS", &LayerManager::TIPS)
      .Field("SCREENSHOOT_BG", &LayerManager::SCREENSHOOT_BG)
      .Field("SCREENSHOOT_TEXTURE", &LayerManager::SCREENSHOOT_TEXTURE);

  // The class adds nothing to Component, so there are no members to describe, only its name and
  // its base.
  types.Class<WinDisposeManager, Component>("GameFrameWork.WinDisposeManager").Unlisted();
}

}  // namespace

void DescribeUiWindows(Types& types) {
  // Kept in a function of its own because these types are not windows; WinDisposeManager is merely
  // a component.
  DescribeManagers(types);

  // The hooks are virtual, and a member pointer to a virtual method dispatches on the object, so a
  // call through the base entry still reaches an override. The last three properties are bound to
  // getters alone; the state behind them changes through methods such as SetAliveTrue, RealShowWin
  // and SortWin. Note that "WinUpdateId" starts with a capital, unlike the member it stands for.
  types.Class<Windows, Component>("GameFrameWork.Windows")
      .Method("RefreshPanelList", &Windows::RefreshPanelList)
      .Method("getChild", &Windows::getChild)
      .Method("InitWins", &Windows::InitWins)
      .Method("SetAliveTrue", &Windows::SetAliveTrue)
      .Method("OpenWins", &Windows::OpenWins)
      .Method("OpenWinsEffectComplete", &Windows::OpenWinsEffectComplete)
      .Method("GUpdateWins", &Windows::GUpdateWins)
      .Method("UpdateWins", &Windows::UpdateWins)
      .Method("RealShowWin", &Windows::RealShowWin)
      .Method("RealHideWin", &Windows::RealHideWin)
      .Method("ShowWin", &Windows::ShowWin)
      .Method("HideWin", &Windows::HideWin)
      .Method("AddEvent", &Windows::AddEvent)
      .Method("Recall", &Windows::Recall)
      .Method("RemoveEvent", &Windows::RemoveEvent)
      .Method("DelayRemove", &Windows::DelayRemove)
      .Method("DelayRemoveComplete", &Windows::DelayRemoveComplete)
      .Method("Remove", &Windows::Remove)
      .Method("Dispose", &Windows::Dispose)
      .Method("SortWin", &Windows::SortWin)
      .Method("OnLocalize", &Windows::OnLocalize, kNative)
      .Field("hash", &Windows::hash)
      .Field("panelList", &Windows::panelList)
      .Field("layerType", &Windows::layerType)
      .Field("winName", &Windows::winName)
      .Field("winId", &Windows::winId)
      .Field("activeTime", &Windows::activeTime)
      .Field("removeTime", &Windows::removeTime)
      .Field("winDepth", &Windows::winDepth)
      .Field("keepTime", &Windows::keepTime, kScriptStored)
      .Field("openForzen", &Windows::openForzen, kScriptStored)
      .Field("delayClose", &Windows::delayClose, kScriptStored)
      .Field("WinUpdateId", &Windows::winUpdateId, kScriptStored)
      .Property("needReshDepth", &Windows::needReshDepth)
      .Property("isShow", &Windows::isShow)
      .Property("isAlive", &Windows::isAlive);

  // Names Windows as its base, so only what the class adds is listed. Its instance is a static
  // data member, whereas the managers give theirs through an accessor function.
  types.Class<HUDWindow, Windows>("GameFrameWork.HUDWindow")
      .StaticField("instance", &HUDWindow::instance)
      .Field("distanceScaleParm", &HUDWindow::distanceScaleParm, kScriptStored)
      .Field("uiScale", &HUDWindow::uiScale, kScriptStored)
      .Method("AddHudUi", &HUDWindow::AddHudUi)
      .Defaults(false)
      .Method("LayoutUI", &HUDWindow::LayoutUI)
      .Defaults(false)
      .Method("SetHudUiAlphaDistance", &HUDWindow::SetHudUiAlphaDistance)
      .Method("AddHudUpdate", &HUDWindow::AddHudUpdate)
      .Method("RemoveHudUpdate", &HUDWindow::RemoveHudUpdate)
      .Method("RemoveHudUi", &HUDWindow::RemoveHudUi)
      .Method("RemoveBind", &HUDWindow::RemoveBind)
      .Method("MoveToTargetPos", &HUDWindow::MoveToTargetPos);

  // The alerts are raised and removed through static methods, so a caller needs no window object.
  // In both calls the last two arguments may be left out and are then null.
  types.Class<GameAlert, Windows>("GameFrameWork.GameAlert")
      .StaticMethod("CallAlertWindow", &GameAlert::CallAlertWindow)
      .Defaults(nullptr, nullptr)
      .StaticMethod("CallAlertWindowTwo", &GameAlert::CallAlertWindowTwo)
      .Defaults(nullptr, nullptr)
      .StaticMethod("DestoryAlertWindow", &GameAlert::DestoryAlertWindow)
      .Field("TxtContent", &GameAlert::TxtContent, kScriptStored)
      .Field("Btn", &GameAlert::Btn, kScriptStored)
      .Field("Btn1", &GameAlert::Btn1, kScriptStored)
      .Field("Grid", &GameAlert::Grid, kScriptStored)
      .Field("ButtonLabel", &GameAlert::ButtonLabel, kScriptStored)
      .Field("ButtonLabel1", &GameAlert::ButtonLabel1, kScriptStored);

  // Only fields are described here, no methods. The string "btnCancen" repeats the spelling of the
  // member; changing it would change the name by which the field is reached.
  types.Class<GameConfirmWindows, Windows>("GameFrameWork.GameConfirmWindows")
      .Unlisted()
      .Field("winTitle", &GameConfirmWindows::winTitle, kStored)
      .Field("content", &GameConfirmWindows::content, kStored)
      .Field("btnOk", &GameConfirmWindows::btnOk, kStored)
      .Field("btnCancen", &GameConfirmWindows::btnCancen, kStored);

  // Registered without the "GameFrameWork." prefix that the other types here carry. Only the
  // handles to its widgets are described; the counters and readings that OnFrame maintains are
  // not. The labels and the bar are tested before each use, so one left empty is simply not drawn.
  types.Class<ObbDownWin, Component>("ObbDownWin")
      .Unlisted()
      .Field("LogoSprite", &ObbDownWin::LogoSprite, kStored)
      .Field("ProgressBar", &ObbDownWin::ProgressBar, kStored)
      .Field("DescLabel1", &ObbDownWin::DescLabel1, kStored)
      .Field("DescLabel2", &ObbDownWin::DescLabel2, kStored)
      .Field("DescLabel3", &ObbDownWin::DescLabel3, kStored)
      .Field("DescLabel4", &ObbDownWin::DescLabel4, kStored);
}

}  // namespace motte
