#pragma once

#include "ui/windows/Windows.h"

namespace motte {

class UIGrid;
class UILabel;
class UISprite;

/// The message box that can be shown before any script or bundle is there. There is one: a second call replaces what
/// it shows. A click on its main button calls `clickAlertBtn(clickParam)`, and leaves closing it to that callback.
class GameAlert : public Windows {
 public:
  using ClickAction = Callback<void(const Value& clickParam)>;

  static constexpr std::string_view kKey = "UI/Alert/GameAlert.prefab";

  static void CallAlertWindow(std::string_view content, std::string_view btnContent, const ClickAction& clickAlertBtn,
                              const Value& clickParam = {});
  /// With a second button, which closes the alert.
  static void CallAlertWindowTwo(std::string_view content, std::string_view btnContent,
                                 const ClickAction& clickAlertBtn, const Value& clickParam = {});
  static void DestoryAlertWindow();

  /// `obj` is the table that the static calls make.
  void OpenWins(const Value& obj, const Value& openParam) override;

  Handle<UILabel> TxtContent;
  /// The main button, and the second one.
  Handle<UISprite> Btn, Btn1;
  Handle<UILabel> ButtonLabel, ButtonLabel1;
  Handle<UIGrid> Grid;

 private:
  static void Show(int type, std::string_view content, std::string_view btnContent, const ClickAction& action,
                   const Value& clickParam);

  void OnFirstFrame() override;
  void OnClick(Handle<SceneObject> button) const;

  static inline Handle<SceneObject> _alertWindows;

  Ref<Hashtable> _data;
  Value _clickParam;
};

}  // namespace motte
